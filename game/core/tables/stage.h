#pragma once

#include <string>

namespace game {

// One step of a run: the scene to load, its background sounds and what the player is shown.
// DisplayIndex 0 marks transit scenes that do not count towards progress.
struct Stage {
    std::string SceneName;
    std::string AudioPreset;
    std::string DisplayName;
    int DisplayIndex = 0;

    template <class V>
    void Visit(V& v) {
        v("SceneName", SceneName);
        v("AudioPreset", AudioPreset);
        v("DisplayName", DisplayName);
        v("DisplayIndex", DisplayIndex);
    }
};

}  // namespace game
