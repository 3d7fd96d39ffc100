/*
 * Checks what the render system hands to its backend on each world step. The first test installs a
 * backend that writes down the names of the components in the frame, then compares them with the
 * expected contents and order. The second keeps the default backend, which draws nothing, and
 * reads its counters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_system.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

using namespace engine;

namespace {

// Keeps the names of what each frame held.
class RecordingBackend final : public RenderBackend {
public:
    // One frame's contents, copied as names so that they can be compared once rendering is over.
    struct Seen {
        std::vector<std::string> cameras, lights, renderers, particles, texts;
        float lightMap = 0;
    };
    // The render system takes ownership of the backend, so the results go into a vector that the
    // test holds. That vector must stay alive as long as frames are rendered.
    explicit RecordingBackend(std::vector<Seen>& frames) : _frames(frames) {}
    void Render(const RenderFrame& frame) override {
        Seen seen;
        for (auto* c : frame.cameras) seen.cameras.push_back(c->Owner().Name());
        for (auto* l : frame.lights) seen.lights.push_back(l->Owner().Name());
        for (auto* r : frame.renderers) seen.renderers.push_back(r->Owner().Name());
        for (auto* p : frame.particleSystems) seen.particles.push_back(p->Owner().Name());
        for (auto* t : frame.texts) seen.texts.push_back(t->Owner().Name());
        // Read during the render call, so it records the global value that the frame itself
        // carries.
        seen.lightMap = frame.globals->GetFloat("_LightMapEnabled");
        _frames.push_back(std::move(seen));
    }

private:
    std::vector<Seen>& _frames;
};

using Names = std::vector<std::string>;

class RenderFrameTest : public ::testing::Test {
protected:
    World world;
};

TEST_F(RenderFrameTest, FrameHoldsTheLiveRenderComponentsInHierarchyOrder) {
    Scene* stage = world.CreateScene("S_Stage");
    Scene* hub = world.CreateScene("S_Hub");
    // Made out of hierarchy order on purpose.
    SceneObject* later = SceneObject::Create("Later", stage);
    SceneObject* first = SceneObject::Create("First", stage);
    first->SetSiblingIndex(0);
    SceneObject* child = SceneObject::Create("Child", stage);
    // The walk goes depth first: Child follows First and comes before First's sibling Later.
    child->SetParent(first);
    SceneObject* other = SceneObject::Create("Hub", hub);

    // Components are also added out of order, the second scene's first, so neither creation order
    // nor order of adding gives the expected lists.
    other->AddComponent<MeshRenderer>();
    later->AddComponent<MeshRenderer>();
    child->AddComponent<SpriteRenderer>();
    child->AddComponent<Light>();
    first->AddComponent<LineRenderer>();
    first->AddComponent<Light>();
    first->AddComponent<WorldText>();

    auto* front = SceneObject::Create("FrontCamera", stage)->AddComponent<Camera>();
    // This camera is made first and in the first scene, so only sorting by depth can put it last.
    front->SetDepth(1);
    SceneObject::Create("BackCamera", hub)->AddComponent<Camera>();

    // None of these are drawn.
    SceneObject::Create("Disabled", stage)->AddComponent<MeshRenderer>()->SetEnabled(false);
    SceneObject* inactive = SceneObject::Create("Inactive", stage);
    inactive->AddComponent<SpriteRenderer>();
    inactive->SetActive(false);
    // Objects in the dormant scene stay out of the frame although the component itself is enabled.
    SceneObject::Create("Template", world.DormantScene())->AddComponent<MeshRenderer>();
    auto* spent = SceneObject::Create("Spent", stage)->AddComponent<ParticleSystem>();
    // Stopped and cleared, this system has nothing alive and must be left out, while Burning below
    // plays by default.
    spent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    SceneObject::Create("Burning", stage)->AddComponent<ParticleSystem>();

    std::vector<RecordingBackend::Seen> frames;
    RenderSystem& system = world.EnsureSystem<RenderSystem>();
    system.SetBackend(std::make_unique<RecordingBackend>(frames));
    Shader::SetGlobalFloat("_LightMapEnabled", 1);
    // Each step renders once, so two frames are expected.
    world.StepFrames(2);

    ASSERT_EQ(frames.size(), 2u);
    const auto& seen = frames.back();
    EXPECT_EQ(seen.renderers, (Names{"First", "Child", "Later", "Hub"}));
    EXPECT_EQ(seen.lights, (Names{"First", "Child"}));
    EXPECT_EQ(seen.texts, (Names{"First"}));
    EXPECT_EQ(seen.particles, (Names{"Burning"}));
    EXPECT_EQ(seen.cameras, (Names{"BackCamera", "FrontCamera"})) << "by depth";
    EXPECT_EQ(seen.lightMap, 1.0f);
}

TEST_F(RenderFrameTest, NullBackendCountsFramesAndDrawables) {
    SceneObject::Create("Model")->AddComponent<MeshRenderer>();
    SceneObject::Create("Label")->AddComponent<WorldText>();
    SceneObject::Create("Sun")->AddComponent<Light>();
    RenderSystem& system = world.EnsureSystem<RenderSystem>();
    world.StepFrames(3);
    // No backend was set, so the default must be the null one; the reference cast throws if it is
    // not.
    auto& backend = dynamic_cast<NullRenderBackend&>(system.Backend());
    EXPECT_EQ(backend.Frames(), 3u);
    EXPECT_EQ(backend.LastFrameSubmissions(), 2u) << "lights light, they are not drawn";
    // One mesh and one text make two submissions a frame, over three frames six.
    EXPECT_EQ(backend.Submissions(), 6u);
}

}  // namespace
