#include "engine/anim/register_anim_types.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {

void RegisterAnimTypes() {
    TypeRegistry::Get().Register<Animator>("Animator");
    TypeRegistry::Get().Register<ClipPlayer>("ClipPlayer");
    // A skinned mesh takes the pose of the nearest animator or clip player on its object or above
    // it (an animator first where one object has both).
    SkinnedMeshRenderer::SetPoseSampler([](const SkinnedMeshRenderer& renderer,
                                           const MeshData& mesh, std::vector<JointPose>& pose) {
        for (const SceneObject* o = &renderer.Owner(); o; o = o->Parent()) {
            if (const Animator* animator = o->GetComponent<Animator>())
                return animator->SamplePose(mesh, pose);
            if (const ClipPlayer* player = o->GetComponent<ClipPlayer>())
                return player->SamplePose(mesh, pose);
        }
        return false;
    });
}

}  // namespace engine
