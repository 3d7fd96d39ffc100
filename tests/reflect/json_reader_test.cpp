/*
 * Tests how JsonReader treats values that a field cannot hold: each is reported in a LoadErrors
 * list and the field keeps its earlier value. Parsed JSON and a ReadContext go into a JsonReader,
 * which is passed to the Visit of a small struct and fills in its fields. The context carries the
 * file and object names used in the messages, and the list that collects them. The structs start
 * with distinctive values, so a field that was overwritten can be told from one left alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/reflect/json_reader.h"
#include "engine/reflect/json_text.h"

using namespace engine;

namespace {

enum class Tier : int { Common = 0, Rare = 1, Epic = 2 };

struct Record {
    // Not the zero value, so a reset to Common would be noticed, as would 1.5 cut down to Rare.
    Tier tier = Tier::Epic;
    int64_t score = 5;
    uint64_t seed = 6;
    template <class V>
    void Visit(V& v) {
        v("tier", tier);
        v("score", score);
        v("seed", seed);
    }
};

// Reads text into a fresh record and returns the problems reported.
LoadErrors ReadInto(Record& record, const char* text) {
    LoadErrors errors;
    ReadContext ctx{"test.json", "Record", nullptr, &errors};
    Json json = Json::parse(text);
    JsonReader reader(json, ctx);
    record.Visit(reader);
    return errors;
}

TEST(JsonReader, AnEnumGivenABadNumberIsReportedAndKeepsItsValue) {
    Record r;
    // The absent score and seed are not reported, so the single error belongs to tier.
    LoadErrors errors = ReadInto(r, R"({"tier": 1.5})");
    EXPECT_EQ(errors.Size(), 1u);
    EXPECT_EQ(r.tier, Tier::Epic);
}

}  // namespace

namespace {

TEST(JsonReader, WholeFloatsBeyondSixtyFourBitRangeAreRefused) {
    Record r;
    // 2^63 and 2^64, written as doubles: one past the largest value of each field.
    LoadErrors errors = ReadInto(r, R"({"score": 9223372036854775808.0,
                                        "seed": 18446744073709551616.0})");
    EXPECT_EQ(errors.Size(), 2u);
    EXPECT_EQ(r.score, 5);
    EXPECT_EQ(r.seed, 6u);
}

}  // namespace

namespace {

struct Tuning {
    float speed = 2;
    Vec3 offset{1, 2, 3};
    template <class V>
    void Visit(V& v) {
        v("speed", speed);
        v("offset", offset);
    }
};

TEST(JsonReader, NumbersBeyondAFloatFieldsRangeAreRefusedNotMadeInfinite) {
    Tuning t;
    // 1e39 fits a double but is above the largest float, about 3.4e38, and a plain conversion
    // could turn it into infinity.
    LoadErrors errors;
    ReadContext ctx{"test.json", "Tuning", nullptr, &errors};
    Json json = Json::parse(R"({"speed": 1e39, "offset": [0, -1e39, 0]})");
    JsonReader reader(json, ctx);
    t.Visit(reader);
    EXPECT_EQ(errors.Size(), 2u);
    EXPECT_EQ(t.speed, 2.0f);
    // One bad component refuses the whole vector: the valid zeros around it are not stored either.
    EXPECT_EQ(t.offset, Vec3(1, 2, 3));
}

}  // namespace

namespace {

struct Ranged {
    float health = 100;
    int slots = 2;
    float chance = 0.5f;
    std::vector<float> delays{1, 2};
    float free = 3;
    template <class V>
    void Visit(V& v) {
        // Above leaves out its bound, while InRange and AtLeast include theirs: health 0 is
        // refused, but slots 8, chance 0 and a delay of 0 pass.
        v("health", health, Above(0));
        v("slots", slots, InRange(1, 8));
        v("chance", chance, InRange(0, 1, kNotRequired));
        // On a list the range applies to each element, and the message names the index, as in
        // 'delays[1]'.
        v("delays", delays, AtLeast(0));
        v("free", free);
    }
};

// A value outside its declared range is refused with file, object and field, as a value of the
// wrong kind is, and the field keeps what it held.
TEST(JsonReader, DeclaredRangesRefuseValuesOutsideThem) {
    struct Case {
        const char* text;
        const char* problem;  // the one problem, or null for none
    };
    // 2e9 counts as a whole number and fits an int, so it is refused for its range and not for its
    // kind.
    const Case cases[] = {
        {R"({"health": 0.5, "slots": 8, "chance": 0, "delays": [0, 3], "free": -7})", nullptr},
        {R"({"health": -100})", "field 'health': must be above 0, not -100"},
        {R"({"health": 0})", "field 'health': must be above 0, not 0"},
        {R"({"slots": 2e9})", "field 'slots': must be between 1 and 8, not 2000000000"},
        {R"({"slots": 0})", "field 'slots': must be between 1 and 8, not 0"},
        {R"({"chance": 1.5})", "field 'chance': must be between 0 and 1, not 1.5"},
        {R"({"delays": [1, -0.5]})", "field 'delays[1]': must be 0 or more, not -0.5"},
        // Refused for its kind first: one problem, not two.
        {R"({"slots": "many"})", "field 'slots': expected a whole number"},
        {R"({"health": 1e400})", "field 'health': number out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Ranged r;
        LoadErrors errors;
        ReadContext ctx{"test.json", "Ranged", nullptr, &errors};
        // ParseJson reads 1e400 as infinity, which leaves it to the reader to refuse the number
        // under its field name. The result is dereferenced unchecked, so every text in the table
        // must be valid JSON.
        const Json json = *ParseJson(c.text);
        JsonReader reader(json, ctx);
        r.Visit(reader);
        if (!c.problem) {
            EXPECT_TRUE(errors.Empty()) << errors.Summary();
            continue;
        }
        ASSERT_EQ(errors.Size(), 1u) << errors.Summary();
        EXPECT_EQ(errors.All()[0].Describe(),
                  std::string("test.json: object 'Ranged': ") + c.problem);
        // Supplies the defaults to compare with. A list with one bad element is kept whole, so
        // delays stays {1, 2}.
        Ranged fresh;
        EXPECT_EQ(r.health, fresh.health);
        EXPECT_EQ(r.slots, fresh.slots);
        EXPECT_EQ(r.chance, fresh.chance);
        EXPECT_EQ(r.delays, fresh.delays);
    }
}

}  // namespace
