#pragma once

#include "engine/platform/storage.h"

namespace game {

// The data directory the game's save files live in ("Player.save", "Session.save", the session
// logs). The application sets it from its --data-dir flag before the game root starts; tests set
// their own. Not owned: the setter keeps it alive for as long as it is set.
class SaveStorage {
public:
    static void Set(engine::Storage* storage);
    static bool IsSet();
    // Throws when nothing was set: saving without a place to save to is a start-up mistake.
    static engine::Storage& Get();
};

}  // namespace game
