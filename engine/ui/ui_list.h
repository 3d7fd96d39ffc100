#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace engine {

// Entries made from a template entry (usually an inactive child kept as the pattern) under a
// container: Resize makes copies or removes the last ones until there are exactly that many,
// each shown, in order. Entries kept from an earlier Resize are reused as they are.
class UIList final : public Component {
public:
    std::vector<SceneObject*> Resize(size_t count);
    std::vector<SceneObject*> Entries() const;
    SceneObject* Container() const;

    template <class V>
    void Visit(V& v) {
        v("_entryTemplate", _entryTemplate);
        v("_container", _container);
    }

    void SetEntryTemplate(SceneObject* entry) { _entryTemplate = entry; }
    void SetContainer(SceneObject* container) { _container = container; }

private:
    Ref<SceneObject> _entryTemplate;
    Ref<SceneObject> _container;  // the list's own object when unset
    std::vector<Ref<SceneObject>> _entries;
};

}  // namespace engine
