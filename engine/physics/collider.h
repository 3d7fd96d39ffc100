#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/physics_material.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderState;

// A shape on a scene object. Colliders belong to the nearest Rigidbody up the tree and move with
// it; without one they are static and follow their own object. A trigger reports what enters and
// leaves it and never pushes anything; a pair counts when the layers collide and at least one of
// the two colliders is on a Rigidbody. Every field may change at run time and is seen by queries
// at once; moves of the object reach the simulation at the next fixed step (or at
// Physics::SyncTransforms).
class Collider : public Component {
public:
    // What the navigation mesh builder makes of this collider's surface.
    enum class NavRole { None, Walkable, Obstacle };
    friend constexpr std::array<EnumName<NavRole>, 3> EnumNames(NavRole) {
        return {{{NavRole::None, "None"},
                 {NavRole::Walkable, "Walkable"},
                 {NavRole::Obstacle, "Obstacle"}}};
    }

    ~Collider() override;

    NavRole GetNavRole() const { return _navRole; }
    void SetNavRole(NavRole role) { _navRole = role; }

    // Appends the collider's surface as world-space triangles, three indices each, offset into
    // vertices as given. (b - a) x (c - a) of every triangle points out of the shape.
    virtual void AppendWorldTriangles(std::vector<Vec3>& vertices,
                                      std::vector<int>& indices) const = 0;

    // Offset of the shape from its object, in the object's local space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    // Null means the default surface (PhysicsMaterial::Default).
    PhysicsMaterial* Material() const { return _material.Get(); }
    void SetMaterial(PhysicsMaterial* material) { _material = material; }
    const PhysicsMaterial& SurfaceMaterial() const;

    // The body this collider moves with, or null while it is static or not simulated.
    Rigidbody* AttachedRigidbody() const;

    template <class V>
    void Visit(V& v) {
        v("_center", _center);
        v("_isTrigger", _isTrigger);
        v("_material", _material);
        v("_navRole", _navRole);
    }

protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Subclasses call this when a field that shapes the collider changed.
    void ShapeChanged();

    // The shape at the given scale of its object, in the collider's own frame (centre excluded).
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const = 0;

private:
    friend class PhysicsWorld;
    Vec3 _center{0};
    bool _isTrigger = false;
    Ref<PhysicsMaterial> _material;
    NavRole _navRole = NavRole::None;
    // Set while the collider is part of a physics world.
    PhysicsWorld* _world = nullptr;
    ColliderState* _state = nullptr;
};

}  // namespace engine
