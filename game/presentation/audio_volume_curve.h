#pragma once

#include <cstddef>
#include <vector>

namespace game {

// Maps a volume setting (0..1) to loudness: straight lines between keys sorted by Time, flat
// beyond the first and last key. Without keys a setting is its own loudness.
class AudioVolumeCurve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;

        template <class V>
        void Visit(V& v) {
            v("Time", Time);
            v("Value", Value);
        }
    };

    std::vector<Key> Keys;

    float Evaluate(float setting) const;

    template <class V>
    void Visit(V& v) {
        v("Keys", Keys);
    }
};

}  // namespace game
