#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/mesh_data.h"

namespace engine {

// Plays one clip of the skinned mesh on its object or below it, for props that need no states
// (a gate's glow turning, a flag in the wind): from the start while playing, on scaled frame time,
// looping or holding its last pose. Presentation only.
class ClipPlayer final : public Component {
public:
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    float Time() const { return _time; }
    const std::string& Clip() const { return _clip; }
    void SetClip(std::string clip) { _clip = std::move(clip); }

    void Advance(float dt);
    // The clip at the time into the pose; false when the mesh has no such clip.
    bool SamplePose(const MeshData& mesh, std::vector<JointPose>& pose) const;

    void Awake() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_clip", _clip);
        v("_loop", _loop);
        v("_speed", _speed);
        v("_playOnAwake", _playOnAwake);
    }

private:
    std::string _clip;
    bool _loop = true;
    float _speed = 1;
    bool _playOnAwake = true;

    bool _playing = false;
    float _time = 0;
    // The clip's length once a pose has been sampled, so that looping wraps where it ends.
    mutable float _length = 0;
};

}  // namespace engine
