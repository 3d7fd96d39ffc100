#include "vell/tools/group_id.h"

#include "vell/tools/groups_holder.h"

namespace vell {

void GroupId::Awake() {
    if (groupId.empty()) return;
    _registered = true;
    GroupsHolder::RegisterGroup(this);
}

void GroupId::OnDestroy() {
    if (!_registered) return;
    _registered = false;
    if (!groupId.empty()) GroupsHolder::UnregisterGroup(this);
}

}  // namespace vell
