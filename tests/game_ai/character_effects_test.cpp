/*
 * Checks that combat events turn into effects and highlight flashes on the right figure. Hits,
 * dashes, deaths and animation events are set off on spawned figures; EffectLog subscribes to the
 * plays and stops that follow and writes them as lines, which the tests compare whole, order
 * included. The highlight tests instead step the world by a few frames at a time and read the
 * material the renderer draws with.
 */
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/character_effects.h"
#include "game/combat/character_highlight_effects.h"
#include "game/combat/game_effect.h"
#include "tests/game_combat/combat_fixture.h"

namespace game::test {
namespace {

// The plays and stops of effects, as "Play HitFx 0.75" and "Stop HitFx".
class EffectLog {
public:
    // The subscriptions are made with this object's address, so the destructor has to take both
    // back before it goes.
    EffectLog() {
        GameEvents::Subscribe<GameEffectPlayedEvent>(this, &EffectLog::OnPlayed);
        GameEvents::Subscribe<GameEffectStoppedEvent>(this, &EffectLog::OnStopped);
    }
    ~EffectLog() {
        GameEvents::Unsubscribe<GameEffectPlayedEvent>(this, &EffectLog::OnPlayed);
        GameEvents::Unsubscribe<GameEffectStoppedEvent>(this, &EffectLog::OnStopped);
    }
    std::vector<std::string> lines;

private:
    void OnPlayed(const GameEffectPlayedEvent& e) {
        lines.push_back(fmt::format("Play {} {:.2f}", e.Effect->Owner().Name(), e.Value));
    }
    void OnStopped(const GameEffectStoppedEvent& e) {
        lines.push_back("Stop " + e.Effect->Owner().Name());
    }
};

engine::Json Effect(const std::string& name) {
    return {{"name", name},
            {"components", {{{"type", "GameEffect"}}, {{"type", "ParticleSystem"}}}}};
}

class CharacterEffectsTest : public CombatTest {
protected:
    // The three effect children are added to each figure, under the name Fig, which is what paths
    // such as /Fig/HitFx count on. The base class's function of the same name is hidden by this
    // one and needs its qualifier.
    Character* Figure(engine::Json effects, engine::Json highlights = engine::Json::array()) {
        engine::Json json = CombatTest::Figure("Fig", {{"Owner", 1}, {"_maxShield", 0}});
        json["components"].push_back({{"type", "CharacterEffects"}, {"_effects", effects}});
        json["components"].push_back(
            {{"type", "CharacterHighlightEffects"}, {"_effects", highlights}});
        json["children"].push_back(Effect("HitFx"));
        json["children"].push_back(Effect("StepFx"));
        json["children"].push_back(Effect("DashFx"));
        return Spawn(json);
    }
    EffectLog effects;
};

TEST_F(CharacterEffectsTest, BindingsPlayAndStopTheirEffectsWithTheValueOfTheirScale) {
    // As the checks below show, event 5 is a hit, 3 and 4 are the start and end of a dash, 7 is an
    // animation event and 1 is death. Action 1 stops the effects; without an action they play.
    Character* c =
        Figure({{{"Effects", {"/Fig/HitFx"}}, {"Event", 5}, {"ScaleParameter", 2}},
                {{"Effects", {"/Fig/DashFx"}}, {"Event", 3}, {"ScaleParameter", 1}},
                {{"Effects", {"/Fig/DashFx"}}, {"Event", 4}, {"Action", 1}},
                {{"Effects", {"/Fig/StepFx"}}, {"Event", 7}, {"AnimationEventName", "Footstep"}},
                {{"Effects", {"/Fig/HitFx", "/Fig/StepFx"}}, {"Event", 1}, {"Action", 1}}});
    Character* other = Spawn("Other", {{"Owner", 0}}, {5, 0, 0});
    world.StepFrames(2);

    c->DealDamage(other, 25, DamageType::Base);
    // Here c is the source and not the target, so this hit must leave no line.
    other->DealDamage(c, 25, DamageType::Base);
    EXPECT_EQ(effects.lines, (std::vector<std::string>{"Play HitFx 0.75"}))
        << "only hits on its own character";

    effects.lines.clear();
    // A wrong name, a wrong character, then the match: only the third may play, with the value 1
    // because its binding names no scale.
    GameEvents::Raise(CharacterAnimationEvent(c, 0, 0, "Footsteps"));
    GameEvents::Raise(CharacterAnimationEvent(other, 0, 0, "Footstep"));
    GameEvents::Raise(CharacterAnimationEvent(c, 0, 0, "Footstep"));
    EXPECT_EQ(effects.lines, (std::vector<std::string>{"Play StepFx 1.00"}))
        << "the exact name only";

    // Standing still, the speed scale is 0; the dash's end stops what its start played.
    effects.lines.clear();
    ASSERT_TRUE(c->Dash(engine::kRight));
    Seconds(0.5);
    EXPECT_EQ(effects.lines, (std::vector<std::string>{"Play DashFx 0.00", "Stop DashFx"}));

    effects.lines.clear();
    c->Kill();
    // No play of HitFx appears, so a kill does not count as a hit for the bindings; the stops come
    // in the order of the binding's list.
    EXPECT_EQ(effects.lines, (std::vector<std::string>{"Stop HitFx", "Stop StepFx"}));
}

TEST_F(CharacterEffectsTest, AGameEffectIgnoresPlaysWithinItsCooldown) {
    Character* c = Figure(engine::Json::array());
    world.StepFrames(1);
    auto* effect = c->Owner().Find("HitFx")->GetComponent<GameEffect>();
    engine::SceneObject* holder = SpawnObject(
        {{"name", "Fx"}, {"components", {{{"type", "GameEffect"}, {"_cooldown", 0.5}}}}});
    auto* cooled = holder->GetComponent<GameEffect>();
    // The plays come at 0, 0 and 0.6 seconds with a cooldown of 0.5: the first counts, the second
    // is ignored, the third counts again. HitFx has no cooldown set and plays both times.
    cooled->Play(1);
    cooled->Play(1);
    Seconds(0.6);
    cooled->Play(1);
    effect->Play(1);
    effect->Play(1);
    EXPECT_EQ(effects.lines, (std::vector<std::string>{"Play Fx 1.00", "Play Fx 1.00",
                                                       "Play HitFx 1.00", "Play HitFx 1.00"}));
}

class HighlightTest : public CharacterEffectsTest {
protected:
    HighlightTest() {
        // Both flashes are bound to the same hit event, and the tests expect the first, red one.
        // Its curve falls from 1 to 0 over 0.5 seconds.
        c = Figure(
            engine::Json::array(),
            {{{"Color", {1, 0, 0, 1}},
              {"Time", 0.5},
              {"Event", 5},
              {"Curve", {{"keys", {{{"time", 0}, {"value", 1}}, {{"time", 1}, {"value", 0}}}}}}},
             {{"Color", {0, 0, 1, 1}}, {"Time", 0.5}, {"Event", 5}}});
        attacker = Spawn("Attacker", {{"Owner", 0}}, {5, 0, 0});
        auto* model = engine::SceneObject::Create("Model", c->Owner().GetScene());
        model->SetParent(&c->Owner());
        renderer = model->AddComponent<engine::MeshRenderer>();
        // Slot 0 has the highlight shader and slot 1 another, so a test can tell which of them is
        // touched.
        renderer->SetSharedMaterials({&glow, &plain});
        highlight = c->GetComponent<CharacterHighlightEffects>();
        // The model was attached after the figure was spawned, so its renderer is collected by
        // hand.
        highlight->CollectRenderers();
        world.StepFrames(1);
    }
    float Strength() { return renderer->DrawnMaterial(0)->GetFloat("_Highlight"); }

    engine::Material glow{"Character/Highlight"};
    engine::Material plain{"Standard"};
    Character* c = nullptr;
    Character* attacker = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    CharacterHighlightEffects* highlight = nullptr;
};

TEST_F(HighlightTest, AHitFlashesTheHighlightMaterialsAndEndsWhite) {
    c->DealDamage(attacker, 1, DamageType::Base);
    world.StepFrames(1);
    EXPECT_GT(Strength(), 0.9f);
    // With the frame before, these make 15 frames, 0.25 seconds at 60 a second: half of the flash,
    // where the curve is at 0.5.
    world.StepFrames(14);
    EXPECT_NEAR(Strength(), 0.5f, 0.1f) << "the curve over the flash's time";
    const engine::Color mid = renderer->DrawnMaterial(0)->GetColor("_HighlightColor");
    EXPECT_GT(mid.r, 0.9f);
    EXPECT_LT(mid.g, 0.7f) << "blending toward red, the first flash bound to hits";
    Seconds(0.5);
    EXPECT_EQ(Strength(), 0.0f);
    EXPECT_EQ(renderer->DrawnMaterial(0)->GetColor("_HighlightColor"), engine::Color{});
    EXPECT_FALSE(renderer->HasMaterialInstance(1)) << "other shaders are never touched";
}

TEST_F(HighlightTest, TwoHitsWithinTheTriggerRateMakeOneFlash) {
    c->DealDamage(attacker, 1, DamageType::Base);
    // 6 frames are 0.1 seconds, too soon for a new flash. The third hit comes after 6 + 1 + 12 =
    // 19 frames, about 0.32 seconds, when the strength has fallen to roughly 0.37, so a restart
    // near 1 clears the margin of 0.2 easily.
    world.StepFrames(6);
    const float before = Strength();
    c->DealDamage(attacker, 1, DamageType::Base);
    world.StepFrames(1);
    EXPECT_LT(Strength(), before) << "the flash runs on";
    world.StepFrames(12);
    const float later = Strength();
    c->DealDamage(attacker, 1, DamageType::Base);
    world.StepFrames(1);
    EXPECT_GT(Strength(), later + 0.2f) << "past the trigger rate a hit starts a new flash";
}

}  // namespace
}  // namespace game::test
