/*
 * Runs an AI as a small state machine in which Enter hands the AI one action plus a callback, and
 * the callback's Next picks the following state. Idle and Roam alternate while nothing happens; in
 * a fight Taunt leads to Chase, and Chase, Attack and Reposition feed one another. No transition
 * here leads from the first group into the second or back. The states store nothing but their AI
 * reference, so times, ranges and the enemy are asked for anew on each Enter.
 */
#include "game/combat/ai_states.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "game/combat/ai.h"
#include "game/combat/character.h"

namespace game {
namespace {

float Uniform(engine::Vec2 range) {
    return engine::Random::Range(range.x, range.y);
}

class IdleState final : public AIState {
public:
    using AIState::AIState;
    const char* Name() const override { return "Idle"; }
    void Enter() override {
        // The callback holds a raw pointer to this state, so the state object has to outlive the
        // pending action.
        _ai.Wait(
            Uniform(_ai.IdleTime()), [this] { Next(); }, false);
    }
    void Next() override {
        // A Static AI names Idle again, which is what keeps it from roaming.
        _ai.SwitchState(_ai.Type() == AIType::Static ? AIStateKind::Idle : AIStateKind::Roam);
    }
};

class RoamState final : public AIState {
public:
    using AIState::AIState;
    const char* Name() const override { return "Roam"; }
    void Enter() override {
        _ai.Move(
            _ai.RandomPointInRange(Uniform(_ai.RoamRange())), AI::BREAK_DISTANCE,
            [this] { Next(); }, AI::ROAM_SPEED_FACTOR);
    }
    void Next() override { _ai.SwitchState(AIStateKind::Idle); }
};

class TauntState final : public AIState {
public:
    using AIState::AIState;
    const char* Name() const override { return "Taunt"; }
    void Enter() override {
        _ai.Wait(
            _ai.TauntTime(), [this] { Next(); }, true);
    }
    void Next() override { _ai.SwitchState(AIStateKind::Chase); }
};

class ChaseState final : public AIState {
public:
    using AIState::AIState;
    const char* Name() const override { return "Chase"; }
    void Enter() override {
        // Both branches finish in the same Next, so an AI that merely turns decides about
        // attacking just like one that runs.
        if (_ai.Type() == AIType::Static)
            _ai.Track(_ai.Enemy(), AI::TRACK_TIME, [this] { Next(); });
        else
            _ai.Chase(
                _ai.Enemy(), _ai.ChaseRange(), [this] { Next(); }, 1.0f);
    }
    void Next() override {
        const Character* self = _ai.Character();
        // The null test has to stand before Reloads. When the attack is not possible, a Defensive
        // AI sidesteps first, while the other types go back to Chase and test again after it.
        if (_ai.HasLineOfSight() && self && !self->Reloads())
            _ai.SwitchState(AIStateKind::Attack);
        else
            _ai.SwitchState(_ai.Type() == AIType::Defensive ? AIStateKind::Reposition
                                                            : AIStateKind::Chase);
    }
};

class AttackState final : public AIState {
public:
    using AIState::AIState;
    const char* Name() const override { return "Attack"; }
    void Enter() override {
        _ai.Attack(_ai.Enemy(), Uniform(_ai.AttackTime()), [this] { Next(); });
    }
    void Next() override {
        _ai.SwitchState(engine::Random::Value() < _ai.RepositionChance() ? AIStateKind::Reposition
                                                                         : AIStateKind::Chase);
    }
};

class RepositionState final : public AIState {
public:
    using AIState::AIState;
    const char* Name() const override { return "Reposition"; }
    void Enter() override {
        const float distance = Uniform(_ai.RepositionRange());
        const engine::SceneObject& figure = _ai.Owner();
        const float side = engine::Random::Value() > 0.5f ? -1.0f : 1.0f;
        // A side of -1 flips the Right vector: distance 3 gives an offset of Right times -3. The
        // offset ignores the terrain, hence the PointOnNavMesh call before moving.
        const engine::Vec3 point = figure.Position() + figure.Right() * (side * distance);
        _ai.Move(
            _ai.PointOnNavMesh(point), AI::BREAK_DISTANCE, [this] { Next(); },
            AI::REPOSITION_SPEED_FACTOR);
    }
    void Next() override { _ai.SwitchState(AIStateKind::Chase); }
};

}  // namespace

std::vector<std::unique_ptr<AIState>> CreateAIStates(AI& ai) {
    std::vector<std::unique_ptr<AIState>> states;
    // The order must match the enumerators of AIStateKind, since the list is indexed by kind; a
    // new state goes into the same place in both.
    states.push_back(std::make_unique<IdleState>(ai));
    states.push_back(std::make_unique<RoamState>(ai));
    states.push_back(std::make_unique<TauntState>(ai));
    states.push_back(std::make_unique<ChaseState>(ai));
    states.push_back(std::make_unique<AttackState>(ai));
    states.push_back(std::make_unique<RepositionState>(ai));
    return states;
}

}  // namespace game
