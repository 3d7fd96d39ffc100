#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "engine/render/material.h"

namespace game {

// Hands the level's baked top-down light map to every shader through the shader globals, for as
// long as it exists: a world point (X, Z) reads the map at (X - x, Z - z) / size + 0.5, with x, z
// the component's place. The light-map baker reads the resolution when the game is built.
class LightProxyVolume final : public engine::Component {
public:
    static constexpr const char* LIGHT_MAP_ENABLED = "_LightMapEnabled";
    static constexpr const char* LIGHT_MAP_TEX = "_LightMapTex";
    static constexpr const char* LIGHT_MAP_TEX_ST = "_LightMapTex_ST";

    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_enabled", _enabled);
        v("_size", _size);
        v("_lightMap", _lightMap);
        v("_resolution", _resolution, engine::InRange(1, 4096));
        v("_material", _material, engine::kNotRequired);
    }

private:
    bool _enabled = true;
    float _size = 100;
    std::string _lightMap;                    // a texture by name
    int _resolution = 256;                    // not read at run time
    engine::Ref<engine::Material> _material;  // not read at run time
};

}  // namespace game
