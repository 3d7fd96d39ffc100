/*
 * Checks how numbers from content and from stat sums become bounded counts. Fields read from JSON
 * are refused with an error when out of range, while sums of stats are clamped where the weapon or
 * character reads them. ChanceToCount is held to the same limits and to a fixed use of the random
 * sequence. The last test writes a small content directory and runs the whole validator over it,
 * to tell errors from mere warnings.
 */
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/reflect/field.h"
#include "engine/scene/content_validator.h"
#include "game/core/chance_to_count.h"
#include "tests/game_weapons/weapons_fixture.h"
#include "tests/platform/test_support.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

TEST(ChanceToCountTest, NumbersOutOfRangeCountAsTheNearestEndAndTakeOneDraw) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // 3e9 is finite but above the largest 32-bit int, 2147483647, so converting it before clamping
    // would be undefined, as it would be for NaN and the infinities.
    const struct {
        float x;
        int count;
    } cases[] = {{kNaN, 0},
                 {-kInf, 0},
                 {-3.5f, 0},
                 {0, 0},
                 {2, 2},
                 {3e9f, engine::kMaxCount},
                 {kInf, engine::kMaxCount}};
    engine::Random::Seed(11);
    for (const auto& c : cases) {
        const uint64_t before = engine::Random::DrawsSinceSeed();
        EXPECT_EQ(ChanceToCount(c.x), c.count) << c.x;
        // One draw even where the result is certain, so the numbers drawn afterwards do not depend
        // on the value passed in.
        EXPECT_EQ(engine::Random::DrawsSinceSeed() - before, 1u) << c.x;
    }
}

TEST_F(WeaponsTest, ContentCountsOutOfRangeAreLoadErrorsAndStatSumsAreClamped) {
    // Three of the four counts are out of range. _chain is valid and must add no error, hence the
    // three errors expected below.
    engine::Json weapon = {{"type", "Weapon"},     {"Name", "Gun"},          {"_multistrike", 3e9},
                           {"_pierceThrough", -1}, {"_maxAmmo", 2000000000}, {"_chain", 2}};
    engine::LoadErrors errors;
    engine::ObjectReader reader("templates/WPN_Bad.json", &engine::Content::Current(), errors);
    const engine::Json node = {{"name", "WPN_Bad"}, {"components", {weapon}}};
    engine::SceneObject* object = reader.Create(node, world.DormantScene());
    reader.ReadFields();
    const std::string all = errors.Summary();
    EXPECT_EQ(errors.Size(), 3u) << all;
    for (const char* field : {"_multistrike", "_pierceThrough", "_maxAmmo"})
        EXPECT_NE(
            all.find(std::string("templates/WPN_Bad.json: object 'WPN_Bad (Weapon)': field '") +
                     field + "': must be between 0 and 10000"),
            std::string::npos)
            << field << "\n"
            << all;
    const Weapon* bad = object->GetComponent<Weapon>();
    EXPECT_FLOAT_EQ(bad->Multistrike(), 1) << "a refused number keeps its default";

    // Stat sums reach the counts unchecked: they are bounded where they are read.
    Character* hero = Shooter({{"_multistrike", 5}});
    Weapon* gun = Gun(hero);
    GiveWeapon(*hero, WeaponStat::Multistrike, 1e12f);
    GiveWeapon(*hero, WeaponStat::PierceThrough, -40);
    GiveWeapon(*hero, WeaponStat::MaxAmmoOverride, 1e30f);
    EXPECT_EQ(gun->ModedMultistrike(), Weapon::MAX_MULTISTRIKE);
    EXPECT_EQ(gun->ModedPierceThrough(), 0);
    EXPECT_EQ(gun->ModedMaxAmmo(), engine::kMaxCount);
    GiveWeapon(*hero, WeaponStat::AmmoOnKill, 1e30f);
    // The event is raised by hand and the victim is never damaged: the ammo gain hangs on the
    // event alone.
    GameEvents::Raise(CharacterKilledEvent(Target("Victim", {0, 0, 9}), hero));
    EXPECT_EQ(gun->Ammo(), engine::kMaxCount) << "grown by a huge share, up to the maximum";
    Give(*hero, CharacterStat::MaxPowerCharges, 1e30f);
    // Only the stat's share is clamped. The base of 3 is added afterwards, so the total may pass
    // kMaxCount by that much.
    EXPECT_EQ(hero->ModedMaxPowerCharges(), 3 + engine::kMaxCount);
}

TEST_F(WeaponsTest, TheValidatorRefusesABladeWithoutReachAndWarnsOfMoreThanTenProjectiles) {
    // The process id keeps test runs at the same time out of each other's directory. Anything left
    // there under the same id is removed first.
    const fs::path dir = fs::temp_directory_path() / ("vg_counts_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "templates");
    // The fields are spliced in right after the Name value, so the text passed in must begin with
    // a comma.
    auto write = [&](const char* name, const char* fields) {
        std::ofstream(dir / "templates" / (std::string(name) + ".json"))
            << R"({"components": [{"type": "Weapon", "Name": "W")" << fields << "}]}";
    };
    write("WPN_Spray", R"(, "_multistrike": 12)");
    // Ten is the last count without a warning. Together with the 12 above it pins the limit from
    // both sides.
    write("WPN_Pair", R"(, "_multistrike": 10)");
    std::ofstream(dir / "templates" / "PRJ_Cut.json")
        << R"({"components": [{"type": "ProjectileMelee"}]})";
    // Both weapons use the melee projectile, and only this one leaves _aoe out.
    write("WPN_Stub", R"(, "_projectile": "PRJ_Cut")");
    write("WPN_Sword", R"(, "_projectile": "PRJ_Cut", "_aoe": 2)");
    // Must exist before the validator runs, or its warning would not be captured.
    engine::test::LogCapture lines;
    const engine::LoadErrors errors = engine::ValidateContent(dir);
    // Removed before the first assertion, since a failing ASSERT returns at once and would leave
    // the directory behind.
    fs::remove_all(dir);
    // Of the templates only the blade without reach is a problem (the rest of this content's are
    // the tables a run needs, which it does not ship).
    std::vector<std::string> templates;
    for (const auto& e : errors.All())
        if (e.Describe().starts_with("template ")) templates.push_back(e.Describe());
    ASSERT_EQ(templates.size(), 1u) << errors.Summary();
    EXPECT_EQ(templates[0],
              "template WPN_Stub: object 'WPN_Stub (Weapon)': field '_aoe': a melee weapon needs "
              "a reach: its blade reaches as far as its _aoe");
    EXPECT_EQ(lines.Count(engine::Severity::Warning), 1) << "a warning, not a problem";
    EXPECT_TRUE(lines.Contains(
        "template WPN_Spray: object 'WPN_Spray (Weapon)': field '_multistrike': 12 projectiles"));
}

}  // namespace
}  // namespace game::test
