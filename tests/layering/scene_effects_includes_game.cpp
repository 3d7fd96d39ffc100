// Compiled as scene effects code by the layering check, which expects it not to find the game's
// header.
#include "engine/core/log.h"
#include "game/core/game.h"
#include "scene_effects/light_layer.h"
