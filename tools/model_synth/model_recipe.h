#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools {

using Vec3d = std::array<double, 3>;

// A bone of a rig: where it sits in its parent's frame at rest (the engine's axes: +X right,
// +Y up, +Z forward, metres). Rest rotations are none, so that a figure's parts are authored in
// plain axes.
struct JointRecipe {
    std::string name;
    std::string parent;  // empty: the root
    Vec3d position{0, 0, 0};
};

enum class Shape { RoundedBox, Capsule, Cylinder, Sphere, Extrusion };

// A solid piece carried rigidly by one joint, placed in the joint's frame.
struct PartRecipe {
    Shape shape = Shape::RoundedBox;
    std::string joint;  // empty on a model without a rig
    std::string slot;   // the material slot: one primitive per slot
    Vec3d position{0, 0, 0};
    Vec3d rotation{0, 0, 0};  // degrees, applied Z, then X, then Y
    Vec3d scale{1, 1, 1};
    std::array<double, 4> color{1, 1, 1, 1};
    Vec3d size{1, 1, 1};    // rounded box
    double radius = 0.5;    // rounded box corners, capsule, cylinder, sphere
    double radiusTop = -1;  // cylinder: below 0, the same as radius (a cone when smaller)
    double length = 1;      // capsule and cylinder, along their Y
    double depth = 0.1;     // extrusion, along Z
    std::vector<std::array<double, 2>> outline;  // extrusion, in X and Y, counter-clockwise
};

// A named point on a joint, for weapons and effects.
struct SocketRecipe {
    std::string name;
    std::string joint;
    Vec3d position{0, 0, 0};
};

enum class Property { Rotation, Translation };

// One axis of one joint over a clip: key values, or a wave (offset + amplitude · sin of
// cycles over the clip plus phase, in turns), in degrees for rotation and metres for translation.
struct ChannelRecipe {
    std::string joint;
    Property property = Property::Rotation;
    int axis = 0;                             // x, y, z
    std::vector<std::array<double, 2>> keys;  // time, value
    double offset = 0, amplitude = 0, cycles = 1, phase = 0;
    bool wave = false;
};

struct ClipRecipe {
    std::string name;
    double length = 1;
    std::vector<ChannelRecipe> channels;
};

struct RigRecipe {
    std::vector<JointRecipe> joints;
    std::vector<ClipRecipe> clips;
};

struct ModelRecipe {
    std::string name;
    RigRecipe rig;  // no joints: a still model
    std::vector<std::string> slots;
    std::vector<PartRecipe> parts;
    std::vector<SocketRecipe> sockets;
};

// Reads a rig file's JSON (joints and clips); throws std::runtime_error naming the file and the
// field at fault.
RigRecipe ParseRig(const nlohmann::json& json, const std::string& file);
// Reads a model recipe. A model names its rig by file name without extension; `findRig` gives the
// rig's JSON for that name (throwing when there is none). A model may move joints of its rig
// ("joints": {"Hips": [0, 1.1, 0]}) to change its proportions.
ModelRecipe ParseModel(const nlohmann::json& json, const std::string& file,
                       const std::function<RigRecipe(const std::string&)>& findRig);

}  // namespace tools
