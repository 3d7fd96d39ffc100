#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace vell {

class GroupId;

// Finds every scene object that shares a group id, in the order they registered. Main thread
// only.
class GroupsHolder {
public:
    static void RegisterGroup(GroupId* group);
    // Takes out the first occurrence; an id left with none is forgotten.
    static void UnregisterGroup(GroupId* group);
    // The registry's own list, empty when no group has the id; read it, do not keep it.
    static const std::vector<engine::Ref<GroupId>>& GetGroupIds(const std::string& id);

    // Tests start from an empty registry.
    static void ResetForTests();

private:
    static std::map<std::string, std::vector<engine::Ref<GroupId>>>& GroupIdsById();
};

}  // namespace vell
