/*
 * Checks how weapon and glyph records are resolved against template tables and written as JSON.
 * Templates are real components made in the fixture's world and put into the tables by hand; a
 * record's Key then picks one of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/json_writer.h"
#include "game/core/tables/glyphs_table.h"
#include "game/core/tables/weapons_table.h"
#include "game/persistence/glyph_data.h"
#include "game/persistence/weapon_data.h"

namespace game::test {
namespace {

// Run records find their templates by name; the first template of a name wins.
class RunRecordsTest : public ::testing::Test {
protected:
    template <class T>
    T* Template(const std::string& name) {
        auto* item = engine::SceneObject::Create(name, world.DormantScene())->AddComponent<T>();
        item->Name = name;
        return item;
    }

    engine::World world;
};

TEST_F(RunRecordsTest, WeaponAndGlyphRecordsFindTheirTemplateByName) {
    WeaponsTable weapons;
    Weapon* rifle = Template<Weapon>("Rifle");
    // The null slot comes first, so the lookup has to step over it to reach a match. The second
    // Rifle shares its name with the first, so a search that returned the last match would fail
    // here.
    weapons.Weapons = {nullptr, Template<Weapon>("Pistol"), rifle, Template<Weapon>("Rifle")};
    GlyphsTable glyphs;
    Glyph* ember = Template<Glyph>("Ember");
    glyphs.Glyphs = {ember, Template<Glyph>("Ember")};

    WeaponData data;
    data.Key = "Rifle";
    EXPECT_EQ(data.FromData(weapons), rifle);
    data.Key = "Gone";
    EXPECT_EQ(data.FromData(weapons), nullptr);
    EXPECT_EQ(GlyphData("Ember").FromData(glyphs), ember);
    EXPECT_EQ(GlyphData("").FromData(glyphs), nullptr);
}

TEST(RunRecords, WeaponRecordKeysComeInTheFileOrder) {
    WeaponData data;
    data.Key = "Rifle";
    data.Mods = {"Piercing", "Frost"};
    data.Magazine = 3;
    data.Ammo = 40;
    // The dumped text is compared whole, so a change in key order fails the test even when the
    // values are right.
    EXPECT_EQ(engine::JsonWriter::Write(data).dump(),
              R"({"Key":"Rifle","Mods":["Piercing","Frost"],"Magazine":3,"Ammo":40})");
    EXPECT_EQ(engine::JsonWriter::Write(GlyphData("Ember")).dump(), R"({"Key":"Ember"})");
}

}  // namespace
}  // namespace game::test
