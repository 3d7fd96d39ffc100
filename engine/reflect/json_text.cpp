/*
 * Turns JSON text into a value within fixed limits on size and nesting, reporting a failed parse
 * as text. A text first passes the size check, then a single scan that measures depth and, in a
 * copy, replaces numbers too large for a double with padded zeros. Only then does the library
 * parse, taking the original text when nothing was replaced, otherwise the copy with a callback
 * that puts infinities back. Scan and callback must count numbers in the same order, since the
 * ordinal alone links a replaced zero to its infinity.
 */
#include "engine/reflect/json_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "engine/core/excerpt.h"

namespace engine {
namespace {

bool IsNumberByte(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, the whole token.
bool IsJsonNumber(std::string_view t) {
    std::size_t i = t.starts_with('-') ? 1 : 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < t.size() && IsDigit(t[i])) ++i;
        return i > start;
    };
    if (i < t.size() && t[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < t.size() && t[i] == '.' && (++i, !digits())) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits()) return false;
    }
    // Leftover bytes fail the token: in 01 the zero is taken alone and i stops at 1 of 2.
    return i == t.size();
}

// Whether a number token the double parser refused as out of range is too large (rather than too
// small, which reads as zero): from the decimal exponent of its first significant digit.
bool Overflows(std::string_view token) {
    std::size_t i = token.starts_with('-') ? 1 : 0;
    // Starts at -1 because the first digit after the point stands for tenths; each leading zero
    // there lowers it. 0.001 gives -3, and 123.4 gives 2.
    long long exponent = -1;  // of the first significant digit
    bool seen = false;
    bool fraction = false;
    for (; i < token.size() && token[i] != 'e' && token[i] != 'E'; ++i) {
        const char c = token[i];
        if (c == '.') {
            fraction = true;
        } else if (!seen && c == '0') {
            if (fraction) --exponent;
        } else if (!seen) {
            seen = true;
            if (!fraction) exponent = 0;
        } else if (!fraction) {
            ++exponent;
        }
    }
    // Zero stays zero under any exponent, so 0e999 is not too large.
    if (!seen) return false;
    long long written = 0;
    if (i < token.size()) {
        std::string_view digits = token.substr(i + 1);
        const bool negative = digits.starts_with('-');
        if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
        // Past a few thousand the exact exponent matters no more.
        for (char c : digits.substr(0, std::min<std::size_t>(digits.size(), 8)))
            written = written * 10 + (c - '0');
        // Longer exponents collapse to one large value, keeping the sum far from overflow; the
        // sign is applied afterwards.
        if (digits.size() > 8) written = 100'000'000;
        if (negative) written = -written;
    }
    // 1e400 gives 0 + 400 and is too large; 0.001e-400 gives -3 - 400 and counts as too small. The
    // sign is enough here because from_chars already found the token out of range.
    return exponent + written > 0;
}

// One pass over the text, outside strings: how deep it nests, and which of its numbers (by order
// of appearance) are beyond a double's range. Exact for valid JSON, which is all that matters:
// an invalid text fails to parse whatever this finds.
struct Scan {
    std::size_t tooDeepAt = std::string_view::npos;
    struct Huge {
        std::size_t ordinal;
        bool negative;
    };
    std::vector<Huge> huge;
    std::string text;  // the text with each huge number written as 0; empty when there is none

    explicit Scan(std::string_view source) {
        std::size_t depth = 0;
        std::size_t numbers = 0;
        bool inString = false;
        for (std::size_t i = 0; i < source.size(); ++i) {
            const char c = source[i];
            if (inString) {
                // Skips the escaped byte, so that an escaped quote does not end the string.
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
                continue;
            }
            if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                // Level 256 passes and the 257th open bracket stops the scan. The list of huge
                // numbers is then incomplete, which does no harm since Within refuses the text
                // before the list is used.
                if (++depth > kJsonMaxDepth) {
                    tooDeepAt = i;
                    return;
                }
            } else if (c == ']' || c == '}') {
                // Unmatched closers must not wrap the unsigned depth.
                if (depth > 0) --depth;
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                std::size_t end = i + 1;
                while (end < source.size() && IsNumberByte(source[end])) ++end;
                const std::string_view token = source.substr(i, end - i);
                double value = 0;
                const auto result =
                    std::from_chars(token.data(), token.data() + token.size(), value);
                // The grammar check keeps a malformed token such as 1e999-3 in the text:
                // from_chars stops after the valid prefix, and writing 0 over the whole token
                // would make bad JSON parse.
                if (result.ec == std::errc::result_out_of_range && IsJsonNumber(token) &&
                    Overflows(token)) {
                    if (text.empty()) text.assign(source);
                    // Same length, so that positions in messages stay those of the file.
                    text.replace(i, token.size(), token.size(), ' ');
                    // 1e400 becomes 0 and four spaces; a minus sign is overwritten as well and
                    // survives only in the list.
                    text[i] = '0';
                    huge.push_back({numbers, token.starts_with('-')});
                }
                ++numbers;
                i = end - 1;
            }
        }
    }
};

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// "[json.exception.parse_error.101] parse error at line 1, column 9: ...; last read: '<token>'"
// without the library's prefix, and with a long token cut short.
std::string Describe(const std::exception& e) {
    std::string_view what = e.what();
    if (what.starts_with("[json.exception.")) {
        const std::size_t close = what.find("] ");
        if (close != std::string_view::npos) what.remove_prefix(close + 2);
    }
    constexpr std::string_view kLastRead = "; last read: '";
    const std::size_t at = what.find(kLastRead);
    if (at == std::string_view::npos) return fmt::format("not valid JSON: {}", Excerpt(what));
    std::string_view token = what.substr(at + kLastRead.size());
    // The closing quote comes off before cutting and is put back by the format, so a shortened
    // token still ends quoted.
    if (token.ends_with('\'')) token.remove_suffix(1);
    return fmt::format("not valid JSON: {}{}{}'", what.substr(0, at), kLastRead,
                       Excerpt(token, 40));
}

}  // namespace

std::string TextPosition(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column =
        offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return fmt::format("line {}, column {}", line, column);
}

namespace {

bool Within(std::string_view text, const Scan& scan, std::string* error) {
    if (scan.tooDeepAt == std::string_view::npos) return true;
    SetError(error, fmt::format("nested deeper than {} levels at {}", kJsonMaxDepth,
                                TextPosition(text, scan.tooDeepAt)));
    return false;
}

bool WithinSize(std::string_view text, std::string* error) {
    if (text.size() <= kJsonMaxBytes) return true;
    SetError(error, fmt::format("{} bytes, more than the {} MB allowed", text.size(),
                                kJsonMaxBytes >> 20));
    return false;
}

}  // namespace

bool WithinJsonLimits(std::string_view text, std::string* error) {
    return WithinSize(text, error) && Within(text, Scan(text), error);
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) noexcept {
    try {
        if (!WithinSize(text, error)) return std::nullopt;
        const Scan scan(text);
        if (!Within(text, scan, error)) return std::nullopt;
        if (scan.huge.empty()) return Json::parse(text);
        std::size_t number = 0;
        std::size_t nextHuge = 0;
        const Json::parser_callback_t restoreHuge = [&](int, Json::parse_event_t event,
                                                        Json& parsed) {
            // Strings, booleans, nulls and containers pass uncounted, as Scan counts number tokens
            // only.
            if (event != Json::parse_event_t::value || !parsed.is_number()) return true;
            // The list is in order of appearance, so one cursor is enough. For [1, 1e400, 2] it
            // holds ordinal 1, and the second number becomes infinity.
            if (nextHuge < scan.huge.size() && scan.huge[nextHuge].ordinal == number) {
                const double infinity = std::numeric_limits<double>::infinity();
                parsed = scan.huge[nextHuge++].negative ? -infinity : infinity;
            }
            ++number;
            return true;
        };
        return Json::parse(scan.text, restoreHuge);
    } catch (const std::exception& e) {
        SetError(error, Describe(e));
    } catch (...) {
        SetError(error, "cannot be read");
    }
    return std::nullopt;
}

}  // namespace engine
