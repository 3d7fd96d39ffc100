/*
 * Checks the path from a JSON recipe to samples: ParseRecipes builds Recipes or throws, and
 * Synthesise renders one clip at a given rate. Sound is judged by measurement (length, peak, zero
 * crossings, energy) and not against stored audio. Refusals are judged by the text of the
 * exception.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "tools/clip_synth/clip_recipe.h"
#include "tools/clip_synth/clip_synth.h"

namespace tools {
namespace {

using Json = nlohmann::json;

TEST(ClipSynth, AToneIsRenderedAtItsPitchAndScaledToItsPeak) {
    const Recipes recipes = ParseRecipes(Json::parse(R"({"sampleRate": 8000, "clips": [
        {"name": "A", "seconds": 1, "peak": 0.5,
         "layers": [{"wave": "sine", "frequency": 100, "attack": 0, "release": 0}]}]})"));
    const std::vector<float> samples = Synthesise(recipes.clips[0], recipes.sampleRate);
    ASSERT_EQ(samples.size(), 8000u);
    float peak = 0;
    int rising = 0;  // upward zero crossings: one per cycle
    for (size_t i = 0; i < samples.size(); ++i) {
        peak = std::max(peak, std::fabs(samples[i]));
        // A sine that starts at zero has no negative sample before its first rise, so 100 cycles
        // may count as 99; the check below allows one either way.
        if (i > 0 && samples[i - 1] < 0 && samples[i] >= 0) ++rising;
    }
    EXPECT_NEAR(peak, 0.5f, 1e-6);
    EXPECT_NEAR(rising, 100, 1);
    // The same recipe gives the same samples, noise included.
    const Recipes noisy = ParseRecipes(Json::parse(R"({"clips": [
        {"name": "N", "seconds": 0.1, "layers": [{"wave": "noise", "lowpass": 500}]}]})"));
    EXPECT_EQ(Synthesise(noisy.clips[0], 44100), Synthesise(noisy.clips[0], 44100));
}

TEST(ClipSynth, NotesSoundOnlyWithinTheirTimes) {
    // A note is start, length and pitch, so these two sound from 0 to 200 ms and from 600 to 800
    // ms.
    const Recipes recipes = ParseRecipes(Json::parse(R"({"sampleRate": 8000, "clips": [
        {"name": "Two", "seconds": 1,
         "layers": [{"wave": "square", "release": 0, "notes": [[0, 0.2, 50], [0.6, 0.2, 50]]}]}]})"));
    const std::vector<float> s = Synthesise(recipes.clips[0], 8000);
    // At 8000 Hz a millisecond is 8 samples, so 10 to 190 ms covers samples 80 to 1519. The
    // windows below keep 10 ms away from the note edges.
    auto energy = [&](size_t fromMs, size_t toMs) {
        double sum = 0;
        for (size_t i = fromMs * 8; i < toMs * 8; ++i) sum += std::fabs(s[i]);
        return sum;
    };
    EXPECT_GT(energy(10, 190), 50);
    // Exact zero can be asked for because a release of 0 leaves no tail after the note.
    EXPECT_EQ(energy(210, 590), 0);
    EXPECT_GT(energy(610, 790), 50);
    EXPECT_EQ(energy(810, 1000), 0);
}

TEST(ClipSynth, BadRecipesAreRefusedNamingTheClipAndField) {
    // The message is a fragment to be found anywhere in the exception text. Where it holds a path
    // such as A.layers[0].notes[0], the path is checked too; that note would end at 1.5 s in a
    // clip of 1 s.
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"([])", "one object"},
        {R"({"clips": {}})", "clips must be an array"},
        {R"({"clips": [{"name": "../Escape", "seconds": 1, "layers": [{}]}]})", "name must be"},
        {R"({"clips": [{"name": "A", "seconds": 1, "layers": [{}]},
                       {"name": "A", "seconds": 1, "layers": [{}]}]})",
         "A: another clip"},
        {R"({"clips": [{"name": "A", "seconds": 500, "layers": [{}]}]})", "A: seconds must lie"},
        {R"({"clips": [{"name": "A", "seconds": 1, "layers": []}]})", "A: layers must be"},
        {R"({"clips": [{"name": "A", "seconds": 1, "layers": [{"wave": "organ"}]}]})",
         "A.layers[0]: unknown wave 'organ'"},
        {R"({"clips": [{"name": "A", "seconds": 1, "layers": [{"gain": "loud"}]}]})",
         "gain must be a number"},
        {R"({"clips": [{"name": "A", "seconds": 1, "layers": [{"notes": [[0.5, 1, 440]]}]}]})",
         "A.layers[0].notes[0]: the note must lie within the clip"},
        {R"({"clips": [{"name": "A", "seconds": 1, "layers": [{"notes": [[0, 1]]}]}]})",
         "a note is [start, length, Hz]"},
    };
    for (const Case& c : cases) {
        // ADD_FAILURE lets the remaining cases run. The JSON library's own exceptions are not
        // runtime_errors, so one that escaped the parser would fail the test.
        try {
            ParseRecipes(Json::parse(c.json));
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << e.what() << " for " << c.json;
        }
    }
}

TEST(ClipSynth, TheShippedRecipesAreValid) {
    // Read from the source tree at run time; if the file cannot be opened, the parse throws and
    // the test fails.
    std::ifstream in(std::string(VG_SOURCE_DIR) + "/content/audio/Clips.json");
    const Recipes recipes = ParseRecipes(Json::parse(in));
    EXPECT_GE(recipes.clips.size(), 10u);
}

}  // namespace
}  // namespace tools
