/*
 * Checks what becomes of a save that cannot be read or replaced. ProfileManager plays on with what
 * it could read, moves the file aside under a numbered name and saves a new profile, or leaves the
 * file untouched and refuses to save over it. The tests plant a damaged file, call Install, which
 * does the loading, and then compare the files, the log and the result of Save. The last test also
 * switches the effective user and the owner of files, so it has to start as root.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/reflect/json_text.h"
#include "game/persistence/profile_file.h"
#include "tests/game_persistence/profile_fixture.h"

namespace game::test {
namespace {

using ProfileRecoveryTest = ProfileTest;

// The number moves on when a name is taken: with .1 in use, the next unreadable file goes to .2.
constexpr const char* kFirstAside = "Player.save.corrupt.1";
constexpr const char* kSecondAside = "Player.save.corrupt.2";

TEST_F(ProfileRecoveryTest, AnUnreadableFileIsKeptAsideAndANewProfileSaved) {
    const std::string truncated = R"({"Version":"1.0","ProfileVersion":"0.1","Essence":90)";
    // Some of these are broken text and others are valid JSON that is not an object, such as 42 or
    // [1,2]; both kinds count as unreadable. The byte string is given its length of 4 because the
    // zero byte would otherwise end it.
    const std::string texts[] = {
        "{not json",
        truncated,
        "[1,2]",
        "\"EN\"",
        "42",
        "   ",
        std::string("\xff\x00{}", 4),
        R"({"Essence":1} trailing)",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            std::filesystem::remove(entry.path());
        // Takes the first name, so that a rename which ignored existing files would destroy the
        // older profile and be noticed.
        ASSERT_TRUE(storage.Write(kFirstAside, "an older unreadable profile"));
        WriteSave(text);
        ProfileManager& profile = Install();
        EXPECT_TRUE(profile.FirstLaunch());
        EXPECT_EQ(storage.Read(kFirstAside), "an older unreadable profile");
        EXPECT_EQ(storage.Read(kSecondAside), text);
        const std::optional<std::string> saved = SavedText();
        ASSERT_TRUE(saved);
        const ProfileFile::Reading reading = ProfileFile::Read(*saved, "Player.save");
        ASSERT_TRUE(reading.Profile);
        // The truncated text held an essence of 90, yet the new profile has 0: nothing is salvaged
        // from a text that fails to parse.
        EXPECT_EQ(reading.Profile->Essence, 0);
        EXPECT_TRUE(log.Contains("kept as Player.save.corrupt.2"));
    }
}

TEST_F(ProfileRecoveryTest, AnEmptyFileIsANewProfileWithNothingToKeep) {
    WriteSave("");
    ProfileManager& profile = Install();
    EXPECT_TRUE(profile.FirstLaunch());
    EXPECT_FALSE(storage.Exists(kFirstAside));
    // Install itself replaces the empty file with the text of the new profile.
    EXPECT_TRUE(SavedText() && !SavedText()->empty());
}

TEST_F(ProfileRecoveryTest, AFileThatCannotBeKeptAsideIsNeverOverwritten) {
    // A directory in the way makes the rename fail.
    std::filesystem::create_directory(temp.path() / kFirstAside);
    // With a file inside, the directory cannot be cleared away by a plain remove either.
    std::ofstream(temp.path() / kFirstAside / "keep") << "x";
    WriteSave("{\"Essence\":12");
    ProfileManager& profile = Install();
    EXPECT_TRUE(profile.FirstLaunch());
    // Counted after Install, so that the comparison at the end shows the refused saves adding no
    // further error.
    const int errors = log.Count(engine::Severity::Error);
    EXPECT_GE(errors, 1);
    // Three ways to save are tried in turn: the terms save at once, the essence waits for a delay
    // that the pause cuts short, and Save is called outright. One that got through would destroy
    // the only copy of the old data.
    profile.SetTermsAndConditions(true);
    profile.SetEssence(3);
    world.NotifyPause(true);
    EXPECT_FALSE(profile.Save());
    EXPECT_EQ(SavedText(), "{\"Essence\":12");
    EXPECT_EQ(log.Count(engine::Severity::Error), errors) << "said once";
}

// Runs as another user while it lives, so that file permissions hold for a test run as root.
class AsNobody {
public:
    // Only the effective id changes. The real id stays root, which is what lets the destructor
    // switch back.
    AsNobody() : _ok(::seteuid(65534) == 0) {}
    ~AsNobody() {
        // A destructor cannot report a failure to the test, and going on as the wrong user would
        // upset whatever runs next, so the process ends.
        if (_ok && ::seteuid(0) != 0) std::abort();
    }
    bool Ok() const { return _ok; }

private:
    bool _ok;
};

// Every damaged save a player or a disk could leave: what the game takes from it, where the file
// ends up, and what it says.
TEST_F(ProfileRecoveryTest, EachDamagedSaveIsReadKeptAsideOrLeftAsItIs) {
    // Save must succeed after the first two outcomes and fail after LeftInPlace.
    enum class Outcome { Loaded, KeptAside, LeftInPlace };
    struct Case {
        const char* what;
        std::function<void()> damage;
        Outcome outcome;
        const char* message;  // part of the one warning or error, or empty for none
        int essence;          // of the profile it plays on
    };
    // The enclosing object is a level too: 255 arrays inside it make 256, the deepest that still
    // loads. The case after that adds one array around them. There 19 characters come before the
    // first bracket, so the 256th bracket, which opens level 257, stands at column 275.
    const std::string deep =
        std::string(engine::kJsonMaxDepth - 1, '[') + std::string(engine::kJsonMaxDepth - 1, ']');
    // Deep enough to exhaust the stack of a reader that recursed without a limit.
    const std::string tooDeep = std::string(100000, '[') + std::string(100000, ']');
    const Case cases[] = {
        {"nested just under the limit", [&] { WriteSave(R"({"Essence":5,"Old":)" + deep + "}"); },
         Outcome::Loaded, "", 5},
        {"nested just over the limit", [&] { WriteSave(R"({"Essence":5,"Old":[)" + deep + "]}"); },
         Outcome::KeptAside, "nested deeper than 256 levels at line 1, column 275", 0},
        {"nested 100,000 deep with more keys after",
         [&] { WriteSave(R"({"Old":)" + tooDeep + R"(,"Essence":5,"Music":1})"); },
         Outcome::KeptAside, "nested deeper than 256 levels", 0},
        {"numbers beyond a double", [&] { WriteSave(R"({"Essence":5,"Music":1e400})"); },
         Outcome::Loaded, "field 'Music': number out of range", 5},
        {"a long language code",
         [&] { WriteSave(R"({"Essence":5,"Language":")" + std::string(1 << 20, 'x') + "\"}"); },
         Outcome::Loaded, "", 5},
        {"larger than a save may be",
         [&] {
             // The string alone is as long as the limit, so the text around it takes the file
             // over.
             WriteSave(R"({"Essence":5,"Language":")" + std::string(engine::kJsonMaxBytes, 'x') +
                       "\"}");
         },
         Outcome::KeptAside, "bytes, more than the 16777216 it may have", 0},
        {"a folder in its place",
         [&] { std::filesystem::create_directory(temp.path() / "Player.save"); },
         Outcome::LeftInPlace, "Player.save is not a regular file: it is left as it is", 0},
        {"no permission to read it",
         [&] {
             // Mode 0200 lets the owner write but not read. The file could be replaced, but nobody
             // could tell what would be lost, so it must stay.
             WriteSave(R"({"Essence":5})");
             ::chmod(storage.PathOf("Player.save").c_str(), 0200);
         },
         Outcome::LeftInPlace, "Player.save cannot be opened: Permission denied: it is left", 0},
        {"no permission to write it",
         [&] {
             // The file can be read, so the game plays on with its essence of 5, but Save must
             // fail. The folder would allow another file to be renamed over this one, so the mode
             // of the file itself has to be respected.
             WriteSave(R"({"Essence":5})");
             ::chmod(storage.PathOf("Player.save").c_str(), 0444);
         },
         Outcome::LeftInPlace, "Player.save cannot be written: it is left as it is", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case can leave a folder, a read-only file or a file kept aside, any of which would
        // change the outcome of the next one.
        std::filesystem::remove_all(temp.path());
        std::filesystem::create_directory(temp.path());
        // Open to the other user, as a player's own data folder is to the player.
        ::chmod(temp.path().c_str(), 0777);
        c.damage();
        // The player's own files.
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            ASSERT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0);
        // Read while still root, since the other user may not read the 0200 file.
        const std::string before = storage.ReadFile("Player.save").text;
        engine::test::LogCapture caught;
        {
            // Permission bits do not hold root back, so loading and saving run as the other user.
            // The block ends before the files are checked, because reading them again needs root.
            AsNobody nobody;
            ASSERT_TRUE(nobody.Ok());
            ProfileManager& profile = Install();
            EXPECT_EQ(profile.Essence(), c.essence);
            // One more than was loaded, so that a file saved here can be told from the planted
            // one. No frames run, so the delayed save cannot fire and Save alone decides the
            // result.
            profile.SetEssence(c.essence + 1);
            EXPECT_EQ(profile.Save(), c.outcome != Outcome::LeftInPlace);
        }
        const bool warned =
            caught.Count(engine::Severity::Warning) + caught.Count(engine::Severity::Error) > 0;
        EXPECT_EQ(warned, *c.message != '\0') << caught.Text();
        if (*c.message) {
            EXPECT_TRUE(caught.Contains(c.message)) << caught.Text();
        }
        EXPECT_LE(caught.Count(engine::Severity::Error), 1) << "said once\n" << caught.Text();
        switch (c.outcome) {
            case Outcome::Loaded:
            case Outcome::KeptAside: {
                const ProfileFile::Reading saved =
                    ProfileFile::Read(SavedText().value_or(""), "Player.save");
                ASSERT_TRUE(saved.Profile) << saved.Failure;
                EXPECT_EQ(saved.Profile->Essence, c.essence + 1);
                EXPECT_EQ(storage.Exists(kFirstAside), c.outcome == Outcome::KeptAside);
                break;
            }
            case Outcome::LeftInPlace:
                EXPECT_EQ(storage.ReadFile("Player.save").text, before);
                EXPECT_FALSE(storage.Exists(kFirstAside));
                break;
        }
    }
}

}  // namespace
}  // namespace game::test
