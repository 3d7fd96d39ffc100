/*
 * Turns the JSON of rigs and models into checked recipe structs, stopping at the first bad field
 * with a std::runtime_error. ParseRig reads the joints, then passes the same JSON to ParseClips,
 * which checks channels against those joints. ParseModel gets its rig through findRig, applies
 * joint moves, then reads slots, parts and sockets in that order, because parts look up both
 * joints and slots. The small readers share one scheme: an absent optional key yields a fallback,
 * a present but wrong value fails. A `where` string grows from file to array element to field and
 * becomes the error's prefix.
 */
#include "tools/model_synth/model_recipe.h"

#include <cmath>
#include <set>
#include <stdexcept>

namespace tools {
namespace {

using Json = nlohmann::json;

// Being [[noreturn]], it lets AxisOf and ShapeOf end in a call to it without a return statement
// after their last case.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// Joins a path with a dot: "a: parts[2]" and "size" give "a: parts[2].size". An empty `where`
// leaves the bare key, without a leading dot.
std::string Field(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

// Both bounds are inclusive. The fallback is returned without a range check, so callers must pass
// one that makes sense for the field.
double Number(const Json& node, const char* key, double fallback, double min, double max,
              const std::string& where) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_number() || !std::isfinite(it->get<double>()))
        Fail(Field(where, key), "must be a number");
    const double value = it->get<double>();
    if (!(value >= min && value <= max))
        Fail(Field(where, key),
             "must lie in [" + std::to_string(min) + ", " + std::to_string(max) + "]");
    return value;
}

// The array must hold exactly N entries; a shorter one is not padded from the fallback, which
// serves only when the key is absent. The range applies to each entry, and an error carries the
// index of the entry at fault.
template <size_t N>
std::array<double, N> Numbers(const Json& node, const char* key, std::array<double, N> fallback,
                              const std::string& where, double min = -100, double max = 100) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_array() || it->size() != N)
        Fail(Field(where, key), "must be " + std::to_string(N) + " numbers");
    std::array<double, N> out{};
    for (size_t i = 0; i < N; ++i) {
        const Json& v = (*it)[i];
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < min ||
            v.get<double>() > max)
            Fail(Field(where, key) + "[" + std::to_string(i) + "]",
                 "must be a number in [" + std::to_string(min) + ", " + std::to_string(max) + "]");
        out[i] = v.get<double>();
    }
    return out;
}

// An optional key that is absent comes back as an empty string, so callers treat absent and empty
// text alike. `required` only demands that the key is there, not that its text is non-empty.
std::string Text(const Json& node, const char* key, const std::string& where, bool required) {
    auto it = node.find(key);
    if (it == node.end()) {
        if (required) Fail(Field(where, key), "is missing");
        return {};
    }
    if (!it->is_string()) Fail(Field(where, key), "must be text");
    return it->get<std::string>();
}

// Names become glTF node and file names: plain letters, digits and underscores.
bool IsPlainName(const std::string& name) {
    // The explicit ranges keep the answer independent of the locale. Spaces, dots and slashes are
    // refused, as are empty names and those over 64 characters.
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

// Returns a reference into `node`, which must outlive its use. An absent key gives a shared empty
// array that is static so the reference stays valid; callers that need entries test for emptiness
// themselves.
const Json& Array(const Json& node, const char* key, const std::string& where) {
    static const Json empty = Json::array();
    auto it = node.find(key);
    if (it == node.end()) return empty;
    if (!it->is_array()) Fail(Field(where, key), "must be an array");
    return *it;
}

int AxisOf(const std::string& axis, const std::string& where) {
    if (axis == "x") return 0;
    if (axis == "y") return 1;
    if (axis == "z") return 2;
    Fail(where, "must be x, y or z");
}

// Reads one channel as either a wave or a list of keys. `length` is the clip's length and bounds
// the key times; `joints` holds the rig's joint names, so a channel cannot drive a joint the rig
// lacks.
ChannelRecipe ParseChannel(const Json& node, double length, const std::set<std::string>& joints,
                           const std::string& where) {
    if (!node.is_object()) Fail(where, "a channel is an object");
    ChannelRecipe c;
    c.joint = Text(node, "joint", where, true);
    if (!joints.count(c.joint)) Fail(Field(where, "joint"), "no joint '" + c.joint + "'");
    const std::string property = Text(node, "property", where, false);
    if (property.empty() || property == "rotation") {
        c.property = Property::Rotation;
    } else if (property == "translation") {
        c.property = Property::Translation;
    } else {
        Fail(Field(where, "property"), "must be rotation or translation");
    }
    c.axis = AxisOf(Text(node, "axis", where, true), Field(where, "axis"));
    // The limit follows the property's unit: 720 degrees is two full turns either way, while a
    // translation may reach 10 metres. It bounds key values as well as a wave's offset and
    // amplitude.
    const double limit = c.property == Property::Rotation ? 720 : 10;
    if (node.contains("wave")) {
        const Json& w = node["wave"];
        const std::string at = Field(where, "wave");
        if (!w.is_object()) Fail(at, "must be an object");
        c.wave = true;
        // Offset and amplitude are bounded separately, so their sum may pass the limit: a rotation
        // with 700 for each peaks at 1400 degrees.
        c.offset = Number(w, "offset", 0, -limit, limit, at);
        c.amplitude = Number(w, "amplitude", 0, -limit, limit, at);
        c.cycles = Number(w, "cycles", 1, 0, 16, at);
        c.phase = Number(w, "phase", 0, -4, 4, at);
        if (node.contains("keys")) Fail(where, "has both keys and a wave");
        return c;
    }
    const Json& keys = Array(node, "keys", where);
    if (keys.empty()) Fail(where, "needs keys or a wave");
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string at = Field(where, "keys") + "[" + std::to_string(i) + "]";
        const Json& k = keys[i];
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
            Fail(at, "a key is [time, value]");
        const double t = k[0].get<double>(), v = k[1].get<double>();
        // The small tolerance admits a last key meant to sit on the clip's end but rounded
        // slightly past it. Stating the accepted range and negating it also refuses NaN, for which
        // each comparison is false.
        if (!(t >= 0 && t <= length + 1e-9)) Fail(at, "the time must lie within the clip");
        // Times must rise strictly, so two neighbouring keys have a non-zero span between them: 0,
        // 0.5, 1 passes, while 0, 0.5, 0.5 fails at the third key.
        if (!c.keys.empty() && t <= c.keys.back()[0]) Fail(at, "times must rise");
        if (!(std::fabs(v) <= limit)) Fail(at, "the value is out of range");
        c.keys.push_back({t, v});
    }
    return c;
}

// Expects rig.joints to be filled already, as the channel checks draw on those names. A rig
// without "clips" is valid and simply gets none.
void ParseClips(const Json& json, const std::string& file, RigRecipe& rig) {
    std::set<std::string> joints, names;
    for (const JointRecipe& j : rig.joints) joints.insert(j.name);
    const Json& clips = Array(json, "clips", "");
    for (size_t i = 0; i < clips.size(); ++i) {
        const std::string where = file + ": clips[" + std::to_string(i) + "]";
        const Json& node = clips[i];
        if (!node.is_object()) Fail(where, "a clip is an object");
        ClipRecipe clip;
        clip.name = Text(node, "name", where, true);
        if (!IsPlainName(clip.name)) Fail(Field(where, "name"), "must be plain letters and digits");
        if (!names.insert(clip.name).second) Fail(Field(where, "name"), "is used twice");
        // Read before the channels, since ParseChannel measures key times against it. The minimum
        // above zero rules out a clip without duration.
        clip.length = Number(node, "length", 1, 0.05, 60, where);
        const Json& channels = Array(node, "channels", where);
        for (size_t c = 0; c < channels.size(); ++c)
            clip.channels.push_back(ParseChannel(channels[c], clip.length, joints,
                                                 where + ".channels[" + std::to_string(c) + "]"));
        rig.clips.push_back(std::move(clip));
    }
}

Shape ShapeOf(const std::string& name, const std::string& where) {
    if (name == "roundedBox") return Shape::RoundedBox;
    if (name == "capsule") return Shape::Capsule;
    if (name == "cylinder") return Shape::Cylinder;
    if (name == "sphere") return Shape::Sphere;
    if (name == "extrusion") return Shape::Extrusion;
    Fail(where, "must be roundedBox, capsule, cylinder, sphere or extrusion");
}

// Needs a model whose rig and slots are complete: joints are looked up by name, and the slot list
// must not be empty. Only the fields of the chosen shape are read; the others keep their struct
// defaults.
PartRecipe ParsePart(const Json& node, const ModelRecipe& model, const std::string& where) {
    if (!node.is_object()) Fail(where, "a part is an object");
    PartRecipe p;
    p.shape = ShapeOf(Text(node, "shape", where, true), Field(where, "shape"));
    // A joint is required only when the rig has joints. On a still model, naming one fails below,
    // because there is no joint to match.
    p.joint = Text(node, "joint", where, !model.rig.joints.empty());
    if (!p.joint.empty()) {
        bool found = false;
        for (const JointRecipe& j : model.rig.joints) found = found || j.name == p.joint;
        if (!found) Fail(Field(where, "joint"), "no joint '" + p.joint + "' in the rig");
    }
    p.slot = Text(node, "slot", where, false);
    // A part that names no slot goes to the model's first one, so the order of the slot list
    // matters.
    if (p.slot.empty()) p.slot = model.slots.front();
    bool known = false;
    for (const std::string& s : model.slots) known = known || s == p.slot;
    if (!known) Fail(Field(where, "slot"), "no material slot '" + p.slot + "'");
    p.position = Numbers<3>(node, "position", p.position, where);
    p.rotation = Numbers<3>(node, "rotation", p.rotation, where, -720, 720);
    // The lower bound keeps each factor positive, so a part can be neither flattened to nothing
    // nor mirrored.
    p.scale = Numbers<3>(node, "scale", p.scale, where, 0.001, 100);
    p.color = Numbers<4>(node, "color", p.color, where, 0, 1);
    switch (p.shape) {
        case Shape::RoundedBox:
            p.size = Numbers<3>(node, "size", p.size, where, 0.001, 100);
            // The default here is 0.02 in place of the struct's 0.5, and it too must fit the box.
            // A smallest side of 0.03 fails even without a "radius" in the recipe, as 0.04 exceeds
            // 0.03; a side of 0.04 just passes.
            p.radius = Number(node, "radius", 0.02, 0.001, 50, where);
            if (p.radius * 2 > std::min({p.size[0], p.size[1], p.size[2]}) + 1e-9)
                Fail(Field(where, "radius"), "is more than half the box's smallest side");
            break;
        case Shape::Capsule:
        case Shape::Cylinder:
            p.radius = Number(node, "radius", 0.1, 0.001, 50, where);
            // The range starts at -1 so that the marker for "same as radius" can also be written
            // out in a recipe.
            p.radiusTop = Number(node, "radiusTop", -1, -1, 50, where);
            p.length = Number(node, "length", 1, 0.001, 100, where);
            break;
        case Shape::Sphere:
            p.radius = Number(node, "radius", 0.5, 0.001, 50, where);
            break;
        case Shape::Extrusion: {
            p.depth = Number(node, "depth", 0.1, 0.001, 100, where);
            const Json& outline = Array(node, "outline", where);
            if (outline.size() < 3) Fail(Field(where, "outline"), "needs at least three points");
            for (size_t i = 0; i < outline.size(); ++i) {
                const Json& pt = outline[i];
                if (!pt.is_array() || pt.size() != 2 || !pt[0].is_number() || !pt[1].is_number())
                    Fail(Field(where, "outline") + "[" + std::to_string(i) + "]",
                         "a point is [x, y]");
                p.outline.push_back({pt[0].get<double>(), pt[1].get<double>()});
            }
            // The shoelace sum gives twice the signed area, positive for a counter-clockwise
            // outline. The square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2; reversed it
            // gives -2 and is refused, as is an outline with zero area. The modulo closes the loop
            // from the last point to the first.
            double area = 0;
            for (size_t i = 0; i < p.outline.size(); ++i) {
                const auto& a = p.outline[i];
                const auto& b = p.outline[(i + 1) % p.outline.size()];
                area += a[0] * b[1] - b[0] * a[1];
            }
            if (area <= 0) Fail(Field(where, "outline"), "must run counter-clockwise");
            break;
        }
    }
    return p;
}

}  // namespace

// Joints are read completely before the clips, and their file order is kept, since that order
// defines the joint indices.
RigRecipe ParseRig(const Json& json, const std::string& file) {
    if (!json.is_object()) Fail(file, "a rig is one object");
    RigRecipe rig;
    std::set<std::string> names;
    const Json& joints = Array(json, "joints", file + ":");
    if (joints.empty()) Fail(file + ": joints", "a rig needs joints");
    // With this cap an index runs from 0 to 63 and fits the uint8_t joint of a ModelVertex.
    if (joints.size() > 64) Fail(file + ": joints", "at most 64 joints");
    for (size_t i = 0; i < joints.size(); ++i) {
        const std::string where = file + ": joints[" + std::to_string(i) + "]";
        const Json& node = joints[i];
        if (!node.is_object()) Fail(where, "a joint is an object");
        JointRecipe j;
        j.name = Text(node, "name", where, true);
        if (!IsPlainName(j.name)) Fail(Field(where, "name"), "must be plain letters and digits");
        // The name enters the set before the parent is checked, which is why a joint naming itself
        // as parent needs its own test below. Together the tests allow exactly one root, at index
        // 0, and rule out cycles.
        if (!names.insert(j.name).second) Fail(Field(where, "name"), "is used twice");
        j.parent = Text(node, "parent", where, false);
        // Parents come first, so that the list is already in the order bones are posed.
        if (j.parent.empty() ? i != 0 : !names.count(j.parent) || j.parent == j.name)
            Fail(Field(where, "parent"),
                 i == 0 ? "the first joint is the root" : "must name an earlier joint");
        j.position = Numbers<3>(node, "position", j.position, where);
        rig.joints.push_back(j);
    }
    ParseClips(json, file, rig);
    return rig;
}

// Each step relies on the ones before it, so the order of the blocks matters. An exception from
// findRig passes through to the caller.
ModelRecipe ParseModel(const Json& json, const std::string& file,
                       const std::function<RigRecipe(const std::string&)>& findRig) {
    if (!json.is_object()) Fail(file, "a model is one object");
    ModelRecipe model;
    model.name = Text(json, "name", file + ":", true);
    if (!IsPlainName(model.name)) Fail(file + ": name", "must be plain letters and digits");
    // The rig arrives by value, so the moves below change this model's own joints and not those of
    // another model using the same rig.
    if (std::string rig = Text(json, "rig", file + ":", false); !rig.empty())
        model.rig = findRig(rig);
    if (auto moved = json.find("joints"); moved != json.end()) {
        if (!moved->is_object()) Fail(file + ": joints", "must map joint names to positions");
        for (auto it = moved->begin(); it != moved->end(); ++it) {
            JointRecipe* joint = nullptr;
            for (JointRecipe& j : model.rig.joints)
                if (j.name == it.key()) joint = &j;
            if (!joint) Fail(file + ": joints." + it.key(), "no such joint in the rig");
            // A move replaces the joint's rest position in its parent's frame rather than adding
            // to it, so joints further down the chain are carried along.
            joint->position = Numbers<3>(*moved, it.key().c_str(), joint->position, file + ":");
        }
    }
    const Json& slots = Array(json, "slots", file + ":");
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].is_string() || !IsPlainName(slots[i].get<std::string>()))
            Fail(file + ": slots[" + std::to_string(i) + "]", "must be a plain name");
        model.slots.push_back(slots[i].get<std::string>());
    }
    // Must come before the parts are read: it guarantees the first slot that ParsePart falls back
    // on.
    if (model.slots.empty()) model.slots.push_back("Main");
    const Json& parts = Array(json, "parts", file + ":");
    if (parts.empty()) Fail(file + ": parts", "a model needs parts");
    for (size_t i = 0; i < parts.size(); ++i)
        model.parts.push_back(
            ParsePart(parts[i], model, file + ": parts[" + std::to_string(i) + "]"));
    const Json& sockets = Array(json, "sockets", file + ":");
    for (size_t i = 0; i < sockets.size(); ++i) {
        const std::string where = file + ": sockets[" + std::to_string(i) + "]";
        if (!sockets[i].is_object()) Fail(where, "a socket is an object");
        SocketRecipe s;
        s.name = Text(sockets[i], "name", where, true);
        if (!IsPlainName(s.name)) Fail(Field(where, "name"), "must be plain letters and digits");
        s.joint = Text(sockets[i], "joint", where, !model.rig.joints.empty());
        // An empty joint counts as found, which lets a model without a rig have sockets too.
        bool found = s.joint.empty();
        for (const JointRecipe& j : model.rig.joints) found = found || j.name == s.joint;
        if (!found) Fail(Field(where, "joint"), "no joint '" + s.joint + "' in the rig");
        s.position = Numbers<3>(sockets[i], "position", s.position, where);
        model.sockets.push_back(s);
    }
    // Runs once the parts are known. Since a slot stands for one primitive, a slot without parts
    // would have no geometry to offer and is refused; this also catches a misspelt or left-over
    // slot name.
    for (const std::string& slot : model.slots) {
        bool used = false;
        for (const PartRecipe& p : model.parts) used = used || p.slot == slot;
        if (!used) Fail(file + ": slots", "the slot '" + slot + "' holds no part");
    }
    return model;
}

}  // namespace tools
