#pragma once

#include "engine/nav/nav_geometry.h"

namespace engine {

class Scene;

// A scene's navigation geometry: the surfaces of its enabled, solid colliders on active objects
// whose navigation role is walkable or obstacle. Triggers are not solid and are left out.
NavGeometry GatherNavGeometry(const Scene& scene);

}  // namespace engine
