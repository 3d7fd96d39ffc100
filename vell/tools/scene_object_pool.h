#pragma once

#include <cstdint>
#include <deque>
#include <set>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "vell/tools/required_fields_component.h"

namespace vell {

class IReusableObject;

// A pool of copies of one template: parked copies are inactive children of the pool's object and
// are handed out oldest first; when none is parked a new copy is made (there is no upper limit).
class SceneObjectPool final : public RequiredFieldsComponent {
public:
    template <class V>
    void Visit(V& v) {
        v("objectPrefab", objectPrefab);
        v("initialCount", initialCount);
    }

    // A new copy of the template at the root of the pool's scene, active as the template is.
    engine::SceneObject* CreateObject();
    // The oldest parked copy, activated, or a new one; null once the pool has been destroyed.
    engine::SceneObject* GetObject();
    template <class T>
    T* GetObject() {
        engine::SceneObject* object = GetObject();
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Deactivates and parks the object under the pool's object (keeping its world pose). An
    // object already parked stays parked once, with a warning: parking it twice would hand it to
    // two users.
    void ReleaseObject(engine::SceneObject* object);
    // The component resets itself first.
    void ReleaseObject(IReusableObject* reusable);

    std::size_t FreeCount() const { return _freeObjects.size(); }

    void Awake() override;
    void OnDestroy() override;

    engine::Ref<engine::SceneObject> objectPrefab;
    int initialCount = 0;

private:
    bool IsParked(const engine::SceneObject* object) const;

    std::deque<engine::Ref<engine::SceneObject>> _freeObjects;
    std::set<std::uint64_t> _parked;  // instance ids of what is in _freeObjects
    bool _isDestroyed = false;
};

}  // namespace vell
