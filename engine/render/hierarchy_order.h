#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Component;

// Where a component stands in the order things are drawn: scenes in creation order, then depth
// first through each scene (an object before its children, siblings in order), then by its index
// among its object's components.
struct HierarchyKey {
    std::vector<int> path;  // scene handle, root index, child indices down to the object
    int component = 0;

    friend auto operator<=>(const HierarchyKey&, const HierarchyKey&) = default;
};

HierarchyKey KeyOf(const Component& component);

// The positions of the components in hierarchy order. Each list of siblings met on the way is
// indexed once and the keys are sorted by their scene and root first (a radix sort), so that
// ordering n components costs time about linear in them and their ancestors' siblings, however
// many share one parent (pooled objects at the root).
std::vector<uint32_t> HierarchyPermutation(std::span<const Component* const> components);

template <class T>
void SortInHierarchyOrder(std::vector<T*>& items) {
    if (items.size() < 2) return;
    const std::vector<const Component*> components(items.begin(), items.end());
    const std::vector<uint32_t> order = HierarchyPermutation(components);
    std::vector<T*> sorted;
    sorted.reserve(items.size());
    for (uint32_t i : order) sorted.push_back(items[i]);
    items.swap(sorted);
}

}  // namespace engine
