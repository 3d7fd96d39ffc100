#include "engine/anim/register_anim_types.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {

void RegisterAnimTypes() {
    TypeRegistry::Get().Register<Animator>("Animator");
    // A skinned mesh takes the pose of the nearest animator on its object or above it.
    SkinnedMeshRenderer::SetPoseSampler([](const SkinnedMeshRenderer& renderer,
                                           const MeshData& mesh, std::vector<JointPose>& pose) {
        const Animator* animator = renderer.Owner().GetComponentInParent<Animator>();
        return animator && animator->SamplePose(mesh, pose);
    });
}

}  // namespace engine
