// Compiled as engine code by the layering check, which expects it not to find the game's header.
#include "engine/core/log.h"
#include "game/core/game.h"
