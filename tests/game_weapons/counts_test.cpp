#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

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
        EXPECT_EQ(engine::Random::DrawsSinceSeed() - before, 1u) << c.x;
    }
}

TEST_F(WeaponsTest, ContentCountsOutOfRangeAreLoadErrorsAndStatSumsAreClamped) {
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
                     field + "': a count must lie between 0 and"),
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
}

TEST_F(WeaponsTest, TheValidatorWarnsOfAWeaponFiringMoreThanTenProjectilesAShot) {
    const fs::path dir = fs::temp_directory_path() / ("vg_counts_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "templates");
    std::ofstream(dir / "templates" / "WPN_Spray.json")
        << R"({"components": [{"type": "Weapon", "Name": "Spray", "_multistrike": 12}]})";
    std::ofstream(dir / "templates" / "WPN_Pair.json")
        << R"({"components": [{"type": "Weapon", "Name": "Pair", "_multistrike": 10}]})";
    engine::test::LogCapture lines;
    const engine::LoadErrors errors = engine::ValidateContent(dir);
    fs::remove_all(dir);
    EXPECT_TRUE(errors.Empty()) << errors.Summary();  // a warning, not a problem
    EXPECT_EQ(lines.Count(engine::Severity::Warning), 1);
    EXPECT_TRUE(lines.Contains(
        "template WPN_Spray: object 'WPN_Spray (Weapon)': field '_multistrike': 12 projectiles"));
}

}  // namespace
}  // namespace game::test
