#pragma once

#include <random>
#include <string>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "engine/render/world_text.h"

namespace game {

// A number thrown at a hit point: it flies off along its velocity with a little spread of its
// own, shrinks and fades by its curves over its life, faces the main camera and keeps its size on
// the screen at any distance. After its life of scaled time it puts itself out of use, back in
// its pool.
class AnimatedText : public engine::Component {
public:
    static constexpr float REFERENCE_DISTANCE = 12.0f;

    void Throw(const std::string& text, engine::Vec3 position, engine::Color color,
               std::mt19937_64& random);

    float AnimationTime() const { return _animationTime; }
    float Elapsed() const { return _elapsed; }
    float Opacity() const { return _opacity; }
    engine::Vec3 Spread() const { return _spread; }
    engine::WorldText* Text() const { return _tmp.Get(); }

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_tmp", _tmp);
        v("_animationTime", _animationTime, engine::Above(0));
        v("_velocity", _velocity);
        v("_velocityDispersion", _velocityDispersion);
        v("_scaleDecay", _scaleDecay);
        v("_animationDecay", _animationDecay);
        v("_colorDecay", _colorDecay);
    }

private:
    void Show();

    engine::Ref<engine::WorldText> _tmp;
    float _animationTime = 1.0f;
    engine::Vec3 _velocity{0};
    engine::Vec3 _velocityDispersion{0};
    engine::AnimationCurve _scaleDecay;
    engine::AnimationCurve _animationDecay;
    engine::AnimationCurve _colorDecay;

    engine::Vec3 _spread{0};
    float _elapsed = 0;
    float _life = 0;  // scaled frame time since thrown
    float _opacity = 0;
    engine::Vec3 _scale{1};
    engine::Color _color;
};

}  // namespace game
