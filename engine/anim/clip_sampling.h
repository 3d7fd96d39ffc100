#pragma once

#include <vector>

#include "engine/render/mesh_data.h"

namespace engine {

// Writes the clip's joints at the time (seconds, clamped to the clip) into the pose; joints the
// clip does not move keep what the pose holds.
void SampleClip(const MeshClip& clip, float time, std::vector<JointPose>& pose);

// a toward b by t (0..1), joint by joint: positions and scales straight, rotations the short way.
JointPose BlendJoint(const JointPose& a, const JointPose& b, float t);

}  // namespace engine
