#pragma once

#include "engine/core/object.h"
#include "game/combat/character.h"
#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

// The run's player: its character, currencies, revivals and equipment.
class PlayerManager : public Manager {
public:
    void Install() override {}  // filled in by the player subsystem

    // The live player character, or none.
    engine::Ref<game::Character> Character;

    // Both exist and are the same character.
    bool IsPlayerCharacter(const game::Character* character) const {
        return character && Character.Get() == character;
    }

    template <class V>
    void Visit(V&) {}
};

inline PlayerManager* Game::Player() {
    return Get<PlayerManager>();
}

}  // namespace game
