#pragma once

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
    // A number that becomes a whole count (projectiles, bounces, enemies): content must give 0 to
    // kMaxCount, so that turning it into an integer stays defined.
    kCount = 16,
};

inline constexpr int kMaxCount = 10000;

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
