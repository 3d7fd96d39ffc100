/*
 * Drives a thrown grenade through coroutines that span many fixed steps. Perform takes a prop,
 * claims it and starts Flight, which moves it until contact or timeout, then may pull enemies,
 * drop a puddle, damage the area and start another Flight with the same claim and hit list. After
 * each wait the routines look the prop up again and compare the claim, since it may be gone or
 * serving another throw by then. The bounce count is fixed at the throw, while radius and damage
 * are read at the explosion.
 */
#include "game/combat/skills/grenade_skill.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/character_queries.h"
#include "game/combat/skill_camera.h"
#include "game/combat/statuses.h"
#include "game/core/chance_to_count.h"
#include "game/progression/skill_talents.h"

namespace game {

namespace {
constexpr float EXPLOSION_SHAKE = 0.2f;
constexpr float DEACTIVATE_DELAY = 2.0f;
// Times _grenadeSize this gives the height a bounce starts above the blast: 0.3 * 1.2 = 0.36. That
// exceeds the 0.3 ground ray, so the new flight does not end at once on the ground it just left.
constexpr float BOUNCE_LIFT = 1.2f;
constexpr float VACUUM_VFX_SIZE = 0.8f;
}  // namespace

// Without an owner the sum is 0, so the getters that scale by 1 + sum fall back to their base
// value.
float GrenadeSkill::GrenadeStat(GrenadeSkillStat stat) const {
    const game::Character* owner = Character();
    return owner ? SumTalentStat<GrenadeSkillTalent>(owner->Talents(), stat) : 0.0f;
}

float GrenadeSkill::ModedDamage() const {
    return _damage * (1 + GrenadeStat(GrenadeSkillStat::Damage));
}

// Scaled by the Damage stat as well, which keeps the spread in proportion: a sum of 0.2 turns 50 ±
// 5 into 60 ± 6.
float GrenadeSkill::ModedDamageDispersion() const {
    return _damageDispersion * (1 + GrenadeStat(GrenadeSkillStat::Damage));
}

// The two bonuses are added before scaling, not multiplied together: 0.1 and 0.2 give 3 * 1.3 =
// 3.9.
float GrenadeSkill::ModedRadius() const {
    return _radius * (1 + StatSum(SkillStat::Range) + GrenadeStat(GrenadeSkillStat::Radius));
}

// Called once per throw; later bounces count down from that result instead of asking again.
int GrenadeSkill::ModedBounce() const {
    return ChanceToCount(GrenadeStat(GrenadeSkillStat::Bounce) + _bounceMod);
}

// Talents add seconds here instead of scaling a base. A result of 0 or less makes Flight skip the
// pull.
float GrenadeSkill::ModedVacuumTime() const {
    return GrenadeStat(GrenadeSkillStat::VacuumTime) + _vacuumTimeMod;
}

float GrenadeSkill::ModedPuddleTime() const {
    return GrenadeStat(GrenadeSkillStat::PuddleTime) + _puddleTimeMod;
}

bool GrenadeSkill::Perform() {
    game::Character* owner = Character();
    const SkillProp* prefab = _grenade.Get();
    // With no prefab nothing is thrown, but the use still counts.
    if (!prefab) return true;
    engine::Vec3 direction = owner->Owner().Forward();
    // A player throws along the camera's view when there is one; other owners throw along their
    // body's facing.
    if (owner->CharacterOwner == CharacterOwner::Player)
        if (auto forward = SkillCamera::CurrentForward()) direction = *forward;
    SkillProp* grenade = Get(*prefab);
    const uint32_t claim = grenade->Claim();
    // One new hit list per throw, shared by its whole chain of bounces.
    StartRoutine(Flight(grenade, claim, owner->SkillSocket(), direction, _speed, _angle,
                        ModedBounce(), std::make_shared<HitList::element_type>()));
    return true;
}

bool GrenadeSkill::Hit(const HitList& hits, const game::Character* c) const {
    return std::any_of(hits->begin(), hits->end(),
                       [c](const engine::Ref<game::Character>& r) { return r.Get() == c; });
}

engine::Routine GrenadeSkill::Flight(engine::Ref<SkillProp> grenadeRef, uint32_t claim,
                                     engine::Vec3 start, engine::Vec3 direction, float speed,
                                     float angle, int bounces, HitList hits) {
    SkillProp* grenade = grenadeRef.Get();
    if (!grenade) co_return;
    direction = engine::SafeNormalize(direction);
    grenade->Place(start,
                   engine::LookRotation(direction, engine::kUp, grenade->Owner().Rotation()));
    // Read after Place, because the tilt axis must come from the new rotation.
    const engine::Vec3 right = grenade->Owner().Right();
    // The tilt turns the direction and leaves the speed alone: a level throw at 10 and 30 degrees
    // splits into about 8.66 level and 5 vertical.
    const engine::Vec3 velocity = engine::AngleAxis(-angle, right) * direction * speed;
    if (engine::Rigidbody* body = grenade->Body()) body->SetVelocity(velocity);

    std::vector<game::Character*> found;
    // Ground, a new enemy or running out of time all lead on to the explosion. Only a lost prop, a
    // lost claim or a missing owner ends the flight without one.
    for (float flight = _lifeTime; flight > 0;) {
        co_await engine::NextFixedStep{};
        flight -= engine::Time::FixedDeltaTime();
        if (!(grenade = grenadeRef.Get()) || !grenade->Claimed(claim)) co_return;
        game::Character* owner = Character();
        if (!owner) co_return;
        const engine::Vec3 at = grenade->Owner().Position();
        engine::RaycastHit ground;
        if (engine::Physics::Raycast(at, -engine::kUp, ground, _grenadeSize, CombatQueries::Mask(),
                                     engine::QueryTriggers::Collide))
            break;
        EnemyTargetsInRadius(at, _grenadeSize, found);
        bool contact = false;
        // Enemies already hit by this chain do not stop the grenade. The loop runs to its end so
        // that everyone touched in the same step is recorded.
        for (game::Character* c : found)
            if (!Hit(hits, c)) {
                hits->emplace_back(c);
                contact = true;
            }
        if (contact) break;
    }

    game::Character* owner = Character();
    if (!owner) co_return;
    // The view is hidden but the prop stays active, since it still has to play the pull and impact
    // effects.
    grenade->SetViewActive(false);
    if (engine::Rigidbody* body = grenade->Body()) body->SetVelocity(engine::Vec3(0));
    const float radius = ModedRadius();

    if (const float vacuum = ModedVacuumTime(); vacuum > 0) {
        grenade->PlayIdle(radius * VACUUM_VFX_SIZE);
        std::vector<game::Character*> pulled;
        EnemyTargetsInRadius(grenade->Owner().Position(), radius, pulled);
        // The pull lasts over many steps, so targets are held as Refs and looked up each time. The
        // set is fixed here: enemies who walk in later are not pulled, and Unique ones are exempt
        // from the pull but not from the blast.
        std::vector<engine::Ref<game::Character>> held(pulled.begin(), pulled.end());
        std::erase_if(held, [](const engine::Ref<game::Character>& c) {
            return !c || c->Type == CharacterType::Unique;
        });
        bool stopped = false;
        for (float elapsed = 0; elapsed < vacuum; elapsed += engine::Time::FixedDeltaTime()) {
            // Ends the effect slightly before the pull: with 1 second and an offset of 0.2, at the
            // first step past 0.8.
            if (!stopped && elapsed > vacuum - _vacuumVFXStopTimeOffset) {
                grenade->StopIdle();
                stopped = true;
            }
            const engine::Vec3 centre = grenade->Owner().Position();
            for (const auto& ref : held)
                if (game::Character* c = ref.Get())
                    c->Push(engine::SafeNormalize(centre - c->Owner().Position()) *
                            _vacuumPushSpeed);
            co_await engine::NextFixedStep{};
            if (!(grenade = grenadeRef.Get()) || !grenade->Claimed(claim)) co_return;
        }
        // Covers a pull whose early stop never came, as with an offset of 0, where elapsed cannot
        // pass vacuum inside the loop.
        if (!stopped) grenade->StopIdle();
        if (!(owner = Character())) co_return;
    }

    const engine::Vec3 at = grenade->Owner().Position();
    if (const float puddleTime = ModedPuddleTime(); puddleTime > 0)
        if (const SkillProp* prefab = _grenadePuddle.Get()) {
            SkillProp* puddle = Get(*prefab);
            // The puddle has its own prop and claim, so it lives on independently of the grenade.
            const uint32_t puddleClaim = puddle->Claim();
            puddle->Place(at, engine::kIdentity);
            puddle->Owner().SetLocalScale(engine::Vec3(radius));
            StartRoutine(Puddle(puddle, puddleClaim, radius, puddleTime));
        }

    grenade->PlayImpact(radius);
    SkillCamera::ShakeCurrent(EXPLOSION_SHAKE);
    const float dispersion = ModedDamageDispersion();
    // One roll serves the whole blast, so the enemies in it start from the same damage.
    const float roll = ModedDamage() + engine::Random::Range(-dispersion, dispersion);
    std::vector<game::Character*> blasted;
    // Queried anew, because the pull may have changed who stands within the radius.
    EnemyTargetsInRadius(at, radius, blasted);
    for (game::Character* c : blasted) {
        Damage(*c, roll * ModedPower(), DamageType::Base);
        // Victims of the blast join the list, which makes later bounces look for someone else.
        if (!Hit(hits, c)) hits->emplace_back(c);
    }

    if (bounces >= 1) {
        // A random heading serves as the fallback when no unhit enemy is within _bounceRange.
        engine::Vec3 next = engine::AngleAxis(engine::Random::Range(0.0f, 360.0f), engine::kUp) *
                            grenade->Owner().Forward();
        std::vector<game::Character*> near;
        EnemyTargetsInRadius(at, _bounceRange, near);
        std::erase_if(near, [&](const game::Character* c) { return Hit(hits, c); });
        if (!near.empty()) {
            const game::Character* pick =
                near[engine::Random::Range(0, static_cast<int>(near.size()))];
            // The length of this vector does not matter, since Flight normalises its direction.
            next = pick->BodySocket() - at;
        }
        co_await engine::NextFixedStep{};
        if (!(grenade = grenadeRef.Get()) || !grenade->Claimed(claim)) co_return;
        // The next flight takes the grenade over; this one must not end it later.
        StartRoutine(Flight(grenadeRef, claim,
                            grenade->Owner().Position() + engine::kUp * _grenadeSize * BOUNCE_LIFT,
                            next, _bounceSpeed, _bounceAngle, bounces - 1, hits));
        co_return;
    }

    // Only the last flight of a chain gets here; the delay lets the impact effect play before the
    // prop is switched off.
    co_await engine::WaitFixedSeconds{DEACTIVATE_DELAY};
    if ((grenade = grenadeRef.Get()) && grenade->Claimed(claim)) grenade->Owner().SetActive(false);
}

engine::Routine GrenadeSkill::Puddle(engine::Ref<SkillProp> puddleRef, uint32_t claim, float radius,
                                     float time) {
    SkillProp* puddle = puddleRef.Get();
    if (!puddle) co_return;
    puddle->PlayIdle(1);
    std::vector<game::Character*> found;
    // One tick at once and then one per second: a time of 2 gives two ticks, 2.5 gives three.
    for (float elapsed = 0; elapsed < time; elapsed += 1) {
        game::Character* owner = Character();
        // Leaves the loop instead of the routine, so the effect is still stopped and the prop
        // switched off.
        if (!owner) break;
        const float roll =
            ModedDamage() + engine::Random::Range(-_damageDispersion, _damageDispersion);
        EnemyTargetsInRadius(puddle->Owner().Position(), radius, found);
        for (game::Character* c : found) {
            // The hit may remove the target, so it is looked up again before the status is
            // applied. The status receives the full roll, without the _puddleDamagePercent cut.
            engine::Ref<game::Character> target(c);
            Damage(*c, roll * ModedPower() * _puddleDamagePercent, DamageType::Corrosive);
            if (game::Character* alive = target.Get()) CorrosiveStatus::Create(*alive, owner, roll);
        }
        co_await engine::WaitFixedSeconds{1};
        if (!(puddle = puddleRef.Get()) || !puddle->Claimed(claim)) co_return;
    }
    puddle->StopIdle();
    co_await engine::WaitFixedSeconds{DEACTIVATE_DELAY};
    if ((puddle = puddleRef.Get()) && puddle->Claimed(claim)) puddle->Owner().SetActive(false);
}

}  // namespace game
