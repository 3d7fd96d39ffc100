#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kExcerptBytes = 200;

// An outside value fit for a message: the value itself when short, else its first bytes (never
// half a character) and its length, "abc... (209715200 bytes)".
std::string Excerpt(std::string_view text, std::size_t maxBytes = kExcerptBytes);

}  // namespace engine
