#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "vell/tools/delegate.h"

namespace vell {

class ObjectId;

// Finds one scene object by a string id, and tells subscribers whenever one registers under it.
// Main thread only.
class ObjectsHolder {
public:
    using Callback = Delegate<ObjectId*>;

    // The first object under an id keeps it; a later one is not stored.
    static void RegisterObject(ObjectId* object);
    // Only the object itself leaves: a refused duplicate going away leaves the first in place.
    static void UnregisterObject(ObjectId* object);
    // Called at once if an object is registered under the id now, and again whenever one
    // registers under it, until unsubscribed. A callback subscribed twice is held once.
    static void SubscribeForObject(const std::string& id, const Callback& callback);
    static void UnsubscribeForObject(const std::string& id, const Callback& callback);

    // Null when nothing (living) is registered under the id.
    static ObjectId* Find(const std::string& id);

    // Tests start from empty registries.
    static void ResetForTests();

private:
    static std::map<std::string, engine::Ref<ObjectId>>& ObjectsById();
    static std::map<std::string, std::vector<Callback>>& SubscriberCallbacksById();
};

}  // namespace vell
