#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/combat/character_effects_types.h"
#include "game/core/event_subscriptions.h"

namespace game {

class Character;
struct CharacterAnimationEvent;
struct CharacterDiedEvent;
struct CharacterHitEvent;
struct CharacterRevivedEvent;
struct CharacterSpawnedEvent;
struct DashEndedEvent;
struct DashStartedEvent;
struct ItemEquippedEvent;

// The events of one character that the figure's presentation binds effects to, each handed on as
// the moment it is: spawn, death, revival, dash start and end, hit, equip and animation events
// (with the text they carry). The character is the one set, or else the nearest one up the
// figure; the listeners go with the component.
class CharacterEventListener : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void OnCharacterEvent(CharacterEffectEvent event, std::string_view name) = 0;

    engine::Ref<Character> _character;

private:
    bool Mine(const Character* character) const;
    void OnSpawned(const CharacterSpawnedEvent& e);
    void OnDied(const CharacterDiedEvent& e);
    void OnRevived(const CharacterRevivedEvent& e);
    void OnDashStarted(const DashStartedEvent& e);
    void OnDashEnded(const DashEndedEvent& e);
    void OnHit(const CharacterHitEvent& e);
    void OnEquipped(const ItemEquippedEvent& e);
    void OnAnimation(const CharacterAnimationEvent& e);

    EventSubscriptions _listeners;
};

}  // namespace game
