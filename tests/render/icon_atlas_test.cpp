/*
 * Checks the icon atlas and the texture library against the icon sheet made by the build: lookups
 * by name and by index, refusal of broken placement files, and images found by name. Each test
 * skips itself when that sheet does not exist. The broken cases pair the real image with a
 * placement file written to a temporary folder, so only the placement can be the cause of the
 * error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/render/icon_atlas.h"
#include "engine/render/texture_library.h"

using namespace engine;

namespace {

// The atlas the build draws from the SVG icons of the content.
std::filesystem::path BuiltIcons() {
    // Takes the last default folder as the build's own, so this depends on the order in which
    // DefaultFolders lists them.
    return IconAtlas::DefaultFolders(std::string(VG_SOURCE_DIR) + "/content").back();
}

// Built with the game's tools; an engine-only build has none.
#define SKIP_WITHOUT_ATLAS()                                  \
    if (!std::filesystem::exists(BuiltIcons() / "Icons.png")) \
    GTEST_SKIP() << "no icon atlas built in " << BuiltIcons()

TEST(IconAtlas, IconsAreFoundByNameAndByTheirIndex) {
    SKIP_WITHOUT_ATLAS();
    IconAtlas atlas;
    atlas.SetDirectories({BuiltIcons()});
    // Index 8 is looked up below, so at least nine icons are needed.
    ASSERT_GT(atlas.Count(), 8u) << BuiltIcons();
    const SpriteImage* gold = atlas.Find("icon_gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->width, 64);
    // An opaque golden coin in the middle, a clear corner.
    const uint8_t* middle = &gold->rgba[(32 * 64 + 32) * 4];
    // Pixels take four bytes in rows of 64, so pixel (32, 32) starts at byte (32 * 64 + 32) * 4 =
    // 8320. Offset 0 is red, 2 is blue and 3 is alpha.
    EXPECT_EQ(middle[3], 255);
    EXPECT_GT(middle[0], middle[2] + 60);
    EXPECT_EQ(gold->rgba[3], 0);
    // Rich text's <sprite=8> is the ninth icon of the list, the essence.
    EXPECT_EQ(atlas.Find("8"), atlas.Find("icon_essence"));
    EXPECT_EQ(atlas.Find("no_such_icon"), nullptr);
    EXPECT_EQ(atlas.Find("999"), nullptr);
}

TEST(IconAtlas, ABrokenPlacementIsRefusedWithItsFileAndField) {
    SKIP_WITHOUT_ATLAS();
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("icon_atlas_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    const auto image = BuiltIcons() / "Icons.png";
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"([1, 2])", "not a JSON object"},
        {R"({"cell": 0, "icons": []})", "cell: must lie in"},
        {R"({"cell": 64, "icons": [{"name": "a", "x": 9999, "y": 0}]})",
         "icons[0]: lies outside the atlas image"},
        {R"({"cell": 64, "icons": [{"x": 0, "y": 0}]})", "icons[0]: needs a name, x and y"},
    };
    for (const Case& c : cases) {
        // Opening the stream empties the file left by the previous case, and the temporary closes
        // it again before Read runs.
        std::ofstream(dir / "Icons.atlas.json") << c.json;
        std::vector<std::string> order;
        try {
            IconAtlas::Read(image, dir / "Icons.atlas.json", order);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Icons.atlas.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

TEST(TextureLibrary, ImagesAreFoundByNameAndOnlyInsideTheirFolders) {
    SKIP_WITHOUT_ATLAS();
    TextureLibrary library;
    // The first folder does not exist; it must be passed over without hiding the second.
    library.SetDirectories({"/no/such/folder", BuiltIcons()});
    const SpriteImage* sheet = library.Find("Icons");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->width, 512);
    EXPECT_EQ(sheet->rgba.size(), static_cast<size_t>(sheet->width) * sheet->height * 4);
    EXPECT_EQ(library.Find("Icons"), sheet);  // read once
    EXPECT_EQ(library.Find("NoSuchImage"), nullptr);
    EXPECT_EQ(library.Find("../icons/Icons"), nullptr);
    // A file that is no image is refused with its name.
    EXPECT_THROW(TextureLibrary::Read(BuiltIcons() / "Icons.atlas.json"), std::runtime_error);
}

}  // namespace
