/*
 * Keeps one table of registered classes, looked up by content name or by C++ type. The name map
 * owns the entries and the type map points into them, which holds because std::map never moves its
 * nodes and nothing here erases one.
 */
#include "engine/reflect/type_registry.h"

#include <stdexcept>

namespace engine {

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(TypeInfo info) {
    if (auto it = _byName.find(info.name); it != _byName.end()) {
        if (it->second.type == info.type) return;
        throw std::logic_error("Type name '" + info.name + "' is registered for another class");
    }
    auto [it, inserted] = _byName.emplace(info.name, std::move(info));
    // A class registered under a second name is from then on found by type as that later entry.
    _byType[it->second.type] = &it->second;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : &it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    auto it = _byType.find(std::type_index(type));
    return it == _byType.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (auto& [name, info] : _byName) names.push_back(name);
    return names;
}

}  // namespace engine
