#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// A scene's ambient light, sun shadows and distance fog, handed to the renderer as global shader
// values when it is enabled. Shadows cover a square of the shadow distance in front of the camera
// (0 turns them off) and darken the sunlight by their strength; fog is off while its end is not
// beyond its start. The sky runs from the horizon colour up to the top colour behind everything
// (a transparent top colour leaves the camera's flat background). A scene without settings has
// the defaults.
class RenderSettings final : public Component {
public:
    static constexpr const char* kAmbientColor = "_AmbientColor";
    static constexpr const char* kFogColor = "_FogColor";
    static constexpr const char* kFogStart = "_FogStart";
    static constexpr const char* kFogEnd = "_FogEnd";
    static constexpr const char* kShadowDistance = "_ShadowDistance";
    static constexpr const char* kShadowStrength = "_ShadowStrength";
    static constexpr const char* kSkyTopColor = "_SkyTopColor";
    static constexpr const char* kSkyHorizonColor = "_SkyHorizonColor";
    static constexpr float kDefaultShadowDistance = 40.0f;
    static constexpr float kDefaultShadowStrength = 0.7f;

    Color AmbientColor() const { return _ambientColor; }
    void SetAmbientColor(Color color);
    Color FogColor() const { return _fogColor; }
    void SetFog(Color color, float start, float end);
    void SetShadows(float distance, float strength);

    void OnEnable() override { Apply(); }

    template <class V>
    void Visit(V& v) {
        v("_ambientColor", _ambientColor);
        v("_fogColor", _fogColor);
        v("_fogStart", _fogStart);
        v("_fogEnd", _fogEnd);
        v("_shadowDistance", _shadowDistance);
        v("_shadowStrength", _shadowStrength);
        v("_skyTopColor", _skyTopColor);
        v("_skyHorizonColor", _skyHorizonColor);
    }

private:
    void Apply() const;

    Color _ambientColor{0.4f, 0.4f, 0.45f, 1.0f};
    Color _fogColor{0.6f, 0.7f, 0.8f, 1.0f};
    float _fogStart = 0.0f;
    float _fogEnd = 0.0f;
    float _shadowDistance = kDefaultShadowDistance;
    float _shadowStrength = kDefaultShadowStrength;
    Color _skyTopColor{0, 0, 0, 0};
    Color _skyHorizonColor{0.75f, 0.84f, 0.92f, 1.0f};
};

}  // namespace engine
