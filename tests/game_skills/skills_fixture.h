/*
 * Sets up a small arena where tests cast skills at targets and watch what comes of it. The
 * fixture's constructor loads the content, spawns the floor and only then builds the navigation
 * mesh from the floor's scene; a test body spawns a caster and targets, then moves time on with
 * Steps or RunUntil. Results are read from the damage log, from the props standing in the world's
 * scenes, and from the two recorders, which hear nothing outside their own lifetime and so have to
 * exist before the cast.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/nav/navigation_system.h"
#include "game/combat/skill.h"
#include "game/combat/skill_camera.h"
#include "game/combat/skills/skill_prop.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"
#include "tests/game_combat/combat_fixture.h"

namespace game::test {

inline const std::filesystem::path kSkillContent = std::filesystem::path(VG_SOURCE_DIR) / "content";

// A camera that only records what skills ask of it.
struct RecordingCamera : SkillCamera {
    std::vector<float> shakes;
    // Forward returns this unchanged, so a test that needs another view direction assigns it.
    engine::Vec3 forward{0, 0, 1};
    RecordingCamera() { SkillCamera::Register(this); }
    ~RecordingCamera() override { SkillCamera::Unregister(this); }
    void Shake(float strength) override { shakes.push_back(strength); }
    engine::Vec3 Forward() const override { return forward; }
};

// The skill events in the order they were raised.
struct SkillEvents {
    std::vector<const Skill*> activated;
    std::vector<const Skill*> ready;
    SkillEvents() {
        GameEvents::Subscribe<SkillActivatedEvent>(this, &SkillEvents::OnActivated);
        GameEvents::Subscribe<SkillReadyEvent>(this, &SkillEvents::OnReady);
    }
    ~SkillEvents() {
        GameEvents::Unsubscribe<SkillActivatedEvent>(this, &SkillEvents::OnActivated);
        GameEvents::Unsubscribe<SkillReadyEvent>(this, &SkillEvents::OnReady);
    }
    // The subscriptions are bound to this object's address: a copy would receive no events, yet
    // its destructor would unsubscribe handlers that were never subscribed.
    SkillEvents(const SkillEvents&) = delete;
    SkillEvents& operator=(const SkillEvents&) = delete;
    // Keeps the event's pointer, not a copy of the skill, so entries may be followed only while
    // that skill exists.
    void OnActivated(const SkillActivatedEvent& e) { activated.push_back(e.Skill); }
    void OnReady(const SkillReadyEvent& e) { ready.push_back(e.Skill); }
};

// A 40 m floor with a navigation mesh and the shipped content at hand; casters carry a copy of a
// shipped skill template, targets stand still and take hits on their health.
class SkillsTest : public CombatTest {
public:
    SkillsTest() {
        const engine::LoadErrors errors = engine::Content::Current().Load(kSkillContent);
        // ASSERT returns from the function, which a constructor does not allow, so a failed load
        // is reported here and the setup goes on.
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        engine::Json floor = {
            {"name", "Arena"},
            {"components",
             {{{"type", "NavMeshSettings"}, {"_agentRadius", 0.4}, {"_agentHeight", 1.8}}}},
            {"children",
             {{{"name", "Floor"},
               {"position", {0, -0.5, 0}},
               {"components",
                {{{"type", "BoxCollider"}, {"_size", {40, 1, 40}}, {"_navRole", 1}}}}}}}};
        // The floor has to be in the scene before Build runs on it; characters come later, from
        // the test body.
        arena = SpawnObject(floor)->GetScene();
        EXPECT_TRUE(world.EnsureSystem<engine::NavigationSystem>().Build(*arena));
    }

protected:
    // A player figure facing +Z with a copy of the skill template (and more children if given).
    Character* Caster(const std::string& skillTemplate, engine::Vec3 position = engine::Vec3(0),
                      engine::Json fields = engine::Json::object(),
                      engine::Json children = engine::Json::array()) {
        // Both defaults give way to a value from the caller, and they must be filled in before
        // fields is moved into Figure.
        if (!fields.contains("_maxShield")) fields["_maxShield"] = 0;
        if (!fields.contains("_skillSocket")) fields["_skillSocket"] = {0, 1.2, 0.5};
        engine::Json json = Figure("Caster", std::move(fields), position);
        json["children"].push_back({{"name", "Skill"}, {"template", skillTemplate}});
        for (auto& child : children) json["children"].push_back(child);
        return Spawn(json);
    }
    Character* Target(const std::string& name, engine::Vec3 position, float health = 1000,
                      int owner = 1) {
        return Spawn(
            name, {{"Owner", owner}, {"_maxHealth", health}, {"_maxShield", 0}, {"_maxArmor", 0}},
            position);
    }
    static engine::Json Gun(const std::string& name, int stance = 0) {
        // Gives the JSON of a child object, to be passed in Caster's children list; nothing is
        // spawned here.
        return {{"name", name},
                {"position", {0, 1, 0}},
                {"components",
                 {{{"type", "Weapon"},
                   {"Name", name},
                   {"_stance", stance},
                   {"_projectile", "PRJ_Bullet"},
                   {"_projectileSpeed", 40},
                   {"_damage", 10},
                   {"_maxMagazine", 10},
                   {"_maxAmmo", 100},
                   {"_range", 30},
                   {"_fireRange", 20}}}}};
    }
    float DamageTo(const Character* c) const {
        float sum = 0;
        // Targets are matched by address, and a character that was never hit gives 0.
        for (const auto& e : log.damaged)
            if (e.Target == c) sum += e.Amount;
        return sum;
    }
    // Frames until exactly that many fixed steps ran.
    void Steps(int fixedSteps) {
        // Progress is read back from the loop after each frame, because frames and fixed steps
        // need not match one to one. A count of zero runs no frame.
        for (int ran = 0; ran < fixedSteps;) {
            world.StepFrames(1);
            ran += world.Loop().LastFixedSteps();
        }
    }
    template <class Predicate>
    bool RunUntil(double seconds, Predicate done) {
        // Time is counted in frames at 60 per second, so 0.5 seconds allows 30 frames. The
        // predicate is asked before each frame and once more after the last, so a result of the
        // final frame still counts.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            world.StepFrames(1);
        }
        return done();
    }
    // Every copy of a prop template made so far, active or not.
    std::vector<SkillProp*> Props(const std::string& name) const {
        // Only root objects are searched, and both the name and a SkillProp component are
        // required. Inactive copies stay in the list; ActiveCount tells them apart.
        std::vector<SkillProp*> named;
        for (const auto& scene : world.Scenes())
            for (const auto& root : scene->Roots())
                if (root->Name() == name)
                    if (auto* prop = root->GetComponent<SkillProp>()) named.push_back(prop);
        return named;
    }
    static int ActiveCount(const std::vector<SkillProp*>& props) {
        int n = 0;
        for (const SkillProp* p : props) n += p->Owner().ActiveSelf() ? 1 : 0;
        return n;
    }

    engine::Scene* arena = nullptr;
};

}  // namespace game::test
