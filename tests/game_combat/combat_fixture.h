/*
 * Gives combat tests a world to step, a way to build figures from JSON and a text record of the
 * combat events they cause. A test describes a figure, spawns it into a scene of its own, acts on
 * it or steps the world, then reads the log's lines. The log hears events through the global
 * GameEvents, so it records what any figure raises while it lives. The random seed is fixed before
 * a test body runs, which keeps outcomes repeatable.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/assets/object_reader.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/combat/buff.h"
#include "game/combat/character.h"
#include "game/combat/weapon.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"
#include "game/core/register_game_types.h"

namespace game::test {

// The combat events in the order they were raised, one line each: "Damaged Dummy<-Hero 12.0",
// "Hit Dummy<-Hero", "Killed Dummy<-Hero", "Died Dummy", ...
class CombatLog {
public:
    // Registers this object's address with GameEvents, so the log must stay where it is. A new
    // event needs a Subscribe here and the matching Unsubscribe in the destructor, or GameEvents
    // keeps a handler of a destroyed log.
    CombatLog() {
        GameEvents::Subscribe<CharacterDamagedEvent>(this, &CombatLog::OnDamaged);
        GameEvents::Subscribe<CharacterHitEvent>(this, &CombatLog::OnHit);
        GameEvents::Subscribe<CharacterKilledEvent>(this, &CombatLog::OnKilled);
        GameEvents::Subscribe<CharacterDiedEvent>(this, &CombatLog::OnDied);
        GameEvents::Subscribe<CharacterRevivedEvent>(this, &CombatLog::OnRevived);
        GameEvents::Subscribe<ChargesGainedEvent>(this, &CombatLog::OnGained);
        GameEvents::Subscribe<ChargesLostEvent>(this, &CombatLog::OnLost);
        GameEvents::Subscribe<DashStartedEvent>(this, &CombatLog::OnDashStarted);
        GameEvents::Subscribe<DashEndedEvent>(this, &CombatLog::OnDashEnded);
        GameEvents::Subscribe<WeaponSelectedEvent>(this, &CombatLog::OnSelected);
        GameEvents::Subscribe<StatusAppliedEvent>(this, &CombatLog::OnStatus);
        GameEvents::Subscribe<BuffRemovedEvent>(this, &CombatLog::OnBuffRemoved);
    }
    ~CombatLog() {
        GameEvents::Unsubscribe<CharacterDamagedEvent>(this, &CombatLog::OnDamaged);
        GameEvents::Unsubscribe<CharacterHitEvent>(this, &CombatLog::OnHit);
        GameEvents::Unsubscribe<CharacterKilledEvent>(this, &CombatLog::OnKilled);
        GameEvents::Unsubscribe<CharacterDiedEvent>(this, &CombatLog::OnDied);
        GameEvents::Unsubscribe<CharacterRevivedEvent>(this, &CombatLog::OnRevived);
        GameEvents::Unsubscribe<ChargesGainedEvent>(this, &CombatLog::OnGained);
        GameEvents::Unsubscribe<ChargesLostEvent>(this, &CombatLog::OnLost);
        GameEvents::Unsubscribe<DashStartedEvent>(this, &CombatLog::OnDashStarted);
        GameEvents::Unsubscribe<DashEndedEvent>(this, &CombatLog::OnDashEnded);
        GameEvents::Unsubscribe<WeaponSelectedEvent>(this, &CombatLog::OnSelected);
        GameEvents::Unsubscribe<StatusAppliedEvent>(this, &CombatLog::OnStatus);
        GameEvents::Unsubscribe<BuffRemovedEvent>(this, &CombatLog::OnBuffRemoved);
    }
    // A copy would not be subscribed itself, yet its destructor would unsubscribe.
    CombatLog(const CombatLog&) = delete;
    CombatLog& operator=(const CombatLog&) = delete;

    std::vector<std::string> lines;
    // The whole damage events, in the order of the "Damaged" lines, for checks that need more than
    // the one decimal the text keeps.
    std::vector<CharacterDamagedEvent> damaged;

    void Clear() {
        lines.clear();
        damaged.clear();
    }
    // Counts lines that begin with the prefix, not whole words: "Hit Dummy" also counts a line for
    // "Dummy2", and an empty prefix counts all lines.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& l : lines) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

private:
    // An event may lack a character, such as damage without a source; the line then reads "none".
    static std::string N(const Character* c) { return c ? c->Name : "none"; }
    void OnDamaged(const CharacterDamagedEvent& e) {
        damaged.push_back(e);
        lines.push_back(fmt::format("Damaged {}<-{} {:.1f}", N(e.Target), N(e.Source), e.Amount));
    }
    void OnHit(const CharacterHitEvent& e) {
        lines.push_back(fmt::format("Hit {}<-{}", N(e.Target), N(e.Source)));
    }
    void OnKilled(const CharacterKilledEvent& e) {
        lines.push_back(fmt::format("Killed {}<-{}", N(e.Target), N(e.Killer)));
    }
    void OnDied(const CharacterDiedEvent& e) { lines.push_back("Died " + N(e.Character)); }
    void OnRevived(const CharacterRevivedEvent& e) { lines.push_back("Revived " + N(e.Character)); }
    // The charge type is written as its enum number, so reordering the enum changes the expected
    // text.
    void OnGained(const ChargesGainedEvent& e) {
        lines.push_back(
            fmt::format("Gained {} {} {}", N(e.Character), int(e.ChargeType), e.Amount));
    }
    void OnLost(const ChargesLostEvent& e) {
        lines.push_back(fmt::format("Lost {} {} {}", N(e.Character), int(e.ChargeType), e.Amount));
    }
    void OnDashStarted(const DashStartedEvent& e) {
        lines.push_back("DashStarted " + N(e.Character));
    }
    void OnDashEnded(const DashEndedEvent& e) { lines.push_back("DashEnded " + N(e.Character)); }
    // Without a weapon the line ends in the space after the character's name.
    void OnSelected(const WeaponSelectedEvent& e) {
        lines.push_back(
            fmt::format("Selected {} {}", N(e.Character), e.Weapon ? e.Weapon->Name : ""));
    }
    // The buff's type name comes from typeid, whose spelling differs between compilers; a test
    // should not spell it out by hand.
    void OnStatus(const StatusAppliedEvent& e) {
        lines.push_back(fmt::format("Status {} {}", N(e.Target), typeid(*e.Buff).name()));
    }
    void OnBuffRemoved(const BuffRemovedEvent& e) {
        lines.push_back("BuffRemoved " + N(e.Character));
    }
};

// A permanent buff carrying one stat.
inline void Give(Character& c, CharacterStat stat, float scale) {
    Buff::Create()->SetPermanent(true)->AddCharacterStat(stat, scale)->Apply(c);
}

// A world in which figures are built from object JSON the way content builds them, each in a scene
// started once its fields are read.
class CombatTest : public ::testing::Test {
public:
    // Types are registered before any JSON can name them. Seed 7 is repeated by the arena's replay
    // test, so the two must change together.
    CombatTest() {
        engine::RegisterEngineTypes();
        RegisterGameTypes();
        engine::Random::Seed(7);
    }

    // A figure with a body, a capsule and a character whose fields are given; more components and
    // children may be added to the returned JSON before Spawn.
    static engine::Json Figure(const std::string& name, engine::Json fields,
                               engine::Vec3 position = engine::Vec3(0)) {
        // The type and name set here replace any given in the fields, while the sockets and head
        // size below are defaults that the caller's own values override.
        fields["type"] = "Character";
        fields["Name"] = name;
        if (!fields.contains("_headSocket")) fields["_headSocket"] = {0, 1.6, 0};
        if (!fields.contains("_bodySocket")) fields["_bodySocket"] = {0, 1.0, 0};
        if (!fields.contains("_headSize")) fields["_headSize"] = 0.25;
        // The capsule is 1.8 high around a centre at 0.9, so it reaches from 0 to 1.8 and the
        // figure's origin lies at its feet. Gravity is off and rotation locked, which keeps a
        // figure from falling or tipping over without a floor. Children start as an empty array,
        // ready for push_back.
        return {{"name", name},
                {"position", {position.x, position.y, position.z}},
                {"components",
                 {{{"type", "Rigidbody"},
                   {"_useGravity", false},
                   {"_lockRotationX", true},
                   {"_lockRotationY", true},
                   {"_lockRotationZ", true}},
                  {{"type", "CapsuleCollider"},
                   {"_center", {0, 0.9, 0}},
                   {"_radius", 0.4},
                   {"_height", 1.8}},
                  fields}},
                {"children", engine::Json::array()}};
    }

protected:
    // Creates the objects first, reads their fields next and starts the scene last, so components
    // start with their fields filled. The counter gives scenes distinct names: S_Test1, S_Test2
    // and so on. Load errors fail the test but do not stop it, and the root is still returned.
    engine::SceneObject* SpawnObject(const engine::Json& json) {
        engine::Scene* scene = world.CreateScene("S_Test" + std::to_string(++_scenes), false);
        engine::LoadErrors errors;
        engine::ObjectReader reader("test", &engine::Content::Current(), errors);
        engine::SceneObject* root = reader.Create(json, scene);
        reader.ReadFields();
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        world.StartScene(scene);
        return root;
    }

    // Returns the Character on the root object itself; one on a child is not looked for.
    Character* Spawn(const engine::Json& json) {
        return SpawnObject(json)->GetComponent<Character>();
    }
    Character* Spawn(const std::string& name, engine::Json fields,
                     engine::Vec3 position = engine::Vec3(0)) {
        return Spawn(Figure(name, std::move(fields), position));
    }

    // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame, so a
    // product that lands just below a whole number does not lose one: 0.3 gives 18 frames, 1.1
    // gives 66.
    void Seconds(double seconds) { world.StepFrames(static_cast<int>(seconds * 60 + 0.5)); }

    // Declared before the log, so it is destroyed after it: the log has unsubscribed by the time
    // the world is torn down.
    engine::World world;
    CombatLog log;

private:
    int _scenes = 0;
};

}  // namespace game::test
