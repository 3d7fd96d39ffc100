/*
 * Builds the small scenes that the light tests run in and reads back the colour they produce.
 * SetUp arranges the layer collisions before a test body creates anything; the builders then place
 * lights and models, and Steps advances the world so that physics and the components can act on
 * them. Only after that do tests compare ProxyColor or Written, through ExpectColor. Models from
 * MakeModel share one material, while Written looks at the renderer's own instance.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "scene_effects/light_layer.h"
#include "scene_effects/light_proxy.h"
#include "scene_effects/light_volume.h"

namespace scene_effects_test {

using namespace engine;
using scene_effects::LightProxy;
using scene_effects::LightVolume;

// A world whose light layer meets only itself, as the game's physics settings have it, with
// point-light volumes and models that carry a proxy one unit above their origin.
class LightTest : public ::testing::Test {
protected:
    World world;
    Material shared{"Lit"};

    void SetUp() override {
        // The comparison holds for one value of layer, LIGHT_LAYER itself, so that pair is
        // switched on and the pairs with other layers are switched off.
        for (int layer = 0; layer < kLayerCount; ++layer)
            Physics::SetLayerCollision(layer, scene_effects::LIGHT_LAYER,
                                       layer == scene_effects::LIGHT_LAYER);
    }

    // The light has its values and the collider is in place before LightVolume is added, so the
    // volume finds both complete whenever it first looks.
    static LightVolume* Volume(const std::string& name, Vec3 at, Color color, float intensity,
                               float range) {
        SceneObject* o = SceneObject::Create(name);
        o->SetPosition(at);
        Light* light = o->AddComponent<Light>();
        light->SetType(LightType::Point);
        light->SetColor(color);
        light->SetIntensity(intensity);
        light->SetRange(range);
        o->AddComponent<SphereCollider>();
        return o->AddComponent<LightVolume>();
    }

    struct Model {
        SceneObject* object;
        MeshRenderer* renderer;
        LightProxy* proxy;
    };
    Model MakeModel(const std::string& name, Vec3 at) {
        SceneObject* o = SceneObject::Create(name);
        o->SetPosition(at);
        auto* renderer = o->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(&shared);
        SceneObject* sensor = SceneObject::Create("Proxy");
        sensor->SetParent(o, false);
        // Set after parenting, so the unit is measured from the model: for one at (5, 0, 0) the
        // sensor starts at (5, 1, 0).
        sensor->SetLocalPosition({0, 1, 0});
        sensor->AddComponent<Rigidbody>();
        sensor->AddComponent<SphereCollider>();
        return {o, renderer, sensor->AddComponent<LightProxy>()};
    }

    // Frames of the manual clock until n more fixed steps have run.
    void Steps(int n) {
        // Counted from the steps already run, since a frame may run none. Time must not be paused
        // here, or the count would never reach the target.
        const uint64_t until = world.TimeValues().fixedStepCount + static_cast<uint64_t>(n);
        while (world.TimeValues().fixedStepCount < until) world.StepFrames(1);
    }

    static Color Written(MeshRenderer& renderer) {
        return renderer.MaterialInstance()->GetColor(LightProxy::PROXY_COLOR);
    }
};

inline void ExpectColor(Color actual, Color expected, const std::string& label = "") {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << label;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << label;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << label;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << label;
}

}  // namespace scene_effects_test
