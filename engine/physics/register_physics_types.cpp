/*
 * Ties the physics component and asset classes to string names in the shared TypeRegistry. The
 * strings are what content refers to, so changing one cuts off content that still uses the old
 * name. A new physics type needs its own line here.
 */
#include "engine/physics/register_physics_types.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void RegisterPhysicsTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<MeshCollider>("MeshCollider");
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<PhysicsMaterial>("PhysicsMaterial");
    registry.Register<PhysicsSettings>("PhysicsSettings");
}

}  // namespace engine
