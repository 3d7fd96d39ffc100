#include <cmath>
#include <functional>

#include "tests/scene_effects/light_fixture.h"

namespace scene_effects_test {
namespace {

const Color kWhite{1, 1, 1, 1};

TEST_F(LightTest, OneWhiteVolumeAtTheProxyTintsTheModelAndSwitchesItsLightOff) {
    LightVolume* volume = Volume("Torch", {0, 1, 0}, kWhite, 1, 4);
    Model model = MakeModel("Hero", {0, 0, 0});
    Steps(3);
    // The volume took over the point light: a sensor as large as its reach on the light layer.
    EXPECT_FALSE(volume->GetComponent<Light>()->Enabled());
    EXPECT_TRUE(volume->GetComponent<SphereCollider>()->IsTrigger());
    EXPECT_FLOAT_EQ(volume->GetComponent<SphereCollider>()->Radius(), 4);
    EXPECT_EQ(volume->Owner().Layer(), scene_effects::LIGHT_LAYER);
    // The proxy left its model for the kept objects, as a tiny kinematic sensor.
    SceneObject& sensor = model.proxy->Owner();
    EXPECT_NE(sensor.Parent(), model.object);
    EXPECT_EQ(sensor.GetScene(), world.KeptScene());
    EXPECT_TRUE(sensor.GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_FLOAT_EQ(sensor.GetComponent<SphereCollider>()->Radius(), LightProxy::SENSOR_RADIUS);
    EXPECT_EQ(model.proxy->Model(), model.object);
    // acc = 0.25 white; a fade of 0.65 keeps 0.35 of it.
    ExpectColor(model.proxy->ProxyColor(), {0.9125f, 0.9125f, 0.9125f, 1});
    ExpectColor(Written(*model.renderer), {0.9125f, 0.9125f, 0.9125f, 1});
    // The shared material is never written.
    EXPECT_FALSE(shared.HasProperty(LightProxy::PROXY_COLOR));
}

TEST_F(LightTest, OfFourVolumesOnlyTheFirstThreeThatReportedBlend) {
    const Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    for (int i = 0; i < 4; ++i) Volume("V" + std::to_string(i), {0, 1, 0}, colors[i], 1, 4);
    Model model = MakeModel("Hero", {0, 0, 0});
    Steps(3);
    std::vector<LightVolume*> inside = model.proxy->Volumes();
    ASSERT_EQ(inside.size(), 4u);
    Vec3 acc(0);
    for (int i = 0; i < 3; ++i) {
        Color c = inside[i]->Color();
        acc += Vec3(c.r, c.g, c.b) * 0.25f;
    }
    Color expected{1 - acc.r * 0.35f, 1 - acc.g * 0.35f, 1 - acc.b * 0.35f, 1};
    ExpectColor(model.proxy->ProxyColor(), expected);
    // Whichever three they are, the fourth is left out: one channel keeps more light than four
    // volumes would leave it.
    EXPECT_GT(std::max({expected.r, expected.g, expected.b}), 0.9125f - 1e-4f);
}

TEST_F(LightTest, AMovingModelRefreshesOnceItIsFartherThanTheRefreshDistance) {
    // Light that falls off with distance, so that a refresh shows in the colour.
    Volume("Torch", {0, 1, 0}, kWhite, 1, 4);
    Model model = MakeModel("Hero", {0, 0, 0});
    Steps(3);
    const Color before = model.proxy->ProxyColor();
    const Vec3 start = model.proxy->Owner().Position();
    std::vector<float> proxyX;
    for (int step = 0; step < 3; ++step) {
        model.object->Translate({0.05f, 0, 0});
        Steps(1);
        proxyX.push_back(model.proxy->Owner().Position().x);
    }
    // 0.05 and 0.10 are not past 0.1; at 0.15 the proxy jumps to the model and asks for a
    // refresh, which the next step makes.
    EXPECT_FLOAT_EQ(proxyX[0], start.x);
    EXPECT_FLOAT_EQ(proxyX[1], start.x);
    EXPECT_NEAR(proxyX[2], 0.15f, 1e-5f);
    ExpectColor(model.proxy->ProxyColor(), before);
    EXPECT_TRUE(model.proxy->RefreshRequested());
    Steps(1);
    EXPECT_GT(model.proxy->ProxyColor().r, before.r);
}

TEST_F(LightTest, ADestroyedModelTakesItsProxyAtTheNextStep) {
    Model model = MakeModel("Hero", {0, 0, 0});
    Steps(2);
    Ref<SceneObject> sensor(&model.proxy->Owner());
    Ref<LightProxy> proxy(model.proxy);
    world.Destroy(model.object);
    ASSERT_TRUE(sensor);
    Steps(1);
    EXPECT_FALSE(proxy);
    EXPECT_FALSE(sensor);
}

struct GoneCase {
    const char* label;
    std::function<void(World&, LightVolume&)> remove;
};

TEST_F(LightTest, AVolumeGoingOutOfUseStopsLightingItsProxiesAtOnce) {
    const GoneCase cases[] = {
        {"component disabled", [](World&, LightVolume& v) { v.SetEnabled(false); }},
        {"object deactivated", [](World&, LightVolume& v) { v.Owner().SetActive(false); }},
        {"object destroyed", [](World& w, LightVolume& v) { w.DestroyImmediate(v.OwnerPtr()); }},
    };
    for (const GoneCase& c : cases) {
        LightVolume* volume = Volume("Torch", {0, 1, 0}, kWhite, 1, 4);
        LightVolume* other = Volume("Far", {30, 1, 0}, kWhite, 1, 4);
        Model model = MakeModel("Hero", {0, 0, 0});
        Steps(3);
        ASSERT_EQ(volume->ProxyCount(), 1u) << c.label;
        ASSERT_EQ(other->ProxyCount(), 0u) << c.label;
        c.remove(world, *volume);
        EXPECT_TRUE(model.proxy->Volumes().empty()) << c.label;
        ExpectColor(model.proxy->ProxyColor(), kWhite, c.label);
        ExpectColor(Written(*model.renderer), kWhite, c.label);
        // Nothing stale comes back on the following steps.
        Steps(2);
        ExpectColor(model.proxy->ProxyColor(), kWhite, c.label);
        world.DestroyImmediate(model.object);
        world.DestroyImmediate(other->OwnerPtr());
        if (std::string(c.label) != "object destroyed") world.DestroyImmediate(volume->OwnerPtr());
        Steps(2);
    }
}

TEST_F(LightTest, AReEnabledVolumeLightsTheProxiesAlreadyInsideIt) {
    LightVolume* volume = Volume("Torch", {0, 1, 0}, kWhite, 1, 4);
    Model model = MakeModel("Hero", {0, 0, 0});
    Steps(3);
    volume->SetEnabled(false);
    Steps(2);
    volume->SetEnabled(true);
    Steps(2);
    ExpectColor(model.proxy->ProxyColor(), {0.9125f, 0.9125f, 0.9125f, 1});
}

TEST_F(LightTest, NoReachAndBeyondTheReachLightNothing) {
    struct Case {
        const char* label;
        float range;
        Vec3 at;  // the proxy stands at (0, 1, 0)
    };
    const Case cases[] = {
        {"range 0", 0, {0, 1, 0}},
        {"negative range", -2, {0, 1, 0}},
        {"twice the range away", 2, {0, 1, 4}},
        {"just past the range", 2, {0, 1, 2.2f}},
    };
    Model model = MakeModel("Hero", {0, 0, 0});
    Steps(2);
    for (const Case& c : cases) {
        LightVolume* volume = Volume(c.label, c.at, kWhite, 1, c.range);
        Steps(1);
        // Told of it as if the sensors met, whatever the physics made of it.
        model.proxy->AddVolume(volume);
        model.proxy->RefreshProxy();
        const Color color = model.proxy->ProxyColor();
        EXPECT_TRUE(std::isfinite(color.r)) << c.label;
        ExpectColor(color, kWhite, c.label);
        world.DestroyImmediate(volume->OwnerPtr());
        model.proxy->RefreshProxy();
    }
}

TEST_F(LightTest, AModelThatChangesMaterialGetsTheColourOnTheNewOne) {
    Volume("Torch", {0, 1, 0}, kWhite, 1, 4);
    Model model = MakeModel("Hero", {0, 0, 0});
    Steps(3);
    Material other{"Lit"};
    model.renderer->SetSharedMaterial(&other);
    Steps(2);
    ExpectColor(Written(*model.renderer), {0.9125f, 0.9125f, 0.9125f, 1});
}

TEST_F(LightTest, TheProxyGoesWhereItsModelGoesAcrossASceneChange) {
    // As the stage manager carries the hero: into a scene between, the old stage unloaded in the
    // same step, then into the new stage.
    Scene* stage = world.CreateScene("Stage1");
    world.SetActiveScene(stage);
    Volume("Torch", {0, 1, 0}, kWhite, 1, 4);
    Model model = MakeModel("Hero", {0, 0, 0});
    Steps(3);
    Ref<SceneObject> sensor(&model.proxy->Owner());
    Scene* between = world.CreateScene("Between");
    world.MoveToScene(model.object, between);
    world.UnloadScene(stage);
    Steps(1);
    Scene* next = world.CreateScene("Stage2");
    world.SetActiveScene(next);
    world.MoveToScene(model.object, next);
    world.UnloadScene(between);
    Volume("Glow", {5, 1, 0}, {1, 0, 0, 1}, 2, 4);
    model.object->SetPosition({5, 0, 0});
    Steps(3);
    ASSERT_TRUE(sensor);
    // It left the first stage's torch and follows into the red glow of the next.
    ExpectColor(model.proxy->ProxyColor(), {1 - 0.5f * 0.35f, 1, 1, 1});
    ExpectColor(Written(*model.renderer), {1 - 0.5f * 0.35f, 1, 1, 1});
}

}  // namespace
}  // namespace scene_effects_test
