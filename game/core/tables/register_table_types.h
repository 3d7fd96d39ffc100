#pragma once

namespace game {

// Registers every data table, every row asset and the components rows refer to, under the class
// names content uses. Registering twice is harmless.
void RegisterTableTypes();

}  // namespace game
