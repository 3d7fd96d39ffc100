/*
 * These tests read and write enumerations as JSON and check that names and numbers both work, that
 * bad values are reported, and that written names read back. Fields stands in for a content
 * object, and its one Visit method serves the reader as well as the writer. Reading goes through
 * ReadInto, which collects problems in a list and does not stop the test. The cases compare both
 * that list and the resulting fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/json_reader.h"
#include "engine/reflect/json_writer.h"
#include "engine/render/light.h"
#include "engine/render/text_alignment.h"
#include "game/combat/combat_enums.h"
#include "game/combat/skills/area_skills.h"
#include "game/presentation/dialogue_window.h"

using namespace game;
using engine::Json;

namespace {

// Enumerations of the engine and of the game as content gives them, with values that are not
// their first enumerator and names that several of them share (Fire is 1 in one, 0 in the other).
struct Fields {
    // A field that is absent from the JSON or whose value is refused must still hold its default
    // from here.
    engine::LightType light = engine::LightType::Point;
    engine::TextAlignment alignment = engine::TextAlignment::UpperLeft;
    WeaponStat stat = WeaponStat::MaxAmmo;
    DialogueButtonStyle style = DialogueButtonStyle::Default;
    AreaStatus status = AreaStatus::Fire;

    // The reader stores into the references it is given and the writer takes values from them, so
    // one list of keys fixes both directions. The method cannot be const for that reason.
    template <class V>
    void Visit(V& v) {
        v("_type", light);
        v("_alignment", alignment);
        v("Stat", stat);
        v("Style", style);
        v("_status", status);
    }
    // Compares all the members, so a field added to the struct is checked without a change here.
    bool operator==(const Fields&) const = default;
};

// The file and object names in the context come back at the start of each problem's text. The list
// is declared first because the context holds its address.
engine::LoadErrors ReadInto(Fields& fields, const Json& json) {
    engine::LoadErrors errors;
    const engine::ReadContext context{"tables/T_Case.json", "Case", nullptr, &errors};
    engine::JsonReader reader(json, context);
    fields.Visit(reader);
    return errors;
}

// One row of the table below; the problem text leaves out the file and object that ReadInto
// supplies.
struct Case {
    const char* json;
    const char* problem;  // the one problem reported, or null for none
    Fields expected;
};

class ContentEnumNames : public ::testing::TestWithParam<Case> {};

TEST_P(ContentEnumNames, ReadFromNamesOrNumbers) {
    const Case& c = GetParam();
    Fields fields;
    const engine::LoadErrors errors = ReadInto(fields, Json::parse(c.json));
    if (c.problem) {
        // Stops here unless there is exactly one problem, since the next line reads the first
        // entry.
        ASSERT_EQ(errors.Size(), 1u) << errors.Summary();
        EXPECT_EQ(errors.All()[0].Describe(),
                  std::string("tables/T_Case.json: object 'Case': ") + c.problem);
    } else {
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
    }
    EXPECT_EQ(fields, c.expected);  // a refused value leaves the field as it was
}

// Differs from the defaults in each of the five fields, so a field the reader or writer skips
// shows up as a mismatch. It has to stay above the instantiation, which copies it while the
// program starts.
const Fields kNamed{engine::LightType::Spot, engine::TextAlignment::MiddleCenter,
                    WeaponStat::CritChanceOverride, DialogueButtonStyle::Purple,
                    AreaStatus::Discord};

// The first two rows spell the same values once as names and once as numbers. Names are matched by
// exact case, so "purple" is refused. WeaponStat runs from 0 to 36, which makes 37 the first
// number out of range: whoever appends a stat must raise that number and extend the expected list.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentEnumNames,
    ::testing::Values(
        Case{R"({"_type": "Spot", "_alignment": "MiddleCenter", "Stat": "CritChanceOverride",
                 "Style": "Purple", "_status": "Discord"})",
             nullptr, kNamed},
        Case{R"({"_type": 2, "_alignment": 4, "Stat": 36, "Style": 3, "_status": 5})", nullptr,
             kNamed},
        Case{R"({"_status": "Corrosive"})", nullptr, Fields{.status = AreaStatus::Corrosive}},
        Case{R"({"_type": "Spotlight"})",
             "field '_type': 'Spotlight' is none of Directional, Point, Spot", Fields{}},
        Case{R"({"Style": "purple"})",
             "field 'Style': 'purple' is none of Green, Orange, Red, Purple, Default", Fields{}},
        Case{R"({"Stat": 37})",
             "field 'Stat': 37 is out of range (MaxAmmo, MaxMagazine, "
             "Multistrike, Damage, FireRate, CritChance, CritMultiplier, "
             "StatusChance, Spread, AOE, PierceThrough, ElementOverrideFire, "
             "ElementOverrideElectric, ElementOverrideCorrosive, "
             "NonElementalDamage, ElementalDamage, FireDamage, "
             "ElectricDamage, CorrosiveDamage, AmmoReturn, FullLifeDamage, "
             "LowLifeDamage, MagazineLowAmountDamage, NonCritDamage, "
             "FirstShotDamage, ShotScaledDamage, RandomStatusChance, "
             "AmmoOnKill, AmmoOnCrit, CritMultiplierOverride, Chain, "
             "AOEDamage, ReloadTime, Bounce, MaxAmmoOverride, "
             "MaxMagazineOverride, CritChanceOverride)",
             Fields{}}));

TEST(ContentEnumNamesWriter, WritesNamesThatReadBackAsTheSameValues) {
    Json json;
    engine::JsonWriter writer(json);
    // A copy, because kNamed is const and Visit is not.
    Fields written = kNamed;
    written.Visit(writer);
    EXPECT_EQ(json, Json::parse(R"({"_type": "Spot", "_alignment": "MiddleCenter",
        "Stat": "CritChanceOverride", "Style": "Purple", "_status": "Discord"})"));

    // Starts from the defaults, so it can equal kNamed only if the five written names were all
    // read back.
    Fields read;
    EXPECT_TRUE(ReadInto(read, json).Empty());
    EXPECT_EQ(read, kNamed);
}

// 99 lies beyond the last stat, 36. The writer keeps the number rather than failing, although the
// reader reports numbers out of range.
TEST(ContentEnumNamesWriter, AValueNoNameStandsForIsWrittenAsItsNumber) {
    EXPECT_EQ(engine::JsonWriter::Write(static_cast<WeaponStat>(99)), Json(99));
}

}  // namespace
