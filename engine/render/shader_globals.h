#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/named_property.h"

namespace engine {

// Values every shader can read unless its material sets its own. One set belongs to each world's
// render system, so a new world starts with none; Shader's static functions reach the current one.
class ShaderGlobals {
public:
    // Missing values read as their type's default: 0, white, a zero vector, no texture.
    float GetFloat(std::string_view name) const { return PropertyOr(_floats, name); }
    void SetFloat(std::string_view name, float value) { SetProperty(_floats, name, value); }
    Color GetColor(std::string_view name) const { return PropertyOr(_colors, name); }
    void SetColor(std::string_view name, Color value) { SetProperty(_colors, name, value); }
    Vec4 GetVector(std::string_view name) const { return PropertyOr(_vectors, name); }
    void SetVector(std::string_view name, Vec4 value) { SetProperty(_vectors, name, value); }
    std::string GetTexture(std::string_view name) const { return PropertyOr(_textures, name); }
    void SetTexture(std::string_view name, std::string texture) {
        SetProperty(_textures, name, std::move(texture));
    }

    const std::vector<NamedProperty<float>>& Floats() const { return _floats; }
    const std::vector<NamedProperty<Color>>& Colors() const { return _colors; }
    const std::vector<NamedProperty<Vec4>>& Vectors() const { return _vectors; }
    const std::vector<NamedProperty<std::string>>& Textures() const { return _textures; }

private:
    std::vector<NamedProperty<float>> _floats;
    std::vector<NamedProperty<Color>> _colors;
    std::vector<NamedProperty<Vec4>> _vectors;
    std::vector<NamedProperty<std::string>> _textures;
};

}  // namespace engine
