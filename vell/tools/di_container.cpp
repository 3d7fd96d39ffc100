#include "vell/tools/di_container.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace vell {
namespace {

// With its namespaces: two classes of one name in different namespaces must not read alike.
std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace

std::map<std::type_index, std::map<std::string, DiContainer::Entry>>& DiContainer::Instances() {
    static std::map<std::type_index, std::map<std::string, Entry>> instances;
    return instances;
}

void DiContainer::Bind(const std::type_info& type, const std::string& id, Entry entry) {
    Instances()[type][id] = std::move(entry);
}

void DiContainer::Unbind(const std::type_info& type, const std::string& id) {
    auto inner = Instances().find(type);
    // The type stays known: asking for it again names the missing id, not the type.
    if (inner != Instances().end()) inner->second.erase(id);
}

void* DiContainer::Get(const std::type_info& type, const std::string& id) {
    auto inner = Instances().find(type);
    if (inner == Instances().end())
        throw std::out_of_range("[DiContainer] No instance with type " + FullTypeName(type) + "!");
    auto entry = inner->second.find(id);
    if (entry == inner->second.end())
        throw std::out_of_range("[DiContainer] No instance with type " + FullTypeName(type) +
                                " and id \"" + id + "\"!");
    if (entry->second.weak && !(entry->second.life && entry->second.life->target)) return nullptr;
    return entry->second.raw;
}

void DiContainer::ResetForTests() {
    Instances().clear();
}

}  // namespace vell
