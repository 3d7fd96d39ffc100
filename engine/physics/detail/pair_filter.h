#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine::physics_detail {

// Which collision objects Bullet pairs up for contacts: solid ones whose layers collide, at least
// one of them a dynamic body. Triggers find their overlaps with queries of their own.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override;
};

}  // namespace engine::physics_detail
