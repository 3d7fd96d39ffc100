#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/enum_names.h"

namespace game {

class AI;

enum class AIStateKind { Idle, Roam, Taunt, Chase, Attack, Reposition };
constexpr std::array<engine::EnumName<AIStateKind>, 6> EnumNames(AIStateKind) {
    return {{{AIStateKind::Idle, "Idle"},
             {AIStateKind::Roam, "Roam"},
             {AIStateKind::Taunt, "Taunt"},
             {AIStateKind::Chase, "Chase"},
             {AIStateKind::Attack, "Attack"},
             {AIStateKind::Reposition, "Reposition"}}};
}

// One state of an AI: Enter starts the state's one action, Next runs when that action completes
// and names the following state.
class AIState {
public:
    explicit AIState(AI& ai) : _ai(ai) {}
    virtual ~AIState() = default;
    virtual const char* Name() const = 0;
    virtual void Enter() = 0;
    virtual void Next() = 0;

protected:
    AI& _ai;
};

// The six states, indexed by their kind.
std::vector<std::unique_ptr<AIState>> CreateAIStates(AI& ai);

}  // namespace game
