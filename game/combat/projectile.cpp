/*
 * Runs the life of a shot that the concrete projectiles share. Launch() binds weapon and owner
 * and, for a fresh shot, resets the counts and the ignore list. The derived steps then find
 * targets, damage them through the weapon and record them in that list, which both prevents
 * repeated hits and measures piercing. Destroy() either relaunches the same object toward a chain
 * target or switches it off, so after calling it a step must not assume that the flight is over.
 */
#include "game/combat/projectile.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/combat/character.h"
#include "game/combat/character_queries.h"
#include "game/combat/skill.h"
#include "game/combat/weapon.h"

namespace game {

// One list serves all projectiles, so its contents hold only until the next query that fills it.
std::vector<engine::Collider*>& Projectile::Colliders() {
    static std::vector<engine::Collider*> colliders;
    return colliders;
}

std::vector<game::Character*>& Projectile::Enemies() {
    static std::vector<game::Character*> enemies;
    return enemies;
}

game::Weapon* Projectile::Weapon() const {
    return _weapon.Get();
}

game::Character* Projectile::Character() const {
    return _character.Get();
}

bool Projectile::Ignores(const game::Character* c) const {
    return std::any_of(_ignore.begin(), _ignore.end(),
                       [c](const engine::Ref<game::Character>& r) { return r.Get() == c; });
}

void Projectile::AddIgnore(game::Character* c) {
    // Without duplicates the size of the list is the number of different characters hit, which
    // HitStep() compares with Pierce.
    if (c && !Ignores(c)) _ignore.emplace_back(c);
}

void Projectile::Launch(game::Weapon* weapon, game::Character* owner, bool fresh, float extra,
                        float factor) {
    if (!weapon || !owner) return;
    // The object may have been moved since its last flight; an old trail would draw a streak from
    // there to here.
    for (const auto& trail : _trails)
        if (engine::TrailRenderer* t = trail.Get()) t->Clear();
    for (const auto& effect : _effects)
        if (engine::ParticleSystem* e = effect.Get()) e->Play();
    _weapon = weapon;
    _character = owner;
    Owner().SetActive(true);
    // A deactivation still pending from the last flight would switch this one off midway. The
    // stopped routine cannot reset its flag, so that is done here.
    if (_deactivateRoutine) StopRoutine(_deactivateRoutine);
    _deactivation = false;
    _ended = false;
    if (!fresh) return;
    _ignore.clear();
    Chain = weapon->ModedChain();
    Pierce = weapon->ModedPierceThrough();
    Bounce = weapon->ModedBounce();
    FlatScale = extra;
    DamageFactor = factor;
}

void Projectile::Destroy() {
    game::Weapon* weapon = Weapon();
    game::Character* owner = Character();
    if (!weapon || !owner || _ended) return;
    const engine::Vec3 position = Owner().Position();
    if (_playImpactOnDestroy) weapon->PlayImpactVFX(position);
    for (const auto& ref : _triggerSkills)
        if (Skill* skill = ref.Get()) skill->Use(owner);

    if (Chain >= 1) {
        std::vector<game::Character*>& enemies = Enemies();
        CombatQueries::EnemiesInSphere(*owner, position, weapon->FireRange(), enemies);
        // Characters already hit are dropped, so a chain does not jump back to them.
        std::erase_if(enemies, [this](const game::Character* c) { return Ignores(c); });
        if (game::Character* next = NearestCandidate(enemies)) {
            const engine::Vec3 to = next->BodySocket() - position;
            // A target at the very same point gives no direction to normalize; the old rotation is
            // kept then.
            if (glm::length(to) > 1e-5f)
                Owner().SetRotation(engine::LookRotation(glm::normalize(to)));
            // The call is virtual, so a derived class restarts its own flight state too. It may
            // refill the shared enemy list, which is why the target was read before. A launch that
            // is not fresh leaves Chain alone, and the jump is counted afterwards: Chain 2 allows
            // two jumps.
            Launch(weapon, owner, false, FlatScale, DamageFactor);
            --Chain;
            return;
        }
    }

    StopEffects();
    // Set before the delay, during which the object stays active: steps that test Ended() then do
    // nothing.
    _ended = true;
    if (_deactivationDelay > 0)
        _deactivateRoutine = StartRoutine(DeactivateLater(_deactivationDelay));
    else
        Owner().SetActive(false);
}

engine::Routine Projectile::DeactivateLater(float seconds) {
    _deactivation = true;
    co_await engine::WaitFixedSeconds{seconds};
    Owner().SetActive(false);
    _deactivation = false;
}

void Projectile::StopEffects() {
    for (const auto& effect : _effects)
        if (engine::ParticleSystem* e = effect.Get()) e->Stop();
}

bool Projectile::Alive() {
    // Steps call this first because they use the weapon and owner without testing them again.
    if (Weapon() && Character()) return true;
    Owner().SetActive(false);
    return false;
}

void Projectile::HitTarget(game::Character& target) {
    HitTarget(target, Owner().Position());
}

void Projectile::HitTarget(game::Character& target, engine::Vec3 point) {
    if (game::Weapon* weapon = Weapon())
        weapon->DamageTarget(&target, Character(), point, FlatScale, DamageFactor);
}

void Projectile::AreaDamage(engine::Vec3 center, float radius) {
    game::Weapon* weapon = Weapon();
    game::Character* owner = Character();
    if (!weapon || !owner) return;
    // A copy: the hits may run queries of their own (statuses, reflections).
    std::vector<game::Character*> around;
    CombatQueries::EnemiesInSphere(*owner, center, radius, around);
    for (game::Character* c : around) {
        if (Ignores(c)) continue;
        weapon->DamageTarget(c, owner, c->BodySocket(), FlatScale, false, true, DamageFactor);
        AddIgnore(c);
    }
}

game::Character* Projectile::NearestCandidate(
    const std::vector<game::Character*>& candidates) const {
    if (candidates.empty()) return nullptr;
    const engine::Vec3 position = Owner().Position();
    game::Character* best = candidates.front();
    // With fire range 10, distances 12, 7 and 9 choose the one at 7; 15 and 12 choose the first,
    // at 15.
    float bestDistance = Weapon() ? Weapon()->FireRange() : 0.0f;
    for (game::Character* c : candidates) {
        const float d = glm::distance(c->BodySocket(), position);
        if (d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

bool Projectile::HitStep() {
    game::Weapon* weapon = Weapon();
    game::Character* owner = Character();
    const engine::Vec3 position = Owner().Position();
    std::vector<engine::Collider*>& colliders = Colliders();
    if (!CombatQueries::Sphere(owner, position, _projectileSize, colliders)) return false;
    // A copy: a hit may run queries of its own.
    std::vector<game::Character*> enemies;
    // If the touched colliders include an enemy, the others do not end the flight in this step.
    // Enemies already ignored are flown through.
    if (CombatQueries::Enemies(*owner, colliders, enemies)) {
        for (game::Character* enemy : enemies) {
            if (Ignores(enemy)) continue;
            HitTarget(*enemy);
            // Recorded before the blast, so that AreaDamage() does not hit the same enemy twice.
            AddIgnore(enemy);
            if (const float aoe = weapon->ModedAOE(); aoe > 0) AreaDamage(position, aoe);
            // With Pierce 1 the first enemy makes 1 > 1 false and the second makes 2 > 1 true.
            // Those caught by the blast count as well.
            if (static_cast<int>(_ignore.size()) > Pierce) {
                Destroy();
                return true;
            }
        }
        return false;
    }
    if (const float aoe = weapon->ModedAOE(); aoe > 0) AreaDamage(position, aoe);
    Destroy();
    return true;
}

}  // namespace game
