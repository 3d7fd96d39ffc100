/*
 * Keeps a scene's settings and publishes them as global shader values through Shader. Setters
 * store at once but publish only while the component is active and enabled; otherwise the values
 * wait for OnEnable.
 */
#include "engine/render/render_settings.h"

#include "engine/render/shader.h"

namespace engine {

void RenderSettings::SetAmbientColor(Color color) {
    _ambientColor = color;
    if (IsActiveAndEnabled()) Apply();
}

void RenderSettings::SetFog(Color color, float start, float end) {
    _fogColor = color;
    _fogStart = start;
    _fogEnd = end;
    if (IsActiveAndEnabled()) Apply();
}

void RenderSettings::SetShadows(float distance, float strength) {
    _shadowDistance = distance;
    _shadowStrength = strength;
    if (IsActiveAndEnabled()) Apply();
}

// Writes all eight values whichever one changed, so with several enabled settings in a world the
// last to apply replaces the whole set.
void RenderSettings::Apply() const {
    Shader::SetGlobalColor(kAmbientColor, _ambientColor);
    Shader::SetGlobalColor(kFogColor, _fogColor);
    Shader::SetGlobalFloat(kFogStart, _fogStart);
    Shader::SetGlobalFloat(kFogEnd, _fogEnd);
    Shader::SetGlobalFloat(kShadowDistance, _shadowDistance);
    Shader::SetGlobalFloat(kShadowStrength, _shadowStrength);
    Shader::SetGlobalColor(kSkyTopColor, _skyTopColor);
    Shader::SetGlobalColor(kSkyHorizonColor, _skyHorizonColor);
}

}  // namespace engine
