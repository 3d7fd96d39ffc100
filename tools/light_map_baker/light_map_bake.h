#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace tools {

// A point light of a scene as its light volume lights the ground.
struct BakeLight {
    glm::vec3 position;
    glm::vec3 color;  // times its intensity
    float range;
};

// What one scene's light map is made of: the square the map covers, centred on its light map
// volume, and the volumes' lights.
struct BakeJob {
    std::string lightMap;  // the texture's name, the file's without ".png"
    float centerX = 0, centerZ = 0;
    float size = 0;
    int resolution = 0;
    std::vector<BakeLight> lights;
};

// The job of a scene file's JSON, or nothing when the scene has no light map volume (or one that
// is off or names no texture). Throws std::runtime_error naming the object for a volume whose
// size or resolution cannot make a map.
std::vector<BakeJob> ReadBakeJobs(const nlohmann::json& scene);

// The map's pixels, RGBA rows from the world's smallest z, as the renderer reads them: mid grey
// is the level's own light, and every volume's light brightens the ground below it as the
// proxies' blend lights a model.
std::vector<uint8_t> Bake(const BakeJob& job);

}  // namespace tools
