// Compiled as engine code by the layering check, which expects it not to find vell's header.
#include "engine/core/log.h"
#include "vell/tools/delegate.h"
