#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A box of `_size` around the collider's centre, turned with its object.
class BoxCollider : public Collider {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

    void AppendWorldTriangles(std::vector<Vec3>& vertices,
                              std::vector<int>& indices) const override;

    template <class V>
    void Visit(V& v) {
        Collider::Visit(v);
        v("_size", _size);
    }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;

private:
    Vec3 _size{1};
};

}  // namespace engine
