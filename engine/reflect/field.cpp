/*
 * Words a field's bounds for messages, treating an infinite bound as absent: AtLeast(0) reads "0
 * or more", a spec without bounds "any number".
 */
#include "engine/reflect/field.h"

#include <fmt/format.h>

namespace engine {

std::string FieldSpec::Describe() const {
    const bool low = min > -std::numeric_limits<double>::infinity();
    const bool high = max < std::numeric_limits<double>::infinity();
    if (low && high) return fmt::format("between {} and {}", min, max);
    if (low) return minIncluded ? fmt::format("{} or more", min) : fmt::format("above {}", min);
    if (high) return fmt::format("at most {}", max);
    return "any number";
}

}  // namespace engine
