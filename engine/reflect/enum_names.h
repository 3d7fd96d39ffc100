#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

// An enumeration that content may name by its enumerators declares them beside itself, found by
// argument-dependent lookup:
//   constexpr std::array<engine::EnumName<Rarity>, 2> EnumNames(Rarity) {
//       return {{{Rarity::Common, "Common"}, {Rarity::Rare, "Rare"}}};
//   }
// Content then gives a name or (for older files) the number; anything else is refused, and what
// is written gives the name. Files hold both, so an enumerator keeps its name and its value. An
// enumeration without names reads and writes numbers only.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    EnumNames(e).size();
};

// "Common, Rare": the names content may give, for messages.
template <NamedEnum E>
std::string EnumNameList() {
    std::string list;
    for (const auto& entry : EnumNames(E{})) {
        if (!list.empty()) list += ", ";
        list += entry.name;
    }
    return list;
}

// The name of a value, for messages; empty for a value no name stands for.
template <NamedEnum E>
constexpr std::string_view EnumNameOf(E value) {
    for (const auto& entry : EnumNames(E{}))
        if (entry.value == value) return entry.name;
    return {};
}

}  // namespace engine
