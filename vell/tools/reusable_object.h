#pragma once

namespace engine {
class SceneObject;
}

namespace vell {

// A component that can go back to a SceneObjectPool: it resets itself before it is parked.
class IReusableObject {
public:
    virtual ~IReusableObject() = default;
    // The scene object it lives on, which the pool parks.
    virtual engine::SceneObject* PooledObject() const = 0;
    virtual void ReleaseForReuse() = 0;
};

}  // namespace vell
