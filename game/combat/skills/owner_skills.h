#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/combat/game_effect.h"
#include "game/combat/skill.h"
#include "game/combat/skills/skill_buff.h"

namespace game {

// Skills that act on their own owner: charges, buffs, reloads, its weapons and its looks.

class GetChargesSkill final : public Skill {
public:
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_powerCharges", _powerCharges);
        v("_frenzyCharges", _frenzyCharges);
        v("_enduranceCharges", _enduranceCharges);
    }

protected:
    bool Perform() override;

private:
    int _powerCharges = 0;
    int _frenzyCharges = 0;
    int _enduranceCharges = 0;
};

class RandomBuffSkill final : public Skill {
public:
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_buffs", _buffs);
    }

protected:
    bool Perform() override;

private:
    std::vector<SkillBuff> _buffs;
};

// Completes a reload of the selected weapon.
class ReloadWeaponSkill final : public Skill {
protected:
    bool Perform() override;
};

// Uses the owner's own skill, so that a shot ending can fire it.
class UseCharacterSkill final : public Skill {
protected:
    bool Perform() override;
};

// Every carried weapon but the selected one fires a volley from the selected one's muzzle.
class WeaponFireSkill final : public Skill {
protected:
    bool Perform() override;
};

// A harmless hit on the owner (its hit reactions and glyphs fire), then half its health goes.
class DamageSelfSkill final : public Skill {
protected:
    bool Perform() override;
};

// Throws new weapons and glyphs from the owner through the loot manager.
class DropItemSkill final : public Skill {
public:
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_weaponsCount", _weaponsCount, engine::Count());
        v("_weaponMods", _weaponMods, engine::Count());
        v("_minorGlyphsCount", _minorGlyphsCount, engine::Count());
        v("_majorGlyphsCount", _majorGlyphsCount, engine::Count());
    }

protected:
    bool Perform() override;

private:
    int _weaponsCount = 1;
    int _weaponMods = 1;
    int _minorGlyphsCount = 0;
    int _majorGlyphsCount = 0;
};

// Switches the owner's materials to a tinted highlight and scales it; undone when the skill goes.
class CharacterHighlightSkill final : public Skill {
public:
    bool Applied() const { return _applied; }
    void Undo();

    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_material", _material);
        v("_color", _color);
        v("_scale", _scale);
        v("Applied", _applied);
    }

protected:
    bool Perform() override;

private:
    struct Switched {
        engine::Ref<engine::Renderer> renderer;
        std::vector<engine::Ref<engine::Material>> materials;
    };

    engine::Ref<engine::Material> _material;
    engine::Color _color{1, 1, 1, 1};
    float _scale = 1.2f;
    bool _applied = false;
    engine::Vec3 _scaleBefore{1};
    std::vector<Switched> _switched;
    std::unique_ptr<engine::Material> _tinted;
};

}  // namespace game
