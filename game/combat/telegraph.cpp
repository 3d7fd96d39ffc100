/*
 * Scales a ground marker's parts to match its size and progress. A change of progress, radius or
 * length ends in the virtual Refresh, which recomputes the parts from the stored numbers, so these
 * setters can be called in any order. Line markers need Awake first, since it gathers the lines
 * that Refresh walks.
 */
#include "game/combat/telegraph.h"

#include "engine/core/scene_object.h"

namespace game {

void Telegraph::Show() {
    Owner().SetActive(true);
    SetScale(engine::Vec3(1));
}

void Telegraph::Hide() {
    Owner().SetActive(false);
}

void Telegraph::SetScale(engine::Vec3 scale) {
    Owner().SetLocalScale(scale);
}

void Telegraph::SetProgress(float progress) {
    _progress = progress;
    Refresh();
}

void CircleTelegraph::SetRadius(float radius) {
    Radius = radius;
    Refresh();
}

void CircleTelegraph::Refresh() {
    const engine::Vec3 area = engine::Vec3(1) * Radius * _scaleCurve.Evaluate(Progress());
    if (engine::SceneObject* node = _areaTransform.Get()) node->SetLocalScale(area);
    // With radius 4 and a curve at 1, progress 0.5 scales the area to 4 and this part to 2; they
    // match at progress 1.
    if (engine::SceneObject* node = _progressTransform.Get())
        node->SetLocalScale(area * Progress());
}

void LineTelegraph::Awake() {
    _lines.clear();
    // Keeps each line's starting width and scale, so that Refresh multiplies from these and
    // repeated calls don't compound.
    for (const auto& ref : _lineRenders)
        if (engine::LineRenderer* line = ref.Get())
            _lines.push_back({ref, line->WidthMultiplier(), line->Owner().LocalScale()});
}

void LineTelegraph::SetLength(float length) {
    Length = length;
    Refresh();
}

void LineTelegraph::Refresh() {
    const float width = _widthCurve.Evaluate(Progress());
    const float length = Length * _lengthCurve.Evaluate(Progress());
    for (const Line& l : _lines) {
        engine::LineRenderer* line = l.renderer.Get();
        if (!line) continue;
        line->SetWidthMultiplier(l.width * width);
        engine::Vec3 scale = l.scale;
        scale.z *= length;
        line->Owner().SetLocalScale(scale);
    }
}

}  // namespace game
