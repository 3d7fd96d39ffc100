#pragma once

#include <vector>

#include "tools/clip_synth/clip_recipe.h"

namespace tools {

// Renders a clip to mono samples in [-1, 1], scaled so that its loudest sample is the recipe's
// peak. The same recipe always gives the same samples (noise comes from a fixed seed).
std::vector<float> Synthesise(const ClipRecipe& clip, int sampleRate);

}  // namespace tools
