/*
 * Draws the curse's skills in Awake and shows them in a window once the chest has opened. The
 * chest calls OnOpen through the callback set in Awake, and closing the window makes the chest
 * forget its character.
 */
#include "game/loot/chest_cursed.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "game/combat/character.h"
#include "game/presentation/chest_cursed_window.h"
#include "game/presentation/ui_manager.h"

namespace game {
namespace {

// Picks from a copy without the null entries, removing each pick: 3 from a pool of 2 gives both,
// and a count of 0 gives none. A skill listed twice can be drawn twice.
std::vector<engine::Ref<Skill>> Draw(const std::vector<engine::Ref<Skill>>& pool, int count) {
    std::vector<engine::Ref<Skill>> left;
    for (const engine::Ref<Skill>& skill : pool)
        if (skill) left.push_back(skill);
    std::vector<engine::Ref<Skill>> drawn;
    while (static_cast<int>(drawn.size()) < count && !left.empty()) {
        const int at = engine::Random::Range(0, static_cast<int>(left.size()));
        drawn.push_back(left[size_t(at)]);
        left.erase(left.begin() + at);
    }
    return drawn;
}

}  // namespace

void ChestCursed::Awake() {
    if (!_chest) _chest = GetComponent<Chest>();
    if (Chest* chest = _chest.Get()) chest->SetOnOpen([this] { OnOpen(); });
    _penalties = Draw(_exicuteSkills, _executeSkillsCount);
    _rewards = Draw(_selectSkills, _selectSkillsCount);
}

void ChestCursed::OnOpen() {
    Chest* chest = _chest.Get();
    UIManager* ui = Game::UI();
    if (!chest || !ui) return;
    ChestCursedWindowArgs args;
    args.Character = chest->Character();
    for (const engine::Ref<Skill>& skill : _penalties) args.Penalties.push_back(skill.Get());
    for (const engine::Ref<Skill>& skill : _rewards) args.Rewards.push_back(skill.Get());
    // A reference, not a pointer, because the chest may be destroyed while the window is open.
    engine::Ref<Chest> ref = chest;
    args.OnClose = [ref] {
        if (Chest* c = ref.Get()) c->Restore();
    };
    ui->OpenWindow<ChestCursedWindow>(args);
}

}  // namespace game
