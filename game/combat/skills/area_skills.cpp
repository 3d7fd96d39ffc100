/*
 * Carries out the skills that act on everyone around their owner. Each Perform gathers its targets
 * once, from the area queries of Skill, and applies statuses, damage or buffs to them. Use has
 * already set the owner and started the cooldown by then, so Perform takes the owner as present,
 * and a use that cannot act resets the cooldown and returns false. Effects that last longer than
 * the call run as routines, which look up their objects again after each wait.
 */
#include "game/combat/skills/area_skills.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "game/combat/buff.h"
#include "game/combat/character.h"
#include "game/combat/character_queries.h"
#include "game/combat/statuses.h"
#include "game/core/game.h"
#include "game/core/vfx_manager.h"

namespace game {

namespace {
constexpr float PHOENIX_CAST_VFX_TIME = 1;
}  // namespace

bool AreaStatusSkill::Perform() {
    game::Character* owner = Character();
    const engine::Vec3 at = owner->BodySocket();
    const float value = _damage * ModedPower();
    // Power raises the status value and range widens the circle. Decay and Discord take no value,
    // so power does nothing for them.
    for (game::Character* c : EnemiesInRadius(at, _range * ModedRange())) {
        switch (_status) {
            case AreaStatus::Fire:
                FireStatus::Create(*c, owner, value);
                break;
            case AreaStatus::Electric:
                ElectricStatus::Create(*c, owner, value);
                break;
            case AreaStatus::Corrosive:
                CorrosiveStatus::Create(*c, owner, value);
                break;
            case AreaStatus::Explosion:
                ExplosionStatus::Create(*c, owner, value);
                break;
            case AreaStatus::Decay:
                DecayStatus::Create(*c, owner);
                break;
            case AreaStatus::Discord:
                DiscordStatus::Create(*c, owner);
                break;
        }
    }
    PlayEffectAt(_castVFX.Get(), at);
    // Succeeds even with nobody in reach, so the cooldown is spent.
    return true;
}

bool DischargeSkill::Perform() {
    game::Character* owner = Character();
    const int held = owner->PowerCharges() + owner->FrenzyCharges() + owner->EnduranceCharges();
    // Tested before anything is removed, so a refused use costs neither charges nor cooldown.
    if (held < _minimumCharges) {
        ResetCooldown();
        return false;
    }
    // Counts what RemoveCharges reports as taken, and the blast grows by that number. With the
    // default fields 4 charges give a radius of 5 and damage of 60, give or take 2, before the
    // range and power multipliers.
    int n = 0;
    for (ChargeType kind : {ChargeType::Power, ChargeType::Frenzy, ChargeType::Endurance})
        n += owner->RemoveCharges(kind, owner->Charges(kind));
    const float radius = (_radius + _radiusPerCharge * n) * ModedRange();
    const engine::Vec3 at = owner->BodySocket();
    if (VFXManager* vfx = Game::VFX()) vfx->Play(DISCHARGE_VFX, at, DISCHARGE_VFX_TIME);
    for (game::Character* c : EnemiesInRadius(at, radius))
        Damage(*c, Vary(_damage + _damagePerCharge * n, _damageDispersion) * ModedPower(),
               DamageType::Base);
    return true;
}

bool PhoenixFeatherSkill::Perform() {
    game::Character* owner = Character();
    if (owner->Dead()) {
        ResetCooldown();
        return false;
    }
    const float drain = owner->ModedMaxHealth() * _healthPercentDrain;
    // The drain never kills. At a maximum of 100 the drain is 20: health 50 drops to 30, while
    // health 15 is set to 10. An owner already below the recover share ends up with more than
    // before.
    if (owner->Health() - drain < 1)
        owner->SetHealth(owner->ModedMaxHealth() * _healthPercentRecover);
    else
        owner->SetHealth(owner->Health() - drain);
    for (game::Character* c : EnemiesInRadius(owner->BodySocket(), _radius * ModedRange())) {
        // Held as a Ref because the damage may remove the target, and the burn roll must not touch
        // a destroyed one.
        engine::Ref<game::Character> target(c);
        PlayEffectAt(_impactVFX.Get(), c->BodySocket());
        // Based on the nominal drain, even when the owner's health was set to the recover share
        // instead. A drain of 20 with the default scale deals 36 to 44 before power.
        Damage(*c, drain * Vary(_healthDamageScale, _healthDamageScaleDispersion) * ModedPower(),
               DamageType::Fire);
        if (game::Character* alive = target.Get(); alive && engine::Random::Value() < _statusChance)
            FireStatus::Create(*alive, owner, drain);
    }
    StartRoutine(CastEffect());
    return true;
}

// Runs apart from Perform because stopping the cast effect has to wait. The owner is needed only
// to place the effect; the stop goes ahead without one.
engine::Routine PhoenixFeatherSkill::CastEffect() {
    if (const game::Character* owner = Character())
        PlayEffectAt(_castVFX.Get(), owner->BodySocket());
    co_await engine::WaitFixedSeconds{PHOENIX_CAST_VFX_TIME};
    StopEffect(_castVFX.Get());
}

bool EnergyLinkSkill::Perform() {
    game::Character* owner = Character();
    std::vector<engine::Collider*> colliders;
    CollidersInRadius(owner->Owner().Position(), _radius * ModedRange(), colliders);
    std::vector<game::Character*> allies;
    for (engine::Collider* collider : colliders) {
        game::Character* c = game::Character::FromCollider(collider);
        // A figure can have several colliders in reach, and without the search it would be linked
        // more than once.
        if (c && c != owner && owner->IsValidAllyTarget(c) &&
            std::find(allies.begin(), allies.end(), c) == allies.end())
            allies.push_back(c);
    }
    if (allies.empty()) {
        ResetCooldown();
        return false;
    }
    // Clamped at 0 because a negative count cast to size_t would become huge. The cut keeps the
    // first allies in query order, not the nearest.
    if (allies.size() > static_cast<size_t>(std::max(0, _targets)))
        allies.resize(std::max(0, _targets));
    for (game::Character* ally : allies) {
        // The buff lasts as long as a full link, and the routine removes it sooner if the link
        // breaks.
        std::shared_ptr<Buff> buff = Buff::Create()->SetDuration(_lifeTime)->AddCharacterStat(
            CharacterStat::DeathAvoidChance, 1);
        buff->Apply(*ally, owner);
        SkillProp* link = _link.Get() ? Get(*_link.Get()) : nullptr;
        SkillProp* shield = _shield.Get() ? Get(*_shield.Get()) : nullptr;
        // The claim number travels with the prop, and the routine moves or hides the prop later
        // only while that claim still holds.
        const uint32_t claim = link ? link->Claim() : 0;
        const uint32_t shieldClaim = shield ? shield->Claim() : 0;
        StartRoutine(Link(ally, link, claim, shield, shieldClaim, buff));
    }
    return true;
}

engine::Routine EnergyLinkSkill::Link(engine::Ref<game::Character> allyRef,
                                      engine::Ref<SkillProp> linkRef, uint32_t claim,
                                      engine::Ref<SkillProp> shieldRef, uint32_t shieldClaim,
                                      std::shared_ptr<Buff> buff) {
    if (SkillProp* shield = shieldRef.Get())
        shield->Place(allyRef->BodySocket(), engine::kIdentity);
    if (SkillProp* link = linkRef.Get()) link->Place(Position(), engine::kIdentity);
    float shrinkFrom = -1;  // elapsed time at which the beam began to shrink
    for (float elapsed = 0; elapsed < _lifeTime; elapsed += engine::Time::FixedDeltaTime()) {
        game::Character* owner = Character();
        game::Character* ally = allyRef.Get();
        if (!owner || !ally || ally->Dead()) break;
        const engine::Vec3 from = owner->BodySocket();
        const engine::Vec3 to = ally->BodySocket();
        const float distance = glm::distance(from, to);
        // Latched once set, so coming back into range does not restore the link. With the defaults
        // an unbroken link starts to shrink at 5.5 seconds and is gone at 6.
        if (shrinkFrom < 0 && (distance > _breakDistance || elapsed >= _lifeTime - _linkTime))
            shrinkFrom = elapsed;
        float grown = _linkTime > 0 ? std::min(1.0f, elapsed / _linkTime) : 1.0f;
        if (shrinkFrom >= 0) {
            const float shrunk = _linkTime > 0 ? (elapsed - shrinkFrom) / _linkTime : 1.0f;
            // The smaller value wins, so a link broken while still growing does not jump to full
            // length. One broken at 2 seconds with a link time of 0.5 is at half at 2.25 and ends
            // at 2.5.
            grown = std::min(grown, 1 - shrunk);
            if (grown <= 0) break;
        }
        if (SkillProp* link = linkRef.Get(); link && link->Claimed(claim)) {
            link->Owner().SetPositionAndRotation(from, engine::LookRotation(to - from));
            // Only the local z axis is stretched, so a beam model one unit long spans the whole
            // distance when the curve gives 1.
            link->Owner().SetLocalScale({1, 1, distance * _lengthCurve.Evaluate(grown)});
        }
        if (SkillProp* shield = shieldRef.Get(); shield && shield->Claimed(shieldClaim))
            shield->Owner().SetPosition(to);
        co_await engine::NextFixedStep{};
    }
    // Both a break and a finished loop end here, so the protection goes together with the beam.
    buff->Remove();
    if (SkillProp* link = linkRef.Get(); link && link->Claimed(claim))
        link->Owner().SetActive(false);
    if (SkillProp* shield = shieldRef.Get(); shield && shield->Claimed(shieldClaim))
        shield->Owner().SetActive(false);
}

}  // namespace game
