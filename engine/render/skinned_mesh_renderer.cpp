/*
 * Works out a mesh's joint pose, from the shared sampler or the rest pose, and turns it into
 * skinning matrices.
 */
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {
namespace {
SkinnedMeshRenderer::PoseSampler& Sampler() {
    static SkinnedMeshRenderer::PoseSampler sampler;
    return sampler;
}
}  // namespace

void SkinnedMeshRenderer::SetPoseSampler(PoseSampler sampler) {
    Sampler() = std::move(sampler);
}

void SkinnedMeshRenderer::Pose(const MeshData& mesh, std::vector<JointPose>& pose) const {
    pose = mesh.skin.rest;
    // A sampler that returns false may already have changed some joints, so the rest pose is
    // restored.
    if (Sampler() && !Sampler()(*this, mesh, pose)) pose = mesh.skin.rest;
    pose.resize(mesh.skin.rest.size());
}

void SkinnedMeshRenderer::SkinningMatrices(const MeshData& mesh, std::vector<Mat4>& out) const {
    std::vector<JointPose> pose;
    Pose(mesh, pose);
    mesh.skin.SkinningMatrices(pose, out);
}

}  // namespace engine
