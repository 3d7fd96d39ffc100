#pragma once

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/reflect/field.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Writes the fields a Visit lists into a JSON object, in visit order. References are written as
// the name of what they point at (null when empty).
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
            return static_cast<const Object*>(target)->Name();
        } else if constexpr (Visitable<T>) {
            Json inner = Json::object();
            JsonWriter w(inner);
            const_cast<T&>(v).Visit(w);
            return inner;
        } else {
            static_assert(sizeof(T) == 0, "field type cannot be written");
        }
    }

    // 0.1f written as 0.1, not as the double 0.10000000149011612.
    static double ShortestDouble(float f) { return std::stod(fmt::format("{}", f)); }

private:
    Json& _object;
};

}  // namespace engine
