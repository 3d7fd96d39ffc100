#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/world_text.h"
#include "engine/routines/routine.h"
#include "game/combat/ai_skill.h"
#include "game/combat/ai_states.h"
#include "game/core/event_subscriptions.h"

namespace game {

class Character;
struct NavigationAgentPair;
struct BuffRemovedEvent;
struct CharacterDamagedEvent;
struct CharacterDiedEvent;
struct StatusAppliedEvent;

// Drives a non-player character: finds an enemy, walks to it over the navigation mesh, aims and
// fires, dodges when hit, keeps apart from other AI figures and uses its skills by health band
// under a shared cooldown. Each state starts one timed action (wait, move, chase, attack, track);
// only one action runs at a time, and each new one stops the last. Skills that need the figure to
// stand still hold the AI with the short Wait and WaitUntil forms.
class AI : public engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr float WAIT_RELEASE = 0.5f;
    static constexpr float UPDATE_RATE = 0.5f;
    static constexpr float AGENT_UPDATE_RATE = 0.5f;
    static constexpr float SWITCH_STATE_DELAY = 0.1f;
    static constexpr float BREAK_DISTANCE = 0.8f;
    static constexpr float ROAM_SPEED_FACTOR = 0.4f;
    static constexpr float REPOSITION_SPEED_FACTOR = 1.0f;
    static constexpr float NAV_SEARCH_DISTANCE = 50.0f;
    static constexpr float TRACK_TIME = 1.0f;
    static constexpr int SIGHT_IGNORED_LAYER = 8;

    AI();
    ~AI() override;

    // --- Actions.
    void Wait(float time, Action action, bool pause);
    // Holds the AI, then continues with the current state's Next.
    void Wait(float time);
    void WaitUntil(std::function<bool()> predicate, Action action, bool pause);
    void WaitUntil(std::function<bool()> predicate);
    void Move(engine::Vec3 destination, float stopDistance, Action action, float speedFactor);
    void Chase(game::Character* target, float stopDistance, Action action, float speedFactor);
    void Attack(game::Character* target, float time, Action action);
    void Track(game::Character* target, float time, Action action);

    // --- Enemy.
    // The character becomes the enemy when it exists.
    void Chase(game::Character* character);
    // The nearest valid enemy within radius becomes the enemy; false when there is none.
    bool TryChase(float radius);
    void SetEnemy(game::Character* enemy);
    // The enemy's sight line to this figure is clear.
    bool HasLineOfSight() const;

    // A point about distance away on the walkable area; the figure's own position without one.
    engine::Vec3 RandomPointInRange(float distance) const;
    // The nearest walkable point within the search distance, or the figure's own position.
    engine::Vec3 PointOnNavMesh(engine::Vec3 point) const;
    void SwitchState(AIStateKind kind);

    // --- Properties.
    AIType Type() const { return _type; }
    float ChaseRange() const;
    engine::Vec2 IdleTime() const { return _idleTime; }
    engine::Vec2 RoamRange() const { return _roamRange; }
    float TauntTime() const { return _tauntTime; }
    float AimSpeed() const { return _aimSpeed; }
    engine::Vec2 AttackTime() const { return _attackTime; }
    float DodgeChance() const { return _dodgeChance; }
    float DodgeCooldown() const { return _dodgeCooldown; }
    float RepositionChance() const { return _repositionChance; }
    engine::Vec2 RepositionRange() const { return _repositionRange; }
    float AvoidanceRadius() const { return _avoidanceRadius; }
    float AvoidancePushScale() const { return _avoidancePushScale; }
    float GlobalCooldown() const { return _globalCooldown; }
    game::Character* Enemy() const { return _enemy.Get(); }
    bool Combat() const { return _combat; }
    bool Paused() const { return _paused; }
    // The lent agent, or null while the AI has none.
    engine::NavAgent* Agent() const;
    game::Character* Character() const { return _character.Get(); }
    const std::vector<AISkill>& Skills() const { return _skills; }
    AIStateKind State() const { return _current; }
    const char* StateName() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_type", _type);
        v("_chaseRange", _chaseRange);
        v("_searchRange", _searchRange);
        v("_idleTime", _idleTime);
        v("_roamRange", _roamRange);
        v("_tauntTime", _tauntTime);
        v("_aimSpeed", _aimSpeed);
        v("_movementPrediction", _movementPrediction);
        v("_attackTime", _attackTime);
        v("_dodgeChance", _dodgeChance);
        v("_dodgeCooldown", _dodgeCooldown);
        v("_repositionChance", _repositionChance);
        v("_repositionRange", _repositionRange);
        v("_avoidanceRadius", _avoidanceRadius);
        v("_avoidancePushScale", _avoidancePushScale);
        v("_smoothSteeringTarget", _smoothSteeringTarget);
        v("_state", _state, engine::kNotRequired);
        v("_skills", _skills);
        // Run-time state, so that the state hash sees it.
        v("Combat", _combat);
        v("Paused", _paused);
        v("GlobalCooldown", _globalCooldown);
        v("SearchTimer", _searchTimer);
        v("SmoothedDirection", _smoothed);
        v("State", _current);
    }

private:
    void OnCharacterDied(const CharacterDiedEvent& e);
    void OnCharacterDamaged(const CharacterDamagedEvent& e);
    void OnStatusApplied(const StatusAppliedEvent& e);
    void OnBuffRemoved(const BuffRemovedEvent& e);
    void OnDiscordChanged();

    bool TakeAgent();
    void ReleaseAgent();
    void EnterCombat();
    void UseSkills(game::Character& self);
    void Separate(game::Character& self);
    // The nearest valid enemy within radius, or null.
    game::Character* NearestEnemy(float radius) const;
    void CurrentNext();
    void StartAction(engine::Routine routine);
    void EnableAgent(bool enabled);

    engine::Routine WaitRoutine(float time, std::function<bool()> predicate, Action action,
                                bool pause);
    engine::Routine MoveRoutine(engine::Vec3 destination, engine::Ref<game::Character> target,
                                float stopDistance, Action action, float speedFactor);
    engine::Routine AimRoutine(engine::Ref<game::Character> target, float time, Action action,
                               bool fire);

    AIType _type = AIType::Aggressive;
    float _chaseRange = 0.8f;
    float _searchRange = 15;
    engine::Vec2 _idleTime{1, 3};
    engine::Vec2 _roamRange{2, 5};
    float _tauntTime = 0.5f;
    float _aimSpeed = 5;
    float _movementPrediction = 0;
    engine::Vec2 _attackTime{1, 2};
    float _dodgeChance = 0;
    float _dodgeCooldown = 5;
    float _repositionChance = 0.3f;
    engine::Vec2 _repositionRange{2, 4};
    float _avoidanceRadius = 1.5f;
    float _avoidancePushScale = 1;
    float _smoothSteeringTarget = 10;
    engine::Ref<engine::WorldText> _state;
    std::vector<AISkill> _skills;

    engine::Ref<game::Character> _character;
    std::shared_ptr<NavigationAgentPair> _pair;
    engine::Ref<game::Character> _enemy;
    bool _combat = false;
    bool _paused = false;
    float _globalCooldown = 0;
    engine::Vec3 _smoothed{0};
    float _searchTimer = 0;
    std::vector<std::unique_ptr<AIState>> _states;
    AIStateKind _current = AIStateKind::Idle;
    bool _started = false;
    EventSubscriptions _listeners;
    bool _entered = false;  // a state was entered
    engine::RoutineHandle _action;
    std::vector<NavigationAgentPair*> _nearby;
};

}  // namespace game
