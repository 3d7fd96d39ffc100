#pragma once

#include <string>

#include "vell/tools/required_fields_component.h"

namespace vell {

// Puts its scene object in ObjectsHolder under an id: while the component is active, or, with
// whenActive off, from its creation to its destruction.
class ObjectId final : public RequiredFieldsComponent {
public:
    template <class V>
    void Visit(V& v) {
        v("objectId", objectId);
        v("whenActive", whenActive);
    }

    const std::string& Id() const { return objectId; }
    bool IsRegistered() const { return _registered; }

    void Register();
    void Unregister();
    // An empty id is refused with an error.
    void SetId(const std::string& id);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::string objectId;
    bool whenActive = true;

private:
    // Not a field: a copy must register for itself.
    bool _registered = false;
};

}  // namespace vell
