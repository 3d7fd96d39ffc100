/*
 * Keeps a playback time that grows with frame time and poses a skinned mesh at it; SamplePose
 * learns the clip's length from the mesh, and Advance then wraps or holds the time by it.
 */
#include "engine/anim/clip_player.h"

#include <cmath>

#include "engine/anim/clip_sampling.h"
#include "engine/time/time.h"

namespace engine {

void ClipPlayer::Awake() {
    if (_playOnAwake) Play();
}

void ClipPlayer::Play() {
    _playing = true;
    _time = 0;
}

void ClipPlayer::Stop() {
    _playing = false;
}

void ClipPlayer::Advance(float dt) {
    if (!_playing || !(dt > 0)) return;
    _time += dt * std::max(_speed, 0.0f);
    if (_length > 0) _time = _loop ? std::fmod(_time, _length) : std::min(_time, _length);
}

void ClipPlayer::Update() {
    Advance(Time::DeltaTime());
}

bool ClipPlayer::SamplePose(const MeshData& mesh, std::vector<JointPose>& pose) const {
    const MeshClip* clip = mesh.FindClip(_clip);
    if (!clip || mesh.skin.Empty()) return false;
    _length = clip->length;
    pose.resize(mesh.skin.names.size());
    // Wrapped here too, since the time runs on unbounded until a first sample sets _length.
    const float at = _loop && clip->length > 0 ? std::fmod(_time, clip->length) : _time;
    SampleClip(*clip, at, pose);
    return true;
}

}  // namespace engine
