/*
 * Works out how far the player has got with one talent and shows it on that talent's node. Refresh
 * takes the state from StateOf, writes the label and then switches the views. It reads the player
 * afresh, so it has to be called again after a change.
 */
#include "game/presentation/talent_node.h"

#include <fmt/format.h>

#include <string>

#include "game/player/player_manager.h"
#include "game/presentation/localization_manager.h"
#include "game/progression/talent_list.h"

namespace game {

TalentNodeState TalentNode::StateOf(const Talent& talent) {
    const PlayerManager* player = Game::Player();
    if (!player) return TalentNodeState::Locked;
    const TalentWrapper* held = FindTalent(player->Talents(), &talent);
    if (held && held->IsMaxed()) return TalentNodeState::Maxed;
    if (held && held->Applied) return TalentNodeState::Learned;
    // Reached when the talent is not held or not yet applied; too little essence locks it just as
    // a refusal by CanLearn does.
    if (!player->CanLearn(&talent) || !player->HasEssence(player->TalentLearnCost()))
        return TalentNodeState::Locked;
    return TalentNodeState::Available;
}

void TalentNode::Refresh() {
    const Talent* talent = _talent.Get();
    _state = talent ? StateOf(*talent) : TalentNodeState::Locked;
    const PlayerManager* player = Game::Player();
    const TalentWrapper* held = talent && player ? FindTalent(player->Talents(), talent) : nullptr;
    // Tiers count from zero: Tier 1 with MaxTier 2 reads 2/3, and a talent not applied reads 0/3.
    if (engine::Text* label = _label.Get(); label && talent)
        label->SetText(fmt::format("{}\n{}/{}", Translate(talent->Name.Key),
                                   held && held->Applied ? held->Tier + 1 : 0,
                                   talent->MaxTier() + 1));
    // Available has no view of its own, so all three are off then.
    if (engine::SceneObject* v = _lockedView.Get()) v->SetActive(_state == TalentNodeState::Locked);
    if (engine::SceneObject* v = _learnedView.Get())
        v->SetActive(_state == TalentNodeState::Learned);
    if (engine::SceneObject* v = _maxedView.Get()) v->SetActive(_state == TalentNodeState::Maxed);
}

}  // namespace game
