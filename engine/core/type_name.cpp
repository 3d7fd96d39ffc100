/*
 * Demangles a type's runtime name, then keeps only the text after the last "::" that lies outside
 * brackets.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so free must release it, not delete; it lives
    // until the shortened copy is made.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return SimpleTypeName(status == 0 && demangled ? std::string_view(demangled.get())
                                                   : std::string_view(type.name()));
}

std::string SimpleTypeName(std::string_view qualifiedName) {
    // Only qualifiers outside template arguments and parentheses ("(anonymous namespace)") count.
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < qualifiedName.size(); ++i) {
        char c = qualifiedName[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < qualifiedName.size() &&
                   qualifiedName[i + 1] == ':') {
            // In "a::B<c::D>" start becomes 3 at i = 1, and the inner "::" is passed over at depth
            // 1, leaving "B<c::D>".
            start = i + 2;
            ++i;
        }
    }
    return std::string(qualifiedName.substr(start));
}

}  // namespace engine
