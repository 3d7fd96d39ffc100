/*
 * Checks Storage against a real directory, from the names it accepts to what stays on disk when a
 * writer fails, dies or cannot sync. A test opens a Storage on a TempDir, acts through it, then
 * compares returned values and often the directory listing too, so that stray files show up as
 * well as wrong contents. Opening a Storage also removes temporaries left by dead writers, so
 * whether a write cleaned up after itself has to be checked before another Storage is opened.
 * Tests that fork reap the child first, since a temporary counts as abandoned by the process id in
 * its name. The last two swap in their own sync function to watch the order of steps or make one
 * fail.
 */
#include "engine/platform/storage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <random>

#include "tests/platform/test_support.h"

namespace engine {
namespace {

using test::LogCapture;
using test::ScopedEnv;
using test::TempDir;

// Reads the file without going through Storage, so a check does not depend on the code under test.
// A file that cannot be opened gives an empty string, not an error.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Storage, CreatesNestedDirectoryAndRoundTripsText) {
    TempDir temp;
    const Storage storage(temp.path() / "a" / "b");
    ASSERT_TRUE(std::filesystem::is_directory(temp.path() / "a" / "b"));
    EXPECT_EQ(storage.Directory(), temp.path() / "a" / "b");

    EXPECT_FALSE(storage.Exists("save"));
    EXPECT_EQ(storage.Read("save"), std::nullopt);

    // The length is spelled out because the text holds a zero byte: built from the literal alone,
    // the string would end after "line\n", at 5 bytes instead of 11.
    const std::string binary("line\n\0\xff end", 11);
    // The empty text must come back as an empty string, which differs from the nullopt of an
    // absent file. It also replaces a longer text, so leftover bytes of "first" would show.
    for (const std::string& text : {std::string("first"), std::string(), binary}) {
        ASSERT_TRUE(storage.Write("save", text));
        EXPECT_TRUE(storage.Exists("save"));
        EXPECT_EQ(storage.Read("save"), text);
    }
    EXPECT_EQ(storage.PathOf("save"), temp.path() / "a" / "b" / "save");

    EXPECT_TRUE(storage.Delete("save"));
    EXPECT_FALSE(storage.Exists("save"));
    EXPECT_TRUE(storage.Delete("save")) << "deleting an absent file leaves no file: success";
    // Entries lists one level only, so the nested "b" is not expected here.
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"a"});
}

TEST(Storage, OnlyPlainFileNamesAreAccepted) {
    struct Case {
        std::string name;
        bool valid;
    };
    // A backslash is refused although Linux allows it in a file name, while dots are fine as long
    // as the name is not exactly "." or "..". The name with a zero byte needs its length given, or
    // it would shrink to the valid name "nul".
    const Case cases[] = {
        {"", false},
        {".", false},
        {"..", false},
        {"/etc/passwd", false},
        {"../escape", false},
        {"sub/file", false},
        {"sub\\file", false},
        {"trailing/", false},
        {std::string("nul\0byte", 8), false},
        {"notes.tmp.2147483646.0", false},  // would pass for a dead writer's leftover
        {"...", true},
        {".hidden", true},
        {"a..b", true},
        {"Save 1.json", true},
    };
    TempDir temp;
    const Storage storage(temp.path() / "data");
    ASSERT_TRUE(storage.Write("existing", "kept"));
    for (const Case& c : cases) {
        SCOPED_TRACE("name: '" + c.name + "'");
        EXPECT_EQ(Storage::IsValidName(c.name), c.valid);
        // Valid names are only put to IsValidName; the calls below are for names that must be
        // refused.
        if (c.valid) continue;
        LogCapture log;
        EXPECT_FALSE(storage.Write(c.name, "x"));
        EXPECT_EQ(storage.Read(c.name), std::nullopt);
        EXPECT_FALSE(storage.Exists(c.name));
        EXPECT_FALSE(storage.Delete(c.name));
        EXPECT_TRUE(storage.KeepAsideNumbered(c.name, ".corrupt", 3).empty());
        EXPECT_FALSE(storage.IsWritable(c.name));
        EXPECT_TRUE(storage.PathOf(c.name).empty());
        // Seven calls have taken the bad name since the capture began, which makes one error per
        // call. IsValidName ran before the capture and is not part of the count.
        EXPECT_EQ(log.Count(Severity::Error), 7);
    }
    EXPECT_EQ(storage.Read("existing"), "kept");
    // The listing is of the parent of the storage folder, where "../escape" would have landed.
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"data"}) << "nothing escaped the folder";
}

TEST(Storage, APipeUnderASaveNameIsRefusedWithoutWaiting) {
    TempDir temp;
    const Storage storage(temp.path() / "data");
    // PathOf gives the path of a valid name even though no such file exists yet, which lets the
    // test put a pipe there.
    ASSERT_EQ(::mkfifo(storage.PathOf("Player.save").c_str(), 0600), 0);
    LogCapture log;
    EXPECT_EQ(storage.Read("Player.save"), std::nullopt);  // would block in open without a writer
    EXPECT_EQ(log.Count(Severity::Warning), 1);
}

TEST(Storage, FailedWriteLeavesTargetAloneAndNoTemporary) {
    TempDir temp;
    const Storage storage(temp.path());
    // Renaming a file over a directory fails late, after the temporary is fully written.
    std::filesystem::create_directory(temp.path() / "slot");
    // The stream is a temporary object, so it is closed and flushed at the end of this statement,
    // before Write runs. The file inside shows that the directory's contents survive too.
    std::ofstream(temp.path() / "slot" / "inside") << "old";

    LogCapture log;
    EXPECT_FALSE(storage.Write("slot", std::string(100000, 'n')));
    EXPECT_EQ(log.Count(Severity::Error), 1);
    EXPECT_EQ(Slurp(temp.path() / "slot" / "inside"), "old");
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"slot"});
}

// Each corruption gets the next number; the oldest go once more than three are kept.
TEST(Storage, KeepAsideNumberedKeepsTheNewestFewCopies) {
    TempDir temp;
    const Storage storage(temp.path());
    // This name has the suffix but no number, so it must neither count as one of the three copies
    // nor be deleted as the oldest.
    ASSERT_TRUE(storage.Write("save.corrupt", "from an older version, left alone"));
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(storage.Write("save", "broken " + std::to_string(i)));
        // The number keeps rising and is not reused after old copies go: the fifth call returns
        // "save.corrupt.5", although only three numbered copies remain. What comes back is the
        // plain name, not a path.
        EXPECT_EQ(storage.KeepAsideNumbered("save", ".corrupt", 3),
                  "save.corrupt." + std::to_string(i));
        // The file is moved, not copied, so the name is free for the next save.
        EXPECT_FALSE(storage.Exists("save"));
    }
    EXPECT_EQ(temp.Entries(), (std::vector<std::string>{"save.corrupt", "save.corrupt.3",
                                                        "save.corrupt.4", "save.corrupt.5"}));
    EXPECT_EQ(storage.Read("save.corrupt.5"), "broken 5");
    EXPECT_EQ(storage.Read("save.corrupt"), "from an older version, left alone");

    LogCapture log;
    EXPECT_EQ(storage.KeepAsideNumbered("save", ".corrupt", 3), "") << "nothing left to move";
    EXPECT_EQ(log.Count(Severity::Error), 1);
    EXPECT_EQ(storage.Read("save.corrupt.5"), "broken 5");
}

// What a reader is told of a file it cannot take: absent, unreadable, or too large to read.
TEST(Storage, ReadFileSaysWhyAFileWasNotRead) {
    using Status = Storage::Reading::Status;
    TempDir temp;
    const Storage storage(temp.path());
    ASSERT_TRUE(storage.Write("small", "12345"));
    ASSERT_TRUE(storage.Write("large", std::string(1000, 'x')));
    std::filesystem::create_directory(temp.path() / "folder");
    ASSERT_EQ(::mkfifo(storage.PathOf("pipe").c_str(), 0600), 0);

    LogCapture log;
    // The limit is inclusive: 5 bytes pass a limit of 5, while 1000 bytes against 999 are refused
    // below.
    EXPECT_EQ(storage.ReadFile("small", 5).status, Status::Read);
    EXPECT_EQ(storage.ReadFile("small", 5).text, "12345");
    EXPECT_EQ(storage.ReadFile("absent").status, Status::Missing);
    const Storage::Reading large = storage.ReadFile("large", 999);
    EXPECT_EQ(large.status, Status::TooLarge);
    EXPECT_EQ(large.error, "is 1000 bytes, more than the 999 it may have");
    EXPECT_TRUE(large.text.empty());
    // A folder and a pipe do exist, so they must be told apart from Missing. As with Read, the
    // pipe must not make the call wait for a writer.
    EXPECT_EQ(storage.ReadFile("folder").status, Status::Unreadable);
    EXPECT_EQ(storage.ReadFile("pipe").status, Status::Unreadable);
    // Read logs a warning when it meets a pipe; ReadFile returns the reason and stays silent.
    EXPECT_EQ(log.Count(Severity::Warning) + log.Count(Severity::Error), 0)
        << "the caller says what it makes of it";
    EXPECT_TRUE(storage.IsWritable("small"));
    // An absent file counts as writable, so true does not mean that the file exists.
    EXPECT_TRUE(storage.IsWritable("absent"));
    EXPECT_FALSE(storage.IsWritable("folder"));
}

TEST(Storage, RemovesTemporariesOfDeadWritersOnly) {
    TempDir temp;
    // Yields a process id that belonged to a real process and is now free. The waitpid matters:
    // until it is reaped, an exited child still occupies its id and could pass for a living
    // writer.
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);

    const std::string deadTemp = "save.tmp." + std::to_string(dead) + ".3";
    // The parent process is alive and is not this one, so its temporary stands for a save in
    // progress elsewhere.
    const std::string liveTemp = "save.tmp." + std::to_string(::getppid()) + ".0";
    for (const std::string& name : {deadTemp, liveTemp, std::string("notes.tmp.txt")})
        std::ofstream(temp.path() / name) << "partial";

    // Opening the storage is what does the cleaning. "notes.tmp.txt" stays because no process id
    // and counter follow its ".tmp.".
    const Storage storage(temp.path());
    EXPECT_EQ(temp.Entries(), (std::vector<std::string>{"notes.tmp.txt", liveTemp}));
}

// The file size limit stops a writer at an exact byte of its data: either it dies there (as on a
// crash) or its writes start failing (as on a full disk). Neither may cost the old file.
TEST(Storage, WriterStoppedPartwayThroughTheDataKeepsTheOldFile) {
    struct Case {
        rlim_t limit;
        bool dies;
    };
    // All limits lie below the 200000 bytes being written, from stopping before the first byte to
    // 199999, one byte short of the end. 4095, 4096 and 4097 sit around a common page size.
    const Case cases[] = {{0, true},  {1, true},     {4096, true},  {150000, true},
                          {0, false}, {4095, false}, {4097, false}, {199999, false}};
    const std::string fresh(200000, 'n');
    for (const Case& c : cases) {
        SCOPED_TRACE("limit " + std::to_string(c.limit) + (c.dies ? ", dies" : ", fails"));
        TempDir temp;
        ASSERT_TRUE(Storage(temp.path()).Write("save", "old"));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit because a normal return would run destructors, and its
        // copy of temp would delete the directory the parent still has to inspect. Exit code 0
        // means that Write reported failure, 1 that it claimed success, and 3 that the limit could
        // not be set.
        if (child == 0) {
            const Storage storage(temp.path());
            // SIGXFSZ dumps core by default; a zero core size keeps the dying children from
            // leaving core files.
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            // With the signal ignored, a write past the limit returns an error instead of ending
            // the process, so Write gets the chance to clean up.
            if (!c.dies) ::signal(SIGXFSZ, SIG_IGN);
            const rlimit size{c.limit, c.limit};
            if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(3);
            const LogCapture quiet;
            ::_exit(storage.Write("save", fresh) ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (c.dies) {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            // Checked before a new Storage is opened below, so the failed Write itself must have
            // removed its temporary.
            EXPECT_EQ(temp.Entries(), std::vector<std::string>{"save"}) << "temporary left";
        }
        // A writer that died could not clean up. Opening the storage here removes its temporary,
        // which works because waitpid has already freed the child's id.
        const Storage storage(temp.path());
        EXPECT_EQ(storage.Read("save"), "old");
        EXPECT_EQ(temp.Entries(), std::vector<std::string>{"save"});
    }
}

// A save killed at any instant must leave the previous or the new file, complete.
TEST(Storage, KilledWriterLeavesOneCompleteVersion) {
    constexpr std::size_t kBody = 200 * 1024;
    // Number and letter make each version recognisable: content(3) is "3B", a newline and 204800
    // times 'B'. Neighbouring versions use different letters, so a mix of two saves cannot equal
    // either one.
    const auto content = [](long sequence) {
        const char letter = sequence % 2 ? 'B' : 'A';
        return std::to_string(sequence) + letter + "\n" + std::string(kBody, letter);
    };

    TempDir temp;
    // A writer killed during its first save must leave this one.
    ASSERT_TRUE(Storage(temp.path()).Write("save", content(0)));
    test::KillWhileSaving(
        50,
        [&](const std::function<void()>& announce) {
            const Storage storage(temp.path());
            // Each round starts again from 0 over whatever file the previous round left.
            for (long sequence = 0;; ++sequence) {
                announce();
                if (!storage.Write("save", content(sequence))) return;
            }
        },
        [&](int announced) {
            // Also clears the temporary of the child just killed, which the listing at the end
            // relies on.
            const Storage storage(temp.path());
            const std::optional<std::string> text = storage.Read("save");
            ASSERT_TRUE(text);
            long sequence = -1;
            // Parsing stops at the letter after the digits, so only the sequence number is read.
            const auto [end, error] =
                std::from_chars(text->data(), text->data() + text->size(), sequence);
            ASSERT_EQ(error, std::errc());
            // Each announced save but the last one finished, so it must have reached the disk.
            EXPECT_GE(sequence, announced - 2);
            EXPECT_EQ(*text, content(sequence)) << "torn file, " << text->size() << " bytes";
            EXPECT_EQ(temp.Entries(), std::vector<std::string>{"save"});
        });
}

TEST(Storage, DefaultDataDirectoryFollowsXdgThenHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    // An XDG value that is unset, empty or relative is passed over in favour of HOME.
    const Case cases[] = {
        {"/xdg/data", "/xdg/data/Game"},
        {std::nullopt, "/home/player/.local/share/Game"},
        {"", "/home/player/.local/share/Game"},
        {"relative/data", "/home/player/.local/share/Game"},
    };
    const ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(Storage::DefaultDataDirectory("Game"), std::filesystem::path(c.expected));
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// What a sync saw: the file it was asked for, and whether the save already held the new text.
struct SyncSeen {
    std::string file;
    bool newTextInPlace;
};

// Linux shows each open descriptor as a link under /proc/self/fd. If the link cannot be read, the
// result is an empty string, which fails the test's comparison without throwing.
std::string FileOf(int fd) {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

TEST(Storage, AWriteSyncsItsDataBeforeTheRenameAndTheDirectoryAfter) {
    TempDir temp;
    Storage storage(temp.path());
    ASSERT_TRUE(storage.Write("save", "old"));
    std::vector<SyncSeen> seen;
    storage.SetSync([&](int fd) {
        // Looks at the save from inside the sync call, which is how the test learns whether the
        // rename has already happened. Returning 0 reports success without syncing anything.
        seen.push_back({FileOf(fd), Slurp(temp.path() / "save") == "new"});
        return 0;
    });
    ASSERT_TRUE(storage.Write("save", "new"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0].file.find("save.tmp."), std::string::npos) << seen[0].file;
    EXPECT_FALSE(seen[0].newTextInPlace);  // the data reaches the disk before it replaces the old
    // The /proc link holds the resolved path, so the expected path is made canonical in case the
    // temp folder is reached through a symbolic link.
    EXPECT_EQ(std::filesystem::path(seen[1].file), std::filesystem::canonical(temp.path()));
    EXPECT_TRUE(seen[1].newTextInPlace);
}

TEST(Storage, AFailedSyncFailsTheWriteAndKeepsTheOldFile) {
    TempDir temp;
    LogCapture log;
    Storage storage(temp.path());
    ASSERT_TRUE(storage.Write("save", "old"));
    // Installed after the first save, so "old" is written normally. It fails the way fsync does,
    // with -1 and errno set.
    storage.SetSync([](int) {
        errno = EIO;
        return -1;
    });
    EXPECT_FALSE(storage.Write("save", "new"));
    EXPECT_EQ(Slurp(temp.path() / "save"), "old");
    size_t files = 0;
    for (auto& entry : std::filesystem::directory_iterator(temp.path()))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1u);  // no temporary left behind
}

}  // namespace
}  // namespace engine
