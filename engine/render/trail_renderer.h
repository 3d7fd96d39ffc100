#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

// A ribbon behind a moving object: while emitting, the position it is drawn at is sampled after
// every frame's updates whenever it moved at least the minimum vertex distance, and samples older
// than the trail time (scaled seconds) are dropped.
class TrailRenderer final : public Renderer {
public:
    struct Point {
        Vec3 position;
        double time;  // scaled time it was sampled at
    };

    // Forgets every point, so a pooled object does not draw a streak from where it was.
    void Clear() { _points.clear(); }
    // Oldest first.
    const std::vector<Point>& Points() const { return _points; }

    float TrailTime() const { return _time; }
    void SetTrailTime(float seconds) { _time = seconds; }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float width) { _widthMultiplier = width; }
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }

    void LateUpdate() override;

    template <class V>
    void Visit(V& v) {
        Renderer::Visit(v);
        v("_time", _time);
        v("_emitting", _emitting);
        v("_minVertexDistance", _minVertexDistance);
        v("_widthMultiplier", _widthMultiplier);
        v("_startColor", _startColor);
        v("_endColor", _endColor);
    }

private:
    float _time = 5.0f;
    bool _emitting = true;
    float _minVertexDistance = 0.1f;
    float _widthMultiplier = 1.0f;
    Color _startColor;
    Color _endColor;
    std::vector<Point> _points;
};

}  // namespace engine
