#pragma once

#include <limits>
#include <string>

#include "engine/core/component.h"

namespace game {

// A visual effect with its sound: the particle systems of its object, played together. Playing
// again within _cooldown seconds of scaled time is ignored; the value of a play reaches the
// effect's listeners (its sound's volume).
class GameEffect : public engine::Component {
public:
    void Play(float value = 1);
    void Stop();
    // One of its particle systems plays or still shows particles.
    bool IsAlive() const;

    // The sound played with the effect (a name in the audio table), and whether it ends by itself;
    // one that does not is stopped with the effect.
    const std::string& AudioName() const { return _audio; }
    bool AudioAutoStop() const { return _audioAutoStop; }

    template <class V>
    void Visit(V& v) {
        v("_cooldown", _cooldown);
        v("_audio", _audio);
        v("_audioAutoStop", _audioAutoStop);
    }

private:
    float _cooldown = 0;
    double _lastPlay = -std::numeric_limits<double>::infinity();
    std::string _audio;
    bool _audioAutoStop = false;
};

}  // namespace game
