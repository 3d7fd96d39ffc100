#pragma once

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/float_text.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/field.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Writes the fields a Visit lists into a JSON object, in visit order. References are written as
// the name of what they point at (null when empty), enumerations that declare names by name.
class JsonWriter {
public:
    explicit JsonWriter(Json& object) : _object(object) {
        if (!_object.is_object()) _object = Json::object();
    }

    template <class T>
    void operator()(const char* name, const T& field, unsigned = kNoFlags) {
        _object[name] = Write(field);
    }

    template <class T>
    static Json Write(const T& v) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            return v;
        } else if constexpr (NamedEnum<T>) {
            for (const auto& entry : EnumNames(T{}))
                if (entry.value == v) return std::string(entry.name);
            // A value no name stands for stays a number rather than be lost.
            return static_cast<std::underlying_type_t<T>>(v);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(v);
        } else if constexpr (std::is_integral_v<T>) {
            return v;
        } else if constexpr (std::is_same_v<T, float>) {
            return ShortestDouble(v);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<double>(v);
        } else if constexpr (std::is_same_v<T, Vec2>) {
            return Json::array({ShortestDouble(v.x), ShortestDouble(v.y)});
        } else if constexpr (std::is_same_v<T, Vec3>) {
            return Json::array({ShortestDouble(v.x), ShortestDouble(v.y), ShortestDouble(v.z)});
        } else if constexpr (std::is_same_v<T, Vec4>) {
            return Json::array({ShortestDouble(v.x), ShortestDouble(v.y), ShortestDouble(v.z),
                                ShortestDouble(v.w)});
        } else if constexpr (std::is_same_v<T, Quat>) {
            return Json::array({ShortestDouble(v.x), ShortestDouble(v.y), ShortestDouble(v.z),
                                ShortestDouble(v.w)});
        } else if constexpr (std::is_same_v<T, Color>) {
            return Json::array({ShortestDouble(v.r), ShortestDouble(v.g), ShortestDouble(v.b),
                                ShortestDouble(v.a)});
        } else if constexpr (IsVector<T>::value) {
            Json list = Json::array();
            for (const auto& e : v) list.push_back(Write(e));
            return list;
        } else if constexpr (IsRef<T>::value) {
            auto* target = v.Get();
            if (!target) return nullptr;
            return ReferenceName(static_cast<const Object*>(target));
        } else if constexpr (Visitable<T>) {
            Json inner = Json::object();
            JsonWriter w(inner);
            const_cast<T&>(v).Visit(w);
            return inner;
        } else {
            static_assert(sizeof(T) == 0, "field type cannot be written");
        }
    }

    // How content names what a reference points at, so that reading it back finds it again: an
    // asset or a template by its name, an object or component in a scene by "/Path".
    static Json ReferenceName(const Object* target);

    // 0.1f written as 0.1, not as the double 0.10000000149011612, whatever the locale.
    static double ShortestDouble(float f) {
        return ParseNumber(FloatText(f)).value_or(static_cast<double>(f));
    }

private:
    Json& _object;
};

}  // namespace engine
