#include "vell/tools/groups_holder.h"

#include <algorithm>

#include "vell/tools/group_id.h"

namespace vell {

std::map<std::string, std::vector<engine::Ref<GroupId>>>& GroupsHolder::GroupIdsById() {
    static std::map<std::string, std::vector<engine::Ref<GroupId>>> groups;
    return groups;
}

void GroupsHolder::RegisterGroup(GroupId* group) {
    if (group) GroupIdsById()[group->Id()].emplace_back(group);
}

void GroupsHolder::UnregisterGroup(GroupId* group) {
    if (!group) return;
    auto it = GroupIdsById().find(group->Id());
    if (it == GroupIdsById().end()) return;
    std::vector<engine::Ref<GroupId>>& list = it->second;
    auto first = std::find(list.begin(), list.end(), group);
    if (first != list.end()) list.erase(first);
    if (list.empty()) GroupIdsById().erase(it);
}

const std::vector<engine::Ref<GroupId>>& GroupsHolder::GetGroupIds(const std::string& id) {
    static const std::vector<engine::Ref<GroupId>> none;
    auto it = GroupIdsById().find(id);
    return it == GroupIdsById().end() ? none : it->second;
}

void GroupsHolder::ResetForTests() {
    GroupIdsById().clear();
}

}  // namespace vell
