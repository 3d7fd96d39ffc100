/*
 * Keeps the visible charges in step with the gain and loss events of one character. Awake settles
 * which character that is and subscribes; after that _shown grows by one view per charge gained
 * and shrinks, oldest first, as charges are lost.
 */
#include "game/combat/character_charges.h"

#include "engine/core/scene_object.h"
#include "game/combat/character.h"
#include "game/combat/charge.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"

namespace game {

void CharacterCharges::Awake() {
    ExtendedComponent::Awake();
    if (!_character) _character = Owner().GetComponentInParent<Character>();
    GameEvents::Subscribe<ChargesGainedEvent>(this, &CharacterCharges::OnGained);
    GameEvents::Subscribe<ChargesLostEvent>(this, &CharacterCharges::OnLost);
}

void CharacterCharges::OnDestroy() {
    // Unsubscribed here so that the event bus does not call a destroyed object.
    GameEvents::Unsubscribe<ChargesGainedEvent>(this, &CharacterCharges::OnGained);
    GameEvents::Unsubscribe<ChargesLostEvent>(this, &CharacterCharges::OnLost);
    ExtendedComponent::OnDestroy();
}

void CharacterCharges::OnGained(const ChargesGainedEvent& e) {
    Character* character = _character.Get();
    const Charge* prefab = _charge.Get();
    // The null test is needed besides the comparison, because a null character would match an
    // event that carries null.
    if (e.Character != character || !character || !prefab) return;
    for (int i = 0; i < e.Amount; ++i) {
        Charge* view = Get(*prefab);
        view->Owner().SetActive(true);
        view->Setup(e.ChargeType, *character, _random);
        _shown.emplace_back(view);
    }
}

void CharacterCharges::OnLost(const ChargesLostEvent& e) {
    if (e.Character != _character.Get()) return;
    int left = e.Amount;
    // Views already hidden or destroyed go first; otherwise they would use up part of the lost
    // amount.
    std::erase_if(_shown,
                  [](const engine::Ref<Charge>& c) { return !c || !c->Owner().ActiveSelf(); });
    for (auto it = _shown.begin(); it != _shown.end() && left > 0;) {
        if ((*it)->Type() == e.ChargeType) {
            (*it)->Owner().SetActive(false);
            it = _shown.erase(it);
            --left;
        } else {
            ++it;
        }
    }
}

}  // namespace game
