#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "engine/routines/routine.h"
#include "game/combat/combat_enums.h"
#include "game/core/events/event_enums.h"
#include "game/core/extended_component.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class AI;
class Character;

// The one special ability of a figure, found among its children (or on a projectile, used when
// the shot ends). The base owns the cooldown, the skill stats summed from the owner's talents and
// buffs and the area queries; each skill does its own thing in Perform.
class Skill : public ExtendedComponent {
public:
    static constexpr float NAV_SEARCH_DISTANCE = 50.0f;

    std::string Name;
    std::string Description;
    std::string Icon;

    // Refused without a character or while cooling down. The cooldown starts before Perform, so
    // even a use that then fails costs it, unless the skill resets it.
    bool Use(game::Character* character);
    bool CanUse() const { return _cooldownTimer == 0; }
    virtual void SetCooldown(float seconds) { _cooldownTimer = seconds; }
    void ResetCooldown();
    float CooldownTimer() const { return _cooldownTimer; }
    float Cooldown() const { return _cooldown; }
    game::Character* Character() const;

    // --- Stats.
    float StatSum(SkillStat stat) const;
    float ModedPower() const;
    float ModedRange() const;
    float ModedCooldown() const;

    // --- Area queries: every layer but the pass-through one, triggers included, minus the
    // owner's own colliders.
    bool CollidersInRadius(engine::Vec3 center, float radius,
                           std::vector<engine::Collider*>& out) const;
    bool CollidersInCapsule(engine::Vec3 a, engine::Vec3 b, float radius,
                            std::vector<engine::Collider*>& out) const;
    bool CollidersInSquare(engine::Vec3 center, engine::Quat rotation, engine::Vec3 halfSize,
                           std::vector<engine::Collider*>& out) const;
    bool EnemyTargetsInColliders(const std::vector<engine::Collider*>& colliders,
                                 std::vector<game::Character*>& out) const;
    bool EnemyTargetsInRadius(engine::Vec3 center, float radius,
                              std::vector<game::Character*>& out) const;
    bool EnemyTargetsInCapsule(engine::Vec3 a, engine::Vec3 b, float radius,
                               std::vector<game::Character*>& out) const;
    bool EnemyTargetsInSquare(engine::Vec3 center, engine::Quat rotation, engine::Vec3 halfSize,
                              std::vector<game::Character*>& out) const;
    // The same for a character given explicitly.
    static bool CollidersInRadius(const game::Character* character, engine::Vec3 center,
                                  float radius, std::vector<engine::Collider*>& out);
    static bool EnemyTargetsInRadius(const game::Character& character, engine::Vec3 center,
                                     float radius, std::vector<game::Character*>& out);
    static bool EnemyTargetsInColliders(const game::Character& character,
                                        const std::vector<engine::Collider*>& colliders,
                                        std::vector<game::Character*>& out);
    // The valid enemies of the owner in reach; empty without an owner.
    std::vector<game::Character*> EnemiesInRadius(engine::Vec3 center, float radius) const;

    static std::vector<game::Character*> FilterCharacters(
        const std::vector<game::Character*>& list, const std::vector<game::Character*>& exclude);
    // The entry whose body is closest to the skill within radius, the first entry when none is.
    game::Character* ClosestEnemy(const std::vector<game::Character*>& list, float radius) const;
    // The nearest walkable point within the search distance; the owner's position without one.
    engine::Vec3 PointOnNavMesh(engine::Vec3 point) const;

    // Where the skill acts from: its own object.
    engine::Vec3 Position() const;
    engine::Vec3 Forward() const;

    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("Name", Name, engine::kNotRequired);
        v("Description", Description, engine::kNotRequired);
        v("Icon", Icon, engine::kNotRequired);
        v("_cooldown", _cooldown, engine::AtLeast(0));
        v("CooldownTimer", _cooldownTimer);
    }

protected:
    Skill() = default;
    virtual bool Perform() = 0;
    // Damage of the owner to one enemy.
    void Damage(game::Character& target, float amount, DamageType type) const;
    // Every enemy of the owner within the radius takes the damage, each with its own roll, times
    // ModedPower. Returns how many were struck.
    int StrikeArea(engine::Vec3 center, float radius, float damage, float dispersion,
                   DamageType type) const;
    // A uniform draw in [-dispersion, +dispersion] around value.
    static float Vary(float value, float dispersion);
    // How far a beam from the point along the direction goes before scenery (not a figure) stops
    // it, at most maxDistance.
    static float ObstacleDistance(engine::Vec3 from, engine::Vec3 direction, float maxDistance);
    // The AI to hold while the skill plays: the configured one, else the owner's own.
    AI* HoldingAI(const engine::Ref<AI>& configured) const;
    // The owner's animator parameters, when it has them.
    void AnimatorTrigger(const std::string& name) const;
    void AnimatorBool(const std::string& name, bool value) const;

private:
    float _cooldown = 5;
    float _cooldownTimer = 0;
    engine::Ref<game::Character> _character;
};

}  // namespace game
