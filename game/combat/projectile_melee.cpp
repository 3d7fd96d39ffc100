/*
 * Sweeps a capsule trigger through an arc around the owner. Launch() shapes the blade and starts
 * Swing(), which places it step by step while the physics reports what it meets to
 * OnTriggerEnter(). The ignore list, cleared by a fresh launch, keeps a character from being hit
 * twice in one swing. The routine itself switches the object off at the end.
 */
#include "game/combat/projectile_melee.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/weapon.h"

namespace game {

void ProjectileMelee::Launch(game::Weapon* weapon, game::Character* owner, bool fresh, float extra,
                             float factor) {
    Projectile::Launch(weapon, owner, fresh, extra, factor);
    if (!weapon || !owner) return;
    const float reach = weapon->ModedAOE();
    if (!_blade) _blade = GetComponent<engine::CapsuleCollider>();
    if (engine::CapsuleCollider* blade = _blade.Get()) {
        // The blade runs from the owner's body out to its reach: the object sits at the reach's
        // end facing away from the owner, the capsule behind it.
        blade->SetTrigger(true);
        blade->SetRadius(ProjectileSize());
        blade->SetHeight(reach);
        blade->SetDirection(2);
        blade->SetCenter(engine::Vec3(0, 0, -reach / 2));
        // Kept off until the start delay is over, so that a waiting blade hits nothing.
        blade->SetEnabled(false);
    }
    // A fixed direction overrides the flag; with Both it keeps the value that the last finished
    // swing left.
    if (_swingDirection == SwingDirection::Forward) _backward = false;
    if (_swingDirection == SwingDirection::Backward) _backward = true;
    if (_swing) StopRoutine(_swing);
    _swing = StartRoutine(Swing(owner->Owner().Forward(), reach));
}

void ProjectileMelee::Place(engine::Vec3 direction, float reach) {
    const game::Character* owner = Character();
    if (!owner) return;
    Owner().SetPositionAndRotation(
        owner->BodySocket() + direction * reach,
        engine::LookRotation(direction, engine::kUp, Owner().Rotation()));
}

engine::Routine ProjectileMelee::Swing(engine::Vec3 forward, float reach) {
    _swinging = true;
    const float dt = engine::Time::FixedDeltaTime();
    const float speed = Weapon() ? Weapon()->ProjectileSpeed() : 0.0f;
    // A blade with no speed sweeps in one fixed step, so it still meets what it passes.
    const float duration = speed > 0 ? reach / speed : dt;
    float slice = 0;
    if (!_sliceAngles.empty())
        slice = _sliceAngles[engine::Random::Range(0, static_cast<int>(_sliceAngles.size()))];
    // The slice angle tilts the swing around the facing: for a level facing, 0 sweeps horizontally
    // and 90 vertically.
    const engine::Vec3 axis = engine::AngleAxis(slice, forward) * engine::kUp;
    float from = -_swingAngle / 2;
    float to = _swingAngle / 2;
    if (_backward) std::swap(from, to);
    auto direction = [&](float angle) { return engine::AngleAxis(angle, axis) * forward; };

    Place(direction(from), reach);
    if (_startDelay > 0) co_await engine::WaitFixedSeconds{_startDelay};
    if (engine::CapsuleCollider* blade = _blade.Get()) blade->SetEnabled(true);
    for (float elapsed = 0; elapsed < duration;) {
        co_await engine::NextFixedStep{};
        if (!Alive()) co_return;
        elapsed += dt;
        // Clamped so that the last step stops at the arc's end. Reach 3 at speed 24 lasts 0.125 s,
        // or 7 steps of 0.02 s; over 220 degrees the first step goes from -110 to -74.8.
        const float t = std::min(elapsed / duration, 1.0f);
        Place(direction(from + (to - from) * t), reach);
    }
    if (_swingDirection == SwingDirection::Both) _backward = !_backward;
    co_await engine::NextFixedStep{};  // the last placement still meets what it reached
    if (engine::CapsuleCollider* blade = _blade.Get()) blade->SetEnabled(false);
    _swinging = false;
    co_await engine::WaitFixedSeconds{_deactivationTime};
    Owner().SetActive(false);
}

void ProjectileMelee::OnTriggerEnter(engine::Collider& other) {
    game::Character* owner = Character();
    if (!owner || !Weapon() || !_swinging) return;
    game::Character* target = game::Character::FromCollider(&other);
    if (!target || Ignores(target) || !owner->IsValidEnemyTarget(target)) return;
    const engine::Vec3 body = owner->BodySocket();
    const engine::Vec3 toBlade = engine::SafeNormalize(Owner().Position() - body);
    // The impact lies on the blade's line, as far from the owner's body as the target is, and not
    // at the point of contact.
    const engine::Vec3 point = body + toBlade * glm::distance(body, target->BodySocket());
    HitTarget(*target, point);
    AddIgnore(target);
    Weapon()->PlayImpactVFX(point);
}

}  // namespace game
