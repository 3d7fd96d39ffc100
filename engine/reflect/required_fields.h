#pragma once

#include <string>
#include <vector>

#include "engine/reflect/field.h"

namespace engine {

// Lists the reference fields that are not set: those marked kRequired, or, when every reference
// counts as required, all but those marked kNotRequired. A reference to something destroyed is
// unset too.
class RequiredFieldCheck {
public:
    explicit RequiredFieldCheck(bool allReferencesRequired) : _all(allReferencesRequired) {}

    template <class T>
    void operator()(const char* name, const T& field, unsigned flags = kNoFlags) {
        bool required = (flags & kRequired) || (_all && !(flags & kNotRequired));
        if (!required) return;
        if constexpr (IsRef<T>::value) {
            if (!field) unset.emplace_back(name);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if ((flags & kRequired) && field.empty()) unset.emplace_back(name);
        }
    }

    std::vector<std::string> unset;

private:
    bool _all;
};

}  // namespace engine
