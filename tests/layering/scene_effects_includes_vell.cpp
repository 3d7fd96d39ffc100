// Compiled as scene effects code by the layering check, which expects it not to find vell's
// header.
#include "engine/core/log.h"
#include "scene_effects/light_layer.h"
#include "vell/tools/delegate.h"
