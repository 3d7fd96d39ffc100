#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One named value of a material or of the shader globals. Lists of these keep the order in which
// properties were first set, so what reaches the backend never depends on hashing.
template <class T>
struct NamedProperty {
    std::string name;
    T value{};

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("value", value);
    }
};

template <class T>
const T* FindProperty(const std::vector<NamedProperty<T>>& list, std::string_view name) {
    for (const auto& p : list)
        if (p.name == name) return &p.value;
    return nullptr;
}

// A missing property reads as the default value of its type.
template <class T>
T PropertyOr(const std::vector<NamedProperty<T>>& list, std::string_view name) {
    const T* found = FindProperty(list, name);
    return found ? *found : T{};
}

template <class T>
void SetProperty(std::vector<NamedProperty<T>>& list, std::string_view name, T value) {
    for (auto& p : list)
        if (p.name == name) {
            p.value = std::move(value);
            return;
        }
    list.push_back({std::string(name), std::move(value)});
}

}  // namespace engine
