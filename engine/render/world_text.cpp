#include "engine/render/world_text.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace engine {

Quat WorldText::DrawRotation(const Camera& camera) const {
    // Sharing the camera's rotation keeps the text parallel to the screen, unlike looking at the
    // camera's position, which skews texts near the screen's edges.
    return _faceCamera ? camera.Owner().DrawnRotation() : Owner().DrawnRotation();
}

}  // namespace engine
