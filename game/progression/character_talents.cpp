/*
 * Builds a random offer of talents and hands it to the talent draw window. The character itself is
 * not changed here: its held talents are only read, first to filter the pool and then to fill the
 * offers.
 */
#include "game/progression/character_talents.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "game/combat/character.h"
#include "game/presentation/talent_draw_window.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/talent_list.h"

namespace game {

void CharacterTalents::DrawTalent(Character& character) {
    const CharacterTalents* talents = character.GetComponent<CharacterTalents>();
    const TalentsTable* table = talents ? talents->TalentTable() : nullptr;
    if (!table) return;
    std::vector<Talent*> pool;
    for (const engine::Ref<Talent>& talent : table->Talents) {
        if (!talent) continue;
        const TalentWrapper* held = FindTalent(character.Talents(), talent.Get());
        if (!held || !held->IsMaxed()) pool.push_back(talent.Get());
    }
    if (pool.empty()) {
        engine::LogInfo("[CharacterTalents] {} has every talent at its highest tier",
                        character.Name);
        return;
    }
    TalentDrawWindowArgs args;
    args.Character = &character;
    // Fixed before the loop, because the pool shrinks inside it. With five talents left, count is
    // 3 and the picks choose among 5, 4 and 3.
    const int count = std::min(static_cast<int>(pool.size()), DRAW_SIZE);
    for (int i = 0; i < count; ++i) {
        const int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
        Talent* talent = pool[size_t(pick)];
        // Taking the pick out keeps one pool entry from being offered twice.
        pool.erase(pool.begin() + pick);
        const TalentWrapper* held = FindTalent(character.Talents(), talent);
        // A talent already held is offered as a copy of the character's own wrapper.
        args.Offers.push_back(held ? *held : TalentWrapper(talent, false, 0));
    }
    if (UIManager* ui = Game::UI()) ui->OpenWindow<TalentDrawWindow>(args);
}

}  // namespace game
