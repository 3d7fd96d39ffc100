#pragma once

namespace engine {

// Lets content name every component and asset class of the engine (physics, navigation,
// rendering, interface).
void RegisterEngineTypes();

}  // namespace engine
