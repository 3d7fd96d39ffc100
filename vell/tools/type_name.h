#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace vell {

// The name of a type as logs and content lookups use it: demangled, without its namespaces
// ("vell::TimedRoutines" -> "TimedRoutines"; template arguments keep theirs).
std::string SimpleTypeName(const std::type_info& type);

// The same for an already demangled name.
std::string SimpleTypeName(std::string_view qualifiedName);

template <class T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

}  // namespace vell
