#pragma once

#include <string>

#include "vell/tools/required_fields_component.h"

namespace vell {

// Puts its scene object in GroupsHolder under a group id from its creation to its destruction.
class GroupId final : public RequiredFieldsComponent {
public:
    template <class V>
    void Visit(V& v) {
        v("groupId", groupId);
    }

    const std::string& Id() const { return groupId; }
    bool IsRegistered() const { return _registered; }

    void Awake() override;
    void OnDestroy() override;

    std::string groupId;

private:
    // Not a field: a copy must register for itself.
    bool _registered = false;
};

}  // namespace vell
