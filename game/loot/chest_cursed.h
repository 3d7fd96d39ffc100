#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "game/combat/skill.h"
#include "game/loot/chest.h"

namespace game {

// A chest's curse: when it has opened, the player is offered a choice of reward skills, each at
// the price of all the chest's penalty skills. Both are drawn from the chest's pools when it is
// made, without repetition.
class ChestCursed final : public engine::Component {
public:
    const std::vector<engine::Ref<Skill>>& Penalties() const { return _penalties; }
    const std::vector<engine::Ref<Skill>>& Rewards() const { return _rewards; }

    void Awake() override;

    template <class V>
    void Visit(V& v) {
        v("_chest", _chest, engine::kNotRequired);  // the chest of its own object when unset
        v("_executeSkillsCount", _executeSkillsCount, engine::Count());
        v("_exicuteSkills", _exicuteSkills);
        v("_selectSkillsCount", _selectSkillsCount, engine::Count());
        v("_selectSkills", _selectSkills);
        v("Penalties", _penalties, engine::kRuntime);
        v("Rewards", _rewards, engine::kRuntime);
    }

private:
    void OnOpen();

    engine::Ref<Chest> _chest;
    int _executeSkillsCount = 1;
    std::vector<engine::Ref<Skill>> _exicuteSkills;
    int _selectSkillsCount = 3;
    std::vector<engine::Ref<Skill>> _selectSkills;
    std::vector<engine::Ref<Skill>> _penalties;
    std::vector<engine::Ref<Skill>> _rewards;
};

}  // namespace game
