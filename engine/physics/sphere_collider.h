#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A sphere around the collider's centre; a non-uniform scale takes its largest axis.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    // The radius at the object's current scale.
    float WorldRadius() const;

    void AppendWorldTriangles(std::vector<Vec3>& vertices,
                              std::vector<int>& indices) const override;

    template <class V>
    void Visit(V& v) {
        Collider::Visit(v);
        v("_radius", _radius);
    }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
