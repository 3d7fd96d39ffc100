/*
 * Holds the side of a component that does not depend on its kind: switching it on and off, naming
 * its type, and deciding whether it may run routines. The flags live here, but the callbacks that
 * follow from them are left to World.
 */
#include "engine/core/component.h"

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

// Without an owner only the flag is kept, and SceneObject reads it when the component is attached.
// The flag is set before World is called, so callbacks see the new value.
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_owner) return;
    World& world = World::Current();
    if (_enabled && _owner->IsLive() && !_destroying)
        world.Activate(*this);
    else
        world.Deactivate(*this);
}

const char* Component::TypeName() const {
    // Named once per type and kept for the program's life (main thread only).
    static std::unordered_map<std::type_index, std::string> names;
    // The map's nodes do not move when it grows, so a returned pointer stays valid as more types
    // are named.
    auto [it, added] = names.try_emplace(std::type_index(typeid(*this)));
    if (added) it->second = SimpleTypeName(typeid(*this));
    return it->second.c_str();
}

// Does not ask for _live, so a routine can start in Awake, before OnEnable has run.
bool Component::CanRunRoutines() const {
    return _enabled && !_destroying && _owner && _owner->IsLive();
}

void Component::OnRoutineRefused() const {
    LogWarning("Routine not started: {} on '{}' is not active", TypeName(),
               _owner ? _owner->Name() : std::string("?"));
}

}  // namespace engine
