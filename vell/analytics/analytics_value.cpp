/*
 * Reads a dynamically typed value back as a number or as text. The switches rely on GetKind, which
 * casts the variant's index, so the enumerators of Kind and the variant's alternatives must keep
 * the same order.
 */
#include "vell/analytics/analytics_value.h"

#include <charconv>
#include <system_error>

namespace vell {
namespace {

// Without a precision, std::to_chars writes the shortest digits that read back to the same value
// of that type; 64 characters are ample for that.
template <class T>
std::string Shortest(T value) {
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc()) return {};
    return std::string(buffer, result.ptr);
}

}  // namespace

std::int64_t AnalyticsValue::AsInteger() const {
    if (const auto* i = std::get_if<std::int32_t>(&_value)) return *i;
    if (const auto* l = std::get_if<std::int64_t>(&_value)) return *l;
    return 0;
}

// Integers are widened, so an Int32 of 3 gives 3.0, and an Int64 beyond 2^53 may be rounded. Text,
// booleans, objects and None give 0.
double AnalyticsValue::AsDouble() const {
    if (const auto* d = std::get_if<double>(&_value)) return *d;
    if (const auto* f = std::get_if<float>(&_value)) return *f;
    return static_cast<double>(AsInteger());
}

std::string AnalyticsValue::ToText() const {
    switch (GetKind()) {
        case Kind::None:
            return {};
        case Kind::Text:
            return std::get<std::string>(_value);
        case Kind::Int32:
            return Shortest(std::get<std::int32_t>(_value));
        case Kind::Int64:
            return Shortest(std::get<std::int64_t>(_value));
        case Kind::Double:
            return Shortest(std::get<double>(_value));
        // Formatted as a float: 0.1f gives "0.1", while widening it to double first would give
        // "0.10000000149011612".
        case Kind::Float:
            return Shortest(std::get<float>(_value));
        case Kind::Bool:
            return std::get<bool>(_value) ? "true" : "false";
        case Kind::Object:
            return std::get<Object>(_value).text;
    }
    return {};
}

std::string_view AnalyticsValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::None:
            return "none";
        case Kind::Text:
            return "text";
        case Kind::Int32:
            return "int32";
        case Kind::Int64:
            return "int64";
        case Kind::Double:
            return "double";
        case Kind::Float:
            return "float";
        case Kind::Bool:
            return "bool";
        case Kind::Object:
            return "object";
    }
    return "none";
}

}  // namespace vell
