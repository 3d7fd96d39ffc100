/*
 * Copies a pattern in one pass, putting values in place of numbered placeholders.
 */
#include "game/presentation/text_format.h"

namespace game {

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            size_t j = i + 1;
            size_t index = 0;
            bool digits = false;
            // At most five digits are read, so index stays below 100000; a sixth digit then fails
            // the test for the closing brace.
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i < 6) {
                index = index * 10 + size_t(pattern[j] - '0');
                digits = true;
                ++j;
            }
            if (digits && j < pattern.size() && pattern[j] == '}' && index < values.size()) {
                out += values[index];
                i = j + 1;
                continue;
            }
        }
        // Passes one character only, so "{{0}" gives a brace and then the value.
        out += pattern[i++];
    }
    return out;
}

}  // namespace game
