#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// What any JSON text from outside (content, saves, preferences) may be. Deeper texts are refused
// before a value is built: copying and freeing a value recurses through its levels.
inline constexpr std::size_t kJsonMaxDepth = 256;
inline constexpr std::size_t kJsonMaxBytes = 16u << 20;

// Parses a whole text; never throws. nullopt when the text is not JSON, is larger than
// kJsonMaxBytes or nests deeper than kJsonMaxDepth, with the reason and where in *error. A number
// beyond a double's range is kept as an infinity of its sign, so that the field it is read into
// refuses it as out of range instead of the whole text failing.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr) noexcept;

// Whether a text keeps within the size and nesting limits, checked without parsing it, for
// readers that hand it to a parser of their own (glTF files, build tools); the reason in *error
// otherwise. ParseJson checks the same.
bool WithinJsonLimits(std::string_view text, std::string* error = nullptr);

// "line 3, column 14" of a byte offset of text.
std::string TextPosition(std::string_view text, std::size_t offset);

}  // namespace engine
