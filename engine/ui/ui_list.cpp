/*
 * Keeps a list's objects matched to a requested count. Resize drops dead references, then adds
 * copies or destroys surplus entries at the back, so the surviving ones keep their order.
 */
#include "engine/ui/ui_list.h"

#include "engine/core/world.h"
#include "engine/reflect/instantiate.h"

namespace engine {

SceneObject* UIList::Container() const {
    if (SceneObject* c = _container.Get()) return c;
    return &Owner();
}

std::vector<SceneObject*> UIList::Entries() const {
    std::vector<SceneObject*> out;
    for (const Ref<SceneObject>& e : _entries)
        if (SceneObject* o = e.Get(); o && !o->IsDestroying()) out.push_back(o);
    return out;
}

std::vector<SceneObject*> UIList::Resize(size_t count) {
    // Dead entries must go before counting: with one of 3 destroyed, Resize(3) keeps 2 and copies
    // one.
    std::erase_if(_entries, [](const Ref<SceneObject>& e) { return !e || e->IsDestroying(); });
    const SceneObject* pattern = _entryTemplate.Get();
    // Without a template nothing is copied, so the result can be shorter than count.
    while (_entries.size() < count && pattern) {
        SceneObject* entry = Instantiate(*pattern, Container());
        entry->SetActive(true);
        _entries.emplace_back(entry);
    }
    while (_entries.size() > count) {
        World::Current().Destroy(_entries.back().Get());
        _entries.pop_back();
    }
    for (const Ref<SceneObject>& e : _entries) e->SetActive(true);
    return Entries();
}

}  // namespace engine
