/*
 * Checks the small helpers in vell/tools: stored booleans, integer and float ranges, shuffling and
 * picking from lists, and cutting strings by character. The tests lean on two pieces of global
 * state, the store that PlayerPrefs uses and the engine's random generator. The first is pointed
 * at a local store and detached again; the second is seeded before its draws are compared, so that
 * a helper's results can be held against the same draws made by hand.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/storage.h"
#include "tests/platform/test_support.h"
#include "tests/vell_tools/test_support.h"
#include "vell/tools/collection_extensions.h"
#include "vell/tools/player_bool_prefs.h"
#include "vell/tools/player_prefs.h"
#include "vell/tools/range_float.h"
#include "vell/tools/range_int.h"
#include "vell/tools/string_utils.h"

namespace {

using vell::CollectionExtensions;
using vell::RangeInt;

TEST(PlayerBoolPrefs, OneIsTrueAnythingElseFalseAndAbsentKeysGiveTheDefault) {
    engine::test::TempDir dir;
    engine::Storage storage(dir.path());
    engine::PreferenceStore store(storage);
    vell::PlayerPrefs::Use(&store);
    EXPECT_TRUE(vell::PlayerBoolPrefs::GetValue("Music", true));
    EXPECT_FALSE(vell::PlayerBoolPrefs::GetValue("Music", false));
    // Any non-zero test would read 2 as true; only the exact value 1 counts, and a stored value
    // wins over the default of true.
    store.SetInt("Music", 2);
    EXPECT_FALSE(vell::PlayerBoolPrefs::GetValue("Music", true));
    store.SetString("Music", "1");
    EXPECT_TRUE(vell::PlayerBoolPrefs::GetValue("Music", true));  // another type reads as absent
    vell::PlayerBoolPrefs::SetValue("Music", true);
    EXPECT_EQ(store.GetInt("Music"), 1);
    vell::PlayerBoolPrefs::SetValue("Music", false);
    EXPECT_EQ(store.GetInt("Music"), 0);
    EXPECT_FALSE(vell::PlayerBoolPrefs::GetValue("Music", true));

    // Detaches the local store, which dies with this test while PlayerPrefs is global. It also
    // sets up the case without a store: reads give the default, and the read and the write below
    // log one warning between them.
    vell::PlayerPrefs::Use(nullptr);
    vell::test::LogCapture log;
    EXPECT_TRUE(vell::PlayerBoolPrefs::GetValue("Music", true));
    vell::PlayerBoolPrefs::SetValue("Music", true);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].severity, engine::Severity::Warning);
}

TEST(Ranges, IntegerRangesIncludeBothEndsEvenAtTheTopOfInt) {
    struct Case {
        int min;
        int max;
    };
    // The two cases ending at INT_MAX matter most: an exclusive upper bound of max + 1 would
    // overflow int there.
    const Case cases[] = {{4, 4}, {1, 3}, {INT_MAX - 2, INT_MAX}, {INT_MAX, INT_MAX}, {-3, -1}};
    engine::Random::Seed(11);
    for (const Case& c : cases) {
        const RangeInt range{c.min, c.max};
        std::set<int> drawn;
        // 200 draws from at most three values make it practically impossible to miss one, so the
        // set can be compared with the full count.
        for (int i = 0; i < 200; ++i) drawn.insert(range.GetRandom());
        // The count is max - min + 1, worked out in long long: {1, 3} gives 3 and {4, 4} gives 1.
        EXPECT_EQ(static_cast<long long>(drawn.size()), static_cast<long long>(c.max) - c.min + 1)
            << c.min << ".." << c.max;
        EXPECT_EQ(*drawn.begin(), c.min);
        EXPECT_EQ(*drawn.rbegin(), c.max);
    }
    const RangeInt whole{INT_MIN, INT_MAX};
    // Length is max - min, not the count of values. Here it is 2^32 - 1, which needs more than 32
    // signed bits.
    EXPECT_EQ(whole.Length(), 4294967295LL);
    for (int i = 0; i < 100; ++i) whole.GetRandom();  // no overflow on the way
    // A reversed range gives its min instead of failing.
    EXPECT_EQ((RangeInt{5, 2}.GetRandom()), 5);
}

TEST(Ranges, RangesBelowTheTopDrawWhatTheEngineAlwaysDrew) {
    engine::Random::Seed(5);
    std::vector<int> engineDraws;
    for (int i = 0; i < 20; ++i) engineDraws.push_back(engine::Random::Range(-2, 7));
    engine::Random::Seed(5);
    // The engine's upper bound is exclusive, so Range(-2, 7) matches the inclusive {-2, 6}. With
    // equal seeds, each GetRandom must use up the generator exactly as one engine call does.
    const RangeInt range{-2, 6};
    for (int expected : engineDraws) EXPECT_EQ(range.GetRandom(), expected);

    const vell::RangeFloat floats{1.5f, 2.5f};
    EXPECT_FLOAT_EQ(floats.Length(), 1.0f);
    for (int i = 0; i < 100; ++i) {
        const float value = floats.GetRandom();
        EXPECT_GE(value, 1.5f);
        EXPECT_LE(value, 2.5f);
    }
}

TEST(CollectionExtensions, ShuffleSwapsFromTheEndWithOneDrawPerStep) {
    std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7};
    engine::Random::Seed(42);
    // The order given: k from [0, n), n - 1, swap k and n.
    std::vector<int> expected = list;
    // With eight elements the first step draws k from [0, 8) and swaps places k and 7; the last
    // draws from [0, 2). That makes seven draws.
    for (int n = static_cast<int>(expected.size()); n > 1;) {
        const int k = engine::Random::Range(0, n);
        --n;
        std::swap(expected[static_cast<size_t>(k)], expected[static_cast<size_t>(n)]);
    }
    engine::Random::Seed(42);
    CollectionExtensions::Shuffle(list);
    EXPECT_EQ(list, expected);
    // Seeding again restarted the count, so the draws of the hand-made loop are not in this 7.
    EXPECT_EQ(engine::Random::DrawsSinceSeed(), 7u);

    std::vector<int> one = {9};
    CollectionExtensions::Shuffle(one);
    EXPECT_EQ(engine::Random::DrawsSinceSeed(), 7u);  // nothing to draw for
}

TEST(CollectionExtensions, EmptyListsThrowOnGetRandomAndGiveEmptyValuesOnRemoveLast) {
    std::vector<std::string> empty;
    EXPECT_THROW(CollectionExtensions::GetRandom(empty), std::out_of_range);
    EXPECT_EQ(CollectionExtensions::RemoveLast(empty), "");
    EXPECT_TRUE(empty.empty());

    std::vector<std::string> names = {"a", "b", "c"};
    EXPECT_EQ(CollectionExtensions::RemoveLast(names), "c");
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    std::set<std::string> picked;
    for (int i = 0; i < 50; ++i) picked.insert(CollectionExtensions::GetRandom(names));
    EXPECT_EQ(picked, (std::set<std::string>{"a", "b"}));
}

TEST(StringUtils, TruncateCountsCharactersNotBytes) {
    struct Case {
        const char* text;
        int maxLength;
        const char* expected;
    };
    // Lengths count whole UTF-8 sequences: cutting the first accented text to 2 keeps three bytes.
    // The literal before "cd" is split because c and d are hex digits and would otherwise join the
    // \x80 escape.
    const Case cases[] = {
        {"", 4, ""},
        {"abcdefghij", 40, "abcdefghij"},
        {"abcdefghij", 10, "abcdefghij"},
        {"abcdefghij", 4, "abcd"},
        {"abcdefghij", 0, ""},
        {"abcdefghij", -1, ""},
        {"h\xc3\xa9llo w\xc3\xb6rld", 2, "h\xc3\xa9"},                            // héllo wörld
        {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", 2, "\xe6\x97\xa5\xe6\x9c\xac"},  // 日本語
        {"ab\xf0\x9f\x98\x80"
         "cd",
         3, "ab\xf0\x9f\x98\x80"},                    // ab😀cd
        {"\xc3\xa9\xc3\xa9", 2, "\xc3\xa9\xc3\xa9"},  // 4 bytes, 2 characters: unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(vell::StringUtils::Truncate(c.text, c.maxLength), c.expected)
            << c.text << " to " << c.maxLength;
}

}  // namespace
