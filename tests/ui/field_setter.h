#pragma once

#include <string>
#include <type_traits>
#include <utility>

// Sets one field the way content does, through the component's field visitor.
template <class Value>
struct FieldSetter {
    std::string name;
    Value value;
    template <class T>
    void operator()(const char* field, T& target, unsigned = 0) {
        if constexpr (std::is_assignable_v<T&, Value>)
            if (name == field) target = value;
    }
};

template <class C, class Value>
void SetField(C& component, std::string name, Value value) {
    FieldSetter<Value> setter{std::move(name), std::move(value)};
    component.Visit(setter);
}
