#pragma once

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class SceneObject;
class Component;

// Marks on a field, given as the third argument of a visit: v("_target", _target, kRequired).
enum FieldFlags : unsigned {
    kNoFlags = 0,
    kRequired = 1,     // content must set it (a reference must name something)
    kNotRequired = 2,  // exempt from the all-references-required check
    // Run-time state (health, timers, counters): scene and template files may not set it, while
    // clones, the state hash and save files still see it.
    kRuntime = 4,
    // Frame-driven presentation (a blink, a fade): left out of the state hash, which must read
    // the same at any frame rate.
    kPresentation = 8,
};

// The most a count of content may be (projectiles, bounces, enemies), so that turning it into
// an integer stays defined.
inline constexpr int kMaxCount = 10000;

// What a visit says of a field besides its name: its flags and, for a number, the values that
// make sense, which reading content checks (a value outside is refused with file, object and
// field): v("_maxHealth", _maxHealth, Above(0)). Visitors that need only the flags take it as
// an unsigned.
struct FieldSpec {
    unsigned flags = kNoFlags;
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool minIncluded = true;

    constexpr FieldSpec(unsigned f = kNoFlags) : flags(f) {}
    constexpr operator unsigned() const { return flags; }
    constexpr bool Bounded() const {
        return min > -std::numeric_limits<double>::infinity() ||
               max < std::numeric_limits<double>::infinity();
    }
    constexpr bool Accepts(double value) const {
        return (minIncluded ? value >= min : value > min) && value <= max;
    }
    // "between 1 and 8", "above 0", "0 or more", "at most 1".
    std::string Describe() const;
};

constexpr FieldSpec InRange(double min, double max, unsigned flags = kNoFlags) {
    FieldSpec spec(flags);
    spec.min = min;
    spec.max = max;
    return spec;
}
constexpr FieldSpec AtLeast(double min, unsigned flags = kNoFlags) {
    return InRange(min, std::numeric_limits<double>::infinity(), flags);
}
constexpr FieldSpec Above(double min, unsigned flags = kNoFlags) {
    FieldSpec spec = AtLeast(min, flags);
    spec.minIncluded = false;
    return spec;
}
// A number that becomes a whole count: 0 to kMaxCount.
constexpr FieldSpec Count(unsigned flags = kNoFlags) {
    return InRange(0, kMaxCount, flags);
}

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

struct ProbeVisitor {
    template <class F>
    void operator()(const char*, F&, unsigned = kNoFlags) {}
};

// A record or component that lists its fields with Visit.
template <class T>
concept Visitable = requires(T& t, ProbeVisitor& v) {
    t.Visit(v);
};

template <class T>
concept MathValue = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
    std::is_same_v<T, Quat> || std::is_same_v<T, Color>;

}  // namespace engine
