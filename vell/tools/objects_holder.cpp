#include "vell/tools/objects_holder.h"

#include <algorithm>

#include "vell/tools/object_id.h"

namespace vell {

std::map<std::string, engine::Ref<ObjectId>>& ObjectsHolder::ObjectsById() {
    static std::map<std::string, engine::Ref<ObjectId>> objects;
    return objects;
}

std::map<std::string, std::vector<ObjectsHolder::Callback>>&
ObjectsHolder::SubscriberCallbacksById() {
    static std::map<std::string, std::vector<Callback>> subscribers;
    return subscribers;
}

void ObjectsHolder::RegisterObject(ObjectId* object) {
    if (!object) return;
    engine::Ref<ObjectId>& entry = ObjectsById()[object->Id()];
    if (entry) return;
    entry = object;
    auto subscribers = SubscriberCallbacksById().find(object->Id());
    if (subscribers == SubscriberCallbacksById().end()) return;
    // A copy: callbacks may subscribe and unsubscribe.
    const std::vector<Callback> callbacks = subscribers->second;
    for (const Callback& callback : callbacks) callback(object);
}

void ObjectsHolder::UnregisterObject(ObjectId* object) {
    if (!object) return;
    auto it = ObjectsById().find(object->Id());
    if (it != ObjectsById().end() && (it->second == object || !it->second)) ObjectsById().erase(it);
}

void ObjectsHolder::SubscribeForObject(const std::string& id, const Callback& callback) {
    std::vector<Callback>& callbacks = SubscriberCallbacksById()[id];
    std::erase_if(callbacks, [](const Callback& c) { return !c.Alive(); });
    if (std::find(callbacks.begin(), callbacks.end(), callback) == callbacks.end())
        callbacks.push_back(callback);
    if (ObjectId* object = Find(id)) callback(object);
}

void ObjectsHolder::UnsubscribeForObject(const std::string& id, const Callback& callback) {
    auto it = SubscriberCallbacksById().find(id);
    if (it == SubscriberCallbacksById().end()) return;
    std::erase(it->second, callback);
    std::erase_if(it->second, [](const Callback& c) { return !c.Alive(); });
    if (it->second.empty()) SubscriberCallbacksById().erase(it);
}

ObjectId* ObjectsHolder::Find(const std::string& id) {
    auto it = ObjectsById().find(id);
    return it == ObjectsById().end() ? nullptr : it->second.Get();
}

void ObjectsHolder::ResetForTests() {
    ObjectsById().clear();
    SubscriberCallbacksById().clear();
}

}  // namespace vell
