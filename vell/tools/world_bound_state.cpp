#include "vell/tools/world_bound_state.h"

#include <algorithm>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/system.h"
#include "engine/core/world.h"

namespace vell {
namespace {

// Lives as long as its world: the world drops its systems after all its scenes are gone.
class WorldEndResets final : public engine::System {
public:
    ~WorldEndResets() override {
        for (auto it = _resets.rbegin(); it != _resets.rend(); ++it) (*it)();
    }
    void Add(void (*reset)()) {
        if (std::find(_resets.begin(), _resets.end(), reset) == _resets.end())
            _resets.push_back(reset);
    }

private:
    std::vector<void (*)()> _resets;
};

}  // namespace

void WorldBoundState::ResetAtWorldEnd(void (*reset)()) {
    if (!engine::World::HasCurrent()) return;
    engine::World::Current().EnsureSystem<WorldEndResets>().Add(reset);
}

}  // namespace vell
