/*
 * Publishes the light map, its scale and its offset as shader globals on Awake and puts neutral
 * values back on destruction.
 */
#include "game/presentation/light_proxy_volume.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace game {

void LightProxyVolume::Awake() {
    if (!_enabled || _lightMap.empty()) return;
    // Written as a negation so that NaN is refused along with zero and negative sizes, before the
    // divisions below.
    if (!(_size > 0)) {
        engine::LogError("[LightProxyVolume] '{}' covers a size of {}: the light map stays off",
                         Owner().Path(), _size);
        return;
    }
    const engine::Vec3 at = Owner().Position();
    engine::Shader::SetGlobalFloat(LIGHT_MAP_ENABLED, 1);
    engine::Shader::SetGlobalTexture(LIGHT_MAP_TEX, _lightMap);
    // With size 100 at x 20, z -10 the scale is 0.01 and the offsets are 0.3 and 0.6, so the
    // component's own place reads the map at (0.5, 0.5).
    engine::Shader::SetGlobalVector(
        LIGHT_MAP_TEX_ST, {1 / _size, 1 / _size, 0.5f - at.x / _size, 0.5f - at.z / _size});
}

void LightProxyVolume::OnDestroy() {
    if (!_enabled) return;
    engine::Shader::SetGlobalFloat(LIGHT_MAP_ENABLED, 0);
    engine::Shader::SetGlobalTexture(LIGHT_MAP_TEX, "");
    engine::Shader::SetGlobalVector(LIGHT_MAP_TEX_ST, {1, 1, 0, 0});
}

}  // namespace game
