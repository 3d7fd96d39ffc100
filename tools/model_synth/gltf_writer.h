#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/model_synth/model_recipe.h"

namespace tools {

// A model as glTF 2.0: the document, whose one buffer is `binName`, and that buffer's bytes.
// Files are right-handed: the engine's +X is the file's -X, and the engine mirrors it back.
// Rigged models get a skin (one joint per part, weight 1) and their rig's clips, sampled at 30
// keys a second with linear interpolation.
struct GltfFiles {
    nlohmann::json document;
    std::vector<uint8_t> buffer;
};

GltfFiles WriteGltf(const ModelRecipe& model, const std::string& binName, bool coarse = false);

}  // namespace tools
