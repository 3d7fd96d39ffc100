#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A capsule around the collider's centre: `_height` end to end, caps included, along the local
// axis `_direction` (0, 1, 2 = X, Y, Z). A height below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    // Values outside 0..2 are clamped.
    void SetDirection(int axis);

    // Radius and half the distance between the cap centres at the given scale of the object.
    float ScaledRadius(Vec3 scale) const;
    float ScaledHalfLength(Vec3 scale) const;

    void AppendWorldTriangles(std::vector<Vec3>& vertices,
                              std::vector<int>& indices) const override;

    template <class V>
    void Visit(V& v) {
        Collider::Visit(v);
        v("_radius", _radius);
        v("_height", _height);
        v("_direction", _direction);
    }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;

private:
    int Axis() const;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace engine
