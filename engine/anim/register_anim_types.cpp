#include "engine/anim/register_anim_types.h"

#include "engine/anim/animator.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void RegisterAnimTypes() {
    TypeRegistry::Get().Register<Animator>("Animator");
}

}  // namespace engine
