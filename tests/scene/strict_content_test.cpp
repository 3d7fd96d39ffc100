/*
 * Reads single Plate entries from JSON text and checks which values are accepted, what message a
 * rejected one gives and what the field holds afterwards. No files are involved: the parameterized
 * test parses the text, has ObjectReader create the object and then read its fields, and compares
 * the collected error in full. The last test sends a JsonReader straight through Plate::Visit with
 * a save file's context, where run-time state may be read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/object_reader.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/json_reader.h"
#include "engine/reflect/type_registry.h"

using namespace engine;

namespace {

// The gap between 1 and 5 means that a whole number can lie between the lowest and highest values
// and still be no Tier, as the case with 2 shows.
enum class Tier { Common = 0, Rare = 1, Epic = 5 };
// The argument only selects the overload by its type. The array's order is the order in which
// messages list the names.
constexpr std::array<EnumName<Tier>, 3> EnumNames(Tier) {
    return {{{Tier::Common, "Common"}, {Tier::Rare, "Rare"}, {Tier::Epic, "Epic"}}};
}

struct Plate : Component {
    Tier tier = Tier::Common;
    int count = 7;
    Ref<SceneObject> anchor;
    float health = 10;
    template <class V>
    void Visit(V& v) {
        v("_tier", tier);
        v("_count", count);
        v("_anchor", anchor, kRequired);
        v("_health", health, kRuntime);
    }
};

// The text in fields is pasted straight after the type, so it is empty or starts with a comma. An
// empty tier or count skips that check.
struct Case {
    const char* fields;        // added to a Plate entry on the object "P"
    const char* problem;       // the one problem reported, or null for none
    std::optional<Tier> tier;  // what the field holds afterwards
    std::optional<int> count;
};

class StrictContent : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { TypeRegistry::Get().Register<Plate>("Plate"); }
    World world;
};

TEST_P(StrictContent, NamesNumbersRangesAndRequiredReferences) {
    const Case& c = GetParam();
    const Json node = Json::parse(std::string(R"({"name": "P", "components": [{"type": "Plate")") +
                                  c.fields + "}]}");
    LoadErrors errors;
    ObjectReader reader("scenes/S_Case.json", nullptr, errors);
    // Create comes before ReadFields because "/P" names the very object being built, which has to
    // exist before the reference can be resolved.
    SceneObject* object = reader.Create(node, world.DormantScene());
    reader.ReadFields();
    ASSERT_NE(object, nullptr);
    if (c.problem) {
        // Exactly one problem is allowed, which is why the cases about _tier and _count also set
        // _anchor: leaving it out would add a second.
        ASSERT_EQ(errors.Size(), 1u) << errors.Summary();
        EXPECT_EQ(errors.All()[0].Describe(),
                  std::string("scenes/S_Case.json: object 'P (Plate)': ") + c.problem);
    } else {
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
    }
    const Plate* plate = object->GetComponent<Plate>();
    if (c.tier) {
        EXPECT_EQ(plate->tier, *c.tier);
    }
    if (c.count) {
        EXPECT_EQ(plate->count, *c.count);
    }
    EXPECT_EQ(plate->health, 10);  // content never sets run-time state
}

// An int holds -2147483648 to 2147483647, so 3000000000 is refused with either sign and count
// keeps its default of 7, while the lowest value itself is taken. For the anchor, null, an empty
// string and a missing key all count as not set.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrictContent,
    ::testing::Values(Case{R"(, "_anchor": "/P", "_tier": "Rare")", nullptr, Tier::Rare, {}},
                      Case{R"(, "_anchor": "/P", "_tier": 5)", nullptr, Tier::Epic, {}},
                      Case{R"(, "_anchor": "/P", "_tier": 2)",
                           "field '_tier': 2 is out of range (Common, Rare, Epic)",
                           Tier::Common,
                           {}},
                      Case{R"(, "_anchor": "/P", "_tier": "Legendary")",
                           "field '_tier': 'Legendary' is none of Common, Rare, Epic",
                           Tier::Common,
                           {}},
                      Case{R"(, "_anchor": "/P", "_tier": 1.5)",
                           "field '_tier': expected a whole number",
                           Tier::Common,
                           {}},
                      Case{R"(, "_anchor": "/P", "_count": -3000000000)",
                           "field '_count': integer out of range",
                           {},
                           7},
                      Case{R"(, "_anchor": "/P", "_count": 3000000000)",
                           "field '_count': integer out of range",
                           {},
                           7},
                      Case{R"(, "_anchor": "/P", "_count": -2147483648)", nullptr, {}, -2147483648},
                      Case{R"(, "_anchor": null)", "field '_anchor': required but not set", {}, {}},
                      Case{R"(, "_anchor": "")", "field '_anchor': required but not set", {}, {}},
                      Case{"", "field '_anchor': required but not set", {}, {}},
                      Case{R"(, "_anchor": "/Nowhere")",
                           "field '_anchor': '/Nowhere' names nothing of the right kind",
                           {},
                           {}},
                      Case{R"(, "_anchor": "/P", "_health": 1)",
                           "field '_health': run-time state, which content may not set",
                           {},
                           {}}));

TEST(SaveFiles, ReadTheRunTimeStateTheyHold) {
    Plate plate;
    LoadErrors errors;
    // The text below has no _anchor, which content must set, and does have _health, which content
    // may not set. Under this context neither is an error.
    const ReadContext context{"Session.save", "Plate", nullptr, &errors, /*strictKeys*/ false};
    const Json json = Json::parse(R"({"_health": 2.5, "_tier": "Epic"})");
    JsonReader reader(json, context);
    plate.Visit(reader);
    EXPECT_TRUE(errors.Empty()) << errors.Summary();
    EXPECT_EQ(plate.health, 2.5f);
    EXPECT_EQ(plate.tier, Tier::Epic);
}

}  // namespace
