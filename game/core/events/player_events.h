/*
 * Records that tell listeners about touch gestures and about what happens to the run's player:
 * currency, items, talents, revival, defeat, loading, warping and weapon swaps. Each is filled
 * through its constructor and holds plain values beside bare pointers, and it owns nothing it
 * points to. Every record outside the touch pair carries the PlayerManager, so a listener can go
 * on from there to whatever else it needs. The touch pair carries only a vector and the half of
 * the screen.
 */
#pragma once

#include "engine/core/math.h"
#include "game/core/events/event_enums.h"
#include "game/core/game_event.h"

namespace game {

// Declared only, since the records merely hold pointers to these classes; a listener that reads
// through one must include the header that defines it.
class PlayerManager;
class Item;
class Talent;

// --- Touch input. Screen positions are pixels with z = 0.

struct DoubleTapEvent : GameEvent {
    DoubleTapEvent(engine::Vec3 position, bool leftHalf) : Position(position), LeftHalf(leftHalf) {}
    engine::Vec3 Position;
    bool LeftHalf;
};

struct SwipeEvent : GameEvent {
    SwipeEvent(engine::Vec3 delta, bool leftHalf) : Delta(delta), LeftHalf(leftHalf) {}
    engine::Vec3 Delta;
    bool LeftHalf;
};

// --- The run's player.

// Amount is signed: gains are positive, payments negative.
struct CurrencyChangedEvent : GameEvent {
    // A payment of 30 gold travels as Gold with an Amount of -30, so a listener that counts
    // earnings must test the sign.
    CurrencyChangedEvent(PlayerManager* player, CurrencyType currency, int amount)
        : Player(player), Currency(currency), Amount(amount) {}
    PlayerManager* Player;
    CurrencyType Currency;
    int Amount;
};

struct PlayerItemEquippedEvent : GameEvent {
    PlayerItemEquippedEvent(PlayerManager* player, game::Item* item) : Player(player), Item(item) {}
    PlayerManager* Player;
    // The member hides the class name inside the struct, so the type is spelled game::Item.
    game::Item* Item;
};

// Item is null when nothing is in reach any more.
struct InteractionItemChangedEvent : GameEvent {
    InteractionItemChangedEvent(PlayerManager* player, game::Item* item)
        : Player(player), Item(item) {}
    PlayerManager* Player;
    game::Item* Item;
};

struct TalentLearnedEvent : GameEvent {
    TalentLearnedEvent(PlayerManager* player, game::Talent* talent)
        : Player(player), Talent(talent) {}
    PlayerManager* Player;
    game::Talent* Talent;
};

struct TalentUnlearnedEvent : GameEvent {
    TalentUnlearnedEvent(PlayerManager* player, game::Talent* talent)
        : Player(player), Talent(talent) {}
    PlayerManager* Player;
    game::Talent* Talent;
};

// Names no talent, unlike the two records above: a listener that tracks single talents must clear
// or rebuild its whole list.
struct TalentsResetEvent : GameEvent {
    explicit TalentsResetEvent(PlayerManager* player) : Player(player) {}
    PlayerManager* Player;
};

struct EssenceRevivalEvent : GameEvent {
    EssenceRevivalEvent(PlayerManager* player, float delay) : Player(player), Delay(delay) {}
    PlayerManager* Player;
    float Delay;  // seconds
};

struct LastStageCompletedEvent : GameEvent {
    explicit LastStageCompletedEvent(PlayerManager* player) : Player(player) {}
    PlayerManager* Player;
};

struct PlayerDefeatedEvent : GameEvent {
    explicit PlayerDefeatedEvent(PlayerManager* player) : Player(player) {}
    PlayerManager* Player;
};

struct PlayerLoadedEvent : GameEvent {
    explicit PlayerLoadedEvent(PlayerManager* player) : Player(player) {}
    PlayerManager* Player;
};

// The checkpoint of an interrupted run is written back over the player just loaded: the run goes
// on from the start of the stage it had reached.
struct SessionRestoredEvent : GameEvent {
    explicit SessionRestoredEvent(PlayerManager* player) : Player(player) {}
    PlayerManager* Player;
};

struct PlayerUnloadedEvent : GameEvent {
    explicit PlayerUnloadedEvent(PlayerManager* player) : Player(player) {}
    PlayerManager* Player;
};

struct PlayerWarpedEvent : GameEvent {
    PlayerWarpedEvent(PlayerManager* player, engine::Vec3 position, engine::Quat rotation)
        : Player(player), Position(position), Rotation(rotation) {}
    PlayerManager* Player;
    // Held by value, so the pose stays as it was when the event was built even if the player moves
    // during delivery.
    engine::Vec3 Position;
    engine::Quat Rotation;
};

struct PlayerDashEvent : GameEvent {
    explicit PlayerDashEvent(PlayerManager* player) : Player(player) {}
    PlayerManager* Player;
};

struct WeaponsSwappedEvent : GameEvent {
    explicit WeaponsSwappedEvent(PlayerManager* player) : Player(player) {}
    PlayerManager* Player;
};

}  // namespace game
