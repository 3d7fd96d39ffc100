#pragma once

#include <string>

namespace game {

// A player-visible text as content holds it: the localisation key ("@TALENT_NAME"). The key is
// also the identity that save files use for talents and quests.
struct Lstring {
    std::string Key;

    // The key in the current language: its text form. Deliberately no conversion, so that a
    // comparison never meets a translation where the key was meant.
    std::string Value() const;

    template <class V>
    void Visit(V& v) {
        v("Key", Key);
    }
};

}  // namespace game
