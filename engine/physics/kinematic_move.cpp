#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/physics_world_impl.h"
#include "engine/physics/detail/poses.h"
#include "engine/physics/detail/query_callbacks.h"
#include "engine/physics/detail/sim_state.h"
#include "engine/physics/physics_world.h"

namespace engine {

using namespace physics_detail;

namespace {

// Gap kept to what the mover slides along, so that the next sweep starts clear of it.
constexpr btScalar kSkin = 0.005f;
// Motions shorter than this are done.
constexpr btScalar kRest = 1e-5f;

// The nearest solid collider the mover runs into: not itself, and only surfaces that face the
// motion (one it touches or leaves behind is no obstacle).
class BlockingHit : public btCollisionWorld::ConvexResultCallback {
public:
    BlockingHit(const btCollisionObject& self, LayerMask mask, const btVector3& direction)
        : _self(self), _filter{mask, false}, _direction(direction) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != &_self && _filter.Accepts(proxy);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                     result.m_hitNormalLocal;
        if (normal.fuzzyZero() || normal.dot(_direction) >= 0) return m_closestHitFraction;
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = ColliderOf(result.m_hitCollisionObject, child);
        if (!collider || !_filter.Accepts(*collider)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        normal_ = normal.normalized();
        return m_closestHitFraction;
    }

    btVector3 normal_{0, 0, 0};

private:
    const btCollisionObject& _self;
    QueryFilter _filter;
    btVector3 _direction;
};

}  // namespace

Vec3 PhysicsWorld::MoveAndSlide(Collider& collider, Vec3 motion, LayerMask mask, int iterations) {
    ColliderState* state = collider._world == this ? collider._state : nullptr;
    if (!state || !state->object)
        throw std::logic_error("MoveAndSlide needs a collider of this world without a Rigidbody");
    if (!state->shape->isConvex()) throw std::logic_error("MoveAndSlide needs a convex collider");
    const auto& shape = static_cast<const btConvexShape&>(*state->shape);
    SceneObject& object = collider.Owner();
    const Vec3 start = object.Position();
    btTransform pose = OwnPose(*state);
    btVector3 remaining = ToBt(motion);
    for (int i = 0; i < iterations; ++i) {
        const btScalar length = remaining.length();
        if (length < kRest) break;
        const btVector3 direction = remaining / length;
        btTransform to = pose;
        to.setOrigin(pose.getOrigin() + direction * (length + kSkin));
        BlockingHit hit(*state->object, mask, direction);
        _impl->world.convexSweepTest(&shape, pose, to, hit, 0);
        if (!hit.hasHit()) {
            pose.setOrigin(pose.getOrigin() + remaining);
            break;
        }
        const btScalar travel =
            std::max(hit.m_closestHitFraction * (length + kSkin) - kSkin, btScalar(0));
        pose.setOrigin(pose.getOrigin() + direction * travel);
        remaining = direction * (length - travel);
        remaining -= hit.normal_ * remaining.dot(hit.normal_);
    }
    const Vec3 offset = ToVec3(pose.getOrigin()) - ToVec3(OwnPose(*state).getOrigin());
    object.SetPosition(start + offset);
    _impl->SyncOwnPose(*state);
    return offset;
}

}  // namespace engine
