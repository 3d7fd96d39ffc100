#include "engine/render/hierarchy_order.h"

#include <algorithm>
#include <array>
#include <bit>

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

// Sibling indices of the objects whose lists were met so far: open addressing on the object's
// address, at most half full; a list is indexed whole or not at all.
class SiblingIndex {
public:
    int Of(const SceneObject& object) {
        if (!object.Parent() && !object.OwningScene()) return -1;
        if (const Slot* slot = Find(&object)) return slot->index;
        IndexList(object);
        return Find(&object)->index;
    }

private:
    struct Slot {
        const SceneObject* object = nullptr;
        int index = 0;
    };

    size_t Home(const SceneObject* object) const {
        return (reinterpret_cast<uintptr_t>(object) >> 4) * 0x9E3779B97F4A7C15ull &
               (_table.size() - 1);
    }

    const Slot* Find(const SceneObject* object) const {
        if (_table.empty()) return nullptr;
        for (size_t i = Home(object); _table[i].object; i = (i + 1) & (_table.size() - 1))
            if (_table[i].object == object) return &_table[i];
        return nullptr;
    }

    void Put(const SceneObject* object, int index) {
        size_t i = Home(object);
        while (_table[i].object) i = (i + 1) & (_table.size() - 1);
        _table[i] = {object, index};
        ++_used;
    }

    void IndexList(const SceneObject& object) {
        const SceneObject* parent = object.Parent();
        const auto& list = parent ? parent->Children() : object.OwningScene()->Roots();
        if ((_used + list.size()) * 2 > _table.size()) {
            std::vector<Slot> old(std::bit_ceil((_used + list.size()) * 2 + 16));
            old.swap(_table);
            _used = 0;
            for (const Slot& s : old)
                if (s.object) Put(s.object, s.index);
        }
        for (size_t i = 0; i < list.size(); ++i) Put(list[i].get(), static_cast<int>(i));
    }

    std::vector<Slot> _table;
    size_t _used = 0;
};

uint64_t Biased(int v) {
    return static_cast<uint64_t>(static_cast<uint32_t>(v) ^ 0x80000000u);
}

// Stable least-significant-digit radix sort of the entries by head, a byte at a time; bytes that
// every entry shares are skipped.
template <class Entry>
void RadixSortByHead(std::vector<Entry>& entries) {
    std::vector<Entry> scratch(entries.size());
    for (int shift = 0; shift < 64; shift += 8) {
        std::array<size_t, 257> count{};
        for (const Entry& e : entries) ++count[((e.head >> shift) & 0xFF) + 1];
        if (std::find(count.begin() + 1, count.end(), entries.size()) != count.end()) continue;
        for (size_t b = 1; b < count.size(); ++b) count[b] += count[b - 1];
        for (const Entry& e : entries) scratch[count[(e.head >> shift) & 0xFF]++] = e;
        entries.swap(scratch);
    }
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

std::vector<uint32_t> HierarchyPermutation(std::span<const Component* const> components) {
    // Each key in the pool: the path below the root, then the component index. The scene handle
    // and the root index, packed in the order of their signed values, make the head.
    struct Entry {
        uint64_t head;
        uint32_t item;
    };
    SiblingIndex siblings;
    std::vector<int> pool;
    pool.reserve(components.size() * 2);
    std::vector<uint32_t> rest(components.size()), length(components.size());
    std::vector<Entry> entries(components.size());
    std::vector<int> chain;
    for (size_t i = 0; i < components.size(); ++i) {
        const SceneObject& owner = components[i]->Owner();
        chain.clear();
        for (const SceneObject* o = &owner; o; o = o->Parent()) chain.push_back(siblings.Of(*o));
        const Scene* scene = owner.OwningScene();
        entries[i] = {Biased(scene ? scene->Handle() : -1) << 32 | Biased(chain.back()),
                      static_cast<uint32_t>(i)};
        rest[i] = static_cast<uint32_t>(pool.size());
        pool.insert(pool.end(), chain.rbegin() + 1, chain.rend());
        pool.push_back(ComponentIndex(*components[i]));
        length[i] = static_cast<uint32_t>(pool.size()) - rest[i];
    }
    RadixSortByHead(entries);
    // Under one root the rest decides: paths first (an object's is a prefix of its children's,
    // so it comes before them), then the component index, which ends each key.
    auto below = [&](const Entry& a, const Entry& b) {
        const int* pa = pool.data() + rest[a.item];
        const int* pb = pool.data() + rest[b.item];
        const size_t la = length[a.item] - 1, lb = length[b.item] - 1;
        auto path = std::lexicographical_compare_three_way(pa, pa + la, pb, pb + lb);
        if (path != 0) return path < 0;
        return pa[la] < pb[lb];
    };
    for (size_t begin = 0; begin < entries.size();) {
        size_t end = begin + 1;
        while (end < entries.size() && entries[end].head == entries[begin].head) ++end;
        if (end - begin > 1) std::sort(entries.begin() + begin, entries.begin() + end, below);
        begin = end;
    }
    std::vector<uint32_t> order(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) order[i] = entries[i].item;
    return order;
}

}  // namespace engine
