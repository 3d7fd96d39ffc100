#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/app/engine_types.h"
#include "engine/app/window.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_library.h"
#include "engine/render/render_system.h"
#include "engine/render/skinned_mesh_renderer.h"

using namespace engine;

namespace {

// Each figure of the game drawn alone into the object-id pass from the game's default camera
// (the rig's preset behind and above the figure): what it covers on screen.
class FigureLookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterEngineTypes();
        window = Window::Open("figure look", 1280, 720).release();
    }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    void SetUp() override {
        if (!window) GTEST_SKIP() << "no window";
        MeshLibrary::Current().SetDirectories(
            MeshLibrary::DefaultFolders(std::string(VG_SOURCE_DIR) + "/content"));
        if (!MeshLibrary::Current().Find("SK_Hero")) GTEST_SKIP() << "the models are not built";
        world = std::make_unique<World>();
        ASSERT_TRUE(window->Attach(*world));
        gl = dynamic_cast<GlRenderBackend*>(&world->GetSystem<RenderSystem>()->Backend());
        ASSERT_NE(gl, nullptr);
        gl->SetObjectIdPass(true);
        scene = world->CreateScene("S_Look");
        SceneObject* eye = SceneObject::Create("Camera", scene);
        // The rig follows 0.3 m over the figure; its default preset sits 0.5 right, 2.9 up and
        // 7.6 behind, looking down 19 degrees, with the base field of view.
        eye->SetLocalPosition({0.5f, 3.2f, -7.6f});
        eye->SetLocalRotation(Euler(19, 0, 0));
        auto* camera = eye->AddComponent<Camera>();
        camera->SetMainCamera(true);
        camera->SetFieldOfView(31.5f);
        SceneObject::Create("Sun", scene)->AddComponent<Light>()->SetType(LightType::Directional);
        white.SetMainColor({1, 1, 1, 1});
    }
    void TearDown() override { world.reset(); }

    SceneObject* Figure(const std::string& mesh, Vec3 at = Vec3(0), const char* clip = nullptr) {
        SceneObject* o = SceneObject::Create(mesh, scene);
        o->SetLocalPosition(at);
        auto* r = o->AddComponent<SkinnedMeshRenderer>();
        r->SetMesh(mesh);
        r->SetSharedMaterials({Ref<Material>(&white), Ref<Material>(&white)});
        if (clip) {
            AnimatorState state;
            state.Name = clip;
            state.Clip = clip;
            state.Length = 1.0f;
            AnimatorLayer layer;
            layer.States = {state};
            struct Setter {
                std::vector<AnimatorLayer> l;
                void operator()(const char* name, std::vector<AnimatorLayer>& f, unsigned = 0) {
                    if (std::string(name) == "_layers") f = l;
                }
                void operator()(const char*, std::vector<AnimatorParameter>&, unsigned = 0) {}
            } setter{{layer}};
            auto* animator = o->AddComponent<Animator>();
            animator->Visit(setter);
        }
        return o;
    }

    // The pixels of each object's id colour after the frame, rows from the top.
    std::vector<uint8_t> Frame(float seconds = 1.0f / 60) {
        world->Step(seconds);
        window->Present(*world);
        int w = 0, h = 0;
        std::vector<uint8_t> rgba = gl->ReadPixels(w, h);
        std::vector<uint8_t> mask(static_cast<size_t>(w) * h);
        for (size_t i = 0; i < mask.size(); ++i)
            mask[i] = rgba[i * 4] > 0 || rgba[i * 4 + 1] > 0 || rgba[i * 4 + 2] > 0;
        pixels = std::move(rgba);
        return mask;
    }
    // Pixels of one object's colour in the last frame.
    std::vector<uint8_t> MaskOf(const SceneObject& o) const {
        const Color c = GlRenderBackend::ObjectIdColor(o);
        auto near = [](uint8_t v, float f) { return std::abs(v - f * 255.0f) < 3; };
        std::vector<uint8_t> mask(pixels.size() / 4);
        for (size_t i = 0; i < mask.size(); ++i)
            mask[i] = near(pixels[i * 4], c.r) && near(pixels[i * 4 + 1], c.g) &&
                      near(pixels[i * 4 + 2], c.b);
        return mask;
    }
    static size_t Count(const std::vector<uint8_t>& mask) {
        return static_cast<size_t>(std::count(mask.begin(), mask.end(), 1));
    }

    static Window* window;
    std::unique_ptr<World> world;
    GlRenderBackend* gl = nullptr;
    Scene* scene = nullptr;
    Material white{"Character/Highlight"};
    std::vector<uint8_t> pixels;
};
Window* FigureLookTest::window = nullptr;

const char* const kFigures[] = {"SK_Hero",   "SK_Grunt",  "SK_Gunner",
                                "SK_Caster", "SK_Warden", "SK_Dummy"};

// Told apart by their shapes, not only by their colours: the screen masks of any two kinds,
// each alone at the same spot, overlap by at most 70 % of their union.
TEST_F(FigureLookTest, EveryTwoKindsDifferInShape) {
    std::map<std::string, std::vector<uint8_t>> masks;
    for (const char* mesh : kFigures) {
        SceneObject* o = Figure(mesh);
        masks[mesh] = Frame();
        ASSERT_GT(Count(masks[mesh]), 2000u) << mesh;
        o->SetActive(false);
    }
    for (size_t a = 0; a < std::size(kFigures); ++a)
        for (size_t b = a + 1; b < std::size(kFigures); ++b) {
            const auto& ma = masks[kFigures[a]];
            const auto& mb = masks[kFigures[b]];
            size_t both = 0, either = 0;
            for (size_t i = 0; i < ma.size(); ++i) {
                both += ma[i] && mb[i];
                either += ma[i] || mb[i];
            }
            const double iou = static_cast<double>(both) / static_cast<double>(either);
            EXPECT_LE(iou, 0.7) << kFigures[a] << " and " << kFigures[b];
        }
}

// The hero from the default camera leaves the arena readable: at most a tenth of the screen.
TEST_F(FigureLookTest, TheHeroCoversAtMostATenthOfTheScreen) {
    Figure("SK_Hero");
    const std::vector<uint8_t> mask = Frame();
    const double share = static_cast<double>(Count(mask)) / static_cast<double>(mask.size());
    EXPECT_GT(share, 0.01);
    EXPECT_LE(share, 0.10);
}

// A walking figure moves its limbs between two frames 0.2 s apart; one standing in its rest pose
// does not.
TEST_F(FigureLookTest, AWalkingFigureChangesItsPixelsAndAStandingOneDoesNot) {
    SceneObject* walker = Figure("SK_Grunt", {-1.5f, 0, 2}, "Walk");
    SceneObject* stander = Figure("SK_Gunner", {1.5f, 0, 2});
    Frame(0.05f);
    const std::vector<uint8_t> walkA = MaskOf(*walker), standA = MaskOf(*stander);
    Frame(0.2f);
    const std::vector<uint8_t> walkB = MaskOf(*walker), standB = MaskOf(*stander);
    ASSERT_GT(Count(walkA), 1000u);
    ASSERT_GT(Count(standA), 1000u);
    size_t walkChanged = 0, standChanged = 0;
    for (size_t i = 0; i < walkA.size(); ++i) {
        walkChanged += walkA[i] != walkB[i];
        standChanged += standA[i] != standB[i];
    }
    EXPECT_GT(walkChanged, Count(walkA) / 20);
    EXPECT_EQ(standChanged, 0u);
}

}  // namespace
