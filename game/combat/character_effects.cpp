#include "game/combat/character_effects.h"

#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/character.h"
#include "game/combat/game_effect.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"

namespace game {

void CharacterEffects::Awake() {
    if (!_character) _character = Owner().GetComponentInParent<Character>();
    Subscribe(true);
}

void CharacterEffects::OnDestroy() {
    Subscribe(false);
}

void CharacterEffects::Subscribe(bool subscribe) {
    if (_subscribed == subscribe) return;
    _subscribed = subscribe;
    auto change = [subscribe, this]<class E>(void (CharacterEffects::*method)(const E&)) {
        if (subscribe)
            GameEvents::Subscribe<E>(this, method);
        else
            GameEvents::Unsubscribe<E>(this, method);
    };
    change(&CharacterEffects::OnSpawned);
    change(&CharacterEffects::OnDied);
    change(&CharacterEffects::OnRevived);
    change(&CharacterEffects::OnDashStarted);
    change(&CharacterEffects::OnDashEnded);
    change(&CharacterEffects::OnHit);
    change(&CharacterEffects::OnEquipped);
    change(&CharacterEffects::OnAnimation);
}

bool CharacterEffects::Mine(const Character* character) const {
    return character && character == _character.Get();
}

float CharacterEffects::ScaleValue(CharacterEffectScale scale) const {
    const Character* character = _character.Get();
    switch (scale) {
        case CharacterEffectScale::None:
            return 1;
        case CharacterEffectScale::SpeedPercent: {
            if (!character) return 1;
            const float max = character->ModedMaxSpeed();
            if (max <= 0) return 1;
            const engine::Rigidbody* body = character->Body();
            if (!body) return 0;
            const engine::Vec3 v = body->Velocity();
            // The ground speed: a figure standing on the floor still settles a little.
            return glm::length(engine::Vec3(v.x, 0, v.z)) / max;
        }
        case CharacterEffectScale::HeathPercent:
            return character ? character->HealthPercent() : 0.0f;
    }
    return 1;
}

void CharacterEffects::Trigger(CharacterEffectEvent event, std::string_view name) {
    for (const CharacterEffect& binding : _effects) {
        if (binding.Event != event) continue;
        if (event == CharacterEffectEvent::AnimationEvent && binding.AnimationEventName != name)
            continue;
        const float value = ScaleValue(binding.ScaleParameter);
        for (const auto& ref : binding.Effects) {
            GameEffect* effect = ref.Get();
            if (!effect) continue;
            if (binding.Action == CharacterEffectAction::Play)
                effect->Play(value);
            else
                effect->Stop();
        }
    }
}

void CharacterEffects::OnSpawned(const CharacterSpawnedEvent& e) {
    if (Mine(e.Character)) Trigger(CharacterEffectEvent::Spawn);
}
void CharacterEffects::OnDied(const CharacterDiedEvent& e) {
    if (Mine(e.Character)) Trigger(CharacterEffectEvent::Death);
}
void CharacterEffects::OnRevived(const CharacterRevivedEvent& e) {
    if (Mine(e.Character)) Trigger(CharacterEffectEvent::Revival);
}
void CharacterEffects::OnDashStarted(const DashStartedEvent& e) {
    if (Mine(e.Character)) Trigger(CharacterEffectEvent::DashStart);
}
void CharacterEffects::OnDashEnded(const DashEndedEvent& e) {
    if (Mine(e.Character)) Trigger(CharacterEffectEvent::DashEnd);
}
void CharacterEffects::OnHit(const CharacterHitEvent& e) {
    if (Mine(e.Target)) Trigger(CharacterEffectEvent::Hit);
}
void CharacterEffects::OnEquipped(const ItemEquippedEvent& e) {
    if (Mine(e.Character)) Trigger(CharacterEffectEvent::Equip);
}
void CharacterEffects::OnAnimation(const CharacterAnimationEvent& e) {
    if (Mine(e.Character)) Trigger(CharacterEffectEvent::AnimationEvent, e.Text);
}

}  // namespace game
