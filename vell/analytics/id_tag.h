#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vell {

// A short, stable, one-way tag of an identifier for the log ("id-" and ten hex digits of its
// SHA-256); the empty text for an empty one.
std::string IdTag(std::string_view id);

std::array<std::uint8_t, 32> Sha256(std::string_view data);

}  // namespace vell
