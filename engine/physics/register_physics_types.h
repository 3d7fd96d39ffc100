#pragma once

namespace engine {

// Registers the physics components and assets with the content loader under their class names.
void RegisterPhysicsTypes();

}  // namespace engine
