#include "vell/tools/keep_across_scenes.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace vell {

void KeepAcrossScenes::Awake() {
    engine::World::Current().KeepAcrossScenes(OwnerPtr());
}

}  // namespace vell
