#pragma once

#include "engine/core/object.h"
#include "vell/tools/required_fields_component.h"

namespace vell {

// Base of a component of which one is the instance: each T registers itself when it awakes,
// before any other of its hooks, replacing an earlier instance without destroying it, then runs
// Init. The slot is a weak handle: once the registered component is destroyed it reads null, and
// destroying an older one never touches a slot a newer one has taken.
template <class T>
class ComponentSingleton : public RequiredFieldsComponent {
public:
    // Never creates one.
    static T* Instance() { return _instance.Get(); }

    // Registration must come first, so derived classes set themselves up in Init instead.
    void Awake() final {
        _instance = engine::Ref<T>(static_cast<T*>(this));
        Init();
    }

protected:
    // Once, right after registering.
    virtual void Init() = 0;

    static inline engine::Ref<T> _instance;
};

}  // namespace vell
