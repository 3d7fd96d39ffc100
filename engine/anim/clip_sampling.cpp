/*
 * Turns a clip's keyframes into joint poses at one moment, and mixes two joint poses by a weight.
 * SampleClip walks the channels and hands each to Sample, which finds the keys around the time and
 * interpolates them as Vec4; the result then goes to the position, rotation or scale that the
 * channel drives.
 */
#include "engine/anim/clip_sampling.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// The Vec4 holds x, y, z, w, while Quat's constructor takes w first.
Quat AsQuat(Vec4 v) {
    return Quat(v.w, v.x, v.y, v.z);
}

Vec4 Sample(const ClipChannel& c, float time) {
    const std::vector<float>& t = c.times;
    const bool cubic = c.interpolation == ClipChannel::Interpolation::CubicSpline;
    // A cubic key stores three entries, in tangent, value and out tangent, so key 2 has its value
    // at index 7.
    auto value = [&](size_t key) { return c.values[cubic ? key * 3 + 1 : key]; };
    if (time <= t.front()) return value(0);
    if (time >= t.back()) return value(t.size() - 1);
    // The two checks above leave the time strictly inside the keys, so next is at least 1 and
    // below the size: with keys at 0, 1, 2 and time 1, next is 2 and key is 1.
    const size_t next = static_cast<size_t>(std::upper_bound(t.begin(), t.end(), time) - t.begin());
    const size_t key = next - 1;
    const float span = t[next] - t[key];
    const float s = span > 0 ? (time - t[key]) / span : 0.0f;
    switch (c.interpolation) {
        case ClipChannel::Interpolation::Step:
            return value(key);
        case ClipChannel::Interpolation::Linear:
            if (c.path == ClipChannel::Path::Rotation) {
                Quat q = glm::slerp(AsQuat(value(key)), AsQuat(value(next)), s);
                return {q.x, q.y, q.z, q.w};
            }
            return value(key) + (value(next) - value(key)) * s;
        case ClipChannel::Interpolation::CubicSpline: {
            // Hermite between the keys; tangents are stored per second.
            const Vec4 p0 = value(key), p1 = value(next);
            const Vec4 m0 = c.values[key * 3 + 2] * span, m1 = c.values[next * 3] * span;
            const float s2 = s * s, s3 = s2 * s;
            Vec4 v = (2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * p1 +
                     (s3 - s2) * m1;
            if (c.path == ClipChannel::Path::Rotation) {
                // Blending by components does not keep unit length; a sum too near zero to divide
                // by becomes the identity rotation.
                float length = glm::length(v);
                v = length > 1e-8f ? v / length : Vec4(0, 0, 0, 1);
            }
            return v;
        }
    }
    return value(key);
}

}  // namespace

void SampleClip(const MeshClip& clip, float time, std::vector<JointPose>& pose) {
    time = std::clamp(time, 0.0f, clip.length);
    for (const ClipChannel& c : clip.channels) {
        if (c.joint < 0 || static_cast<size_t>(c.joint) >= pose.size() || c.times.empty()) continue;
        const Vec4 v = Sample(c, time);
        JointPose& joint = pose[static_cast<size_t>(c.joint)];
        switch (c.path) {
            case ClipChannel::Path::Translation:
                joint.position = Vec3(v);
                break;
            case ClipChannel::Path::Rotation:
                joint.rotation = glm::normalize(AsQuat(v));
                break;
            case ClipChannel::Path::Scale:
                joint.scale = Vec3(v);
                break;
        }
    }
}

JointPose BlendJoint(const JointPose& a, const JointPose& b, float t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    return {a.position + (b.position - a.position) * t, glm::slerp(a.rotation, b.rotation, t),
            a.scale + (b.scale - a.scale) * t};
}

}  // namespace engine
