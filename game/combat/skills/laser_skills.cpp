/*
 * Runs three beam skills as fixed-step coroutines. Each Perform first checks for enemies in reach
 * and then starts a routine that rebuilds the beam every step: two aim from the owner at a held
 * target and cut the line at obstacles, while the trap turns its own beam around a placed prop.
 * The drawn line and the damage capsule come from the same end points, so what is seen is what
 * burns. Targets, owners and props are looked up again after waits, as they can disappear between
 * steps.
 */
#include "game/combat/skills/laser_skills.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "game/combat/buff.h"
#include "game/combat/character.h"

namespace game {

namespace {
constexpr float TRAP_RETIRE_DELAY = 0.5f;

void DrawLine(engine::LineRenderer* line, engine::Vec3 from, engine::Vec3 to, float width) {
    if (!line) return;
    // The end points passed in are world positions, so the line must not apply its own transform
    // to them.
    line->SetUseWorldSpace(true);
    line->SetPositions({from, to});
    line->SetWidthMultiplier(width);
    // Activated last, so the line does not show up with its previous shape.
    line->Owner().SetActive(true);
}

void HideLine(engine::LineRenderer* line) {
    if (line) line->Owner().SetActive(false);
}
}  // namespace

// --- Laser.

engine::Vec3 LaserSkill::From() const {
    // The skill's own socket wins, then the owner's socket, then the skill's position.
    if (const engine::SceneObject* socket = _skillSocket.Get()) return socket->Position();
    const game::Character* owner = Character();
    return owner ? owner->SkillSocket() : Position();
}

bool LaserSkill::Perform() {
    game::Character* owner = Character();
    const engine::Vec3 at = owner->Owner().Position();
    std::vector<game::Character*> reach = EnemiesInRadius(at, _maxRadius * ModedRange());
    // Removes enemies too close to aim at; one at exactly _minRadius is removed too.
    std::erase_if(reach, [&](const game::Character* c) {
        return glm::distance(c->Owner().Position(), at) <= _minRadius;
    });
    // Nothing in reach: nothing starts, the use still counts.
    if (reach.empty()) return true;
    game::Character* target = reach[engine::Random::Range(0, static_cast<int>(reach.size()))];
    // Placed after the empty check, so a use with nobody in reach leaves a running burn alone.
    StopAllRoutines();
    StartRoutine(Burn(target));
    return true;
}

engine::Routine LaserSkill::Burn(engine::Ref<game::Character> target) {
    // The speed change has the length of the charge as its duration, so nothing here has to take
    // it off again.
    if (game::Character* owner = Character())
        Buff::Create()
            ->SetDuration(_chargeTime)
            ->AddCharacterStat(CharacterStat::MaxSpeed, _movespeedScale)
            ->Apply(*owner);
    if (GameEffect* charge = _chargeVFX.Get()) {
        if (const engine::SceneObject* socket = _chargeSocket.Get())
            charge->Owner().SetPosition(socket->Position());
        charge->Play();
    }
    for (float elapsed = 0; elapsed < _chargeTime; elapsed += engine::Time::FixedDeltaTime()) {
        // The curve is read over the charged fraction, from 0 up to just under 1. A zero
        // _chargeTime skips the loop and with it the division.
        const float scale = _chargeAnimatonCurve.Evaluate(elapsed / _chargeTime);
        for (const auto& ref : _chargeLines)
            if (engine::SceneObject* line = ref.Get()) line->SetLocalScale({1, 1, scale});
        co_await engine::NextFixedStep{};
    }
    StopEffect(_chargeVFX.Get());
    // Set only now, so Burning() stays false throughout the charge.
    _burning = true;
    std::vector<game::Character*> hit;
    for (float elapsed = 0; elapsed < _laserTime; elapsed += engine::Time::FixedDeltaTime()) {
        game::Character* owner = Character();
        game::Character* aim = target.Get();
        // Leaves the loop instead of the routine, because the line must still be hidden and the
        // flag cleared.
        if (!owner || owner->Dead() || !aim) break;
        const engine::Vec3 from = From();
        const engine::Vec3 toward = aim->BodySocket() - from;
        // The target only sets the direction: the beam runs on past it up to an obstacle or full
        // range, so enemies standing behind it are hit too.
        const float length = ObstacleDistance(from, toward, _maxRadius * ModedRange());
        const engine::Vec3 end = from + engine::SafeNormalize(toward) * length;
        DrawLine(_laser.Get(), from, end, 1);
        owner->Rotate(toward);
        EnemyTargetsInCapsule(from, end, _damageCapsuleRadius, hit);
        // Each fixed step deals a full roll, not scaled by the step length: at 0.02 seconds a 2
        // second burn hits about 100 times.
        for (game::Character* c : hit)
            Damage(*c, Vary(_damage, _damageDispersion) * ModedPower(), DamageType::Base);
        co_await engine::NextFixedStep{};
    }
    HideLine(_laser.Get());
    _burning = false;
}

// --- Golem laser.

bool GolemLaserSkill::Perform() {
    game::Character* owner = Character();
    const std::vector<game::Character*> reach = EnemiesInRadius(owner->Owner().Position(), _radius);
    if (reach.empty()) {
        // Nobody in reach gives the cooldown back and reports failure, unlike LaserSkill, where
        // such a use counts.
        ResetCooldown();
        return false;
    }
    StartRoutine(Burn(reach.front()));
    return true;
}

engine::Routine GolemLaserSkill::Burn(engine::Ref<game::Character> target) {
    std::vector<game::Character*> hit;
    // Charge and burn share one clock: with 1 and 1.5 seconds the line burns from 1 to 2.5, and at
    // 1.75 the width curve is read at 0.75 / 1.5 = 0.5.
    const float total = _chargeTime + _burnTime;
    for (float elapsed = 0; elapsed < total; elapsed += engine::Time::FixedDeltaTime()) {
        game::Character* owner = Character();
        game::Character* aim = target.Get();
        if (!owner || owner->Dead() || !aim) break;
        const engine::Vec3 from = owner->SkillSocket();
        const engine::Vec3 toward = aim->BodySocket() - from;
        const float length = ObstacleDistance(from, toward, _radius);
        const engine::Vec3 end = from + engine::SafeNormalize(toward) * length;
        const bool burning = elapsed >= _chargeTime;
        // The charge line is a thin hint; the burning one follows its curve.
        const float width =
            burning ? _lineScaleCurve.Evaluate((elapsed - _chargeTime) / _burnTime) : 0.1f;
        DrawLine(_line.Get(), from, end, width);
        if (burning) {
            EnemyTargetsInCapsule(from, end, _damageRadius, hit);
            // The damage is per second: 10 * 0.02 = 0.2 a step, about 15 over a 1.5 second burn
            // before power.
            for (game::Character* c : hit)
                Damage(*c, _damage * engine::Time::FixedDeltaTime() * ModedPower(),
                       DamageType::Base);
        } else {
            // The owner turns only while charging. During the burn the beam still follows the
            // target, but the body keeps its facing.
            owner->Rotate(toward);
        }
        co_await engine::NextFixedStep{};
    }
    HideLine(_line.Get());
}

// --- Laser traps.

bool LaserTrapSkill::Perform() {
    game::Character* owner = Character();
    if (EnemiesInRadius(owner->Owner().Position(), _radius).empty() || !_laserTrap.Get()) {
        ResetCooldown();
        return false;
    }
    StartRoutine(Spawn());
    return true;
}

engine::Routine LaserTrapSkill::Spawn() {
    for (int i = 0; i < _spawnCount; ++i) {
        game::Character* owner = Character();
        const SkillProp* prefab = _laserTrap.Get();
        // Both are read again for each trap, since the owner may be gone after the delay.
        if (!owner || !prefab) co_return;
        const float angle = engine::Random::Range(0.0f, 360.0f);
        const float distance = Vary(_spawnRadius, _spawnRradiusDispersion);
        // Taken anew for each trap, so a moving owner leaves them scattered along the way.
        const engine::Vec3 origin = owner->Owner().Position();
        const engine::Vec3 point = PointOnNavMesh(origin + engine::AngleAxis(angle, engine::kUp) *
                                                               engine::kForward * distance);
        SkillProp* trap = Get(*prefab);
        const uint32_t claim = trap->Claim();
        trap->Place(owner->SkillSocket(), engine::kIdentity);
        StartRoutine(Trap(trap, claim, owner->SkillSocket(), point));
        co_await engine::WaitFixedSeconds{_spawnDelay};
    }
}

engine::Routine LaserTrapSkill::Trap(engine::Ref<SkillProp> trapRef, uint32_t claim,
                                     engine::Vec3 from, engine::Vec3 to) {
    co_await FlyProp(trapRef, claim, from, to, _flyTime, &_flyCurve, 1);
    std::vector<game::Character*> hit;
    float yaw = engine::Random::Range(0.0f, 360.0f);
    // The life is counted from the end of the flight, so _flyTime comes on top of it.
    for (float elapsed = 0; elapsed < _lifeTime; elapsed += engine::Time::FixedDeltaTime()) {
        SkillProp* trap = trapRef.Get();
        if (!trap || !trap->Claimed(claim) || !Character()) co_return;
        // Length grows with time: at 0.25 of a 0.5 second growth, a beam of 4 reaches 2. A zero
        // _growTime means full length at once.
        const float grown = _growTime > 0 ? std::min(1.0f, elapsed / _growTime) : 1.0f;
        yaw += _laserRotationSpeed * engine::Time::FixedDeltaTime();
        const engine::Vec3 d = engine::AngleAxis(yaw, engine::kUp) * engine::kForward;
        const engine::Vec3 a = trap->Owner().Position() + engine::kUp * 0.5f;
        const engine::Vec3 b = a + d * _laserLength * grown;
        trap->Owner().SetRotation(engine::LookRotation(d));
        // The shown beam gets the same length as the capsule below, so it does not promise more
        // reach than it has.
        if (LineTelegraph* beam = trap->Line()) beam->SetLength(_laserLength * grown);
        EnemyTargetsInCapsule(a, b, _laserRadius, hit);
        for (game::Character* c : hit)
            Damage(*c, _damage * engine::Time::FixedDeltaTime() * ModedPower(), DamageType::Base);
        co_await engine::NextFixedStep{};
    }
    // Reached only when the life runs out; the early exits above leave a prop that is no longer
    // this trap's untouched.
    co_await RetireProp(trapRef, claim, TRAP_RETIRE_DELAY);
}

}  // namespace game
