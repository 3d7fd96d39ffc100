#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "game/combat/character_effects_types.h"
#include "game/combat/character_event_listener.h"

namespace game {

class GameEffect;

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
class CharacterEffects : public CharacterEventListener {
public:
    // The bindings of the event, in list order; name picks the animation event's bindings.
    void Trigger(CharacterEffectEvent event, std::string_view name = {});
    // The value a binding hands to its effects now.
    float ScaleValue(CharacterEffectScale scale) const;

    template <class V>
    void Visit(V& v) {
        v("_effects", _effects);
        v("_character", _character, engine::kNotRequired);
    }

protected:
    void OnCharacterEvent(CharacterEffectEvent event, std::string_view name) override {
        Trigger(event, name);
    }

private:
    std::vector<CharacterEffect> _effects;
};

}  // namespace game
