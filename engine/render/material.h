#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/named_property.h"

namespace engine {

// A shader by name with the values it is drawn with. Materials loaded from content are shared
// assets; a renderer that changes its look works on its own copy (Renderer::MaterialInstance).
// Textures are named; the backend resolves the names.
class Material final : public Asset {
public:
    static constexpr std::string_view kMainColor = "_Color";

    Material() = default;
    explicit Material(std::string shaderName) : _shader(std::move(shaderName)) {}

    // A copy of every value, named after this one.
    std::unique_ptr<Material> Copy() const;

    const std::string& ShaderName() const { return _shader; }
    void SetShaderName(std::string name) { _shader = std::move(name); }

    // Missing properties read as their type's default: 0, white, no texture.
    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name) const { return PropertyOr(_floats, name); }
    void SetFloat(std::string_view name, float value) { SetProperty(_floats, name, value); }
    Color GetColor(std::string_view name) const { return PropertyOr(_colors, name); }
    void SetColor(std::string_view name, Color value) { SetProperty(_colors, name, value); }
    std::string GetTexture(std::string_view name) const { return PropertyOr(_textures, name); }
    void SetTexture(std::string_view name, std::string texture) {
        SetProperty(_textures, name, std::move(texture));
    }
    Color MainColor() const { return GetColor(kMainColor); }
    void SetMainColor(Color value) { SetColor(kMainColor, value); }

    const std::vector<NamedProperty<float>>& Floats() const { return _floats; }
    const std::vector<NamedProperty<Color>>& Colors() const { return _colors; }
    const std::vector<NamedProperty<std::string>>& Textures() const { return _textures; }

    template <class V>
    void Visit(V& v) {
        v("_shader", _shader);
        v("_floats", _floats);
        v("_colors", _colors);
        v("_textures", _textures);
    }

private:
    std::string _shader;
    std::vector<NamedProperty<float>> _floats;
    std::vector<NamedProperty<Color>> _colors;
    std::vector<NamedProperty<std::string>> _textures;
};

}  // namespace engine
