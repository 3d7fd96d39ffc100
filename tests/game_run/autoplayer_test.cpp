#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_action.h"
#include "game/combat/character.h"
#include "game/run/autoplay/autoplayer.h"
#include "tests/game_run/run_fixture.h"

namespace game::test {
namespace {

class AutoplayerTest : public RunTest {
protected:
    AutoplayerTest() {
        engine::SceneObject* o = engine::SceneObject::Create("Player");
        player = o->AddComponent<Autoplayer>();
        world.StepFrames(1);
    }

    // The screen of a hero at the origin, the camera behind it looking north.
    static Observation Screen() {
        Observation o;
        o.HasPlayer = true;
        o.Position = engine::Vec3(0, 1, 0);
        o.MaxHealth = o.Health = 100;
        o.CameraPosition = engine::Vec3(0, 2, -3);
        return o;
    }

    // The finger in the frame that shows what was asked; null when it is up.
    const engine::Touch* Finger(int id) {
        world.StepFrames(1);
        for (const engine::Touch& t : engine::Input::Touches())
            if (t.fingerId == id) return &t;
        return nullptr;
    }

    Autoplayer* player = nullptr;
};

// Whatever the player does comes from the observation it is given: a live enemy on the other
// side, which the observation leaves out, draws it nowhere.
TEST_F(AutoplayerTest, ItWalksTowardTheEnemiesItIsShownAndNoOthers) {
    const struct {
        engine::Vec3 enemy;
        float stickX;  // the side the thumb pushes toward
    } cases[] = {{{25, 1, 0}, 1}, {{-25, 1, 0}, -1}};
    const engine::Vec3 origin = [this] {
        Observation o = Screen();
        o.Figures.push_back({engine::Vec3(0, 1, 25), true});
        player->Act(o);
        const engine::Touch* t = Finger(Autoplayer::MOVE_FINGER);
        return t ? engine::Vec3(t->position, 0) : engine::Vec3(0);
    }();
    for (const auto& c : cases) {
        engine::SceneObject* unseen =
            Build({{"name", "Unseen"},
                   {"components",
                    engine::Json::array({{{"type", "Character"},
                                          {"Owner", static_cast<int>(CharacterOwner::Enemy)}}})}});
        unseen->SetPosition(-c.enemy);
        Observation o = Screen();
        o.Figures.push_back({c.enemy, true});
        o.Figures.push_back({engine::Vec3(0, 1, -25), false});  // a friend behind: not a target
        player->Act(o);
        const engine::Touch* t = Finger(Autoplayer::MOVE_FINGER);
        ASSERT_NE(t, nullptr);
        EXPECT_GT((t->position.x - origin.x) * c.stickX, 50) << c.enemy.x;
    }
    // Shown nothing for longer than it keeps a lost enemy in mind, it stops and looks around.
    for (int step = 0; step < 60; ++step) player->Act(Screen());
    const engine::Touch* move = Finger(Autoplayer::MOVE_FINGER);
    EXPECT_TRUE(!move || move->phase == engine::TouchPhase::Ended);
    EXPECT_NE(Finger(Autoplayer::LOOK_FINGER), nullptr);
}

// The HUD's buttons the player taps, as a fixed step reads its finger going down.
enum class Tapped { Interact, Take, Swap, Skill };
struct TapsSeen : engine::Component {
    std::vector<Tapped> taps;
    void FixedUpdate() override {
        for (const engine::Touch& t : engine::Input::Touches())
            if (t.fingerId == Autoplayer::HUD_FINGER && t.phase == engine::TouchPhase::Began)
                taps.push_back(t.position.x < 150   ? Tapped::Interact
                               : t.position.x < 250 ? Tapped::Take
                               : t.position.x < 350 ? Tapped::Swap
                                                    : Tapped::Skill);
    }
};

// Within reach, it takes what it wants: a chest it can open (on the interaction button), a weapon
// rarer than the one it would give up (on the take button), once that one is in hand (the one
// with the fewest rounds left, brought by the swap button); the rest it leaves.
TEST_F(AutoplayerTest, ItTakesWhatItWantsWithinReachAndGivesUpTheRightWeapon) {
    using Kind = Observation::ItemKind;
    auto* seen = engine::SceneObject::Create("Taps")->AddComponent<TapsSeen>();
    const struct {
        Kind kind;
        Rarity rarity;
        bool locked;
        bool spareSelected;  // the weapon with fewer rounds is the one in hand
        std::vector<Tapped> taps;
    } cases[] = {
        {Kind::Chest, Rarity::Common, false, false, {Tapped::Interact}},
        {Kind::Chest, Rarity::Common, true, false, {}},
        {Kind::Weapon, Rarity::Rare, false, true, {Tapped::Take}},
        {Kind::Weapon, Rarity::Rare, false, false, {Tapped::Swap}},
        {Kind::Weapon, Rarity::Common, false, true, {}},
    };
    float x = 0;  // a place of its own for each: one it gave up on it leaves alone
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " locked " << c.locked);
        x += 2;
        Observation o = Screen();
        o.Carried = {{Rarity::Common, 600, 600, !c.spareSelected},
                     {Rarity::Common, 20, 80, c.spareSelected}};
        o.Weapons = 2;
        o.ReachItem = true;
        o.Reach = {engine::Vec3(x, 1, 1), c.kind, c.rarity, c.locked};
        o.Items = {o.Reach};
        const bool weapon = c.kind == Kind::Weapon;
        o.InteractButton = {!weapon, {100, 200}};
        o.TakeButton = {weapon, {200, 100}};
        o.SwapButton = {true, {300, 60}};
        o.SkillButton = {true, {1170, 450}};
        // Shown the same for a while: the one button it taps, again once its repeat has passed.
        seen->taps.clear();
        for (int step = 0; step < 40; ++step) {
            player->Act(o);
            world.StepFrames(1);
        }
        std::vector<Tapped> taps = seen->taps;
        EXPECT_LE(taps.size(), 6u) << "a tap at a time, a key repeat apart";
        taps.erase(std::unique(taps.begin(), taps.end()), taps.end());
        EXPECT_EQ(taps, c.taps);
    }
}

}  // namespace
}  // namespace game::test
