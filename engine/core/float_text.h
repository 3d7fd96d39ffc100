#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Numbers as the save files, logs and quest conditions write them: the shortest text that reads
// back to the same float, with a point as the decimal mark whatever the locale; integral values
// without a fractional part ("3", "12.5", "1e+20"). The standard library of every target does not
// have the floating to_chars and from_chars, so these are the one place that turns floats into
// text and back.
std::string FloatText(float value);
std::string FloatText(double value);

// The number a text holds: an optional sign, digits with at most one point and an optional
// exponent, nothing else (no spaces, no "inf" or "nan", no hexadecimal). Null otherwise, or when
// it does not fit.
std::optional<double> ParseNumber(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
