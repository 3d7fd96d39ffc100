#include "engine/render/trail_renderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/scene_object.h"
#include "engine/time/time.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    double now = Time::TimeSinceStartup();
    auto expired = std::find_if(_points.begin(), _points.end(),
                                [&](const Point& p) { return now - p.time <= _time; });
    _points.erase(_points.begin(), expired);
    if (!_emitting) return;
    // Where the object is drawn, so that the ribbon ends at it and bends smoothly.
    Vec3 position = Owner().DrawnPosition();
    if (_points.empty() || glm::distance(_points.back().position, position) >= _minVertexDistance)
        _points.push_back({position, now});
}

}  // namespace engine
