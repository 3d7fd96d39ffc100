#include "engine/render/hierarchy_order.h"

#include <bit>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {

int ComponentIndex(const Component& component) {
    const auto& components = component.Owner().Components();
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &component) return static_cast<int>(i);
    return 0;
}

}  // namespace

HierarchyKey KeyOf(const Component& component) {
    HierarchyKey key;
    const SceneObject& owner = component.Owner();
    key.component = ComponentIndex(component);
    for (const SceneObject* o = &owner; o; o = o->Parent()) key.path.push_back(o->SiblingIndex());
    const Scene* scene = owner.OwningScene();
    key.path.push_back(scene ? scene->Handle() : -1);
    std::reverse(key.path.begin(), key.path.end());
    return key;
}

int* HierarchyOrder::Slot(const SceneObject* object) {
    const size_t mask = _table.size() - 1;
    size_t i = (reinterpret_cast<uintptr_t>(object) >> 4) * 0x9E3779B97F4A7C15ull & mask;
    while (_table[i].object && _table[i].object != object) i = (i + 1) & mask;
    if (!_table[i].object) {
        _table[i].object = object;
        _table[i].index = -1;
        ++_used;
    }
    return &_table[i].index;
}

void HierarchyOrder::IndexList(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    const auto& list = parent ? parent->Children() : object.OwningScene()->Roots();
    // At most half full.
    if ((_used + list.size()) * 2 > _table.size()) {
        std::vector<TableSlot> old(std::bit_ceil((_used + list.size()) * 2 + 16));
        old.swap(_table);
        _used = 0;
        for (const TableSlot& s : old)
            if (s.object) *Slot(s.object) = s.index;
    }
    for (size_t i = 0; i < list.size(); ++i) *Slot(list[i].get()) = static_cast<int>(i);
}

int HierarchyOrder::SiblingIndex(const SceneObject& object) {
    if (!object.Parent() && !object.OwningScene()) return -1;
    if (!_table.empty()) {
        // Looked up without adding: a list is either indexed whole or not at all.
        const size_t mask = _table.size() - 1;
        size_t i = (reinterpret_cast<uintptr_t>(&object) >> 4) * 0x9E3779B97F4A7C15ull & mask;
        for (; _table[i].object; i = (i + 1) & mask)
            if (_table[i].object == &object) return _table[i].index;
    }
    IndexList(object);
    return *Slot(&object);
}

void HierarchyOrder::AppendKey(const Component& component, std::vector<int>& pool, size_t& length) {
    const SceneObject& owner = component.Owner();
    const size_t begin = pool.size();
    const Scene* scene = owner.OwningScene();
    pool.push_back(scene ? scene->Handle() : -1);
    for (const SceneObject* o = &owner; o; o = o->Parent()) pool.push_back(SiblingIndex(*o));
    // Root first after the scene handle.
    std::reverse(pool.begin() + static_cast<std::ptrdiff_t>(begin) + 1, pool.end());
    pool.push_back(ComponentIndex(component));
    length = pool.size() - begin;
}

}  // namespace engine
