// Makes the game's sound clips from their recipes: clip-synth <recipes.json> <output folder>.
// Every clip is written as a 16-bit mono WAV file named after it.
#include <sndfile.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/reflect/json_text.h"
#include "tools/clip_synth/clip_recipe.h"
#include "tools/clip_synth/clip_synth.h"

namespace fs = std::filesystem;

namespace {

// Writes to a ".partial" file in the same folder and renames it once it is complete, so the final
// name never holds a file still being written. Failures are thrown for main to report.
void WriteWav(const fs::path& file, const std::vector<float>& samples, int rate) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const fs::path partial = file.string() + ".partial";
    SNDFILE* sound = sf_open(partial.c_str(), SFM_WRITE, &info);
    // There is no handle after a failed open, so the null argument asks libsndfile for its last
    // general error.
    if (!sound) throw std::runtime_error(partial.string() + ": " + sf_strerror(nullptr));
    const sf_count_t written =
        sf_writef_float(sound, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Closed before the count is checked, so the handle is released even when the next line
    // throws, and the file is finished before the rename.
    sf_close(sound);
    if (written != static_cast<sf_count_t>(samples.size()))
        throw std::runtime_error(partial.string() + ": not every sample was written");
    fs::rename(partial, file);  // a build stopped half-way leaves no half clip
}

}  // namespace

// Returns 2 for wrong arguments, 1 for any failure while working and 0 on success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: clip-synth <recipes.json> <output folder>\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string(argv[1]) + ": cannot be read");
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        std::string limit;
        // Checked before parsing, so text beyond the limits never reaches the parser.
        if (!engine::WithinJsonLimits(text, &limit))
            throw std::runtime_error(std::string(argv[1]) + ": is " + limit);
        const tools::Recipes recipes = tools::ParseRecipes(nlohmann::json::parse(text));
        const fs::path folder = argv[2];
        // Comes after the parse, so a faulty recipe file creates no folder.
        fs::create_directories(folder);
        // Clips are rendered and written one by one; if one fails, those before it stay on disk.
        for (const tools::ClipRecipe& clip : recipes.clips)
            WriteWav(folder / (clip.name + ".wav"), tools::Synthesise(clip, recipes.sampleRate),
                     recipes.sampleRate);
        std::printf("clip-synth: %zu clips in %s\n", recipes.clips.size(), folder.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "clip-synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
