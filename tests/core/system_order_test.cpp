/*
 * Checks that a world steps its systems in the order each one declares, in both the fixed and the
 * frame phase. Recorder systems append their phase and name to g_steps, and one of them asks for a
 * further system in the middle of the first fixed phase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

std::vector<std::string> g_steps;

// Each order gives a type of its own, so EnsureSystem can hold several recorders in one world.
template <SystemOrder O>
struct Recorder : System {
    SystemOrder Order() const override { return O; }
    void OnFixedStep(float) override { g_steps.push_back("fixed " + Name()); }
    void OnFrame(float) override { g_steps.push_back("frame " + Name()); }
    static std::string Name() {
        switch (O) {
            case SystemOrder::Physics:
                return "physics";
            case SystemOrder::Navigation:
                return "navigation";
            case SystemOrder::Render:
                return "render";
            default:
                return "other";
        }
    }
};

// Made during the physics step, as a collider enabled by a contact would make one.
struct MakesNavigationOnFirstStep : Recorder<SystemOrder::Physics> {
    void OnFixedStep(float step) override {
        Recorder::OnFixedStep(step);
        // Runs on every fixed step, not just the first; later calls find the system already there,
        // so navigation is still logged once per phase.
        World::Current().EnsureSystem<Recorder<SystemOrder::Navigation>>();
    }
};

TEST(SystemOrder, SystemsStepInTheirDeclaredOrderWhateverOrderTheyAreMadeIn) {
    g_steps.clear();
    World world;
    world.EnsureSystem<Recorder<SystemOrder::Render>>();
    world.EnsureSystem<Recorder<SystemOrder::Other>>();
    // Made last, yet physics has to step first.
    world.EnsureSystem<MakesNavigationOnFirstStep>();
    world.Step(0.02);  // one fixed step and one frame
    // Navigation arrives during the physics step: it steps from the next phase on, once.
    const std::vector<std::string> first{"fixed physics", "fixed other",      "fixed render",
                                         "frame physics", "frame navigation", "frame other",
                                         "frame render"};
    EXPECT_EQ(g_steps, first);
    g_steps.clear();
    world.Step(0.02);
    const std::vector<std::string> second{"fixed physics", "fixed navigation", "fixed other",
                                          "fixed render",  "frame physics",    "frame navigation",
                                          "frame other",   "frame render"};
    EXPECT_EQ(g_steps, second);
}

}  // namespace
