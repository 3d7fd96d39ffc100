/*
 * Plays enemy AIs against players on a yard with a wall and checks how they search, chase, attack,
 * dodge, reposition and let go. A test spawns its figures, then steps the world with RunUntil,
 * which stops when its condition holds or its seconds are over; the tests that read states pass
 * their AI to it. Hits and dashes are read back as lines of log. The agent an AI walks with is a
 * scene object of its own, lent and handed back, so some tests still look at it after the AI is
 * gone.
 */
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/nav/nav_geometry.h"
#include "game/combat/statuses.h"
#include "tests/game_ai/ai_fixture.h"

namespace game::test {
namespace {

constexpr engine::Vec3 kOrigin{0, 0, 0};

TEST_F(AITest, AnIdleEnemyRoamsUntilThePlayerComesInRangeThenTauntsChasesAndShoots) {
    Character* player = Player({10, 0, -14});
    AI* ai = Enemy("Grunt", {-10, 0, -14});
    ASSERT_TRUE(ai && player);
    // The condition never holds, so this runs the full 3 seconds of roaming, and the false it then
    // returns is discarded.
    EXPECT_TRUE(RunUntil(
                    3, [] { return false; }, ai) ||
                true);
    EXPECT_NE(ai->Agent(), nullptr) << "an agent is lent on the yard";
    EXPECT_EQ(ai->Enemy(), nullptr) << "20 m away is beyond the search range";
    EXPECT_TRUE(Passed("Roam"));
    EXPECT_FALSE(ai->Combat());

    // The player steps within reach.
    player->Warp(ai->Owner().Position() + engine::Vec3(9, 0, 0), engine::kIdentity);
    // Empties the states of the roaming phase, so that the order checked below belongs to this
    // meeting alone.
    states.clear();
    ASSERT_TRUE(RunUntil(
        1, [&] { return ai->Enemy() == player; }, ai));
    EXPECT_TRUE(ai->Combat());
    ASSERT_TRUE(RunUntil(
        10, [&] { return log.Count("Damaged Player<-Grunt") > 0; }, ai));
    auto taunt = std::find(states.begin(), states.end(), "Taunt");
    // If Taunt was never entered, find gives the end and the distance is 0, so the test stops here
    // before taunt + 3 could run past the end.
    ASSERT_GE(std::distance(taunt, states.end()), 3);
    EXPECT_EQ(std::vector<std::string>(taunt, taunt + 3),
              (std::vector<std::string>{"Taunt", "Chase", "Attack"}));
    EXPECT_LE(Flat(ai->Owner().Position(), player->Owner().Position()), ai->ChaseRange() + 0.5f)
        << "the chase ends within the chase range";
}

TEST_F(AITest, AnEnemyChasesAroundAWallAlongThePath) {
    Character* player = Player({0, 0, 14});
    // The wall at z 9.5 to 10.5 lies across the straight line from z 6 to z 14. With a chase range
    // of 0.25 and the slack of 0.5 below, the AI has to end within 0.75 m of the player, beyond z
    // 13.25, and so must get past the wall first.
    AI* ai = Enemy("Grunt", {0, 0, 6}, {{"_chaseRange", 0.25}});
    world.StepFrames(1);
    // Orders the chase with a range of 20, well over the 8 m between them, so the test does not
    // depend on the AI's own search.
    ASSERT_TRUE(ai->TryChase(20));
    ASSERT_TRUE(RunUntil(
        12, [&] { return ai->State() == AIStateKind::Attack; }, ai));
    EXPECT_LE(Flat(ai->Owner().Position(), player->Owner().Position()), ai->ChaseRange() + 0.5f);
    EXPECT_FALSE(std::abs(ai->Owner().Position().x) < 3 && ai->Owner().Position().z < 10.5f &&
                 ai->Owner().Position().z > 9.5f)
        << "never inside the wall";
}

TEST_F(AITest, TheDeathOfTheEnemyEndsCombatAndAHeldAIDropsTheCorpseOnceReleased) {
    Character* player = Player({4, 0, 0});
    AI* ai = Enemy("Grunt", kOrigin);
    ASSERT_TRUE(RunUntil(
        5, [&] { return ai->State() == AIStateKind::Attack; }, ai));
    player->Kill();
    world.StepFrames(1);
    EXPECT_EQ(ai->Enemy(), nullptr);
    EXPECT_EQ(ai->State(), AIStateKind::Idle);
    EXPECT_FALSE(ai->Combat());
    EXPECT_EQ(ai->Character()->Target(), engine::Vec3(0)) << "it stops firing";

    // A second player dies while the AI is held for a skill: the event goes unheard.
    Character* other = Player({-4, 0, 0});
    ASSERT_TRUE(RunUntil(
        3, [&] { return ai->Enemy() == other; }, ai));
    // The hold has to start before the kill: the AI then misses the death and keeps the corpse as
    // its enemy until the hold is over.
    ai->Wait(2);
    other->Kill();
    world.StepFrames(1);
    EXPECT_EQ(ai->Enemy(), other) << "a hold is never broken";
    // A hold of 2 lasts 2.6 seconds, so 2.7 is just past its end.
    Seconds(2.7);
    EXPECT_EQ(ai->Enemy(), nullptr) << "no corpse is chased after the hold";
    EXPECT_FALSE(ai->Combat());
    EXPECT_EQ(ai->State(), AIStateKind::Idle);
}

TEST_F(AITest, AHoldOfTwoSecondsKeepsTheAISilentForTwoPointSixSeconds) {
    AI* ai = Enemy("Grunt", kOrigin);
    world.StepFrames(2);
    ai->Wait(2);
    // Placed after the hold has begun and near enough to be found soon afterwards, so only the
    // hold can explain the missing enemy.
    Character* player = Player({4, 0, 0});
    Seconds(2.5);
    EXPECT_TRUE(ai->Paused());
    EXPECT_EQ(ai->Enemy(), nullptr) << "no search while held";
    Seconds(0.2);
    EXPECT_FALSE(ai->Paused());
    ASSERT_TRUE(RunUntil(1, [&] { return ai->Enemy() == player; }));
}

TEST_F(AITest, OnlyASourceThatIsAnotherValidEnemyBecomesTheEnemyWhileEveryHitMayDodge) {
    AI* ai = Enemy("Grunt", kOrigin, {{"_type", 0}});
    Character* self = ai->Character();
    Character* ally = Spawn("Ally", {{"Owner", 1}, {"_maxShield", 0}}, {3, 0, 3});
    // About 25 m away, farther than the 20 m that the first test finds out of search range, so the
    // AI learns of this player only through the hit.
    Character* player = Player({18, 0, 18});
    world.StepFrames(2);
    struct Case {
        const char* name;
        Character* source;
        bool adopted;
    };
    // The player comes last because nothing resets the enemy between rounds: once adopted, it
    // would make the other cases fail.
    for (const Case& c : {Case{"none", nullptr, false}, Case{"itself", self, false},
                          Case{"an ally", ally, false}, Case{"the player", player, true}}) {
        self->DealDamage(c.source, 1, DamageType::Base);
        EXPECT_EQ(ai->Enemy(), c.adopted ? player : nullptr) << c.name;
    }
}

TEST_F(AITest, AHitAIDodgesSidewaysWithItsDodgeChance) {
    // Chances of 0 and 1 take the random draw out of the result: no dash at all, then exactly one.
    for (float chance : {0.0f, 1.0f}) {
        AI* ai = Enemy("Dodger", {0, 0, -10}, {{"_dodgeChance", chance}, {"_type", 0}});
        Character* player = Player({0, 0, 10});
        world.StepFrames(2);
        log.Clear();
        const engine::Vec3 before = ai->Owner().Position();
        // Taken before the hit, since the AI's right side moves with it if it turns.
        const engine::Vec3 right = ai->Owner().Right();
        ai->Character()->DealDamage(player, 1, DamageType::Base);
        Seconds(0.5);
        EXPECT_EQ(log.Count("DashStarted Dodger"), chance > 0 ? 1 : 0) << chance;
        const engine::Vec3 moved = ai->Owner().Position() - before;
        if (chance > 0) {
            // The sign is dropped because a dash to either side will do.
            EXPECT_GT(std::abs(glm::dot(moved, right)), 2.0f) << "a sideways dash";
        }
        // Both figures go before the next round, which places new ones at the same spots.
        world.Destroy(&ai->Owner());
        world.Destroy(&player->Owner());
        world.StepFrames(1);
    }
}

TEST_F(AITest, AStaticAIStaysPutTurnsToItsEnemyAndAttacks) {
    AI* ai = Enemy("Turret", kOrigin, {{"_type", 0}, {"_searchRange", 10}});
    Character* player = Player({-5, 0, 2});
    const engine::Vec3 start = ai->Owner().Position();
    ASSERT_TRUE(RunUntil(
        6, [&] { return log.Count("Damaged Player<-Turret") > 0; }, ai));
    EXPECT_FALSE(Passed("Roam"));
    // Chase is a state and not a movement: the static AI passes through it on its way to Attack
    // while it moves less than 0.2 m.
    EXPECT_TRUE(Passed("Chase") && Passed("Attack"));
    EXPECT_LT(Flat(ai->Owner().Position(), start), 0.2f);
    const engine::Vec3 facing = ai->Owner().Forward();
    // A dot product above 0.9 means that the AI faces within about 26 degrees of the player.
    EXPECT_GT(glm::dot(facing, glm::normalize(player->Owner().Position() - start)), 0.9f);
    (void)player;
}

TEST_F(AITest, TheShippedMeleeGruntStrikesAPlayerStandingInItsReach) {
    // The large health keeps the player alive for the whole run, as a death would end the attack.
    Character* player = Player({0, 0, 0}, 100000);
    // Built from a template instead of the fixture's enemy. The log names the figure EN_Grunt,
    // after the template, so the hits are counted under that name.
    engine::SceneObject* grunt =
        SpawnObject({{"name", "Grunt"}, {"template", "EN_Grunt"}, {"position", {1.5, 0, 0}}});
    AI* ai = grunt->GetComponent<AI>();
    // Runs out the full 10 seconds, room for 11 claws at 0.9 seconds each; asking for 5 hits
    // leaves more than half of the time for the breaks.
    RunUntil(
        10, [] { return false; }, ai);
    EXPECT_EQ(ai->Enemy(), player);
    EXPECT_TRUE(Passed("Attack"));
    // A claw every 0.9 s while attacking, with short breaks to chase and reposition and its heavy
    // blow, whose swing takes the time of a claw.
    EXPECT_GE(log.Count("Damaged Player<-EN_Grunt"), 5);
    EXPECT_LT(player->Health(), 100000);
}

TEST_F(AITest, AfterAnAttackTheRepositionChanceMovesItSidewaysBeforeTheNextChase) {
    Character* player = Player({4, 0, 0});
    AI* ai = Enemy("Grunt", {-2, 0, 0}, {{"_repositionChance", 1}});
    // Chase alone would already hold on the first approach, so the wait also asks for a past
    // Reposition.
    ASSERT_TRUE(RunUntil(
        10, [&] { return Passed("Reposition") && ai->State() == AIStateKind::Chase; }, ai));
    auto attack = std::find(states.begin(), states.end(), "Attack");
    ASSERT_NE(attack, states.end());
    // Relies on states holding one entry per change of state rather than one per frame.
    EXPECT_EQ(*(attack + 1), "Reposition");
    (void)player;
}

TEST_F(AITest, AnAIWhoseChaseEndsWhileItReloadsChasesAgainInsteadOfAttacking) {
    Character* player = Player({3, 0, 0});
    engine::Json json = EnemyJson("Grunt", kOrigin);
    // EnemyJson puts the weapon in its last child, as the first component; this line depends on
    // that layout.
    engine::Json& gun = json["children"].back()["components"][0];
    // One round in the magazine brings the reload right after the first shot, and 3 seconds make
    // it long enough for a chase to end while it runs.
    gun["_maxMagazine"] = 1;
    gun["_reloadTime"] = 3;
    AI* ai = SpawnObject(json)->GetComponent<AI>();
    const Character* self = ai->Character();
    ASSERT_TRUE(RunUntil(
        5, [&] { return ai->State() == AIStateKind::Attack; }, ai));
    ASSERT_TRUE(RunUntil(
        2, [&] { return self->Reloads(); }, ai));
    // Within reach and in sight all along: only the reload keeps it from attacking.
    int attacksWhileReloading = 0;
    bool chased = false;
    AIStateKind last = ai->State();
    while (self->Reloads()) {
        world.StepFrames(1);
        // Counts entries into Attack, not frames in it: the AI may still be in Attack when the
        // reload starts, and that remainder is allowed.
        if (ai->State() != last && ai->State() == AIStateKind::Attack) ++attacksWhileReloading;
        chased = chased || ai->State() == AIStateKind::Chase;
        last = ai->State();
    }
    EXPECT_EQ(attacksWhileReloading, 0);
    EXPECT_TRUE(chased);
    EXPECT_TRUE(RunUntil(
        1, [&] { return ai->State() == AIStateKind::Attack; }, ai))
        << "reloaded, it attacks again";
    (void)player;
}

TEST_F(AITest, WithItsEnemyBehindAWallADefensiveAIRepositionsSidewaysAndAnAggressiveOneChases) {
    // The yard's wall stands between z 9.5 and 10.5: the player is behind it, within reach.
    Character* player = Player({0, 0, 12});
    // Type 2 is the defensive kind, type 1 further down the aggressive one.
    AI* defensive = Enemy("Defensive", {0, 0, 8.5f}, {{"_type", 2}});
    ASSERT_TRUE(RunUntil(
        4, [&] { return defensive->State() == AIStateKind::Reposition; }, defensive));
    EXPECT_FALSE(Passed("Attack"));
    ASSERT_TRUE(RunUntil(
        4, [&] { return defensive->State() == AIStateKind::Chase; }, defensive));
    // Read when Chase follows Reposition, which is when the sidestep is complete.
    const engine::Vec3 moved = defensive->Owner().Position();
    EXPECT_GT(std::abs(moved.x), 2) << "sideways, along the wall";
    EXPECT_NEAR(moved.z, 8.5f, 0.6f);
    world.Destroy(&defensive->Owner());

    // Without this the Reposition of the first AI would still count and fail the check on the
    // second.
    states.clear();
    AI* aggressive = Enemy("Aggressive", {0, 0, 8.5f}, {{"_type", 1}});
    // Runs all 4 seconds, because only the whole run can show that Reposition and Attack stay
    // away.
    RunUntil(
        4, [] { return false; }, aggressive);
    EXPECT_EQ(aggressive->Enemy(), player);
    EXPECT_TRUE(Passed("Chase"));
    EXPECT_FALSE(Passed("Reposition"));
    EXPECT_FALSE(Passed("Attack"));
}

TEST_F(AITest, TheFirstSkillOfTheHealthBandIsUsedAndTheSharedCooldownHoldsTheNext) {
    // Each entry names its skill by the path of a child added below. The bands cover health 0 to
    // 0.5 and 0.3 to 1, so their bounds may stand in either order. Full health lies in the second
    // band only; 0.4 lies in both, and then the order of the list decides.
    engine::Json json = EnemyJson("Caster", kOrigin,
                                  {{"_skills",
                                    {{{"Skill", "/Caster/Low"},
                                      {"StartCooldown", 0},
                                      {"GlobalCooldown", 3},
                                      {"HealthPercent", {0.5, 0}}},
                                     {{"Skill", "/Caster/Any"},
                                      {"StartCooldown", 1},
                                      {"GlobalCooldown", 3},
                                      {"HealthPercent", {0.3, 1}}}}}});
    json["children"].push_back(
        {{"name", "Low"}, {"components", {{{"type", "GetChargesSkill"}, {"_cooldown", 20}}}}});
    json["children"].push_back(
        {{"name", "Any"}, {"components", {{{"type", "GetChargesSkill"}, {"_cooldown", 20}}}}});
    AI* ai = SpawnObject(json)->GetComponent<AI>();
    ASSERT_EQ(ai->Skills().size(), 2u);
    Skill* low = ai->Skills()[0].Skill.Get();
    Skill* any = ai->Skills()[1].Skill.Get();
    ASSERT_TRUE(low && any);
    Player({5, 0, 0});

    // Full health: only the second band holds it, and its start cooldown runs first.
    ASSERT_TRUE(RunUntil(1, [&] { return ai->Combat(); }));
    EXPECT_FALSE(any->CanUse()) << "combat starts the start cooldown";
    // The start cooldown is 1 second, so a timer above 10 can only be the skill's own 20 seconds,
    // which begin with its use.
    ASSERT_TRUE(RunUntil(2, [&] { return any->CooldownTimer() > 10; }));
    EXPECT_TRUE(low->CanUse());
    // RunUntil stopped on the frame of the use, so nearly all of the 3 shared seconds are left.
    EXPECT_GT(ai->GlobalCooldown(), 2.4f);

    // Both bands hold at 40 %: the first is next, once the shared cooldown is over.
    ai->Character()->SetHealth(0.4f * ai->Character()->ModedMaxHealth());
    // 2 of the 3 shared seconds pass here, and the 1.6 that follow reach past the end of the
    // third.
    Seconds(2);
    EXPECT_TRUE(low->CanUse()) << "the shared cooldown still runs";
    ASSERT_TRUE(RunUntil(1.6, [&] { return !low->CanUse(); }));
    EXPECT_GT(ai->GlobalCooldown(), 2.4f);
}

TEST_F(AITest, SeparationPushesNeighboursApartAndOnlyLivingAIsCount) {
    const engine::Json apart = {{"_type", 0}, {"_avoidanceRadius", 2}, {"_avoidancePushScale", 2}};
    // The three stand in a triangle with sides of about 0.9 m, well inside the radius of 2. Type 0
    // keeps them from walking, so the distance they gain comes from the pushes.
    AI* a = Enemy("A", {0, 0, 0}, apart);
    AI* b = Enemy("B", {0.9f, 0, 0}, apart);
    AI* c = Enemy("C", {0.45f, 0, 0.8f}, apart);
    Seconds(2);
    EXPECT_GT(Flat(a->Owner().Position(), b->Owner().Position()), 1.5f);
    EXPECT_GT(Flat(a->Owner().Position(), c->Owner().Position()), 1.5f);
    EXPECT_GT(Flat(b->Owner().Position(), c->Owner().Position()), 1.5f);

    std::vector<NavigationAgentPair*> pairs;
    // The pair of the asking AI counts too: A itself, B and C make 3.
    ASSERT_TRUE(manager->Nearby(a->Owner().Position(), 10, pairs));
    EXPECT_EQ(pairs.size(), 3u);
    world.Destroy(&c->Owner());
    world.StepFrames(1);
    // Nearby starts the list afresh: had it appended, the 3 old entries would make this 5.
    manager->Nearby(a->Owner().Position(), 10, pairs);
    EXPECT_EQ(pairs.size(), 2u) << "the pair of a destroyed AI pushes nobody";
    Enemy("D", {5, 0, 5}, apart);
    world.StepFrames(1);
    // The count stays at 3 because D takes over the pair that C gave back; a new pair would make
    // it 4.
    EXPECT_EQ(manager->PairCount(), 3u) << "its agent is lent again";
}

TEST_F(AITest, TheSeparationPushGrowsWithTheDistanceWithinTheRadius) {
    AI* a =
        Enemy("A", {0, 0, 0}, {{"_type", 0}, {"_avoidanceRadius", 2}, {"_avoidancePushScale", 1}});
    AI* b = Enemy("B", {1.5f, 0, 0}, {{"_type", 0}});
    world.StepFrames(2);
    // Called by hand, so the push can be read before another step of the world moves B by it.
    a->FixedUpdate();
    const engine::Vec3 push = b->Character()->PushDirectionVector();
    // Measured afresh, because the steps above may already have moved B a little; the check
    // against 0.75 is looser for the same reason.
    const float distance = Flat(a->Owner().Position(), b->Owner().Position());
    // The push is distance / radius * scale, here 1.5 / 2 * 1 = 0.75.
    EXPECT_NEAR(glm::length(push), distance / 2, 1e-3f);
    EXPECT_NEAR(glm::length(push), 0.75f, 0.05f);
    EXPECT_GT(push.x, 0) << "away from the pusher";
    // An AI puts the push on its neighbours and leaves its own character alone.
    EXPECT_EQ(a->Character()->PushDirectionVector(), engine::Vec3(0));
}

TEST_F(AITest, DiscordTurnsTheAIOnTheNearestFigureAndItsEndGivesBackTheRealEnemy) {
    AI* ai = Enemy("Grunt", kOrigin, {{"_searchRange", 8}});
    // The 1000 health lets the ally outlive being hunted.
    Character* ally =
        Spawn("Ally", {{"Owner", 1}, {"_maxShield", 0}, {"_maxHealth", 1000}}, {2, 0, 2});
    world.StepFrames(2);
    ASSERT_NE(DiscordStatus::Create(*ai->Character(), nullptr), nullptr);
    EXPECT_EQ(ai->Enemy(), ally);
    EXPECT_EQ(ai->State(), AIStateKind::Chase);

    // The discord ends with nobody else in range: the ally is an enemy no more.
    for (const auto& buff : ai->Character()->Buffs())
        if (dynamic_cast<DiscordStatus*>(buff.get())) buff->Remove();
    world.StepFrames(2);
    EXPECT_EQ(ai->Enemy(), nullptr);
    EXPECT_FALSE(ai->Combat());

    // Again with the player in range: it is the enemy once the discord is over.
    Character* player = Player({-5, 0, 0});
    world.StepFrames(1);
    // Also waits for the end of any pause, since a held AI does not search.
    ASSERT_TRUE(RunUntil(2, [&] { return ai->Enemy() == player && !ai->Paused(); }));
    const engine::Vec3 at = ai->Owner().Position();
    // The AI may have moved during the first discord, so which figure is nearer is worked out from
    // the positions of this moment.
    Character* nearest =
        Flat(at, ally->Owner().Position()) < Flat(at, player->Owner().Position()) ? ally : player;
    ASSERT_NE(DiscordStatus::Create(*ai->Character(), nullptr), nullptr);
    EXPECT_EQ(ai->Enemy(), nearest) << "the nearest figure, ally or not";
    Seconds(StatusConstants::STATUS_DISCORD_DURATION + 0.5);
    EXPECT_FALSE(Buff::HasBuff<DiscordStatus>(*ai->Character()));
    EXPECT_EQ(ai->Enemy(), player);
}

TEST_F(AITest, TryChaseAndChaseWakeTheAIOnlyWithSomeoneToChase) {
    AI* ai = Enemy("Grunt", kOrigin, {{"_searchRange", 2}});
    Character* player = Player({9, 0, 0});
    world.StepFrames(2);
    // The player stands 9 m off: out of a reach of 5, within one of 12. The search range of 2
    // keeps the AI from finding it alone.
    EXPECT_FALSE(ai->TryChase(5));
    ai->Chase(nullptr);
    EXPECT_EQ(ai->Enemy(), nullptr);
    EXPECT_TRUE(ai->TryChase(12));
    EXPECT_EQ(ai->Enemy(), player);
    EXPECT_EQ(ai->State(), AIStateKind::Taunt);
}

TEST_F(AITest, AFigureSetChasingAsItComesInChasesFromItsFirstStep) {
    Character* player = Player({6, 0, 0});
    AI* ai = Enemy("Minion", {-6, 0, 0}, {{"_searchRange", 1}});
    // Called before the first step of the world, so the order has to survive the AI's start. At 12
    // m and a search range of 1, the AI would not find the player alone.
    ai->Chase(player);
    ASSERT_TRUE(RunUntil(
        6, [&] { return ai->State() == AIStateKind::Attack; }, ai));
    EXPECT_EQ(states.front(), "Taunt");
    EXPECT_FALSE(Passed("Idle") || Passed("Roam"));
}

TEST_F(AITest, FarFromTheMeshNoAgentIsLentAndNoPointLeavesIt) {
    AI* ai = Enemy("Lost", {200, 0, 200});
    world.StepFrames(3);
    EXPECT_EQ(ai->Agent(), nullptr);
    EXPECT_EQ(manager->PairCount(), 0u);
    // With no mesh near, both queries fall back to the figure's own position instead of giving a
    // point that cannot be walked to.
    EXPECT_EQ(ai->RandomPointInRange(5), ai->Owner().Position());
    EXPECT_EQ(ai->PointOnNavMesh({200, 0, 195}), ai->Owner().Position());

    // Brought onto the yard, it takes an agent on the next step.
    ai->Character()->Warp({3, 0, 3}, engine::kIdentity);
    world.StepFrames(1);
    ASSERT_NE(ai->Agent(), nullptr);
    EXPECT_TRUE(ai->Agent()->IsOnNavMesh());
    EXPECT_LT(glm::distance(ai->Agent()->Owner().Position(), engine::Vec3(3, 0, 3)), 0.5f);
}

TEST_F(AITest, ANewMeshPlacesTheLentAgentsAnewOrTakesThemBack) {
    AI* ai = Enemy("Grunt", {5, 0, 5}, {{"_type", 0}});
    world.StepFrames(2);
    ASSERT_NE(ai->Agent(), nullptr);
    auto& nav = world.EnsureSystem<engine::NavigationSystem>();

    // A mesh far away: nothing walkable near the figure, so the agent goes back.
    engine::NavGeometry far;
    far.AddBox(engine::NavSurface::Walkable, {500, -0.5f, 0}, {5, 0.5f, 5});
    ASSERT_TRUE(nav.Build(far, engine::NavSettings{}));
    world.StepFrames(1);
    EXPECT_EQ(ai->Agent(), nullptr);

    // The yard again: lent anew and on the mesh where the figure stands.
    ASSERT_TRUE(nav.Build(*yard));
    world.StepFrames(1);
    ASSERT_NE(ai->Agent(), nullptr);
    EXPECT_TRUE(ai->Agent()->IsOnNavMesh());
    EXPECT_LT(Flat(ai->Agent()->Owner().Position(), ai->Owner().Position()), 0.5f);
    // Still 1: the pair handed back above is used again instead of a second one being made.
    EXPECT_EQ(manager->PairCount(), 1u);

    // The mesh dropped and built again between two steps, as a scene change does.
    nav.Clear();
    ASSERT_TRUE(nav.Build(*yard));
    world.StepFrames(1);
    ASSERT_NE(ai->Agent(), nullptr);
    EXPECT_TRUE(ai->Agent()->IsOnNavMesh());
    EXPECT_LT(Flat(ai->Agent()->Owner().Position(), ai->Owner().Position()), 0.5f);
}

TEST_F(AITest, AnAIPutAwayHandsItsAgentBackAndTakesUpTheHuntWhenBroughtBack) {
    Character* player = Player({5, 0, 0});
    AI* ai = Enemy("Pooled", {-5, 0, 0});
    ASSERT_TRUE(RunUntil(5, [&] { return ai->State() == AIStateKind::Attack; }));
    // Kept because an agent that goes back is switched off and not destroyed, so its object can
    // still be asked.
    engine::NavAgent* agent = ai->Agent();
    ASSERT_NE(agent, nullptr);
    ai->Owner().SetActive(false);
    EXPECT_FALSE(agent->Owner().ActiveSelf());
    std::vector<NavigationAgentPair*> pairs;
    // False means that no pair was found: an AI put away pushes nobody.
    EXPECT_FALSE(manager->Nearby(ai->Owner().Position(), 5, pairs));
    Seconds(1);
    ai->Owner().SetActive(true);
    world.StepFrames(1);
    EXPECT_NE(ai->Agent(), nullptr);
    // Drops the hits from before the break, so that only a new one ends the wait.
    log.Clear();
    ASSERT_TRUE(RunUntil(5, [&] { return log.Count("Damaged Player<-Pooled") > 0; }));
    (void)player;
}

TEST_F(AITest, ADestroyedAIHandsItsAgentBack) {
    AI* ai = Enemy("Grunt", {5, 0, 5});
    world.StepFrames(2);
    // Fetched before the AI is destroyed, as the AI cannot be asked afterwards; the agent outlives
    // it.
    engine::NavAgent* agent = ai->Agent();
    ASSERT_NE(agent, nullptr);
    world.Destroy(&ai->Owner());
    world.StepFrames(1);
    EXPECT_FALSE(agent->Owner().ActiveSelf());
    std::vector<NavigationAgentPair*> pairs;
    EXPECT_FALSE(manager->Nearby({5, 0, 5}, 5, pairs));
}

}  // namespace
}  // namespace game::test
