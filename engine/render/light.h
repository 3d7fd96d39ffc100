#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/enum_names.h"
#include "engine/render/render_kinds.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
constexpr std::array<EnumName<LightType>, 3> EnumNames(LightType) {
    return {{{LightType::Directional, "Directional"},
             {LightType::Point, "Point"},
             {LightType::Spot, "Spot"}}};
}

// A light source; directional and spot lights shine along the object's forward axis.
class Light final : public Component {
public:
    int LiveKind() const override { return kRenderKindLight; }
    LightType Type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    // Reach of point and spot lights, in metres.
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }
    // Full cone angle of a spot light, in degrees.
    float SpotAngle() const { return _spotAngle; }
    void SetSpotAngle(float degrees) { _spotAngle = degrees; }

    template <class V>
    void Visit(V& v) {
        v("_type", _type);
        v("_color", _color);
        v("_intensity", _intensity);
        v("_range", _range);
        v("_spotAngle", _spotAngle);
    }

private:
    LightType _type = LightType::Point;
    Color _color;
    float _intensity = 1.0f;
    float _range = 10.0f;
    float _spotAngle = 30.0f;
};

}  // namespace engine
