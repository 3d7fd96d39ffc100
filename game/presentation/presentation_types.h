#pragma once

namespace game {

// Registers the presentation managers with the type registry, under their class names.
void RegisterPresentationTypes();

}  // namespace game
