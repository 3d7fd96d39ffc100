/*
 * Runs the skills that strike an area with rocks or a column. Perform checks what it needs, starts
 * a routine and returns, and the routine does the rest over fixed steps. A prop goes through the
 * same stages in each skill: taken with Get, claimed, placed, moved or charged, then an impact, a
 * StrikeArea and RetireProp. A prop can vanish or pass to another use while a routine waits, so
 * routines hold a Ref and a claim number and check both again after waiting, before they touch the
 * prop.
 */
#include "game/combat/skills/rock_skills.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "game/combat/ai.h"
#include "game/combat/character.h"
#include "game/combat/skill_camera.h"

namespace game {

namespace {
constexpr float IMPACT_SHAKE = 0.2f;
// Used by the skills that have no field for it; the avalanche passes _decayTime and the column
// _destroyDelay.
constexpr float RETIRE_DELAY = 1;
constexpr float OVERHEAD = 1.5f;

// Shows the prop's marker over the strike area, filling it over the time.
engine::Routine FillMarker(engine::Ref<SkillProp> prop, uint32_t claim, float radius, float time) {
    if (SkillProp* p = prop.Get(); p && p->Marker()) {
        p->Marker()->Show();
        p->Marker()->SetRadius(radius);
    }
    // Progress starts at 0 and stops just short of 1; with a time of 1 and a step of 0.02 it goes
    // 0, 0.02, 0.04 and so on. A time of 0 skips the loop and with it the division.
    for (float elapsed = 0; elapsed < time; elapsed += engine::Time::FixedDeltaTime()) {
        SkillProp* p = prop.Get();
        // Ending here looks to an awaiting caller the same as finishing, so the caller has to
        // check the claim for itself.
        if (!p || !p->Claimed(claim)) co_return;
        if (CircleTelegraph* marker = p->Marker()) marker->SetProgress(elapsed / time);
        co_await engine::NextFixedStep{};
    }
    if (SkillProp* p = prop.Get(); p && p->Marker()) p->Marker()->Hide();
}
}  // namespace

// --- Ground rocks.

bool GroundRocksSkill::Perform() {
    const SkillProp* prefab = _groundRock.Get();
    game::Character* owner = Character();
    // Started before the prefab check, so the slam still plays when there is no rock to raise.
    StartRoutine(Slam());
    if (!prefab) return true;
    const engine::Vec3 origin = owner->Owner().Position();
    const float first = engine::Random::Range(0.0f, 360.0f);
    // Even spacing from a random first angle: six rocks stand 60 degrees apart, so a first angle
    // of 50 gives 50, 110, 170 and on to 350. The floor of 1 avoids dividing by zero; the loop
    // then makes no rocks.
    const float step = 360.0f / static_cast<float>(std::max(1, _groundRockCount));
    for (int i = 0; i < _groundRockCount; ++i) {
        const float distance = engine::Random::Range(_spawnRange.x, _spawnRange.y);
        const engine::Vec3 point =
            origin + engine::AngleAxis(first + step * i, engine::kUp) * engine::kForward * distance;
        SkillProp* rock = Get(*prefab);
        const uint32_t claim = rock->Claim();
        rock->Place(point, engine::kIdentity);
        // The rock stays hidden while its marker fills, and Rock shows it at the moment of the
        // strike.
        rock->SetViewActive(false);
        StartRoutine(Rock(rock, claim, engine::Random::Range(_chargeTime.x, _chargeTime.y)));
    }
    return true;
}

engine::Routine GroundRocksSkill::Slam() {
    // Both delays count from the start of the slam, so the routine waits for the shorter one and
    // then for the difference. With 0 and 0.2 the animation starts at once and the effect follows
    // 0.2 seconds later.
    const float first = std::min(_slamAnimationDelay, _slamVFXDelay);
    co_await engine::WaitFixedSeconds{first};
    if (_slamAnimationDelay <= _slamVFXDelay) {
        AnimatorTrigger(_slamAnimation);
        co_await engine::WaitFixedSeconds{_slamVFXDelay - first};
        PlayEffect(_slamVFX.Get());
    } else {
        PlayEffect(_slamVFX.Get());
        co_await engine::WaitFixedSeconds{_slamAnimationDelay - first};
        AnimatorTrigger(_slamAnimation);
    }
}

engine::Routine GroundRocksSkill::Rock(engine::Ref<SkillProp> rockRef, uint32_t claim,
                                       float chargeTime) {
    // Awaited, so the marker's fill time is also the wait before the blow.
    co_await FillMarker(rockRef, claim, _damageRadius, chargeTime);
    SkillProp* rock = rockRef.Get();
    if (!rock || !rock->Claimed(claim)) co_return;
    rock->SetViewActive(true);
    rock->PlayImpact(_damageRadius);
    StrikeArea(rock->Owner().Position(), _damageRadius, _damage, _damageDispersion,
               DamageType::Base);
    co_await RetireProp(rockRef, claim, RETIRE_DELAY);
}

// --- Big rock.

bool ThrowBigRockSkill::Perform() {
    game::Character* owner = Character();
    const std::vector<game::Character*> reach = EnemiesInRadius(owner->Owner().Position(), _range);
    // With nobody in range or no rock, the cooldown is reset and false returned, so a use that
    // throws nothing does not cost the owner its wait.
    if (reach.empty() || !_throwRock.Get()) {
        ResetCooldown();
        return false;
    }
    StartRoutine(Throw(reach.front()));
    return true;
}

engine::Routine ThrowBigRockSkill::Throw(engine::Ref<game::Character> target) {
    co_await engine::WaitFixedSeconds{_throwDelay};
    game::Character* owner = Character();
    const SkillProp* prefab = _throwRock.Get();
    // The owner may have died and the target or prefab gone during the delay, so all of them are
    // checked again before a prop is taken.
    if (!owner || owner->Dead() || !target || !prefab) co_return;
    const engine::Vec3 from =
        _skillSoket.Get() ? _skillSoket.Get()->Position() : owner->SkillSocket();
    // Fixed at the moment of the throw: the rock flies to this point and strikes it, so a target
    // that moves away in time is missed.
    const engine::Vec3 to = target->Owner().Position();
    SkillProp* rock = Get(*prefab);
    const uint32_t claim = rock->Claim();
    engine::Ref<SkillProp> rockRef(rock);
    rock->Place(from, engine::kIdentity);
    // Taken from the straight distance, not the arc: 15 units at speed 10 take 1.5 seconds. The
    // floor keeps a zero speed from dividing by zero.
    const float time = glm::distance(from, to) / std::max(0.01f, _speed);
    co_await FlyProp(rockRef, claim, from, to, time, &_throwCurve, _flyHeight);
    if (!(rock = rockRef.Get()) || !rock->Claimed(claim)) co_return;
    rock->SetViewActive(false);
    rock->PlayImpact(_radius);
    SkillCamera::ShakeCurrent(IMPACT_SHAKE);
    StrikeArea(to, _radius, _damage, _damageDispersion, DamageType::Base);
    co_await RetireProp(rockRef, claim, RETIRE_DELAY);
}

// --- Rocks over the head.

bool ThrowRocksSkill::Perform() {
    game::Character* owner = Character();
    // This only asks whether an enemy is in range; each rock picks its own target when it
    // launches.
    if (EnemiesInRadius(owner->Owner().Position(), _range).empty() || !_throwRock.Get()) {
        ResetCooldown();
        return false;
    }
    StartRoutine(Spawn());
    return true;
}

engine::Routine ThrowRocksSkill::Spawn() {
    for (int i = 0; i < _amount; ++i) {
        const game::Character* owner = Character();
        const SkillProp* prefab = _throwRock.Get();
        if (!owner || owner->Dead() || !prefab) co_return;
        // Three rocks sit at 0, 120 and 240 degrees.
        const float angle =
            360.0f * static_cast<float>(i) / static_cast<float>(std::max(1, _amount));
        const engine::Vec3 offset =
            engine::AngleAxis(angle, engine::kUp) * engine::kForward * _spawnRadius +
            engine::kUp * OVERHEAD;
        SkillProp* rock = Get(*prefab);
        const uint32_t claim = rock->Claim();
        rock->Place(owner->OverheadSocket() + offset, engine::kIdentity);
        // Each rock charges in its own routine, so the launches are spaced like the spawns. With a
        // delay of 0.2 and a charge of 0.6, rocks appear at 0, 0.2 and 0.4 and leave at 0.6, 0.8
        // and 1.0.
        StartRoutine(Rock(rock, claim, offset));
        co_await engine::WaitFixedSeconds{_spawnDelay};
    }
}

engine::Routine ThrowRocksSkill::Rock(engine::Ref<SkillProp> rockRef, uint32_t claim,
                                      engine::Vec3 offset) {
    for (float elapsed = 0; elapsed < _chargeTime; elapsed += engine::Time::FixedDeltaTime()) {
        SkillProp* rock = rockRef.Get();
        const game::Character* owner = Character();
        if (!rock || !rock->Claimed(claim) || !owner) co_return;
        // The position is worked out anew each step, so the rocks stay over a moving owner while
        // they grow.
        rock->Owner().SetPosition(owner->OverheadSocket() + offset);
        rock->Owner().SetLocalScale(engine::Vec3(elapsed / _chargeTime));
        co_await engine::NextFixedStep{};
    }
    SkillProp* rock = rockRef.Get();
    const game::Character* owner = Character();
    if (!rock || !rock->Claimed(claim) || !owner) co_return;
    // The loop ends before its fraction reaches 1, so full size is set here.
    rock->Owner().SetLocalScale(engine::Vec3(1));
    const std::vector<game::Character*> reach = EnemiesInRadius(owner->Owner().Position(), _range);
    const engine::Vec3 from = rock->Owner().Position();
    // Used when the enemies have left the range during the charge. Either way the direction is set
    // once, and the rock does not home in.
    engine::Vec3 direction = owner->Owner().Forward();
    if (!reach.empty())
        direction =
            reach[engine::Random::Range(0, static_cast<int>(reach.size()))]->BodySocket() - from;
    direction = engine::SafeNormalize(direction);
    std::vector<game::Character*> contact;
    for (float elapsed = 0; elapsed < _lifeTime; elapsed += engine::Time::FixedDeltaTime()) {
        if (!(rock = rockRef.Get()) || !rock->Claimed(claim)) co_return;
        const engine::Vec3 at = rock->Owner().Position();
        const float stepLength = _speed * engine::Time::FixedDeltaTime();
        // Touch is tested at half the blast radius, so a radius of 1.2 sets the rock off at 0.6
        // and the strike then reaches the full 1.2.
        EnemyTargetsInRadius(at, _radius * 0.5f, contact);
        // The obstacle check looks exactly one step ahead, so the rock stops before a wall instead
        // of passing through it.
        if (!contact.empty() || ObstacleDistance(at, direction, stepLength) < stepLength) break;
        rock->Owner().SetPosition(at + direction * stepLength);
        co_await engine::NextFixedStep{};
    }
    // Reached on contact or when the life time runs out, so a rock that meets nothing still bursts
    // where it is.
    if (!(rock = rockRef.Get()) || !rock->Claimed(claim)) co_return;
    rock->SetViewActive(false);
    rock->PlayImpact(_radius);
    StrikeArea(rock->Owner().Position(), _radius, _damage, _damageDispersion, DamageType::Base);
    co_await RetireProp(rockRef, claim, RETIRE_DELAY);
}

// --- Avalanche.

bool AvalancheSkill::Perform() {
    StartRoutine(Cast());
    return true;
}

engine::Routine AvalancheSkill::Cast() {
    // Holds the AI for the animation without holding this routine, which goes on to its own wait.
    if (AI* ai = HoldingAI(_ai)) ai->Wait(_animationTime);
    AnimatorTrigger(_castAnimation);
    co_await engine::WaitFixedSeconds{_castTime};
    game::Character* owner = Character();
    if (!owner || !_avalanche.Get()) co_return;
    const engine::Vec3 origin = owner->Owner().Position();
    const std::vector<game::Character*> near = EnemiesInRadius(origin, _spawnRadius);
    engine::Ref<game::Character> aimed = near.empty() ? nullptr : near.front();
    // One random rock of the series is meant for the enemy; -1 matches no index when nobody is
    // near. The floor of 1 keeps the range valid when the count is 0.
    const int onEnemy = near.empty() ? -1 : engine::Random::Range(0, std::max(1, _spawnCount));
    for (int i = 0; i < _spawnCount; ++i) {
        const SkillProp* prefab = _avalanche.Get();
        if (!prefab || !Character()) co_return;
        engine::Vec3 point;
        if (i == onEnemy && aimed) {
            // Read when this rock spawns, so it follows the enemy's movement up to then but not
            // during the fall.
            point = aimed->Owner().Position();
        } else {
            const engine::Vec2 p = engine::Random::InsideUnitCircle() * _spawnRadius;
            point = origin + engine::Vec3(p.x, 0, p.y);
        }
        point = PointOnNavMesh(point);
        SkillProp* rock = Get(*prefab);
        const uint32_t claim = rock->Claim();
        rock->Place(point + engine::kUp * _fallHeight, engine::kIdentity);
        StartRoutine(Fall(rock, claim, point));
        co_await engine::WaitFixedSeconds{_spawnRate};
    }
}

engine::Routine AvalancheSkill::Fall(engine::Ref<SkillProp> rockRef, uint32_t claim,
                                     engine::Vec3 point) {
    // Started, not awaited, so the marker fills while the rock falls, both over _fallTime.
    StartRoutine(FillMarker(rockRef, claim, _damageRadius, _fallTime));
    for (float elapsed = 0; elapsed < _fallTime; elapsed += engine::Time::FixedDeltaTime()) {
        SkillProp* rock = rockRef.Get();
        if (!rock || !rock->Claimed(claim)) co_return;
        // The curve gives a share of the height: at 0.5, a fall height of 10 puts the rock 5 units
        // above the point.
        rock->Owner().SetPosition(point + engine::kUp * _fallHeight *
                                              _fallCurve.Evaluate(elapsed / _fallTime));
        co_await engine::NextFixedStep{};
    }
    SkillProp* rock = rockRef.Get();
    if (!rock || !rock->Claimed(claim)) co_return;
    // The last step of the loop falls short of the curve's end, so the rock is set on the point
    // before the impact.
    rock->Owner().SetPosition(point);
    rock->PlayImpact(_damageRadius);
    SkillCamera::ShakeCurrent(IMPACT_SHAKE);
    StrikeArea(point, _damageRadius, _damage, _damageDispersion, DamageType::Base);
    co_await RetireProp(rockRef, claim, _decayTime);
}

// --- Column.

bool ColumnThrowSkill::Perform() {
    game::Character* owner = Character();
    const std::vector<game::Character*> reach = EnemiesInRadius(owner->Owner().Position(), _range);
    if (reach.empty() || !_column.Get()) {
        ResetCooldown();
        return false;
    }
    StartRoutine(Throw(reach.front()));
    return true;
}

engine::Routine ColumnThrowSkill::Throw(engine::Ref<game::Character> target) {
    game::Character* owner = Character();
    AnimatorTrigger(_castAnimation);
    SkillProp* column = Get(*_column.Get());
    const uint32_t claim = column->Claim();
    engine::Ref<SkillProp> columnRef(column);
    const engine::Vec3 base = owner->SkillSocket();
    column->Place(base, owner->Owner().Rotation());
    for (float elapsed = 0; elapsed < _castTime; elapsed += engine::Time::FixedDeltaTime()) {
        if (!(column = columnRef.Get()) || !column->Claimed(claim)) co_return;
        if (!(owner = Character())) co_return;
        // Here the curve is a height in units, not a share: a value of -2 puts the column 2 units
        // below the socket.
        column->Owner().SetPosition(owner->SkillSocket() +
                                    engine::kUp * _appearCurve.Evaluate(elapsed / _castTime));
        if (target) owner->Rotate(target->Owner().Position() - owner->Owner().Position());
        co_await engine::NextFixedStep{};
    }
    AnimatorTrigger(_throwAnimation);
    co_await engine::WaitFixedSeconds{_throwDelay};
    if (!(owner = Character()) || owner->Dead() || !(column = columnRef.Get()) ||
        !column->Claimed(claim)) {
        // The column already stands in view, so when the throw is off it is retired with no delay
        // instead of being left there.
        co_await RetireProp(columnRef, claim, 0);
        co_return;
    }
    // The path is the owner's facing after the throw delay, made level, so a target that steps
    // aside in that time is not followed.
    const engine::Vec3 direction =
        engine::SafeNormalize(engine::ProjectOnPlane(owner->Owner().Forward(), engine::kUp));
    std::vector<game::Character*> contact;
    // Flight is limited by distance, not time: at speed 15 and a step of 0.02 the column covers
    // 0.3 a step, so 20 units take about 67 steps. At the end it strikes even if it met nothing.
    for (float flown = 0; flown < _maxRange;) {
        if (!(column = columnRef.Get()) || !column->Claimed(claim)) co_return;
        const engine::Vec3 at = column->Owner().Position();
        EnemyTargetsInRadius(at, _damageRadius * 0.5f, contact);
        if (!contact.empty() ||
            ObstacleDistance(at, direction, _wallCollisionRange) < _wallCollisionRange)
            break;
        const float step = _throwSpeed * engine::Time::FixedDeltaTime();
        column->Owner().SetPosition(at + direction * step);
        flown += step;
        co_await engine::NextFixedStep{};
    }
    if (!(column = columnRef.Get()) || !column->Claimed(claim)) co_return;
    column->PlayImpact(_damageRadius);
    SkillCamera::ShakeCurrent(IMPACT_SHAKE);
    StrikeArea(column->Owner().Position(), _damageRadius, _damage, _damageDispersion,
               DamageType::Base);
    co_await RetireProp(columnRef, claim, _destroyDelay);
}

}  // namespace game
