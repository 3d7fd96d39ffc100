// Bakes the light maps of the scenes that have a light map volume, top-down from their light
// volumes: light-map-baker <scenes folder> <output folder>. Each map is a PNG named after its
// texture.
#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/reflect/json_text.h"
#include "tools/light_map_baker/light_map_bake.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: light-map-baker <scenes folder> <output folder>\n");
        return 2;
    }
    try {
        fs::create_directories(argv[2]);
        // Only the folder's own entries are visited, not its subfolders, and in no fixed order.
        for (const fs::directory_entry& entry : fs::directory_iterator(argv[1])) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            if (!in) throw std::runtime_error(entry.path().string() + ": cannot be read");
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            std::string limit;
            // Checked on the raw text, before the parser builds anything from it; limit then ends
            // the error message.
            if (!engine::WithinJsonLimits(text, &limit))
                throw std::runtime_error(entry.path().string() + ": is " + limit);
            // The false turns parse exceptions off, so bad text comes back as a discarded value.
            const nlohmann::json scene = nlohmann::json::parse(text, nullptr, false);
            if (scene.is_discarded())
                throw std::runtime_error(entry.path().string() + ": is not JSON");
            std::vector<tools::BakeJob> jobs;
            // ReadBakeJobs names only the object's path, so the scene file is put in front here.
            try {
                jobs = tools::ReadBakeJobs(scene);
            } catch (const std::exception& e) {
                throw std::runtime_error(entry.path().string() + ": " + e.what());
            }
            for (const tools::BakeJob& job : jobs) {
                const std::vector<uint8_t> rgba = tools::Bake(job);
                // ReadBakeJobs refuses slashes, backslashes and dots in the name, which keeps the
                // file directly in the output folder. Two jobs with the same texture name share
                // one file, and the later one stays.
                const fs::path file = fs::path(argv[2]) / (job.lightMap + ".png");
                // In the same folder as the target, so the rename does not cross file systems.
                const fs::path partial = file.string() + ".partial";
                if (!stbi_write_png(partial.c_str(), job.resolution, job.resolution, 4, rgba.data(),
                                    job.resolution * 4))
                    throw std::runtime_error(partial.string() + ": cannot be written");
                fs::rename(partial, file);  // a build stopped half-way leaves no half map
            }
        }
    } catch (const std::exception& e) {
        // The first failure ends the run; maps already renamed stay in place.
        std::fprintf(stderr, "light-map-baker: %s\n", e.what());
        return 1;
    }
    return 0;
}
