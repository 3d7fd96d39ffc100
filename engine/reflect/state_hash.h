#pragma once

#include <cstdint>

namespace engine {

class World;

// A digest of the simulation: what fixed steps, simulation routines and the random generator
// change. It takes in the fixed step count and time scale, the generator's state, the delays
// still pending in fixed steps (those of presentation objects aside), and every object of the
// running scenes (not of one still being loaded) and of the kept one in hierarchy order: transform,
// activity and the visited fields of its components (run-time state included, frame-driven
// presentation left out) with what they add themselves (a body's motion). It leaves out the frame
// count and the frame clock, so the same simulation hashes alike at any frame rate, and two runs
// whose simulations differ anywhere hash differently.
uint64_t StateHash(const World& world);

}  // namespace engine
