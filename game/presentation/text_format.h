#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace game {

// Fills "{0}", "{1}", ... with the values given. Any other brace, a placeholder without a value
// and a value's own braces are left as they are, so a stray brace in a translation never fails.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values);

template <class... Args>
std::string FillPlaceholders(std::string_view pattern, const Args&... values) {
    return FillPlaceholders(pattern, std::vector<std::string>{fmt::to_string(values)...});
}

}  // namespace game
