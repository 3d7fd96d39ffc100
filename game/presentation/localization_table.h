#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace game {

struct LocalizationPair {
    std::string Key;
    std::string Value;
    int Uses = 0;

    template <class V>
    void Visit(V& v) {
        v("Key", Key);
        v("Value", Value);
        v("Uses", Uses);
    }
};

// The texts of one language; Name is its code ("EN").
class LocalizationTable : public engine::Asset {
public:
    const std::string& LanguageName() const { return _name; }
    const std::vector<LocalizationPair>& Pairs() const { return _localizationList; }
    // A new dictionary of the pairs; of a key listed twice the first value stays, with a warning.
    std::map<std::string, std::string> Localization() const;

    template <class V>
    void Visit(V& v) {
        v("_name", _name);
        v("_localizationList", _localizationList);
    }

private:
    std::string _name;
    std::vector<LocalizationPair> _localizationList;
};

}  // namespace game
