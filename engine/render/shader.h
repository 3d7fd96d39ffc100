#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// Global shader values of the current world (its render system's ShaderGlobals).
class Shader {
public:
    static void SetGlobalFloat(std::string_view name, float value);
    static float GetGlobalFloat(std::string_view name);
    static void SetGlobalColor(std::string_view name, Color value);
    static Color GetGlobalColor(std::string_view name);
    static void SetGlobalVector(std::string_view name, Vec4 value);
    static Vec4 GetGlobalVector(std::string_view name);
    // An empty texture name means no texture.
    static void SetGlobalTexture(std::string_view name, std::string texture);
    static std::string GetGlobalTexture(std::string_view name);
};

}  // namespace engine
