#pragma once

namespace engine {

// Lets content name the interface components by their class names.
void RegisterUiTypes();

}  // namespace engine
