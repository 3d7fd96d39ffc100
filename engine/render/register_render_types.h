#pragma once

namespace engine {

// Lets content name the render components and materials by their class names.
void RegisterRenderTypes();

}  // namespace engine
