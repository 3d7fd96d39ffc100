#pragma once

namespace game {

// Content rules of presentation: the damage numbers have a colour for hits without a critical
// level at least.
void AddPresentationContentChecks();

}  // namespace game
