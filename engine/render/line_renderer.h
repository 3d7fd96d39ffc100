/*
 * Holds a line's points, width and two end colours as plain values, with no geometry built here.
 * The setters store what they are given without checking it, apart from the index in SetPosition.
 * Visit passes on the same fields that the setters write.
 */
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

// A polyline through the given points, in world space or in the object's local space.
class LineRenderer final : public Renderer {
public:
    const std::vector<Vec3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }
    size_t PositionCount() const { return _positions.size(); }
    // Throws std::out_of_range for an index past the end.
    Vec3 Position(size_t index) const { return _positions.at(index); }
    // Replaces an existing point and cannot add one: with 3 points, index 3 throws
    // std::out_of_range. SetPositions is the way to change the count.
    void SetPosition(size_t index, Vec3 position) { _positions.at(index) = position; }
    bool UseWorldSpace() const { return _useWorldSpace; }
    // The stored points are not converted, so a caller that wants the line to stay where it is
    // must convert them too.
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float width) { _widthMultiplier = width; }
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }

    template <class V>
    void Visit(V& v) {
        // Without this call the fields of the base class would be left out of the visit.
        Renderer::Visit(v);
        v("_positions", _positions);
        v("_useWorldSpace", _useWorldSpace);
        v("_widthMultiplier", _widthMultiplier);
        v("_startColor", _startColor);
        v("_endColor", _endColor);
    }

private:
    std::vector<Vec3> _positions;
    bool _useWorldSpace = true;
    float _widthMultiplier = 1.0f;
    Color _startColor;
    Color _endColor;
};

}  // namespace engine
