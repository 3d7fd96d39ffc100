/*
 * Indexes the listed data tables by class and answers lookups from that index, so Install has to
 * run before Find can succeed.
 */
#include "game/core/core_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/reflect/type_registry.h"

namespace game {
namespace {

// The class name content uses; a class never registered still reads as its own unqualified name.
std::string ClassName(const std::type_info& type) {
    if (const engine::TypeInfo* info = engine::TypeRegistry::Get().Find(type)) return info->name;
    return engine::SimpleTypeName(type);
}

}  // namespace

void CoreManager::Install() {
    for (const engine::Ref<DataTable>& table : _dataTables) {
        if (!table) continue;
        // typeid of the dereferenced object gives its own class rather than DataTable, which is
        // what Get looks up.
        const DataTable& listed = *table;
        if (!_registry.emplace(std::type_index(typeid(listed)), table).second)
            engine::LogWarning("Multiple same Data Tables not allowed!");
    }
}

DataTable* CoreManager::Find(const std::type_info& type) const {
    auto it = _registry.find(std::type_index(type));
    // A registered reference that has become empty is reported like a table never listed.
    if (it != _registry.end() && it->second) return it->second.Get();
    engine::LogError("Data Table {0} not found!", ClassName(type));
    return nullptr;
}

}  // namespace game
