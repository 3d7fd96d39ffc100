#pragma once

#include <memory>
#include <vector>

#include "game/combat/buff.h"
#include "game/combat/stat_mods.h"
#include "game/combat/weapon_mod.h"

namespace game {

// The content form of a buff a skill applies: each use applies a new buff of these mods.
struct SkillBuff {
    bool Permanent = false;
    float Duration = 5;
    std::vector<CharacterMod> CharacterMods;
    std::vector<WeaponMod> WeaponMods;
    std::vector<SkillMod> SkillMods;

    std::shared_ptr<Buff> Create() const {
        std::shared_ptr<Buff> buff = Buff::Create()->SetPermanent(Permanent)->SetDuration(Duration);
        buff->EditCharacterMods() = CharacterMods;
        buff->EditWeaponMods() = WeaponMods;
        buff->EditSkillMods() = SkillMods;
        return buff;
    }

    template <class V>
    void Visit(V& v) {
        v("Permanent", Permanent);
        v("Duration", Duration);
        v("CharacterMods", CharacterMods);
        v("WeaponMods", WeaponMods);
        v("SkillMods", SkillMods);
    }
};

}  // namespace game
