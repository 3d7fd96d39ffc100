#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class SceneObject;

// The interface's pointer entry points: touches (by finger id) or a mouse feed them, and tests
// call them to press what a finger would. Every call hit-tests the current world's overlay
// canvases, so a button under a blocker is not reached. Per finger, a press followed by a
// release on the same handler is a click; moving farther than the drag threshold from the press
// point starts a drag instead.
class UIPointer {
public:
    static constexpr float kDragThreshold = 10.0f;  // pixels

    // Each returns whether a raycast target of the interface was under the point.
    static bool Press(int fingerId, Vec2 screenPoint);
    static bool Move(int fingerId, Vec2 screenPoint);
    static bool Release(int fingerId, Vec2 screenPoint);
    // Drops the finger without a click (a touch cancelled by the system).
    static void Cancel(int fingerId);

    // Whether the finger went down on the interface and is still down: the game ignores it.
    static bool IsCaptured(int fingerId);
    // Whether a raycast target of the interface is under the point.
    static bool IsOverInterface(Vec2 screenPoint);

    // A press and release at the point. Returns whether a click handler took it (one that
    // accepts pointers: a disabled button does not).
    static bool Tap(Vec2 screenPoint, int fingerId = 0);
    // Taps the centre of the object's rectangle, wherever it is drawn: what lies on top gets it.
    static bool Tap(const SceneObject& object, int fingerId = 0);
    // The same for an object named by its path from a scene root ("Game/UI/Menu/Play").
    static bool TapPath(std::string_view path, int fingerId = 0);
    // The screen centre of the object's rectangle; none unless it is under an overlay canvas.
    static std::optional<Vec2> CenterOf(const SceneObject& object);
    // The object at a path from a root of any scene of the current world, the kept scene
    // included; null when there is none.
    static SceneObject* FindPath(std::string_view path);
};

}  // namespace engine
