/*
 * Keeps parked copies in a queue and their instance ids in a set, so a double release is found
 * without walking the queue. Awake fills the pool through the ordinary release path. Destroying
 * the pool destroys what is parked and leaves copies already handed out alone.
 */
#include "vell/tools/scene_object_pool.h"

#include "engine/core/world.h"
#include "engine/reflect/instantiate.h"
#include "vell/tools/log.h"
#include "vell/tools/reusable_object.h"
#include "vell/tools/transform_utils.h"

namespace vell {

void SceneObjectPool::Awake() {
    // Without a template CreateObject logs an error and gives null, which ReleaseObject ignores:
    // an initialCount of 3 then logs three errors and parks nothing.
    for (int i = 0; i < initialCount; ++i) ReleaseObject(CreateObject());
}

void SceneObjectPool::OnDestroy() {
    // Set first, so nothing can be taken from or parked in the queue while it is being emptied.
    _isDestroyed = true;
    for (const engine::Ref<engine::SceneObject>& object : _freeObjects)
        if (object) engine::World::Current().Destroy(object.Get());
    _freeObjects.clear();
    _parked.clear();
}

engine::SceneObject* SceneObjectPool::CreateObject() {
    const engine::SceneObject* prefab = objectPrefab.Get();
    if (!prefab) {
        Log::Error(this, "No objectPrefab to copy");
        return nullptr;
    }
    return engine::Instantiate(*prefab, prefab->LocalPosition(), prefab->LocalRotation(), nullptr,
                               Owner().GetScene());
}

engine::SceneObject* SceneObjectPool::GetObject() {
    if (_isDestroyed) return nullptr;
    while (!_freeObjects.empty()) {
        engine::Ref<engine::SceneObject> next = _freeObjects.front();
        _freeObjects.pop_front();
        // Parked copies destroyed meanwhile (with a scene, say) are skipped.
        engine::SceneObject* object = next.Get();
        if (!object || object->IsDestroying()) continue;
        _parked.erase(object->InstanceId());
        // A reused copy keeps its current parent, normally the pool's object, while a newly made
        // one sits at the scene root.
        object->SetActive(true);
        return object;
    }
    // Skipped copies left their ids behind; with the queue empty nothing is parked, so all ids can
    // go.
    _parked.clear();
    return CreateObject();
}

void SceneObjectPool::ReleaseObject(engine::SceneObject* object) {
    if (_isDestroyed || !object) return;
    if (IsParked(object)) {
        Log::Warning(this, "Released twice, kept once: " + TransformUtils::GetPath(object));
        return;
    }
    object->SetActive(false);
    _freeObjects.emplace_back(object);
    _parked.insert(object->InstanceId());
    if (object->Parent() != OwnerPtr()) object->SetParent(OwnerPtr(), true);
}

void SceneObjectPool::ReleaseObject(IReusableObject* reusable) {
    if (_isDestroyed || !reusable) return;
    engine::SceneObject* object = reusable->PooledObject();
    // Checked before the reset, so a second release does not run ReleaseForReuse on a parked
    // object.
    if (IsParked(object)) {
        Log::Warning(this, "Released twice, kept once: " + TransformUtils::GetPath(object));
        return;
    }
    reusable->ReleaseForReuse();
    ReleaseObject(object);
}

bool SceneObjectPool::IsParked(const engine::SceneObject* object) const {
    return object && _parked.count(object->InstanceId()) > 0;
}

}  // namespace vell
