#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/detail/contact_solver.h"
#include "engine/physics/detail/pair_filter.h"
#include "engine/physics/detail/pair_tracker.h"
#include "engine/physics/detail/sim_state.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/physics_world.h"

namespace engine {

// The Bullet world and what it simulates, with the bookkeeping that keeps both in step with the
// scene. Lists are kept in the order things enabled, so that every pass runs in the same order
// on every run.
struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // --- Membership (on enable, disable and field changes).
    void AddCollider(Collider& collider, PhysicsWorld& owner);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& rigidbody, PhysicsWorld& owner);
    void RemoveBody(Rigidbody& rigidbody);
    // Rebuilds the collider's shape and puts it where it now belongs.
    void Replace(ColliderState& state);
    void RebuildBody(BodyState& body);
    void ApplyBodyProperties(BodyState& body);
    // After a change of the layer matrix: every object takes its new masks.
    void RefreshAll();

    // --- The fixed step.
    void SyncBeforeStep();
    void WriteBack();
    void CollectTriggers();
    void CollectContacts();
    // A static or trigger collider's own object takes its object's pose now.
    void SyncOwnPose(ColliderState& state);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    LayerCollisionMatrix layers;
    physics_detail::ContactSolver solver{layers};
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    physics_detail::PairFilter filter;
    std::vector<std::string> layerNames;
    std::vector<std::unique_ptr<ColliderState>> colliders;
    std::vector<std::unique_ptr<BodyState>> bodies;
    physics_detail::PairTracker pairs;

private:
    void Place(ColliderState& state);
    void Unplace(ColliderState& state);
    void AddOwnObject(ColliderState& state);
    BodyState* FindBody(const Collider& collider) const;
    BodyState* AttachmentOf(const ColliderState& state) const;
};

}  // namespace engine
