#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <vector>

namespace engine {

class Component;
class SceneObject;

// Where a component stands in the order things are drawn: scenes in creation order, then depth
// first through each scene (an object before its children, siblings in order), then by its index
// among its object's components.
struct HierarchyKey {
    std::vector<int> path;  // scene handle, root index, child indices down to the object
    int component = 0;

    friend auto operator<=>(const HierarchyKey&, const HierarchyKey&) = default;
};

HierarchyKey KeyOf(const Component& component);

// Keys of many components at once. Each list of siblings met on the way is indexed once, so that
// ordering n components costs time linear in them and their ancestors' siblings, however many
// share one parent (pooled objects at the root).
class HierarchyOrder {
public:
    // Appends the component's key to the pool: its path, then its component index.
    void AppendKey(const Component& component, std::vector<int>& pool, size_t& length);

private:
    int SiblingIndex(const SceneObject& object);
    // Every sibling of the object's list, by its index; the table grows as lists are added.
    void IndexList(const SceneObject& object);
    int* Slot(const SceneObject* object);

    // Open addressing on the object's address: a null key is an empty slot.
    struct TableSlot {
        const SceneObject* object = nullptr;
        int index = 0;
    };
    std::vector<TableSlot> _table;
    size_t _used = 0;
};

template <class T>
void SortInHierarchyOrder(std::vector<T*>& items) {
    if (items.size() < 2) return;
    HierarchyOrder order;
    std::vector<int> pool;
    pool.reserve(items.size() * 4);
    // The scene and root index packed (in the order of their signed values) decide almost every
    // comparison; the rest of the key is read only between objects under one root.
    struct Entry {
        uint64_t head;
        uint32_t key;
    };
    std::vector<Entry> entries;
    std::vector<uint32_t> rest, length;  // in the pool: the path below the root, then the component
    entries.reserve(items.size());
    rest.reserve(items.size());
    length.reserve(items.size());
    auto biased = [](int v) {
        return static_cast<uint64_t>(static_cast<uint32_t>(v) ^ 0x80000000u);
    };
    for (T* item : items) {
        const size_t begin = pool.size();
        size_t count = 0;
        order.AppendKey(*item, pool, count);
        entries.push_back({biased(pool[begin]) << 32 | biased(pool[begin + 1]),
                           static_cast<uint32_t>(entries.size())});
        rest.push_back(static_cast<uint32_t>(begin + 2));
        length.push_back(static_cast<uint32_t>(count - 2));
    }
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (a.head != b.head) return a.head < b.head;
        // Paths first (an object's is a prefix of its children's, so it comes before them), then
        // the component index, which ends each key.
        const int* pa = pool.data() + rest[a.key];
        const int* pb = pool.data() + rest[b.key];
        const size_t la = length[a.key] - 1, lb = length[b.key] - 1;
        auto path = std::lexicographical_compare_three_way(pa, pa + la, pb, pb + lb);
        if (path != 0) return path < 0;
        return pa[la] < pb[lb];
    });
    std::vector<T*> sorted;
    sorted.reserve(items.size());
    for (const Entry& e : entries) sorted.push_back(items[e.key]);
    items.swap(sorted);
}

}  // namespace engine
