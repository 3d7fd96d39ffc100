/*
 * Checks the parts that work alongside a character: hitboxes, glyphs, animation events, charge
 * views, sockets and target rules. The tests build figures with the fixture, add child objects to
 * the JSON where needed, then cause a change and read the result from the component or from
 * events. Children have to be in the JSON before Spawn, because that call creates the objects and
 * starts their scene.
 */
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "game/combat/character_charges.h"
#include "game/combat/character_hitbox.h"
#include "game/combat/charge.h"
#include "game/core/events/core_events.h"
#include "game/progression/glyph.h"
#include "tests/game_combat/combat_fixture.h"

namespace game::test {
namespace {

// Records the moments it is told of, in order. Move and Stand are dropped because they depend on
// the figure's motion, not on the steps the test takes, and would break the exact list it
// compares.
class MomentGlyph : public Glyph {
public:
    void Trigger(GlyphTrigger moment) override {
        if (moment != GlyphTrigger::Move && moment != GlyphTrigger::Stand)
            moments.push_back(moment);
    }
    std::vector<GlyphTrigger> moments;
};

// A figure with a second collider: a sphere of radius 0.2 on a child at 1.6, the height of the
// default head socket.
engine::Json WithHead(const std::string& name, engine::Json fields, engine::Vec3 at) {
    engine::Json json = CombatTest::Figure(name, std::move(fields), at);
    json["children"].push_back(
        {{"name", "Head"},
         {"position", {0, 1.6, 0}},
         {"components",
          {{{"type", "SphereCollider"}, {"_radius", 0.2}}, {{"type", "CharacterHitbox"}}}}});
    return json;
}

// Both colliders must lead back to the one character. Death disables the head's collider unless
// the figure can be resurrected.
TEST_F(CombatTest, HitboxesCountAsTheirCharacterAndCloseWithItsCorpse) {
    Character* c = Spawn(WithHead("Dummy", {}, {0, 0, 0}));
    ASSERT_EQ(c->Colliders().size(), 2u) << "the capsule, then the head";
    engine::Collider* head = c->Colliders()[1].Get();
    EXPECT_EQ(Character::FromCollider(head), c);
    EXPECT_EQ(Character::FromCollider(c->Colliders()[0].Get()), c);
    c->Kill();
    EXPECT_FALSE(head->Enabled());

    Character* hero = Spawn(WithHead("Hero", {{"CanBeRessurected", true}}, {5, 0, 0}));
    hero->Kill();
    EXPECT_TRUE(hero->Colliders()[1]->Enabled()) << "a figure that may come back keeps it";
}

// With no shields, damage goes straight to health. The first hit leaves the enemy 9 of its 10
// health, so it yields DealsDamage alone; the hit of 100 kills, and Kill is told before
// DealsDamage. DealDamage is called on the one who is hit, with the attacker as its argument.
TEST_F(CombatTest, TheCharacterTellsItsGlyphsOfItsMoments) {
    Character* hero = Spawn("Hero", {{"_maxHealth", 100}, {"_maxShield", 0}});
    Character* enemy =
        Spawn("Enemy", {{"Owner", 1}, {"_maxHealth", 10}, {"_maxShield", 0}}, {5, 0, 0});
    // The glyph starts on an object in a scene of its own; equipping it moves that object under
    // the hero.
    engine::SceneObject* holder = SpawnObject({{"name", "GlyphHolder"}});
    auto* glyph = holder->AddComponent<MomentGlyph>();
    ASSERT_TRUE(hero->Equip(glyph));
    EXPECT_EQ(glyph->Owner().Parent(), &hero->Owner());

    enemy->DealDamage(hero, 1, DamageType::Base);
    hero->DealDamage(enemy, 1, DamageType::Base);
    enemy->DealDamage(hero, 100, DamageType::Base);
    // The second's tick is raised by hand, so the list holds exactly one Tick, placed between the
    // kill and the dash.
    GameEvents::Raise(SecondTickEvent());
    ASSERT_TRUE(hero->Dash());
    // Eighteen frames, enough for the dash to end before the hero is killed; otherwise DashEnd
    // would be missing ahead of Death.
    Seconds(0.3);
    hero->Kill();
    EXPECT_EQ(glyph->moments,
              (std::vector<GlyphTrigger>{GlyphTrigger::DealsDamage, GlyphTrigger::TakesDamage,
                                         GlyphTrigger::Kill, GlyphTrigger::DealsDamage,
                                         GlyphTrigger::Tick, GlyphTrigger::DashStart,
                                         GlyphTrigger::DashEnd, GlyphTrigger::Death}));
    EXPECT_FALSE(hero->UnEquip(glyph)) << "the dead unequip nothing";
}

TEST_F(CombatTest, AnimationEventsReachTheGameAsCharacterEvents) {
    engine::Json json = Figure("Hero", {});
    json["children"].push_back(
        {{"name", "Model"},
         {"components",
          {{{"type", "Animator"},
            {"_layers",
             {{{"name", "Base"},
               {"states",
                {{{"name", "Idle"},
                  {"length", 0.5},
                  {"events",
                   {{{"time", 0.25}, {"intParameter", 3}, {"stringParameter", "Step"}}}}}}}}}}}}}});
    Character* c = Spawn(json);
    std::vector<std::string> heard;
    // Events are global, so the listener keeps those of its own character. It is a local object
    // and has to be unsubscribed before the test returns.
    struct Listener {
        std::vector<std::string>* out;
        Character* c;
        void On(const CharacterAnimationEvent& e) {
            if (e.Character == c) out->push_back(e.Text + std::to_string(e.Id));
        }
    } listener{&heard, c};
    GameEvents::Subscribe<CharacterAnimationEvent>(&listener, &Listener::On);
    Seconds(1.1);
    GameEvents::Unsubscribe<CharacterAnimationEvent>(&listener, &Listener::On);
    EXPECT_EQ(heard, (std::vector<std::string>{"Step3", "Step3"}));
}

TEST_F(CombatTest, ChargeViewsFollowTheCounts) {
    engine::Json json = Figure("Hero", {});
    // The template is inactive and a child of the hero. The views made from it are scene roots,
    // which is why the count below walks the roots and leaves the template out.
    json["children"].push_back(
        {{"name", "ChargeView"}, {"active", false}, {"components", {{{"type", "Charge"}}}}});
    json["children"].push_back({{"name", "Charges"},
                                {"components",
                                 {{{"type", "CharacterCharges"},
                                   {"_character", "/Hero"},
                                   {"_charge", "/Hero/ChargeView"}}}}});
    Character* c = Spawn(json);
    auto* charges = c->Owner().Find("Charges")->GetComponent<CharacterCharges>();
    auto active = [&] {
        int n = 0;
        for (auto& root : c->Owner().GetScene()->Roots())
            if (root->GetComponent<Charge>() && root->ActiveSelf()) ++n;
        return n;
    };
    c->AddCharges(ChargeType::Power, 2);
    c->AddCharges(ChargeType::Frenzy, 1);
    EXPECT_EQ(active(), 3);
    EXPECT_EQ(charges->InstanceCount(), 3u);
    // Removing a charge hides its view instead of destroying it: two are active while three
    // instances exist, and the charge added at the end brings the hidden one back.
    c->RemoveCharges(ChargeType::Power, 1);
    EXPECT_EQ(active(), 2);
    Seconds(0.1);
    for (auto& root : c->Owner().GetScene()->Roots()) {
        if (root->GetComponent<Charge>() && root->ActiveSelf()) {
            // The tolerance allows a distance from 0.35 to 1.05 around the body socket.
            EXPECT_NEAR(glm::distance(root->Position(), c->BodySocket()), 0.7f, 0.35f);
        }
    }
    c->AddCharges(ChargeType::Power, 1);
    EXPECT_EQ(charges->InstanceCount(), 3u) << "a hidden view is used again";
}

TEST_F(CombatTest, SocketsFollowTheFigureAndTheirNodes) {
    engine::Json json = Figure("Hero",
                               {{"_headSocket", {0, 0.1, 0}},
                                {"_bodySocket", {0, 1, 0.5}},
                                {"_headSocketTransform", "/Hero/Neck"},
                                {"_headSize", 0.5}},
                               {2, 0, 0});
    json["rotation"] = {0, 90, 0};
    json["scale"] = {2, 2, 2};
    json["children"].push_back({{"name", "Neck"}, {"position", {0, 0.8, 0}}});
    Character* c = Spawn(json);
    // Without a node: the offset as a point of the figure (scaled, turned, moved).
    EXPECT_NEAR(glm::distance(c->BodySocket(), engine::Vec3(3, 2, 0)), 0, 1e-4f);
    // With one: the node's position plus the offset as a vector of the figure.
    EXPECT_NEAR(glm::distance(c->HeadSocket(), engine::Vec3(2, 1.6f + 0.2f, 0)), 0, 1e-4f);
    EXPECT_FLOAT_EQ(c->HeadSize(), 1);
    EXPECT_EQ(c->WeaponSocket(), nullptr);
}

// A figure without an Owner field is on the hero's side; Owner 1 puts it on the other.
TEST_F(CombatTest, TargetValidityFollowsSidesDeathAndPause) {
    Character* hero = Spawn("Hero", {});
    Character* friendly = Spawn("Friendly", {}, {3, 0, 0});
    Character* enemy = Spawn("Enemy", {{"Owner", 1}}, {6, 0, 0});
    Character* paused = Spawn("Paused", {{"Owner", 1}}, {9, 0, 0});
    // This one can be resurrected, yet while dead it is no valid target.
    Character* dead = Spawn("Dead", {{"Owner", 1}, {"CanBeRessurected", true}}, {12, 0, 0});
    paused->SetPaused(true);
    dead->Kill();
    struct Case {
        const Character* other;
        bool valid, enemyOf, allyOf;
    };
    // The columns are valid at all, valid as an enemy, valid as an ally. The hero is none of these
    // to itself, and a paused enemy drops out just as a dead one does.
    const Case cases[] = {
        {nullptr, false, false, false}, {hero, false, false, false},
        {friendly, true, false, true},  {enemy, true, true, false},
        {paused, false, false, false},  {dead, false, false, false},
    };
    for (const Case& c : cases) {
        const std::string name = c.other ? c.other->Name : "none";
        EXPECT_EQ(hero->IsValidTarget(c.other), c.valid) << name;
        EXPECT_EQ(hero->IsValidEnemyTarget(c.other), c.enemyOf) << name;
        EXPECT_EQ(hero->IsValidAllyTarget(c.other), c.allyOf) << name;
    }
}

}  // namespace
}  // namespace game::test
