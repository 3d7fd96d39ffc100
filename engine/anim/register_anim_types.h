#pragma once

namespace engine {

// Registers the animation components with the type registry, under their class names.
void RegisterAnimTypes();

}  // namespace engine
