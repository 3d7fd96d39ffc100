#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/reflect/json_reader.h"

using namespace engine;

namespace {

enum class Tier : int { Common = 0, Rare = 1, Epic = 2 };

struct Record {
    Tier tier = Tier::Epic;
    int64_t score = 5;
    uint64_t seed = 6;
    Quat facing{1, 0, 0, 0};
    template <class V>
    void Visit(V& v) {
        v("tier", tier);
        v("score", score);
        v("seed", seed);
        v("facing", facing);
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
