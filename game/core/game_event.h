#pragma once

namespace game {

// Base of every record raised on the game event bus. It carries nothing: each event adds the public
// fields its constructor fills. Records live only while they are being delivered, so listeners read
// them and never keep them.
class GameEvent {
protected:
    GameEvent() = default;
    ~GameEvent() = default;
};

}  // namespace game
