#pragma once

#include <cstring>
#include <type_traits>

#include "engine/reflect/field.h"

namespace scene_effects_test {

// Sets one visited field by its content name, as a scene file would: SetField(c, "_fade", 0.5f).
template <class T>
struct FieldSetter {
    const char* name;
    T value;
    bool found = false;
    template <class F>
    void operator()(const char* field, F& target, engine::FieldSpec = {}) {
        if constexpr (std::is_assignable_v<F&, const T&>)
            if (std::strcmp(field, name) == 0) {
                target = value;
                found = true;
            }
    }
};

template <class C, class T>
bool SetField(C& component, const char* name, T value) {
    FieldSetter<T> setter{name, value};
    component.Visit(setter);
    return setter.found;
}

}  // namespace scene_effects_test
