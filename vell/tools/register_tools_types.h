#pragma once

namespace vell {

// Registers the tools' component classes with the engine's type registry, so content can name
// them and their fields can be visited.
void RegisterToolsTypes();

}  // namespace vell
