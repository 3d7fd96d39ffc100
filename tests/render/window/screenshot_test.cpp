#include <gtest/gtest.h>

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// Runs the game on the render test scene under the virtual display and checks the picture it
// writes: the sky, the ground and a shadow on it, the red capsule, effects, the interface's
// health bar and texts.
namespace {

struct GameRun {
    int code;
    std::string output;
};

GameRun Game(const std::string& arguments, const std::string& prefix = "") {
    std::string command =
        prefix + "'" + VG_GAME + "' --content '" VG_SOURCE_DIR "/content' " + arguments + " 2>&1";
    GameRun run{-1, {}};
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()))
        run.output += buffer.data();
    int status = pclose(pipe.release());
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        _pixels = stbi_load(file.string().c_str(), &_width, &_height, &_channels, 3);
    }
    ~Picture() { stbi_image_free(_pixels); }
    bool Loaded() const { return _pixels != nullptr; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // x from the left, y from the top.
    std::array<int, 3> At(int x, int y) const {
        const unsigned char* p = _pixels + (static_cast<size_t>(y) * _width + x) * 3;
        return {p[0], p[1], p[2]};
    }
    int CountNearWhite(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                auto c = At(x, y);
                if (c[0] > 230 && c[1] > 230 && c[2] > 230) ++n;
            }
        return n;
    }

    using Colour = std::function<bool(const std::array<int, 3>&)>;
    int Count(const Colour& is, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += is(At(x, y));
        return n;
    }
    // The tallest unbroken upright stroke of the colour in any column: a standing figure, where
    // a flat bar or scattered specks stay short.
    int TallestStroke(const Colour& is, int y0, int y1) const {
        int best = 0;
        for (int x = 0; x < _width; ++x)
            for (int y = y0, run = 0; y < y1; ++y) {
                run = is(At(x, y)) ? run + 1 : 0;
                best = std::max(best, run);
            }
        return best;
    }

private:
    unsigned char* _pixels = nullptr;
    int _width = 0, _height = 0, _channels = 0;
};

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("screenshot_test_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string DataDir() const { return "--data-dir '" + dir.string() + "' "; }

    std::filesystem::path dir;
};

TEST_F(ScreenshotTest, RenderTestSceneShowsSkyGroundCapsuleAndInterface) {
    auto shot = dir / "shot.png";
    GameRun run = Game(DataDir() + "--scene S_RenderTest --screenshot '" + shot.string() + "'");
    ASSERT_EQ(run.code, 0) << run.output;
    Picture picture(shot);
    ASSERT_TRUE(picture.Loaded());
    ASSERT_EQ(picture.Width(), 1280);
    ASSERT_EQ(picture.Height(), 720);

    // The sky is the camera's background colour (0.45, 0.65, 0.92).
    auto sky = picture.At(1000, 120);
    EXPECT_NEAR(sky[0], 115, 3);
    EXPECT_NEAR(sky[1], 166, 3);
    EXPECT_NEAR(sky[2], 235, 3);
    // The lit green ground near the bottom.
    auto ground = picture.At(640, 650);
    EXPECT_GT(ground[1], ground[0] + 30);
    EXPECT_GT(ground[1], ground[2] + 30);
    // The crate's shadow darkens the same ground (lit in linear light, so by less than the
    // shadow's strength).
    auto shadow = picture.At(518, 377);
    EXPECT_LT(shadow[1], ground[1] * 0.85);
    EXPECT_GT(shadow[1], shadow[0]);
    // The red capsule in the middle, lit from the side.
    for (int y : {300, 345, 400}) {
        auto capsule = picture.At(640, y);
        EXPECT_GT(capsule[0], 140) << y;
        EXPECT_LT(capsule[1], 90) << y;
        EXPECT_LT(capsule[2], 90) << y;
    }
    // The health bar's red fill, 65 % of the way, over its dark back.
    auto fill = picture.At(100, 38);
    EXPECT_GT(fill[0], 180);
    EXPECT_LT(fill[1], 80);
    auto back = picture.At(300, 38);
    EXPECT_LT(back[0], 90);
    // The orange ring on the ground around the capsule and the yellow aiming line, both drawn
    // see-through after the solid meshes.
    auto ring = picture.At(545, 440);
    EXPECT_GT(ring[0], 200);
    EXPECT_GT(ring[1], 90);
    EXPECT_LT(ring[1], 190);
    EXPECT_LT(ring[2], 80);
    int yellow = 0;
    for (int y = 385; y < 410; ++y) {
        auto c = picture.At(1000, y);
        yellow += c[0] > 220 && c[1] > 220 && c[2] < 120;
    }
    EXPECT_GT(yellow, 2);
    // White letters: the title on the interface and the name over the capsule.
    EXPECT_GT(picture.CountNearWhite(540, 15, 740, 60), 200);
    EXPECT_GT(picture.CountNearWhite(590, 185, 690, 225), 100);
    EXPECT_EQ(picture.CountNearWhite(900, 100, 1100, 200), 0);
}

// A run played by the built-in player, caught inside the first wave: the hero, the enemies and
// the level are in the picture. Colour classes over regions, not exact pixels, so that a moved
// camera or another spawn spot does not fail it.
TEST_F(ScreenshotTest, AutoplayedRunShowsTheHeroEnemiesAndTheLevel) {
    auto shot = dir / "run.png";
    // A slower manual clock draws fewer frames to the same game time; the fixed steps are alike.
    GameRun run = Game(DataDir() + "--new-run --autoplay --seed 1 --frame-rate 15 --screenshot '" +
                       shot.string() + "' --screenshot-at 59.5");
    ASSERT_EQ(run.code, 0) << run.output;
    ASSERT_NE(run.output.find("wave started"), std::string::npos) << run.output;
    Picture picture(shot);
    ASSERT_TRUE(picture.Loaded());
    const int w = picture.Width(), h = picture.Height();
    const int area = w * h;

    const Picture::Colour ground = [](const auto& c) {
        return c[1] > c[0] + 30 && c[1] > c[2] + 30;
    };
    const Picture::Colour wall = [](const auto& c) {
        return c[0] > 70 && c[0] < 200 && std::abs(c[0] - c[1]) < 16 && std::abs(c[1] - c[2]) < 16;
    };
    // The hero's teal trim: neither the pale sky, the green ground nor an enemy has it.
    const Picture::Colour hero = [](const auto& c) {
        return c[1] > c[0] + 60 && c[2] > c[0] + 60 && c[1] > 110;
    };
    const Picture::Colour enemy = [](const auto& c) {
        return c[0] > 150 && c[0] > c[1] + 60 && c[0] > c[2] + 100;
    };

    // The ground fills much of the lower half; walls or crates stand on it.
    EXPECT_GT(picture.Count(ground, 0, h / 2, w, h), area / 8);
    EXPECT_GT(picture.Count(wall, 0, h / 5, w, h * 4 / 5), area / 50);
    // The hero seen from behind, in the lower middle of the picture.
    EXPECT_GT(picture.Count(hero, w / 4, h / 3, w * 3 / 4, h), area / 2000);
    EXPECT_GT(picture.TallestStroke(hero, 0, h), h / 25);
    // At least one red or orange enemy stands upright in the arena.
    EXPECT_GT(picture.Count(enemy, 0, 0, w, h), 1000);
    EXPECT_GT(picture.TallestStroke(enemy, h / 10, h), h / 25);
    // In the middle of a burst: tracers, flashes and sparks, bright and warm.
    const Picture::Colour burst = [](const auto& c) {
        return c[0] > 220 && c[1] > 120 && c[2] < 150 && c[0] > c[2] + 90;
    };
    EXPECT_GT(picture.Count(burst, 0, 0, w, h), 40);
}

// The same run a little later, 0.25 s after a hit of the hero that a headless run of seed 1 at
// this frame rate printed ("hit 18 at 61.12 s (64.80 s of game time)"): the HUD's bars and
// buttons and the hit's number flying over the arena.
TEST_F(ScreenshotTest, AutoplayedRunShowsTheHudAndADamageNumber) {
    auto shot = dir / "hud.png";
    GameRun run = Game(DataDir() + "--new-run --autoplay --seed 1 --frame-rate 15 --screenshot '" +
                       shot.string() + "' --screenshot-at 65.05");
    ASSERT_EQ(run.code, 0) << run.output;
    // The windowed run hits at the same moment as the headless one did.
    ASSERT_NE(run.output.find("(64.80 s of game time)"), std::string::npos) << run.output;
    Picture picture(shot);
    ASSERT_TRUE(picture.Loaded());
    const int w = picture.Width(), h = picture.Height();

    // The health bar red from the top left (the hero is hurt: its left part), the shield bar full
    // and blue under it.
    const Picture::Colour red = [](const auto& c) { return c[0] > 180 && c[1] < 90 && c[2] < 90; };
    const Picture::Colour blue = [](const auto& c) {
        return c[2] > 200 && c[0] < 110 && c[2] > c[1] + 40;
    };
    EXPECT_GT(picture.Count(red, 24, 20, 104, 50), 80 * 30 * 3 / 4);
    EXPECT_GT(picture.Count(blue, 24, 56, 364, 74), 340 * 18 / 2);
    // The swap button's slate beside the weapon views at the bottom; the skill button's dark
    // panel with the grenade's green on the right.
    const Picture::Colour slate = [](const auto& c) {
        return c[0] < 90 && c[2] > c[0] + 25 && c[2] > c[1] + 15 && c[2] < 150;
    };
    const Picture::Colour grenade = [](const auto& c) {
        return c[1] > c[0] + 20 && c[1] > c[2] + 40 && c[1] < 150;
    };
    EXPECT_GT(picture.Count(slate, w / 2 + 190, h - 90, w / 2 + 260, h - 30), 70 * 60 / 2);
    EXPECT_GT(picture.Count(grenade, w - 150, h / 3 - 20, w - 70, h / 3 + 60), 300);
    // The numbers: white digits over the arena, above the hero and clear of the bars, counters
    // and buttons.
    const Picture::Colour white = [](const auto& c) {
        return c[0] > 240 && c[1] > 240 && c[2] > 240;
    };
    EXPECT_GT(picture.Count(white, w / 8, h / 4, w - 180, h * 21 / 50), 120);
    EXPECT_GT(picture.TallestStroke(white, h / 4, h * 21 / 50), h / 45);
}

// Every write and the close are checked: a file that takes no data is an error, not a success.
TEST_F(ScreenshotTest, AScreenshotThatCannotBeWrittenEndsTheRunWithTheError) {
    GameRun run = Game(DataDir() + "--scene S_RenderTest --screenshot /proc/version");
    EXPECT_EQ(run.code, 5) << run.output;
    EXPECT_NE(run.output.find("Cannot write the screenshot /proc/version: Input/output error"),
              std::string::npos)
        << run.output;
}

// With no sound card the sound libraries would print a dozen lines of their own; the game says it
// plays silent once.
TEST_F(ScreenshotTest, AWindowWithoutASoundDeviceSaysSoInOneLine) {
    auto shot = dir / "quiet.png";
    GameRun run = Game(DataDir() + "--scene S_RenderTest --screenshot '" + shot.string() + "'",
                       "env -u ALSOFT_DRIVERS ");
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("AL lib"), std::string::npos) << run.output;
    const size_t audio = run.output.find("[Audio]");
    if (audio != std::string::npos) {
        EXPECT_EQ(run.output.find("[Audio]", audio + 1), std::string::npos) << run.output;
    }
}

TEST_F(ScreenshotTest, ScreenshotIsTakenAtTheGivenGameTime) {
    auto shot = dir / "later.png";
    GameRun run = Game(DataDir() + "--scene S_RenderTest --screenshot '" + shot.string() +
                       "' --screenshot-at 0.5");
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("ran 30 frames"), std::string::npos) << run.output;
    EXPECT_TRUE(Picture(shot).Loaded());
}

TEST_F(ScreenshotTest, UnwritableFileFailsTheRun) {
    GameRun run = Game(DataDir() + "--scene S_RenderTest --screenshot '" +
                       (dir / "no" / "such" / "x.png").string() + "'");
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.output.find("Cannot write the screenshot"), std::string::npos) << run.output;
    GameRun bad = Game(DataDir() + "--screenshot-at 2");
    EXPECT_NE(bad.code, 0);
}

}  // namespace

// Twin capsules on a light-mapped floor, one of them inside a bright red light volume: its proxy
// reddens that capsule alone, and the baked map reddens the floor around it.
TEST_F(ScreenshotTest, LightTestSceneTintsTheCapsuleInTheRedVolumeAndTheFloorUnderIt) {
    auto shot = dir / "shot.png";
    GameRun run = Game(DataDir() + "--scene S_LightTest --screenshot '" + shot.string() +
                       "' --screenshot-at 1");
    ASSERT_EQ(run.code, 0) << run.output;
    Picture picture(shot);
    ASSERT_TRUE(picture.Loaded());
    // Mean colour of a box; redness is how far red stands above the other two.
    struct Mean {
        double r = 0, g = 0, b = 0;
        double Redness() const { return r - (g + b) / 2; }
    };
    auto mean = [&](int x0, int y0, int x1, int y1) {
        Mean m;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                auto c = picture.At(x, y);
                m.r += c[0];
                m.g += c[1];
                m.b += c[2];
            }
        const double n = static_cast<double>((x1 - x0) * (y1 - y0));
        m.r /= n;
        m.g /= n;
        m.b /= n;
        return m;
    };
    // The capsules stand left and right of the middle, the red volume around the left one.
    const Mean lit = mean(425, 300, 475, 390), twin = mean(805, 300, 855, 390);
    EXPECT_GT(lit.Redness(), twin.Redness() + 25) << lit.r << " " << lit.g << " " << lit.b;
    EXPECT_GT(lit.r, twin.r + 15);
    // Both are the same grey capsule: the twin is lit as before, not darkened.
    EXPECT_GT(twin.r + twin.g + twin.b, 3 * 110.0);
    // The floor around the left capsule's foot, against the floor by the twin and far in front.
    const Mean glow = mean(380, 445, 520, 480), plain = mean(760, 450, 900, 480),
               front = mean(560, 620, 720, 680);
    EXPECT_GT(glow.Redness(), plain.Redness() + 8) << glow.r << " " << glow.g << " " << glow.b;
    EXPECT_NEAR(plain.Redness(), front.Redness(), 3);
    EXPECT_GT(glow.r, front.r + 8);
}
