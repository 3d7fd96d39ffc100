#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "game/combat/character_effects_types.h"

namespace game {

class Character;
class GameEffect;
struct CharacterAnimationEvent;
struct CharacterDiedEvent;
struct CharacterHitEvent;
struct CharacterRevivedEvent;
struct CharacterSpawnedEvent;
struct DashEndedEvent;
struct DashStartedEvent;
struct ItemEquippedEvent;

// One binding: the effects played or stopped when the event happens to the character.
struct CharacterEffect {
    std::vector<engine::Ref<GameEffect>> Effects;
    CharacterEffectEvent Event = CharacterEffectEvent::Spawn;
    CharacterEffectAction Action = CharacterEffectAction::Play;
    CharacterEffectScale ScaleParameter = CharacterEffectScale::None;
    // Only for AnimationEvent: the text the animation event must carry.
    std::string AnimationEventName;

    template <class V>
    void Visit(V& v) {
        v("Effects", Effects, engine::kNotRequired);
        v("Event", Event);
        v("Action", Action);
        v("ScaleParameter", ScaleParameter);
        v("AnimationEventName", AnimationEventName);
    }
};

// Plays and stops a figure's effects (particles with sound) on the events of its character.
// Presentation only: nothing here changes the game.
class CharacterEffects : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    // The bindings of the event, in list order; name picks the animation event's bindings.
    void Trigger(CharacterEffectEvent event, std::string_view name = {});
    // The value a binding hands to its effects now.
    float ScaleValue(CharacterEffectScale scale) const;

    template <class V>
    void Visit(V& v) {
        v("_effects", _effects);
        v("_character", _character, engine::kNotRequired);
    }

private:
    void Subscribe(bool subscribe);
    bool Mine(const Character* character) const;
    void OnSpawned(const CharacterSpawnedEvent& e);
    void OnDied(const CharacterDiedEvent& e);
    void OnRevived(const CharacterRevivedEvent& e);
    void OnDashStarted(const DashStartedEvent& e);
    void OnDashEnded(const DashEndedEvent& e);
    void OnHit(const CharacterHitEvent& e);
    void OnEquipped(const ItemEquippedEvent& e);
    void OnAnimation(const CharacterAnimationEvent& e);

    std::vector<CharacterEffect> _effects;
    engine::Ref<Character> _character;
    bool _subscribed = false;
};

}  // namespace game
