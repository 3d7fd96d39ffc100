// Makes the game's models from their recipes: model-synth <models folder> <output folder>.
// Every recipe models/<Name>.json becomes <Name>.gltf with its <Name>.bin, and its coarse form
// <Name>_Coarse; rigs are read from models/rigs/<Rig>.json.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "tools/model_synth/gltf_writer.h"
#include "tools/model_synth/model_recipe.h"

namespace fs = std::filesystem;

namespace {

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

// Written beside the target and moved over it, so that a build stopped half-way leaves no half
// file; an unchanged file is left alone.
void Write(const fs::path& file, const void* data, size_t size) {
    {
        std::ifstream old(file, std::ios::binary);
        if (old) {
            std::string bytes((std::istreambuf_iterator<char>(old)), {});
            if (bytes.size() == size &&
                std::equal(bytes.begin(), bytes.end(), static_cast<const char*>(data)))
                return;
        }
    }
    const fs::path partial = file.string() + ".partial";
    std::ofstream out(partial, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) throw std::runtime_error(partial.string() + ": cannot be written");
    fs::rename(partial, file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: model-synth <models folder> <output folder>\n");
        return 2;
    }
    try {
        const fs::path folder = argv[1], output = argv[2];
        std::map<std::string, tools::RigRecipe> rigs;
        auto findRig = [&](const std::string& name) {
            if (auto it = rigs.find(name); it != rigs.end()) return it->second;
            const fs::path file = folder / "rigs" / (name + ".json");
            if (!fs::is_regular_file(file))
                throw std::runtime_error("no rig file " + file.string());
            return rigs[name] = tools::ParseRig(ReadJson(file), file.string());
        };
        std::vector<fs::path> recipes;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                recipes.push_back(entry.path());
        std::sort(recipes.begin(), recipes.end());
        fs::create_directories(output);
        for (const fs::path& file : recipes) {
            const tools::ModelRecipe model =
                tools::ParseModel(ReadJson(file), file.string(), findRig);
            if (model.name != file.stem().string())
                throw std::runtime_error(file.string() + ": name must be the file's name");
            // Each model also in a coarse form, <Name>_Coarse, drawn far away and into shadows.
            for (bool coarse : {false, true}) {
                const std::string name = model.name + (coarse ? "_Coarse" : "");
                const tools::GltfFiles files = tools::WriteGltf(model, name + ".bin", coarse);
                const std::string text = files.document.dump(1);
                Write(output / (name + ".gltf"), text.data(), text.size());
                Write(output / (name + ".bin"), files.buffer.data(), files.buffer.size());
            }
        }
        std::printf("model-synth: %zu models in %s\n", recipes.size(), output.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "model-synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
