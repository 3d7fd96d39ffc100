#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/mesh_data.h"
#include "engine/render/renderer.h"

namespace engine {

// A skinned mesh of the content, by name, drawn in the pose its animator gives (the rest pose
// while nothing poses it), with one material per submesh. The pose is asked for only when the
// mesh is drawn, so figures nobody sees cost no animation work.
class SkinnedMeshRenderer final : public Renderer {
public:
    // Fills the local pose of every joint of the mesh's skin; false leaves the rest pose.
    using PoseSampler =
        std::function<bool(const SkinnedMeshRenderer&, const MeshData&, std::vector<JointPose>&)>;
    // The animation system's; one for all renderers.
    static void SetPoseSampler(PoseSampler sampler);

    const std::string& Mesh() const { return _mesh; }
    void SetMesh(std::string mesh) { _mesh = std::move(mesh); }

    // The pose now: local joint poses, then model-space skinning matrices.
    void Pose(const MeshData& mesh, std::vector<JointPose>& pose) const;
    void SkinningMatrices(const MeshData& mesh, std::vector<Mat4>& out) const;

    template <class V>
    void Visit(V& v) {
        Renderer::Visit(v);
        v("_mesh", _mesh);
    }

private:
    std::string _mesh;
};

}  // namespace engine
