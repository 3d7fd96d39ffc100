/*
 * Checks a store of integers and texts kept in one JSON file. Setters save at once, so tests often
 * write through one instance, or put raw text in the file, and read through another. The store
 * loads in its constructor, which is why a log capture is made before it. Much of the rest is
 * about damage: a file that cannot be parsed is moved aside, a member of another type is skipped,
 * and a file that cannot be read or moved is not written over.
 */
#include "engine/platform/preference_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/reflect/json_text.h"
#include "tests/platform/test_support.h"

namespace engine {
namespace {

using test::LogCapture;
using test::TempDir;

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(PreferenceStore, ValuesSurviveIntoTheNextInstance) {
    TempDir temp;
    Storage storage(temp.path());
    {
        // The block ends the first instance, so the reads below can only come from the file.
        PreferenceStore prefs(storage);
        EXPECT_TRUE(prefs.SetInt("volume", 7));
        EXPECT_TRUE(prefs.SetInt("lowest", kMin));
        EXPECT_TRUE(prefs.SetInt("highest", kMax));
        EXPECT_TRUE(prefs.SetString("name", "Jörg \"the\" 勇者\n"));
        EXPECT_TRUE(prefs.SetString("empty", ""));
        // A key has one value: the later text replaces the integer, type included.
        EXPECT_TRUE(prefs.SetInt("switches", 1));
        EXPECT_TRUE(prefs.SetString("switches", "now text"));
        EXPECT_TRUE(prefs.SetInt("gone", 3));
        EXPECT_TRUE(prefs.DeleteKey("gone"));
    }
    const PreferenceStore prefs(storage);
    EXPECT_EQ(prefs.GetInt("volume"), 7);
    EXPECT_EQ(prefs.GetInt("lowest"), kMin);
    EXPECT_EQ(prefs.GetInt("highest"), kMax);
    EXPECT_EQ(prefs.GetString("name"), "Jörg \"the\" 勇者\n");
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_EQ(prefs.GetString("empty", "fallback"), "");
    EXPECT_EQ(prefs.GetString("switches"), "now text");
    EXPECT_FALSE(prefs.HasKey("gone"));

    // Other tools read this file: integers stay JSON integers, texts JSON strings.
    const auto json = nlohmann::json::parse(*storage.Read(PreferenceStore::kFileName));
    EXPECT_TRUE(json.at("volume").is_number_integer());
    EXPECT_TRUE(json.at("name").is_string());
    // Seven keys were set and one deleted, which leaves six.
    EXPECT_EQ(json.size(), 6u);
}

TEST(PreferenceStore, DeleteAllEmptiesTheFileToo) {
    TempDir temp;
    Storage storage(temp.path());
    PreferenceStore prefs(storage);
    ASSERT_TRUE(prefs.SetInt("a", 1));
    ASSERT_TRUE(prefs.SetString("b", "x"));
    EXPECT_TRUE(prefs.DeleteAll());
    EXPECT_FALSE(prefs.HasKey("a"));
    // One key is checked in memory and the other through a new store, so both the values held and
    // the file have to be empty.
    EXPECT_FALSE(PreferenceStore(storage).HasKey("b"));
}

TEST(PreferenceStore, WrongTypeOrMissingKeyReadsAsFallback) {
    TempDir temp;
    Storage storage(temp.path());
    PreferenceStore prefs(storage);
    ASSERT_TRUE(prefs.SetInt("number", 5));
    ASSERT_TRUE(prefs.SetString("text", "12"));

    EXPECT_EQ(prefs.GetString("number", "fb"), "fb");
    EXPECT_EQ(prefs.GetInt("text", -1), -1) << "a numeric text is still text";
    EXPECT_EQ(prefs.GetInt("missing", 42), 42);
    EXPECT_EQ(prefs.GetString("missing", "fb"), "fb");
    // Without a fallback given, an integer reads as 0 and a text as empty.
    EXPECT_EQ(prefs.GetInt("text"), 0);
    EXPECT_EQ(prefs.GetString("number"), "");
}

constexpr const char* kFirstAside = "Preferences.json.corrupt.1";
constexpr const char* kSecondAside = "Preferences.json.corrupt.2";

TEST(PreferenceStore, UnreadableFileIsKeptAsideAndStoreStartsEmpty) {
    // Broken syntax is only part of it: an empty file, valid JSON whose top level is no object,
    // and bytes that are not UTF-8 are treated the same. The last text starts with a NUL, so its
    // length of 4 is given; otherwise it would be empty.
    const std::string cases[] = {
        "not json at all",
        "",
        "{\"volume\": 3",
        "[1, 2, 3]",
        "\"just text\"",
        "42",
        std::string("{\"a\": \"\xff\"}"),
        std::string("\0\x01{}", 4),
    };
    for (const std::string& bad : cases) {
        SCOPED_TRACE("file: '" + bad + "'");
        TempDir temp;
        Storage storage(temp.path());
        ASSERT_TRUE(storage.Write(PreferenceStore::kFileName, bad));
        // Takes the first aside name, so the damaged file has to go to the second and the older
        // one stays as it was.
        ASSERT_TRUE(storage.Write(kFirstAside, "an older broken file"));

        LogCapture log;
        PreferenceStore prefs(storage);
        EXPECT_EQ(log.Count(Severity::Warning), 1);
        EXPECT_FALSE(prefs.HasKey("volume"));
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(storage.Read(kFirstAside), "an older broken file");
        EXPECT_EQ(storage.Read(kSecondAside), bad);

        EXPECT_TRUE(prefs.SetInt("volume", 9));
        EXPECT_EQ(PreferenceStore(storage).GetInt("volume"), 9);
        EXPECT_EQ(storage.Read(kSecondAside), bad);
    }
}

TEST(PreferenceStore, NothingIsSavedWhenTheUnreadableFileCannotBeMovedAside) {
    TempDir temp;
    Storage storage(temp.path());
    ASSERT_TRUE(storage.Write(PreferenceStore::kFileName, "{broken"));
    // A non-empty directory where the aside file would go makes the move fail.
    std::filesystem::create_directory(temp.path() / kFirstAside);
    std::ofstream(temp.path() / kFirstAside / "keep") << "x";

    LogCapture log;
    PreferenceStore prefs(storage);
    EXPECT_GE(log.Count(Severity::Error), 1);
    // The damaged file is still in place and a save would destroy it, so both calls report
    // failure, DeleteAll included.
    EXPECT_FALSE(prefs.SetInt("volume", 1));
    EXPECT_FALSE(prefs.DeleteAll());
    EXPECT_EQ(storage.Read(PreferenceStore::kFileName), "{broken");
}

TEST(PreferenceStore, AFileThatCannotBeReadIsLeftAsItIsAndNeverSavedOver) {
    TempDir temp;
    Storage storage(temp.path());
    std::filesystem::create_directory(temp.path() / PreferenceStore::kFileName);

    LogCapture log;
    PreferenceStore prefs(storage);
    EXPECT_TRUE(log.Contains("Preferences.json is not a regular file: it is left as it is"));
    // The value is set in memory although the save fails, so the result tells about the disk and
    // not about this run.
    EXPECT_FALSE(prefs.SetInt("volume", 1));
    EXPECT_EQ(prefs.GetInt("volume"), 1) << "kept for this run";
    EXPECT_EQ(log.Count(Severity::Error), 1) << "said once";
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"Preferences.json"});
}

TEST(PreferenceStore, MembersOfOtherTypesAreSkippedNotFatal) {
    TempDir temp;
    Storage storage(temp.path());
    ASSERT_TRUE(storage.Write(PreferenceStore::kFileName, R"({
        "int": -4, "text": "t", "float": 1.5, "null": null, "flag": true,
        "list": [1], "object": {"int": 1}, "huge": 18446744073709551615
    })"));

    LogCapture log;
    const PreferenceStore prefs(storage);
    // Of eight members int and text are kept, which leaves six warnings. The value of huge is 2^64
    // - 1, more than a signed 64-bit integer holds.
    EXPECT_EQ(log.Count(Severity::Warning), 6);
    EXPECT_EQ(prefs.GetInt("int"), -4);
    EXPECT_EQ(prefs.GetString("text"), "t");
    for (const char* skipped : {"float", "null", "flag", "list", "object", "huge"})
        EXPECT_FALSE(prefs.HasKey(skipped)) << skipped;
    // Skipped members do not make the whole file a damaged one, so it is not moved aside.
    EXPECT_FALSE(storage.Exists(kFirstAside));
}

// The damage a preferences file may hold: what the store keeps of it, and where the file goes.
TEST(PreferenceStore, EachDamagedFileKeepsWhatItCanOrIsKeptAside) {
    struct Case {
        const char* what;
        std::string text;
        bool keptAside;
        const char* message;  // part of the one warning
    };
    // The object around it is level 1, so 255 arrays reach level 256, which is allowed. One more
    // bracket makes 257: the first array opens at column 22 as level 2, so level 257 opens at
    // column 22 + 255 = 277.
    const std::string deep = std::string(255, '[') + std::string(255, ']');
    const Case cases[] = {
        {"nested just under the limit", R"({"volume": 3, "old": )" + deep + "}", false,
         "skipped 'old': its array is not an integer or text"},
        {"nested just over the limit", R"({"volume": 3, "old": [)" + deep + "]}", true,
         "nested deeper than 256 levels at line 1, column 277"},
        {"nested 100,000 deep, more keys after",
         R"({"old": )" + std::string(100000, '[') + std::string(100000, ']') + R"(, "volume": 3})",
         true, "nested deeper than 256 levels"},
        {"a number beyond a double", R"({"volume": 3, "old": 1e400})", false,
         "skipped 'old': its number is not"},
        {"a long key", R"({"volume": 3, ")" + std::string(100000, 'k') + R"(": 1.5})", false,
         "(100000 bytes)"},
        {"larger than a file may be",
         R"({"volume": 3, "old": ")" + std::string(kJsonMaxBytes, 'x') + "\"}", true,
         "more than the 16777216 it may have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir temp;
        Storage storage(temp.path());
        ASSERT_TRUE(storage.Write(PreferenceStore::kFileName, c.text));
        LogCapture log;
        const PreferenceStore prefs(storage);
        EXPECT_EQ(log.Count(Severity::Warning), 1) << log.Text();
        EXPECT_TRUE(log.Contains(c.message)) << log.Text();
        // Holds for the key of 100000 bytes too, so a message has to shorten what it quotes from
        // the file.
        EXPECT_LT(log.Text().size(), 1000u);
        // A file moved aside takes all its keys along, even a valid volume ahead of the damage, so
        // the read gives the default 0.
        EXPECT_EQ(prefs.GetInt("volume"), c.keptAside ? 0 : 3);
        EXPECT_EQ(storage.Exists(kFirstAside), c.keptAside);
    }
}

TEST(PreferenceStore, InvalidUtf8IsRefusedWithoutBlockingLaterSaves) {
    TempDir temp;
    Storage storage(temp.path());
    PreferenceStore prefs(storage);
    LogCapture log;
    // The byte C3 opens a two-byte character, which a parenthesis cannot finish, and FF occurs
    // nowhere in UTF-8.
    EXPECT_FALSE(prefs.SetString("name", "\xc3("));
    EXPECT_FALSE(prefs.SetInt("\xff", 1));
    EXPECT_EQ(log.Count(Severity::Error), 2);
    // A refused value must not stay in the store, or it would be part of this save and spoil it as
    // well.
    EXPECT_TRUE(prefs.SetInt("volume", 2));
    EXPECT_EQ(PreferenceStore(storage).GetInt("volume"), 2);
    EXPECT_FALSE(PreferenceStore(storage).HasKey("name"));
}

TEST(PreferenceStore, SerializeThenParseGivesTheSameValues) {
    // Values that are easy to lose on the way: the lowest integer, a tab that JSON has to escape,
    // and an empty key.
    const PreferenceStore::Values values = {
        {"a", std::int64_t{kMin}}, {"b", std::string("x\ty")}, {"", std::int64_t{0}}};
    const std::optional<std::string> text = PreferenceStore::Serialize(values);
    ASSERT_TRUE(text);
    std::string error;
    EXPECT_EQ(PreferenceStore::Parse(*text, &error), values) << error;
}

}  // namespace
}  // namespace engine
