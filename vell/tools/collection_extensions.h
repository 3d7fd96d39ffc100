#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace vell {

// List helpers on the engine's shared generator, so seeded runs repeat them.
class CollectionExtensions {
public:
    // Throws std::out_of_range for an empty list.
    template <class T>
    static const T& GetRandom(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("GetRandom of an empty list");
        return list[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    // Fisher-Yates from the end: while n > 1, k from [0, n), then n - 1, then swap k and n.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = engine::Random::Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // The last element, taken out; an empty list gives T's empty value and stays empty.
    template <class T>
    static T RemoveLast(std::vector<T>& list) {
        if (list.empty()) return T{};
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }
};

}  // namespace vell
