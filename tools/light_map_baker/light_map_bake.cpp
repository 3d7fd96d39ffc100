/*
 * Turns a scene's JSON into light map pixels in two steps. ReadBakeJobs walks the object tree
 * once, carrying each object's world pose down to its children, and gathers volumes and lights
 * into two separate lists that it joins at the end. Bake then needs nothing but its job: it maps
 * each texel back to a point on the ground plane and sums the lights' falloff there. A volume with
 * bad values stops the read with an exception that carries the object's path in the tree.
 */
#include "tools/light_map_baker/light_map_bake.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tools {
namespace {

using Json = nlohmann::json;

// A missing key, a value that is no array or fewer than three elements gives the fallback, while a
// non-number among the first three makes get throw. Elements past the third are ignored.
glm::vec3 Vec(const Json& o, const char* key, glm::vec3 fallback) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_array() || it->size() < 3) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// The engine's Euler order: Z, then X, then Y.
glm::quat Euler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    Pose Then(const Json& o) const {
        Pose child;
        // Scale, then rotation, then offset: under a parent at (10, 0, 0) with scale 2 and no
        // turn, a child at (1, 0, 0) lands at (12, 0, 0).
        child.position = position + rotation * (scale * Vec(o, "position", glm::vec3(0)));
        child.rotation = rotation * Euler(Vec(o, "rotation", glm::vec3(0)));
        child.scale = scale * Vec(o, "scale", glm::vec3(1));
        return child;
    }
};

// The pointer leads into the scene's own JSON, so it holds only while that stays unchanged.
const Json* Component(const Json& o, const char* type) {
    auto it = o.find("components");
    if (it == o.end() || !it->is_array()) return nullptr;
    for (const Json& c : *it)
        if (c.is_object() && c.value("type", "") == type) return &c;
    return nullptr;
}

void Walk(const Json& objects, const Pose& parent, const std::string& path,
          std::vector<BakeJob>& jobs, std::vector<BakeLight>& lights) {
    if (!objects.is_array()) return;
    for (const Json& o : objects) {
        if (!o.is_object()) continue;
        const Pose pose = parent.Then(o);
        const std::string name = path + "/" + o.value("name", o.value("template", "?"));
        if (const Json* volume = Component(o, "LightProxyVolume");
            volume && volume->value("_enabled", true) && !volume->value("_lightMap", "").empty()) {
            BakeJob job;
            job.lightMap = volume->value("_lightMap", "");
            job.centerX = pose.position.x;
            job.centerZ = pose.position.z;
            job.size = volume->value("_size", 100.0f);
            job.resolution = volume->value("_resolution", 256);
            // A texture is a plain name, never a way out of the textures folder.
            if (job.lightMap.find_first_of("/\\.") != std::string::npos)
                throw std::runtime_error(name + ": LightProxyVolume's light map '" + job.lightMap +
                                         "' is no plain texture name");
            if (!(job.size > 0))
                throw std::runtime_error(name + ": LightProxyVolume covers a size of " +
                                         std::to_string(job.size) + ", which maps nothing");
            if (job.resolution < 1 || job.resolution > 4096)
                throw std::runtime_error(name + ": LightProxyVolume's resolution " +
                                         std::to_string(job.resolution) +
                                         " is not between 1 and 4096");
            jobs.push_back(job);
        }
        const Json* light = Component(o, "Light");
        // A light without a _type counts as a point light.
        if (light && Component(o, "LightVolume") && light->value("_type", "Point") == "Point") {
            const glm::vec3 color = Vec(*light, "_color", glm::vec3(1));
            lights.push_back({pose.position, color * light->value("_intensity", 1.0f),
                              light->value("_range", 10.0f)});
        }
        if (auto it = o.find("children"); it != o.end()) Walk(*it, pose, name, jobs, lights);
    }
}

}  // namespace

std::vector<BakeJob> ReadBakeJobs(const Json& scene) {
    std::vector<BakeJob> jobs;
    std::vector<BakeLight> lights;
    if (scene.is_object())
        if (auto it = scene.find("objects"); it != scene.end()) Walk(*it, Pose{}, "", jobs, lights);
    // A volume can come before some of the lights in the tree, so the jobs get them only now.
    for (BakeJob& job : jobs) job.lights = lights;
    return jobs;
}

std::vector<uint8_t> Bake(const BakeJob& job) {
    const int n = job.resolution;
    std::vector<uint8_t> rgba(static_cast<size_t>(n) * n * 4);
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            // Half a texel in, the texel's middle: with 4 texels over a size of 100 centred on 0,
            // column 0 gives u = 0.125 and x = -37.5.
            const float u = (static_cast<float>(column) + 0.5f) / static_cast<float>(n);
            const float v = (static_cast<float>(row) + 0.5f) / static_cast<float>(n);
            // The ground under the texel: the inverse of the renderer's world-to-map scale and
            // offset.
            const glm::vec3 ground{(u - 0.5f) * job.size + job.centerX, 0,
                                   (v - 0.5f) * job.size + job.centerZ};
            // Starts at 1 and is halved on writing, so unlit ground gives 127.5, rounded to 128,
            // and a sum of 2 or more is white.
            glm::vec3 light(1);
            for (const BakeLight& l : job.lights) {
                if (!(l.range > 0)) continue;
                // Distance is taken in three dimensions, so a light's height weakens it: 5 above
                // the ground with range 10, w is 0.5 and white light adds 0.125, which makes the
                // texel 143.
                const float w = std::max(0.0f, 1.0f - glm::distance(ground, l.position) / l.range);
                light += l.color * (w * w * 0.5f);
            }
            uint8_t* texel = &rgba[(static_cast<size_t>(row) * n + column) * 4];
            for (int c = 0; c < 3; ++c)
                texel[c] = static_cast<uint8_t>(
                    std::lround(std::clamp(light[c] * 0.5f, 0.0f, 1.0f) * 255));
            texel[3] = 255;
        }
    return rgba;
}

}  // namespace tools
