#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// The name of a type as logs, messages and content lookups use it: demangled, without its
// namespaces or enclosing classes ("vell::TimedRoutines" -> "TimedRoutines"). Template arguments
// keep theirs ("Pool<game::Bullet>"), and so does what is in parentheses ("(anonymous
// namespace)"). The one function for it, so that every part of the program names a type alike.
std::string SimpleTypeName(const std::type_info& type);

// The same for an already demangled name.
std::string SimpleTypeName(std::string_view qualifiedName);

template <class T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

}  // namespace engine
