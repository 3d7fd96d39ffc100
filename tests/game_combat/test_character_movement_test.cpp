#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "game/presentation/test_character_movement.h"
#include "tests/game_combat/combat_fixture.h"

namespace game::test {
namespace {

TEST_F(CombatTest, TheTestMoverRunsItsCharacterRoundACircleIn120Steps) {
    engine::Json figure = Figure("Runner", {{"_maxHealth", 10}}, {2, 0, 5});
    figure["components"].push_back({{"type", "TestCharacterMovement"}});
    Character* runner = Spawn(figure);
    engine::SceneObject& o = runner->Owner();
    o.GetComponent<engine::Rigidbody>()->SetKinematic(true);
    const engine::Vec3 start = o.Position();
    const engine::Vec3 forward = o.Forward();
    const uint64_t first = world.TimeValues().fixedStepCount;
    float farthest = 0;
    while (world.TimeValues().fixedStepCount < first + 120) {
        world.StepFrames(1);
        farthest = std::max(farthest, glm::distance(o.Position(), start));
    }
    // 120 steps of 0.4 m and 3 degrees: a lap of 48 m round a circle some
    // 15.3 m across, back where it began, facing the same way.
    EXPECT_NEAR(glm::distance(o.Position(), start), 0, 1e-2f);
    EXPECT_NEAR(glm::dot(o.Forward(), forward), 1, 1e-4f);
    EXPECT_NEAR(farthest, 0.4f / std::sin(glm::radians(1.5f)), 0.05f);
}

}  // namespace
}  // namespace game::test
