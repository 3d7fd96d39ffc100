#include <gtest/gtest.h>

#include <cstdint>

#include "engine/reflect/json_reader.h"

using namespace engine;

namespace {

enum class Tier : int { Common = 0, Rare = 1, Epic = 2 };

struct Record {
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
    LoadErrors errors;
    ReadContext ctx{"test.json", "Tuning", nullptr, &errors};
    Json json = Json::parse(R"({"speed": 1e39, "offset": [0, -1e39, 0]})");
    JsonReader reader(json, ctx);
    t.Visit(reader);
    EXPECT_EQ(errors.Size(), 2u);
    EXPECT_EQ(t.speed, 2.0f);
    EXPECT_EQ(t.offset, Vec3(1, 2, 3));
}

}  // namespace
