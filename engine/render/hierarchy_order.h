#pragma once

#include <algorithm>
#include <compare>
#include <numeric>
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

template <class T>
void SortInHierarchyOrder(std::vector<T*>& items) {
    std::vector<HierarchyKey> keys;
    keys.reserve(items.size());
    for (T* item : items) keys.push_back(KeyOf(*item));
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<T*> sorted;
    sorted.reserve(items.size());
    for (size_t i : order) sorted.push_back(items[i]);
    items.swap(sorted);
}

}  // namespace engine
