#include "vell/tools/object_id.h"

#include "vell/tools/log.h"
#include "vell/tools/objects_holder.h"

namespace vell {

void ObjectId::Register() {
    if (_registered || objectId.empty()) return;
    _registered = true;
    ObjectsHolder::RegisterObject(this);
}

void ObjectId::Unregister() {
    if (!_registered) return;
    _registered = false;
    if (!objectId.empty()) ObjectsHolder::UnregisterObject(this);
}

void ObjectId::SetId(const std::string& id) {
    if (id.empty()) {
        Log::Error(this, "New objectId must be not null");
        return;
    }
    Unregister();
    objectId = id;
    Register();
}

void ObjectId::Awake() {
    if (!whenActive) Register();
}

void ObjectId::OnEnable() {
    Register();
}

void ObjectId::OnDisable() {
    if (whenActive) Unregister();
}

void ObjectId::OnDestroy() {
    Unregister();
}

}  // namespace vell
