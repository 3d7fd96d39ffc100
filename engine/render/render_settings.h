#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// A scene's ambient light and distance fog, handed to the renderer as global shader values
// ("_AmbientColor", "_FogColor", "_FogStart", "_FogEnd") when it is enabled. Fog is off while
// its end is not beyond its start.
class RenderSettings final : public Component {
public:
    static constexpr const char* kAmbientColor = "_AmbientColor";
    static constexpr const char* kFogColor = "_FogColor";
    static constexpr const char* kFogStart = "_FogStart";
    static constexpr const char* kFogEnd = "_FogEnd";

    Color AmbientColor() const { return _ambientColor; }
    void SetAmbientColor(Color color);
    Color FogColor() const { return _fogColor; }
    void SetFog(Color color, float start, float end);

    void OnEnable() override { Apply(); }

    template <class V>
    void Visit(V& v) {
        v("_ambientColor", _ambientColor);
        v("_fogColor", _fogColor);
        v("_fogStart", _fogStart);
        v("_fogEnd", _fogEnd);
    }

private:
    void Apply() const;

    Color _ambientColor{0.4f, 0.4f, 0.45f, 1.0f};
    Color _fogColor{0.6f, 0.7f, 0.8f, 1.0f};
    float _fogStart = 0.0f;
    float _fogEnd = 0.0f;
};

}  // namespace engine
