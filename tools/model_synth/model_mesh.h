#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "tools/model_synth/model_recipe.h"

namespace tools {

struct ModelVertex {
    glm::vec3 position;  // in the model's rest pose
    glm::vec3 normal;
    glm::vec4 color;
    uint8_t joint = 0;  // carried by this joint alone
};

// The triangles of one material slot, in the engine's axes, each turned so that the cross
// product of its first two edges points out of its front face.
struct SlotMesh {
    std::vector<ModelVertex> vertices;
    std::vector<uint32_t> indices;
};

// Rest positions of the rig's joints in model space, in the rig's order.
std::vector<glm::vec3> JointPositions(const RigRecipe& rig);
int JointIndex(const RigRecipe& rig, const std::string& name);

// Builds every part into the slot meshes (parallel to the recipe's slots); coarse cuts curves
// with fewer faces, for far away and for shadows.
std::vector<SlotMesh> BuildMeshes(const ModelRecipe& model, bool coarse = false);

// A rotation from Euler degrees applied Z, then X, then Y.
glm::mat3 EulerMatrix(const Vec3d& degrees);

}  // namespace tools
