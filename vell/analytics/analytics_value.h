#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace vell {

// A dynamically typed analytics value. None is the one empty value: an empty text is a value.
class AnalyticsValue {
public:
    enum class Kind { None, Text, Int32, Int64, Double, Float, Bool, Object };
    // Any other value with a text form (an enumeration, a record), kept as that text.
    struct Object {
        std::string text;
        friend bool operator==(const Object&, const Object&) = default;
    };

    AnalyticsValue() = default;
    AnalyticsValue(std::nullptr_t) {}
    AnalyticsValue(std::string text) : _value(std::move(text)) {}
    AnalyticsValue(std::string_view text) : _value(std::string(text)) {}
    AnalyticsValue(const char* text) : _value(std::string(text)) {}
    AnalyticsValue(std::int32_t value) : _value(value) {}
    AnalyticsValue(std::int64_t value) : _value(value) {}
    AnalyticsValue(double value) : _value(value) {}
    AnalyticsValue(float value) : _value(value) {}
    AnalyticsValue(bool value) : _value(value) {}
    AnalyticsValue(Object value) : _value(std::move(value)) {}

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    bool IsNone() const { return GetKind() == Kind::None; }
    bool IsInteger() const { return GetKind() == Kind::Int32 || GetKind() == Kind::Int64; }
    // Either integer kind; 0 for the others.
    std::int64_t AsInteger() const;
    double AsDouble() const;

    // The value as text, the same in every locale: numbers in their shortest form that reads
    // back to the same value ("12.5", "0.1", "3"), booleans "true" and "false", None empty.
    std::string ToText() const;
    static std::string_view KindName(Kind kind);

    friend bool operator==(const AnalyticsValue&, const AnalyticsValue&) = default;

private:
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, double, float, bool,
                 Object>
        _value;
};

}  // namespace vell
