#include "engine/core/float_text.h"

#include <fmt/format.h>

#include <clocale>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// The grammar ParseNumber takes; strtod takes more (spaces, "inf", hexadecimal).
bool IsDecimal(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exponent = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == s.size();
}

}  // namespace

// fmt writes the shortest round trip on its own, independent of the locale.
std::string FloatText(float value) {
    return fmt::format("{}", value);
}

std::string FloatText(double value) {
    return fmt::format("{}", value);
}

namespace {

// strtod and strtof read the locale's decimal mark: a locale with a comma gets a comma.
template <class T, class Read>
std::optional<T> Parse(std::string_view text, Read read) {
    if (text.empty() || text.size() > 64 || !IsDecimal(text)) return std::nullopt;
    std::string copy(text);
    const char mark = *std::localeconv()->decimal_point;
    if (mark != '.')
        for (char& c : copy)
            if (c == '.') c = mark;
    char* end = nullptr;
    const T value = read(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    return Parse<double>(text, [](const char* s, char** end) { return std::strtod(s, end); });
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text, [](const char* s, char** end) { return std::strtof(s, end); });
}

}  // namespace engine
