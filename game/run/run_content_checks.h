#pragma once

namespace game {

// Content rules of the run: a run can start (a difficulty, a playable character and a stage to
// start on), every wave preset has an entry that spawns at least one enemy on any roll (a wave
// that may roll empty would wait for a death that never comes), and every waves stage has
// somewhere to spawn.
void AddRunContentChecks();

}  // namespace game
