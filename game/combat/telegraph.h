#pragma once

#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/line_renderer.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

// A ground marker announcing where an enemy skill will strike; Progress runs from 0 when it is
// shown to 1 at the strike.
class Telegraph : public engine::Component {
public:
    void Show();
    void Hide();
    void SetScale(engine::Vec3 scale);
    float Progress() const { return _progress; }
    void SetProgress(float progress);

protected:
    Telegraph() = default;
    virtual void Refresh() = 0;

private:
    float _progress = 0;
};

// An area disc and an inner disc that fills it as the strike approaches.
class CircleTelegraph final : public Telegraph {
public:
    float Radius = 1;

    void SetRadius(float radius);

    template <class V>
    void Visit(V& v) {
        v("_areaTransform", _areaTransform);
        v("_progressTransform", _progressTransform);
        v("_scaleCurve", _scaleCurve);
        v("Radius", Radius);
    }

protected:
    void Refresh() override;

private:
    engine::Ref<engine::SceneObject> _areaTransform;
    engine::Ref<engine::SceneObject> _progressTransform;
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::Constant(1);
};

// Lines drawn along the marker's forward axis, growing to Length and widening by their curves.
class LineTelegraph final : public Telegraph {
public:
    float Length = 1;

    void Awake() override;
    void SetLength(float length);

    template <class V>
    void Visit(V& v) {
        v("_widthCurve", _widthCurve);
        v("_lengthCurve", _lengthCurve);
        v("_lineRenders", _lineRenders);
        v("Length", Length);
    }

protected:
    void Refresh() override;

private:
    struct Line {
        engine::Ref<engine::LineRenderer> renderer;
        float width = 1;
        engine::Vec3 scale{1};
    };

    engine::AnimationCurve _widthCurve = engine::AnimationCurve::Constant(1);
    engine::AnimationCurve _lengthCurve = engine::AnimationCurve::Constant(1);
    std::vector<engine::Ref<engine::LineRenderer>> _lineRenders;
    std::vector<Line> _lines;
};

}  // namespace game
