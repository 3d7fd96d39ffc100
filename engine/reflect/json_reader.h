/*
 * Fills the fields that a Visit lists from a JSON object, for content and for save files. The call
 * operator looks up a field's key, applies the run-time and range rules and hands the value to
 * Read, which picks a reader by the field's type and calls itself for list elements and nested
 * records, extending the path used in messages. Problems are added to the context's LoadErrors
 * instead of stopping the read, so one pass can report several. A reader holds references to its
 * JSON object and context, which must outlive it. ReportUnknownKeys belongs after the visit,
 * because it compares against the names visited so far.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/excerpt.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/field.h"
#include "engine/reflect/load_errors.h"
#include "engine/reflect/resolver.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Numbers, and lists of them, may declare the values that make sense (FieldSpec).
template <class T>
concept RangedNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
template <class T>
concept RangedField = RangedNumber<T> ||
    (IsVector<T>::value&& RangedNumber<typename IsVector<T>::Element>);

// Where a read happens, for error messages, and how references resolve.
struct ReadContext {
    std::string file;
    std::string object;
    // Needed only for references that name something: without it those are reported, while null
    // and "" still clear the field.
    const ReferenceResolver* resolver = nullptr;
    // When null, problems go unreported, but a refused number or name is still not stored.
    LoadErrors* errors = nullptr;
    // Content: keys that name no field and run-time state (kRuntime) are refused. Save files
    // (false) read every field they hold, and those from other versions keep going.
    bool strictKeys = true;

    void Fail(const std::string& field, const std::string& message) const {
        if (errors) errors->Add({file, object, field, message});
    }
};

// Reads the fields a Visit lists from a JSON object. Absent keys keep their current (default)
// values; a value of the wrong kind is reported and the field keeps its value.
class JsonReader {
public:
    // The prefix is the path down to this object, with its closing dot: inside the third entry of
    // "_drops" it is "_drops[2].", so a bad field there is reported as "_drops[2]._chance".
    JsonReader(const Json& object, const ReadContext& context, std::string prefix = {})
        : _object(object), _ctx(context), _prefix(std::move(prefix)) {}

    // Whether required fields are set is checked once the whole object is read (a copy of a
    // template keeps what the template set), with RequiredFieldCheck.
    template <class T>
    void operator()(const char* name, T& field, FieldSpec spec = {}) {
        // Noted before the lookup and the refusals below, so that a key refused as run-time state
        // is not reported a second time as unknown. Only a view is kept: the name must outlive the
        // reader, as a string literal does.
        _seen.emplace_back(name);
        auto it = _object.find(name);
        if (it == _object.end()) return;
        if ((spec.flags & kRuntime) && _ctx.strictKeys)
            return _ctx.Fail(_prefix + name, "run-time state, which content may not set");
        if constexpr (RangedField<T>) {
            if (spec.Bounded()) return ReadInRange(*it, field, spec, _prefix + name);
        }
        Read(*it, field, _prefix + name);
    }

    // Reports keys of the object that no visited field took (typos in content), but those listed.
    void ReportUnknownKeys(std::initializer_list<std::string_view> allowed = {}) const {
        for (auto& [key, value] : _object.items()) {
            bool known = std::find(_seen.begin(), _seen.end(), key) != _seen.end() ||
                         std::find(allowed.begin(), allowed.end(), key) != allowed.end();
            if (!known) _ctx.Fail(_prefix + key, "no such field");
        }
    }

    template <class T>
    void Read(const Json& j, T& out, const std::string& path) {
        // bool has to be tested before the integral branch, since it is an integral type too and
        // would otherwise be read as a number.
        if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean())
                out = j.get<bool>();
            else
                _ctx.Fail(path, "expected true or false");
        } else if constexpr (std::is_enum_v<T>) {
            ReadEnum(j, out, path);
        } else if constexpr (std::is_integral_v<T>) {
            ReadInteger(j, out, path);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number())
                _ctx.Fail(path, "expected a number");
            else if (!FitsIn<T>(j))
                _ctx.Fail(path, "number out of range");
            else
                out = static_cast<T>(j.get<double>());
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_string())
                out = j.get<std::string>();
            else
                _ctx.Fail(path, "expected a string");
        } else if constexpr (MathValue<T>) {
            ReadMath(j, out, path);
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) {
                _ctx.Fail(path, "expected an array");
                return;
            }
            // Elements are read into a fresh list, so none inherits a value from the list being
            // replaced, and the length becomes that of the array.
            T list;
            list.resize(j.size());
            for (size_t i = 0; i < j.size(); ++i)
                Read(j[i], list[i], path + "[" + std::to_string(i) + "]");
            out = std::move(list);
        } else if constexpr (IsRef<T>::value) {
            ReadRef(j, out, path);
        } else if constexpr (Visitable<T>) {
            if (!j.is_object()) {
                _ctx.Fail(path, "expected an object");
                return;
            }
            // The record is read in place: keys it leaves out keep what the record held. The inner
            // reader tracks its own seen names, so unknown keys are checked level by level.
            JsonReader inner(j, _ctx, path + ".");
            out.Visit(inner);
            if (_ctx.strictKeys) inner.ReportUnknownKeys();
        } else {
            static_assert(sizeof(T) == 0, "field type cannot be read from content");
        }
    }

private:
    // A value outside the range is refused like a value of the wrong kind: the field keeps what
    // it held.
    template <class T>
    void ReadInRange(const Json& j, T& field, const FieldSpec& spec, const std::string& path) {
        // Reads into a copy so the field changes only after the checks pass. Read returns nothing,
        // so a grown error count is the sign that it failed; the range check is then skipped and
        // one mistake gives one message. With Above(0), -5 reads well but is reported as "must be
        // above 0, not -5".
        T value = field;
        const size_t problems = _ctx.errors ? _ctx.errors->Size() : 0;
        Read(j, value, path);
        if (_ctx.errors && _ctx.errors->Size() != problems) return;
        if constexpr (RangedNumber<T>) {
            if (!spec.Accepts(static_cast<double>(value)))
                return _ctx.Fail(path, fmt::format("must be {}, not {}", spec.Describe(), value));
        } else {
            // One element outside the range refuses the whole list, and the message carries the
            // index of the first such element.
            for (size_t i = 0; i < value.size(); ++i)
                if (!spec.Accepts(static_cast<double>(value[i])))
                    return _ctx.Fail(path + "[" + std::to_string(i) + "]",
                                     fmt::format("must be {}, not {}", spec.Describe(), value[i]));
        }
        field = std::move(value);
    }

    // A finite number within the range of the floating-point type T.
    template <class T>
    static bool FitsIn(const Json& j) {
        double d = j.get<double>();
        return std::isfinite(d) &&
               std::abs(d) <= static_cast<double>(std::numeric_limits<T>::max());
    }

    // True when it took the value; otherwise the problem is reported and out is left alone.
    template <class T>
    bool ReadInteger(const Json& j, T& out, const std::string& path) {
        if (j.is_number_integer()) {
            if constexpr (std::is_unsigned_v<T>) {
                // The sign is checked before the conversion to unsigned, where -1 would wrap to
                // 18446744073709551615. A uint8_t then takes 255 and refuses 256.
                if (j.is_number_unsigned() || j.get<int64_t>() >= 0) {
                    uint64_t v = j.get<uint64_t>();
                    if (v <= std::numeric_limits<T>::max()) {
                        out = static_cast<T>(v);
                        return true;
                    }
                }
            } else {
                // A large unsigned value is compared as unsigned first: read straight into
                // int64_t, 18446744073709551615 would turn into -1 and pass the range check below.
                if (!j.is_number_unsigned() ||
                    j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                    int64_t v = j.get<int64_t>();
                    if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max()) {
                        out = static_cast<T>(v);
                        return true;
                    }
                }
            }
            _ctx.Fail(path, "integer out of range");
            return false;
        }
        if (j.is_number_float()) {
            // Writers that only know doubles write 120 as 120.0: take it when it is whole.
            double d = j.get<double>();
            if (!std::isfinite(d)) {
                _ctx.Fail(path, "number out of range");
                return false;
            }
            // The maximum rounds up to 2^digits as a double: compare against that, exclusively.
            if (std::isfinite(d) && std::floor(d) == d &&
                d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                d < std::ldexp(1.0, std::numeric_limits<T>::digits)) {
                // The cast is defined because d is whole and within range. For a 32-bit int the
                // upper bound is 2^31, so 2147483647.0 is taken and 2147483648.0 is not.
                out = static_cast<T>(d);
                return true;
            }
        }
        _ctx.Fail(path, "expected a whole number");
        return false;
    }

    template <class T>
    void ReadMath(const Json& j, T& out, const std::string& path);

    template <class E>
    void ReadEnum(const Json& j, E& out, const std::string& path) {
        using Raw = std::underlying_type_t<E>;
        // With names declared, a string must match one exactly and a number must equal the value
        // of one.
        if constexpr (NamedEnum<E>) {
            const auto names = EnumNames(E{});
            if (j.is_string()) {
                const std::string& given = j.get_ref<const std::string&>();
                for (const auto& entry : names)
                    if (entry.name == given) return void(out = entry.value);
                _ctx.Fail(path,
                          fmt::format("'{}' is none of {}", Excerpt(given), EnumNameList<E>()));
                return;
            }
            Raw raw{};
            // Going through the underlying type keeps a number too big for it from being cut down
            // to a valid enumerator. With Common = 0 and Rare = 1, 7 passes this step but matches
            // no entry below.
            if (!ReadInteger(j, raw, path)) return;
            for (const auto& entry : names)
                if (static_cast<Raw>(entry.value) == raw) return void(out = entry.value);
            _ctx.Fail(path, std::to_string(raw) + " is out of range (" + EnumNameList<E>() + ")");
        } else {
            Raw raw{};
            // Without names there is no list to compare with, so any number that fits the
            // underlying type is taken.
            if (ReadInteger(j, raw, path)) out = static_cast<E>(raw);
        }
    }

    template <class T>
    void ReadRef(const Json& j, Ref<T>& out, const std::string& path) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) {
            _ctx.Fail(path, "expected a reference (a name or a /path)");
            return;
        }
        const std::string name = j.get<std::string>();
        // An empty string clears the reference just as null does, before a resolver is asked for.
        if (name.empty()) {
            out = nullptr;
            return;
        }
        if (!_ctx.resolver) {
            _ctx.Fail(path, "references cannot be resolved here");
            return;
        }
        T* target = nullptr;
        if constexpr (std::is_base_of_v<Asset, T>) {
            // The cast gives null for an asset of another type, so a wrong kind and an unknown
            // name end in the same message.
            target = dynamic_cast<T*>(_ctx.resolver->FindAsset(name));
        } else {
            // A leading slash means an object looked up by FindLocal, without the slash: "/Door"
            // asks for "Door". Any other name goes to FindTemplate. For a component type, the
            // reference then points at that component on the object found.
            SceneObject* object = name.front() == '/' ? _ctx.resolver->FindLocal(name.substr(1))
                                                      : _ctx.resolver->FindTemplate(name);
            if constexpr (std::is_same_v<T, SceneObject>)
                target = object;
            else if (object)
                target = object->GetComponent<T>();
        }
        if (!target) {
            _ctx.Fail(path, fmt::format("'{}' names nothing of the right kind", Excerpt(name)));
            return;
        }
        out = target;
    }

    const Json& _object;
    const ReadContext& _ctx;
    std::string _prefix;
    // Names the visit has offered, whether or not the object had them.
    std::vector<std::string_view> _seen;
};

// Reads vectors, rotations and colours from number arrays. Components go into a local buffer
// first, and out is assigned only when the whole array was accepted, so a bad third number leaves
// no half-written vector.
template <class T>
void JsonReader::ReadMath(const Json& j, T& out, const std::string& path) {
    bool outOfRange = false;
    // Returns how many numbers were read, or 0 for a refusal; min is at least 2 in the calls
    // below, so 0 cannot be a valid count. The flag lets fail tell an oversized number from an
    // array of the wrong shape.
    auto numbers = [&](size_t min, size_t max, float* dst) -> size_t {
        if (!j.is_array() || j.size() < min || j.size() > max) return 0;
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return 0;
            if (!FitsIn<float>(j[i])) return (outOfRange = true, 0);
            dst[i] = j[i].get<float>();
        }
        return j.size();
    };
    auto fail = [&](const char* expected) {
        _ctx.Fail(path, outOfRange ? "number out of range" : expected);
    };
    // The last element starts at 1 so that a colour given as [r, g, b] gets an alpha of 1.
    float v[4] = {0, 0, 0, 1};
    if constexpr (std::is_same_v<T, Vec2>) {
        if (numbers(2, 2, v)) return void(out = Vec2(v[0], v[1]));
        fail("expected [x, y]");
    } else if constexpr (std::is_same_v<T, Vec3>) {
        if (numbers(3, 3, v)) return void(out = Vec3(v[0], v[1], v[2]));
        fail("expected [x, y, z]");
    } else if constexpr (std::is_same_v<T, Vec4>) {
        if (numbers(4, 4, v)) return void(out = Vec4(v[0], v[1], v[2], v[3]));
        fail("expected [x, y, z, w]");
    } else if constexpr (std::is_same_v<T, Quat>) {
        size_t n = numbers(3, 4, v);
        if (n == 3) return void(out = Euler(v[0], v[1], v[2]));
        // Content puts w last while the Quat constructor takes it first, hence v[3] in front.
        // Normalizing makes hand-written values a unit rotation: [0, 0, 0, 2] becomes [0, 0, 0,
        // 1].
        if (n == 4) return void(out = glm::normalize(Quat(v[3], v[0], v[1], v[2])));
        fail("expected Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
    } else if constexpr (std::is_same_v<T, Color>) {
        if (numbers(3, 4, v)) return void(out = Color{v[0], v[1], v[2], v[3]});
        fail("expected a colour [r, g, b] or [r, g, b, a]");
    }
}

}  // namespace engine
