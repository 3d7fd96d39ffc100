/*
 * Runs the part of a skill's life that its subclasses share: Use records the owner, starts the
 * cooldown, announces the activation and then calls Perform. The recorded owner feeds nearly
 * everything else, from stat sums and enemy queries to damage and animator calls, so those helpers
 * fall back to neutral results before the first use or once the owner is gone. FixedUpdate counts
 * the cooldown down and raises the ready event. A Perform that cannot act calls ResetCooldown to
 * give the cooldown back.
 */
#include "game/combat/skill.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "game/combat/ai.h"
#include "game/combat/buff.h"
#include "game/combat/character.h"
#include "game/combat/character_queries.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"
#include "game/progression/character_talent.h"

namespace game {

// The character of the last accepted Use, null before the first one.
game::Character* Skill::Character() const {
    return _character.Get();
}

bool Skill::Use(game::Character* character) {
    if (!character || _cooldownTimer > 0) return false;
    // The owner first, so that the cooldown it starts already counts the owner's stats.
    _character = character;
    _cooldownTimer = ModedCooldown();
    GameEvents::Raise(SkillActivatedEvent(character, this));
    return Perform();
}

// Called from inside Perform, this raises the ready event after the activation event of the same
// use, so listeners see both in that order.
void Skill::ResetCooldown() {
    _cooldownTimer = 0;
    GameEvents::Raise(SkillReadyEvent(this));
}

void Skill::FixedUpdate() {
    // A timer at rest stops here, which keeps the ready event from being raised again on every
    // step.
    if (_cooldownTimer <= 0) return;
    _cooldownTimer -= engine::Time::FixedDeltaTime();
    // A timer landing exactly on zero is ready without the event; only one that overshoots says so.
    if (_cooldownTimer < 0) {
        _cooldownTimer = 0;
        GameEvents::Raise(SkillReadyEvent(this));
    }
}

// Adds up plain fractions from talents and buffs: a talent mod of 0.1 and a buff of 0.2 give 0.3.
// Without an owner the sum is 0, which leaves the Moded values at their base.
float Skill::StatSum(SkillStat stat) const {
    const game::Character* owner = _character.Get();
    if (!owner) return 0;
    float sum = 0;
    for (const TalentWrapper& w : owner->Talents()) {
        const Talent* talent = w.Talent.Get();
        // An exact class match, so talents of a class derived from CharacterTalent are skipped
        // too. It also makes the static_cast below valid.
        if (!talent || typeid(*talent) != typeid(CharacterTalent)) continue;
        if (const CharacterTalentTier* tier =
                static_cast<const CharacterTalent*>(talent)->Tier(w.Tier))
            for (const SkillMod& mod : tier->SkillMods) sum += mod.GetStat(stat);
    }
    for (const auto& buff : owner->Buffs()) sum += buff->GetStat(stat);
    return sum;
}

// A multiplier around 1. The power charge factor scales only the bonus: a sum of 0.5 with a factor
// of 1.2 gives 1.6, while a sum of 0 stays at 1 whatever the factor.
float Skill::ModedPower() const {
    const game::Character* owner = _character.Get();
    return 1 + StatSum(SkillStat::Power) * (owner ? owner->ModedPowerChargePower() : 1.0f);
}

float Skill::ModedRange() const {
    return 1 + StatSum(SkillStat::Range);
}

// Seconds, not a multiplier like the two above. With a cooldown of 5 and a sum of 0.2 the result
// is 4.
float Skill::ModedCooldown() const {
    return _cooldown - _cooldown * StatSum(SkillStat::Cooldown);
}

// --- Queries.

bool Skill::CollidersInRadius(const game::Character* character, engine::Vec3 center, float radius,
                              std::vector<engine::Collider*>& out) {
    return CombatQueries::Sphere(character, center, radius, out);
}

bool Skill::EnemyTargetsInColliders(const game::Character& character,
                                    const std::vector<engine::Collider*>& colliders,
                                    std::vector<game::Character*>& out) {
    return CombatQueries::Enemies(character, colliders, out);
}

bool Skill::EnemyTargetsInRadius(const game::Character& character, engine::Vec3 center,
                                 float radius, std::vector<game::Character*>& out) {
    return CombatQueries::EnemiesInSphere(character, center, radius, out);
}

// The owner is passed on as a pointer that may be null, unlike the enemy queries below, which need
// an owner to tell who is an enemy.
bool Skill::CollidersInRadius(engine::Vec3 center, float radius,
                              std::vector<engine::Collider*>& out) const {
    return CombatQueries::Sphere(_character.Get(), center, radius, out);
}

bool Skill::CollidersInCapsule(engine::Vec3 a, engine::Vec3 b, float radius,
                               std::vector<engine::Collider*>& out) const {
    return CombatQueries::Capsule(_character.Get(), a, b, radius, out);
}

bool Skill::CollidersInSquare(engine::Vec3 center, engine::Quat rotation, engine::Vec3 halfSize,
                              std::vector<engine::Collider*>& out) const {
    return CombatQueries::Box(_character.Get(), center, rotation, halfSize, out);
}

bool Skill::EnemyTargetsInColliders(const std::vector<engine::Collider*>& colliders,
                                    std::vector<game::Character*>& out) const {
    // Cleared first because a missing owner skips the query, and the caller would otherwise read
    // the results of an earlier call. The three enemy queries below do the same.
    out.clear();
    const game::Character* owner = _character.Get();
    return owner && CombatQueries::Enemies(*owner, colliders, out);
}

bool Skill::EnemyTargetsInRadius(engine::Vec3 center, float radius,
                                 std::vector<game::Character*>& out) const {
    out.clear();
    const game::Character* owner = _character.Get();
    return owner && CombatQueries::EnemiesInSphere(*owner, center, radius, out);
}

bool Skill::EnemyTargetsInCapsule(engine::Vec3 a, engine::Vec3 b, float radius,
                                  std::vector<game::Character*>& out) const {
    out.clear();
    const game::Character* owner = _character.Get();
    return owner && CombatQueries::EnemiesInCapsule(*owner, a, b, radius, out);
}

bool Skill::EnemyTargetsInSquare(engine::Vec3 center, engine::Quat rotation, engine::Vec3 halfSize,
                                 std::vector<game::Character*>& out) const {
    out.clear();
    const game::Character* owner = _character.Get();
    return owner && CombatQueries::EnemiesInBox(*owner, center, rotation, halfSize, out);
}

// The bool can be dropped because the query leaves the list empty without an owner.
std::vector<game::Character*> Skill::EnemiesInRadius(engine::Vec3 center, float radius) const {
    std::vector<game::Character*> out;
    EnemyTargetsInRadius(center, radius, out);
    return out;
}

// Keeps the order of the list and any duplicates in it. Each entry searches the whole exclude
// list, so this suits short lists.
std::vector<game::Character*> Skill::FilterCharacters(
    const std::vector<game::Character*>& list, const std::vector<game::Character*>& exclude) {
    std::vector<game::Character*> kept;
    for (game::Character* c : list)
        if (std::find(exclude.begin(), exclude.end(), c) == exclude.end()) kept.push_back(c);
    return kept;
}

game::Character* Skill::ClosestEnemy(const std::vector<game::Character*>& list,
                                     float radius) const {
    if (list.empty()) return nullptr;
    game::Character* best = list.front();
    // Starting from the radius makes it the limit, and the strict comparison keeps the earlier of
    // two equals. With radius 5 and distances 7, 4 and 4 the second entry wins.
    float bestDistance = radius;
    const engine::Vec3 from = Position();
    for (game::Character* c : list) {
        const float d = glm::distance(c->BodySocket(), from);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

engine::Vec3 Skill::PointOnNavMesh(engine::Vec3 point) const {
    engine::NavHit hit;
    if (engine::Navigation::SamplePosition(point, NAV_SEARCH_DISTANCE, hit)) return hit.position;
    const game::Character* owner = _character.Get();
    return owner ? owner->Owner().Position() : Position();
}

engine::Vec3 Skill::Position() const {
    return engine::Component::Owner().Position();
}

engine::Vec3 Skill::Forward() const {
    return engine::Component::Owner().Forward();
}

void Skill::Damage(game::Character& target, float amount, DamageType type) const {
    target.DealDamage(_character.Get(), amount, type);
}

// The roll comes before the multiplier, so power widens the spread too: damage 20 with dispersion
// 2 and a ModedPower of 1.5 lands between 27 and 33.
int Skill::StrikeArea(engine::Vec3 center, float radius, float damage, float dispersion,
                      DamageType type) const {
    if (!_character.Get()) return 0;
    const std::vector<game::Character*> enemies = EnemiesInRadius(center, radius);
    for (game::Character* c : enemies) Damage(*c, Vary(damage, dispersion) * ModedPower(), type);
    return static_cast<int>(enemies.size());
}

float Skill::Vary(float value, float dispersion) {
    return value + engine::Random::Range(-dispersion, dispersion);
}

// All hits are collected because a figure standing in front of a wall must not hide the wall. With
// a maximum of 10, a figure at 3 and walls at 8 and 6, the result is 6.
float Skill::ObstacleDistance(engine::Vec3 from, engine::Vec3 direction, float maxDistance) {
    std::vector<engine::RaycastHit> hits;
    // Normalized so that the length of the caller's vector has no effect on the reach.
    engine::Physics::RaycastAll(from, engine::SafeNormalize(direction), hits, maxDistance,
                                CombatQueries::Mask(), engine::QueryTriggers::Ignore);
    float nearest = maxDistance;
    for (const engine::RaycastHit& hit : hits)
        if (!game::Character::FromCollider(hit.collider)) nearest = std::min(nearest, hit.distance);
    return nearest;
}

AI* Skill::HoldingAI(const engine::Ref<AI>& configured) const {
    if (AI* ai = configured.Get()) return ai;
    const game::Character* owner = _character.Get();
    return owner ? owner->Owner().GetComponentInChildren<AI>(true) : nullptr;
}

// An empty name means there is no parameter to set, so a skill can leave its animation out.
void Skill::AnimatorTrigger(const std::string& name) const {
    const game::Character* owner = _character.Get();
    if (name.empty() || !owner) return;
    if (engine::Animator* animator = owner->GetAnimator()) animator->SetTrigger(name);
}

void Skill::AnimatorBool(const std::string& name, bool value) const {
    const game::Character* owner = _character.Get();
    if (name.empty() || !owner) return;
    if (engine::Animator* animator = owner->GetAnimator()) animator->SetBool(name, value);
}

}  // namespace game
