/*
 * Finds the current world's HTTP client through its HttpSystem, which owns it.
 */
#include "engine/net/http_system.h"

#include "engine/core/world.h"

namespace engine {

HttpClient& HttpSystem::Current() {
    return World::Current().EnsureSystem<HttpSystem>().Client();
}

}  // namespace engine
