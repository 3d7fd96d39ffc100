/*
 * Runs a computer-driven fighter from two sides: a fixed step that looks for enemies, uses skills
 * and pushes neighbours apart, and one timed routine that moves, aims or waits. States start the
 * routines, and a routine's closing action leads on to what comes next. The navigation agent is
 * lent by a manager and only steers; the character does the walking, and the agent is set back
 * onto it. Combat events change the enemy or the state, except while _paused holds the AI.
 * SwitchState lifts that hold.
 */
#include "game/combat/ai.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/nav/nav_hit.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "game/combat/ai_enemy_search.h"
#include "game/combat/buff.h"
#include "game/combat/character.h"
#include "game/combat/navigation_agent_manager.h"
#include "game/combat/statuses.h"
#include "game/core/events/combat_events.h"
#include "game/core/game.h"
#include "game/core/game_events.h"

namespace game {
namespace {

// Vectors shorter than this count as having no direction, which keeps the divisions by length away
// from zero.
constexpr float kShortest = 1e-5f;

engine::Vec3 Direction(engine::Vec3 v) {
    return glm::length(v) < kShortest ? engine::Vec3(0) : glm::normalize(v);
}

engine::Vec3 Flat(engine::Vec3 v) {
    return {v.x, 0, v.z};
}

// Turns a toward b by the fraction t of the angle between them, blending their lengths.
engine::Vec3 SlerpVector(engine::Vec3 a, engine::Vec3 b, float t) {
    // Callers pass speed times step, which can exceed 1 on a long step; the clamp stops the turn
    // at b.
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = glm::length(a), lb = glm::length(b);
    if (la < kShortest || lb < kShortest) return glm::mix(a, b, t);
    const engine::Vec3 na = a / la, nb = b / lb;
    const float angle = std::acos(std::clamp(glm::dot(na, nb), -1.0f, 1.0f));
    const float length = la + (lb - la) * t;
    // For nearly equal directions the sine below would be close to zero, so a plain blend stands
    // in.
    if (angle < 1e-4f) return glm::normalize(glm::mix(na, nb, t)) * length;
    const float s = std::sin(angle);
    engine::Vec3 dir;
    if (s < 1e-4f) {
        // Opposite directions: turn about any axis at right angles to a.
        engine::Vec3 axis = glm::cross(na, engine::kUp);
        if (glm::length(axis) < kShortest) axis = glm::cross(na, engine::kRight);
        axis = glm::normalize(axis);
        dir = na * std::cos(angle * t) + glm::cross(axis, na) * std::sin(angle * t);
    } else {
        // At 90 degrees and t = 0.5 both weights are sin 45 / sin 90, about 0.707, which gives the
        // direction halfway between.
        dir = (na * std::sin((1 - t) * angle) + nb * std::sin(t * angle)) / s;
    }
    return glm::normalize(dir) * length;
}

}  // namespace

AI::AI() = default;
AI::~AI() = default;

// --- Life cycle.

void AI::Awake() {
    _character = GetComponent<game::Character>();
    // Ready before Start: whoever brings a figure in may set it chasing at once.
    _states = CreateAIStates(*this);
}

void AI::Start() {
    if (!_character) _character = GetComponent<game::Character>();
    TakeAgent();
    // Chase or SetEnemy may have entered a state before Start; that state and its running action
    // are then left alone.
    if (!_entered) SwitchState(_enemy ? AIStateKind::Taunt : AIStateKind::Idle);
    _started = true;
    _listeners.Add(this, &AI::OnCharacterDied);
    _listeners.Add(this, &AI::OnCharacterDamaged);
    _listeners.Add(this, &AI::OnStatusApplied);
    _listeners.Add(this, &AI::OnBuffRemoved);
}

// Does nothing until Start has run, since Start chooses the opening state itself. SwitchState also
// clears _paused, so a figure disabled during a hold comes back free.
void AI::OnEnable() {
    // Its routines ended with it: a figure taken from a pool picks up where it stands.
    if (_started) SwitchState(_enemy ? AIStateKind::Chase : AIStateKind::Idle);
}

void AI::OnDisable() {
    // The stopped routine never reaches its closing action.
    StopRoutine(_action);
    ReleaseAgent();
}

void AI::OnDestroy() {
    StopRoutine(_action);
    _listeners.Release();
    ReleaseAgent();
}

// The pair is altered only while it still names this AI. If it has passed to another, just the
// pointer here is dropped and the other's agent is left running.
void AI::ReleaseAgent() {
    // Back to the manager: an inactive proxy is free to be lent again.
    if (_pair && _pair->AI == this) {
        if (engine::NavAgent* agent = _pair->Agent.Get()) agent->Owner().SetActive(false);
        _pair->AI = nullptr;
    }
    _pair.reset();
}

// Tried again on each fixed step, so an AI whose agent was withdrawn asks the manager for another
// as soon as it runs.
bool AI::TakeAgent() {
    if (Agent()) return true;
    _pair.reset();
    if (auto* manager = Game::Get<NavigationAgentManager>()) _pair = manager->Pair(*this);
    return Agent() != nullptr;
}

engine::NavAgent* AI::Agent() const {
    return _pair && _pair->AI == this && _pair->InUse() ? _pair->Agent.Get() : nullptr;
}

void AI::EnableAgent(bool enabled) {
    engine::NavAgent* agent = Agent();
    if (!agent || agent->Enabled() == enabled) return;
    // The proxy stood still while the agent was off: it binds where the figure is now.
    if (enabled)
        if (game::Character* self = _character.Get())
            agent->Owner().SetPosition(self->Owner().Position());
    agent->SetEnabled(enabled);
}

// --- The fixed step.

void AI::FixedUpdate() {
    // Without an agent the whole step is skipped, timers included. A hold below does the same, so
    // the search timer and shared cooldown stand still while the routine itself goes on.
    if (!TakeAgent()) return;
    game::Character* self = _character.Get();
    if (!self || self->Dead() || _paused) return;

    // An enemy that died while the AI was held, or that stopped counting as one, is dropped.
    if (_enemy.IsDangling() || (_enemy && !self->IsValidEnemyTarget(_enemy.Get())))
        SetEnemy(nullptr);

    const float step = engine::Time::FixedDeltaTime();
    if (_searchTimer > 0) {
        _searchTimer -= step;
    } else {
        // Enemy search and skill use share this tick. With a step of 0.02 s, about 25 steps count
        // the 0.5 s down before the next one. The timer starts at 0, so the first step searches at
        // once.
        _searchTimer = UPDATE_RATE;
        if (!_enemy)
            if (game::Character* found = NearestEnemy(_searchRange)) SetEnemy(found);
        UseSkills(*self);
    }

    Separate(*self);
    if (_globalCooldown > 0) _globalCooldown -= step;

    // Asked for again because the search and the skills above may have changed the state, and with
    // it the agent.
    if (engine::NavAgent* agent = Agent(); agent && agent->Enabled()) {
        engine::SceneObject& figure = self->Owner();
        agent->Owner().SetPositionAndRotation(
            figure.Position(),
            engine::LookRotation(figure.Forward(), engine::kUp, agent->Owner().Rotation()));
    }
}

// Uses at most one skill per call. The list order is the priority: the first entry that is
// enabled, within its health band and ready wins.
void AI::UseSkills(game::Character& self) {
    if (!_combat || _globalCooldown > 0) return;
    const float health = self.HealthPercent();
    for (const AISkill& entry : _skills) {
        game::Skill* skill = entry.Skill.Get();
        if (!entry.Enabled || !skill || !entry.InBand(health) || !skill->CanUse()) continue;
        skill->Use(&self);
        // A failed use costs the shared wait all the same.
        _globalCooldown = entry.GlobalCooldown;
        return;
    }
}

// Pushes the neighbours away from this figure along the ground. This figure is moved in turn by
// the neighbours' own calls.
void AI::Separate(game::Character& self) {
    if (_avoidanceRadius <= 0 || _avoidancePushScale <= 0) return;
    auto* manager = Game::Get<NavigationAgentManager>();
    const engine::Vec3 position = self.Owner().Position();
    if (!manager || !manager->Nearby(position, _avoidanceRadius, _nearby)) return;
    for (NavigationAgentPair* pair : _nearby) {
        game::AI* other = pair->AI.Get();
        // Its own agent would push with nothing and only wipe what others pushed.
        if (other == this) continue;
        game::Character* character = other->Character();
        if (!character) continue;
        const engine::Vec3 offset = Flat(pair->Agent->Owner().Position() - position);
        character->Push(Direction(offset) * _avoidancePushScale *
                        (glm::length(offset) / _avoidanceRadius));
    }
}

// --- Enemy and combat.

void AI::SetEnemy(game::Character* enemy) {
    _enemy = enemy;
    if (enemy) {
        // During combat only the enemy changes; the current state and its action run on, and start
        // cooldowns are not applied a second time.
        if (_combat) return;
        SwitchState(AIStateKind::Taunt);
        EnterCombat();
    } else {
        // Dropping the enemy also ends combat, so the next enemy brings a new taunt and fresh
        // start cooldowns.
        SwitchState(AIStateKind::Idle);
        _combat = false;
        _globalCooldown = 0;
    }
}

void AI::EnterCombat() {
    _combat = true;
    for (const AISkill& entry : _skills)
        if (game::Skill* skill = entry.Skill.Get()) skill->SetCooldown(entry.StartCooldown);
    _globalCooldown = 0;
}

// A null character is ignored here, while SetEnemy(nullptr) would drop the present enemy.
void AI::Chase(game::Character* character) {
    if (character) SetEnemy(character);
}

bool AI::TryChase(float radius) {
    game::Character* found = NearestEnemy(radius);
    if (found) SetEnemy(found);
    return found != nullptr;
}

game::Character* AI::NearestEnemy(float radius) const {
    const game::Character* self = _character.Get();
    if (!self) return nullptr;
    const engine::Vec3 position = self->Owner().Position();
    return AINearest(AIEnemiesInRadius(*self, position, radius), position);
}

// A share of the fire range: a range of 10 with the default 0.8 gives 8. Without a character it is
// 0.
float AI::ChaseRange() const {
    const game::Character* self = _character.Get();
    return (self ? self->FireRange() : 0.0f) * _chaseRange;
}

bool AI::HasLineOfSight() const {
    const game::Character* self = _character.Get();
    const game::Character* enemy = _enemy.Get();
    if (!self || !enemy) return false;
    const engine::Vec3 from = enemy->BodySocket();
    const engine::Vec3 to = self->BodySocket();
    const float distance = glm::distance(from, to);
    // Sockets at the same spot count as in sight; the direction below would divide by zero.
    if (distance < kShortest) return true;
    std::vector<engine::RaycastHit> hits;
    engine::Physics::RaycastAll(from, (to - from) / distance, hits, distance,
                                engine::kAllLayers & ~(1u << SIGHT_IGNORED_LAYER),
                                engine::QueryTriggers::Ignore);
    // The walk below stops at the first hit that is not the enemy, so it needs them nearest first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.distance < b.distance; });
    for (const engine::RaycastHit& hit : hits) {
        const game::Character* struck = game::Character::FromCollider(hit.collider);
        if (struck == enemy) continue;  // the line leaves the enemy's own body
        // Scenery struck first blocks the view; a character struck first does not.
        return struck != nullptr;
    }
    return false;
}

// --- Points on the walkable area.

engine::Vec3 AI::PointOnNavMesh(engine::Vec3 point) const {
    engine::NavHit hit;
    if (engine::Navigation::SamplePosition(point, NAV_SEARCH_DISTANCE, hit)) return hit.position;
    // Never a destination off the mesh: the figure stays where it is.
    return Owner().Position();
}

engine::Vec3 AI::RandomPointInRange(float distance) const {
    const engine::Vec2 p = engine::Random::InsideUnitCircle();
    // The random point is scaled on the ground plane, then moved onto the mesh: (0.6, -0.5) with a
    // distance of 5 gives an offset of (3, 0, -2.5).
    return PointOnNavMesh(Owner().Position() + engine::Vec3(p.x * distance, 0, p.y * distance));
}

// --- States.

void AI::SwitchState(AIStateKind kind) {
    _paused = false;
    _current = kind;
    // Before Awake there are no states yet: the kind is noted, but nothing is entered and _entered
    // stays false.
    if (static_cast<size_t>(kind) >= _states.size()) return;
    _entered = true;
    _states[static_cast<size_t>(kind)]->Enter();
    // The name is read after Enter, so if Enter switched again the label shows the later state.
    if (engine::WorldText* label = _state.Get()) label->SetText(StateName());
}

const char* AI::StateName() const {
    const size_t i = static_cast<size_t>(_current);
    return i < _states.size() ? _states[i]->Name() : "";
}

// Continues whichever state is current when the wait ends, not the one that was current when it
// began.
void AI::CurrentNext() {
    const size_t i = static_cast<size_t>(_current);
    if (i < _states.size()) _states[i]->Next();
}

// --- Actions.

void AI::StartAction(engine::Routine routine) {
    // A closing action that starts another action arrives here from inside the routine being
    // stopped, which is why the routines call it as their last statement.
    StopRoutine(_action);
    // If routines cannot run now, the action is dropped and its follow-up is never called.
    _action = CanRunRoutines() ? StartRoutine(std::move(routine)) : engine::RoutineHandle();
}

void AI::Wait(float time, Action action, bool pause) {
    StartAction(WaitRoutine(time, nullptr, std::move(action), pause));
}

void AI::Wait(float time) {
    Wait(
        time, [this] { CurrentNext(); }, true);
}

void AI::WaitUntil(std::function<bool()> predicate, Action action, bool pause) {
    StartAction(WaitRoutine(0, std::move(predicate), std::move(action), pause));
}

void AI::WaitUntil(std::function<bool()> predicate) {
    WaitUntil(
        std::move(predicate), [this] { CurrentNext(); }, true);
}

void AI::Move(engine::Vec3 destination, float stopDistance, Action action, float speedFactor) {
    StartAction(MoveRoutine(destination, nullptr, stopDistance, std::move(action), speedFactor));
}

void AI::Chase(game::Character* target, float stopDistance, Action action, float speedFactor) {
    // Without a target the destination is the figure's own position, so the move has nowhere to go
    // and leads on to its action.
    const engine::Vec3 at = target ? target->Owner().Position() : Owner().Position();
    StartAction(MoveRoutine(at, target, stopDistance, std::move(action), speedFactor));
}

void AI::Attack(game::Character* target, float time, Action action) {
    StartAction(AimRoutine(target, time, std::move(action), true));
}

void AI::Track(game::Character* target, float time, Action action) {
    StartAction(AimRoutine(target, time, std::move(action), false));
}

engine::Routine AI::WaitRoutine(float time, std::function<bool()> predicate, Action action,
                                bool pause) {
    // The routine never lifts this hold itself. SwitchState does, so the action given must lead to
    // a state change or the AI stays held.
    if (pause) _paused = true;
    // A zero target clears the aim that an interrupted attack may have left.
    if (game::Character* self = _character.Get()) self->SetTarget(engine::Vec3(0));
    EnableAgent(false);
    if (predicate) {
        while (!predicate()) co_await engine::NextFixedStep{};
    } else {
        co_await engine::WaitFixedSeconds{time};
    }
    // These delays come on top of the wait: a time of 2 takes about 2.6 s before the action runs,
    // and a predicate that is true at once still takes 0.6 s.
    co_await engine::WaitFixedSeconds{WAIT_RELEASE};
    co_await engine::WaitFixedSeconds{SWITCH_STATE_DELAY};
    if (action) action();
}

engine::Routine AI::MoveRoutine(engine::Vec3 destination, engine::Ref<game::Character> target,
                                float stopDistance, Action action, float speedFactor) {
    if (game::Character* self = _character.Get()) {
        _smoothed = self->Owner().Forward();
        self->SetTarget(engine::Vec3(0));
    }
    EnableAgent(true);
    // Fixed at the start, so the replanning goes on even if the target vanishes later.
    const bool chasing = static_cast<bool>(target);
    engine::Vec3 goal = destination;
    bool planned = false;
    float replan = 0;
    const engine::NavAgent* plannedBy = nullptr;
    for (;;) {
        game::Character* self = _character.Get();
        // A vanished character ends the move without its action.
        if (!self) co_return;
        engine::NavAgent* agent = Agent();
        // An agent lent anew (after a new mesh) knows nothing of the path yet.
        if (agent && (!planned || agent != plannedBy || (chasing && replan <= 0))) {
            plannedBy = agent;
            // When the target is gone, the last position known for it stays the destination.
            if (game::Character* t = target.Get()) destination = t->Owner().Position();
            agent->SetDestination(destination);
            // An unreachable point: walk to where the path ends (where the figure stands
            // without any path).
            goal = agent->PathStatus() == engine::NavPathStatus::Complete ? destination
                                                                          : agent->PathEnd();
            planned = true;
            replan = AGENT_UPDATE_RATE;
        }
        // Nothing counts as reached before a path was planned, since goal may still change to the
        // path's end.
        if (planned && glm::distance(self->Owner().Position(), goal) <= stopDistance) break;
        if (agent && planned) {
            const float step = engine::Time::FixedDeltaTime();
            const engine::Vec3 d = Direction(agent->SteeringTarget() - self->Owner().Position());
            // Closes part of the gap each step: 10 times a 0.02 s step moves the direction a fifth
            // of the way, which rounds off corners. The clamp prevents overshooting on long steps.
            _smoothed += (d - _smoothed) * std::clamp(_smoothSteeringTarget * step, 0.0f, 1.0f);
            self->Move(Flat(_smoothed), speedFactor);
        }
        co_await engine::NextFixedStep{};
        replan -= engine::Time::FixedDeltaTime();
    }
    co_await engine::WaitFixedSeconds{SWITCH_STATE_DELAY};
    if (action) action();
}

engine::Routine AI::AimRoutine(engine::Ref<game::Character> target, float time, Action action,
                               bool fire) {
    engine::Vec3 track(0);
    if (game::Character* self = _character.Get()) {
        track = self->Owner().Forward();
        // An attack starts its aim from where the figure faces, so the first turn has a direction
        // to start from. Tracking clears the target and only rotates the figure.
        self->SetTarget(fire ? track : engine::Vec3(0));
    }
    EnableAgent(false);
    float timer = time;
    for (;;) {
        game::Character* self = _character.Get();
        game::Character* t = target.Get();
        // Time running out, a dead target and a missing one all end the aim the same way, and the
        // action still follows.
        if (!self || !t || t->Dead() || timer <= 0) break;
        const float step = engine::Time::FixedDeltaTime();
        engine::Vec3 aim = t->BodySocket();
        // Leads a moving target: a velocity of 4 with a prediction of 0.25 shifts the aim 1 unit
        // ahead. Without a body the aim stays on the socket.
        if (const engine::Rigidbody* body = t->Body())
            aim += body->Velocity() * _movementPrediction;
        const engine::Vec3 wanted = Direction(aim - self->BodySocket());
        if (fire) {
            // Turns by a fraction of the remaining angle: speed 5 with a 0.02 s step is a tenth,
            // so 90 degrees become 81, then about 73.
            self->SetTarget(SlerpVector(self->Target(), wanted, _aimSpeed * step));
        } else {
            track = SlerpVector(track, wanted, _aimSpeed * step);
            self->Rotate(track);
        }
        timer -= step;
        co_await engine::NextFixedStep{};
    }
    co_await engine::WaitFixedSeconds{SWITCH_STATE_DELAY};
    if (action) action();
}

// --- Event reactions: about this AI's own figure or enemy, and never while it is held.

void AI::OnCharacterDied(const CharacterDiedEvent& e) {
    if (_paused || !e.Character || e.Character != _enemy.Get()) return;
    SetEnemy(nullptr);
}

void AI::OnCharacterDamaged(const CharacterDamagedEvent& e) {
    game::Character* self = _character.Get();
    if (_paused || !self || e.Target != self || self->Dead()) return;
    game::Character* source = e.Source;
    // Under Discord a hit does not change the enemy. The dodge below is rolled either way.
    if (!Buff::HasBuff<DiscordStatus>(*self) && source && source != self &&
        self->IsValidEnemyTarget(source))
        SetEnemy(source);
    if (engine::Random::Value() < _dodgeChance) {
        const engine::Vec3 right = self->Owner().Right();
        // A second draw picks the side, with about even odds.
        self->Dash(engine::Random::Value() > 0.5f ? -right : right);
    }
}

void AI::OnStatusApplied(const StatusAppliedEvent& e) {
    if (_paused || e.Target != _character.Get() || !dynamic_cast<const DiscordStatus*>(e.Buff))
        return;
    OnDiscordChanged();
}

void AI::OnBuffRemoved(const BuffRemovedEvent& e) {
    if (_paused || e.Character != _character.Get() || !dynamic_cast<const DiscordStatus*>(e.Buff))
        return;
    OnDiscordChanged();
}

// Runs both when Discord lands on this figure and when it is removed, and chooses the nearest
// enemy afresh. If none is in range, enemy and state stay as they were.
void AI::OnDiscordChanged() {
    game::Character* found = NearestEnemy(_searchRange);
    if (!found) return;
    SetEnemy(found);
    // Outside combat SetEnemy has just entered Taunt; this replaces it at once, so the figure goes
    // straight to the chase.
    SwitchState(AIStateKind::Chase);
}

}  // namespace game
