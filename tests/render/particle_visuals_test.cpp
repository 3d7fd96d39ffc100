/*
 * Turns a particle system's state into sprites at times the test passes in, without stepping the
 * world. The stream is filled, repeated by a second builder to show that it is deterministic, and
 * then stopped so that it drains.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_visuals.h"

using namespace engine;

namespace {

TEST(ParticleVisualsTest, StreamFromTheObjectFadesOutAfterEmissionStops) {
    World world;
    SceneObject* o = SceneObject::Create("Spark", world.CreateScene("S_Test"));
    o->SetLocalPosition({5, 0, 0});
    auto* system = o->AddComponent<ParticleSystem>();
    system->SetStartLifetime(1.0f);
    system->SetScale(2.0f);
    ASSERT_TRUE(system->IsEmitting());

    ParticleVisuals visuals, again;
    std::vector<ParticleSprite> sprites, copy;
    std::vector<const ParticleSystem*> systems{system};
    visuals.Build(systems, 10.0, sprites);
    EXPECT_EQ(sprites.size(), 1u);  // the first one leaves at once
    // Six builds, from 10.0 to 11.25, span more than the 1 s lifetime, so the stream reaches its
    // full count.
    for (double t = 10.0; t < 11.5; t += 0.25) {
        sprites.clear();
        visuals.Build(systems, t, sprites);
    }
    EXPECT_EQ(sprites.size(), static_cast<size_t>(ParticleVisuals::kParticlesPerSystem));
    for (const ParticleSprite& p : sprites) {
        // The farthest a particle can get is speed times scale 2 times lifetime 1.
        EXPECT_LE(glm::distance(p.position, Vec3(5, 0, 0)),
                  ParticleVisuals::kSpeed * 2.0f * 1.0f + 1e-4f);
        EXPECT_GE(p.position.y, 0.0f);
        EXPECT_GT(p.color.a, 0.0f);
        EXPECT_LE(p.size, ParticleVisuals::kSize * 2.0f);
    }
    // The same ids and times give the same particles.
    for (double t = 10.0; t < 11.5; t += 0.25) {
        copy.clear();
        again.Build(systems, t, copy);
    }
    ASSERT_EQ(copy.size(), sprites.size());
    for (size_t i = 0; i < copy.size(); ++i) EXPECT_EQ(copy[i].position, sprites[i].position);

    system->Stop();
    sprites.clear();
    // Half a second after the last emitting build, younger particles still fly; at 12.5 the gap is
    // 1.25 s and all have expired.
    visuals.Build(systems, 11.75, sprites);
    size_t flying = sprites.size();
    EXPECT_GT(flying, 0u);
    sprites.clear();
    visuals.Build(systems, 12.5, sprites);
    EXPECT_TRUE(sprites.empty());
}

}  // namespace
