/*
 * Checks which content folder is chosen for a game executable, using a scratch install tree built
 * for each test. Candidates are made one at a time from the least preferred up, so each new answer
 * shows that it beats those already there.
 */
#include "engine/app/content_location.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::LocateContent;

// A scratch install tree: prefix/bin/game, with the candidates made on demand.
class ContentLocation : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so it needs a string it can change, and root
        // is taken only afterwards.
        std::string pattern = (fs::temp_directory_path() / "vg-content-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        root = pattern;
        fs::create_directories(root / "prefix" / "bin");
        exe = root / "prefix" / "bin" / "game";
        std::ofstream(exe).put('\n');
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path Make(const fs::path& dir) {
        fs::create_directories(dir);
        return dir;
    }

    fs::path root, exe;
};

TEST_F(ContentLocation, BesideTheGameThenInstalledThenTheBuildsSourceTree) {
    const fs::path source = Make(root / "source" / "content");
    // += extends the file name to game.content, where / would have named a child of the
    // executable. The note holds the path of the source tree.
    std::ofstream(fs::path(exe) += ".content") << source.string() << "\n";
    EXPECT_EQ(LocateContent(exe, "vell-game"), source);

    const fs::path installed = Make(root / "prefix" / "share" / "vell-game" / "content");
    EXPECT_EQ(LocateContent(exe, "vell-game"), installed);

    const fs::path beside = Make(root / "prefix" / "bin" / "content");
    EXPECT_EQ(LocateContent(exe, "vell-game"), beside);
}

TEST_F(ContentLocation, WithoutAnyItNamesContentInTheWorkingDirectory) {
    const fs::path cwd = fs::current_path();
    fs::current_path(Make(root / "elsewhere"));
    EXPECT_EQ(LocateContent(exe, "vell-game"), fs::path("content"));
    // An empty or unreadable note is no source tree.
    std::ofstream(fs::path(exe) += ".content") << "\n";
    EXPECT_EQ(LocateContent(exe, "vell-game"), fs::path("content"));
    // Even when the folder exists here, the answer stays the relative path.
    Make(root / "elsewhere" / "content");
    EXPECT_EQ(LocateContent(exe, "vell-game"), fs::path("content"));
    // Steps out of the scratch tree before TearDown removes it, and gives later tests their old
    // working directory.
    fs::current_path(cwd);
}

}  // namespace
