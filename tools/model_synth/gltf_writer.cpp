/*
 * Builds a glTF document and its binary buffer side by side from a model recipe. WriteGltf takes
 * the meshes from BuildMeshes, lays out materials, primitives, nodes and skin, and then has
 * WriteClip sample the clips. Builder is the shared way into the buffer: it appends bytes and
 * returns the index by which the document points at them, so indices depend on the order of calls.
 * Joint nodes must exist before the skin, sockets and clips that refer to them, and the buffer's
 * length is recorded last. Positions, normals and motions are mirrored across X on the way out.
 */
#include "tools/model_synth/gltf_writer.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "tools/model_synth/model_mesh.h"

namespace tools {
namespace {

using Json = nlohmann::json;

constexpr int kFloat = 5126, kUnsignedByte = 5121, kUnsignedShort = 5123, kUnsignedInt = 5125;
constexpr int kArrayBuffer = 34962, kElementArrayBuffer = 34963;
constexpr double kKeysPerSecond = 30;

// The file's axes: +X mirrored.
glm::vec3 Mirror(glm::vec3 v) {
    return {-v.x, v.y, v.z};
}

// Keeps a reference to the output, which must outlive it. The indices it returns are positions in
// the document's arrays, so entries may be appended but not removed or reordered.
class Builder {
public:
    explicit Builder(GltfFiles& out) : _out(out) {
        _out.document["accessors"] = Json::array();
        _out.document["bufferViews"] = Json::array();
    }

    // Appends the bytes as a buffer view of their own, aligned to four bytes.
    int View(const void* data, size_t size, int target) {
        while (_out.buffer.size() % 4) _out.buffer.push_back(0);
        // The offset is taken after the padding and before the bytes go in: a buffer of 6 bytes is
        // padded to 8, and the view starts at 8.
        Json view{{"buffer", 0}, {"byteOffset", _out.buffer.size()}, {"byteLength", size}};
        // Zero is for data that is neither vertices nor indices, such as keys and bind matrices;
        // the view then names no target.
        if (target) view["target"] = target;
        const auto* bytes = static_cast<const uint8_t*>(data);
        _out.buffer.insert(_out.buffer.end(), bytes, bytes + size);
        _out.document["bufferViews"].push_back(view);
        return static_cast<int>(_out.document["bufferViews"].size() - 1);
    }

    int Accessor(const void* data, size_t count, int componentType, const char* type,
                 int components, int target, bool bounds = false, bool normalized = false) {
        const size_t componentSize = componentType == kUnsignedByte    ? 1
                                     : componentType == kUnsignedShort ? 2
                                                                       : 4;
        // View runs first and gives the data a view of its own: 100 VEC3 floats take 100 * 3 * 4 =
        // 1200 bytes. The data must be tightly packed.
        Json a{{"bufferView", View(data, count * components * componentSize, target)},
               {"componentType", componentType},
               {"count", count},
               {"type", type}};
        if (normalized) a["normalized"] = true;
        // glTF demands min and max for POSITION and for animation key times, and the callers ask
        // for them just there.
        if (bounds && componentType == kFloat) {
            const float* f = static_cast<const float*>(data);
            std::vector<float> lo(components, std::numeric_limits<float>::max()),
                hi(components, std::numeric_limits<float>::lowest());
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < components; ++c) {
                    lo[c] = std::min(lo[c], f[i * components + c]);
                    hi[c] = std::max(hi[c], f[i * components + c]);
                }
            a["min"] = lo;
            a["max"] = hi;
        }
        _out.document["accessors"].push_back(a);
        return static_cast<int>(_out.document["accessors"].size() - 1);
    }

private:
    GltfFiles& _out;
};

// Keys need at least one entry and rising times; outside them the first or last value holds. A
// wave needs a length other than zero, and a whole number of cycles makes its end meet its start:
// amplitude 10, one cycle, no phase or offset and length 2 give 10 at t = 0.5.
double ChannelValue(const ChannelRecipe& c, double t, double length) {
    if (c.wave)
        return c.offset + c.amplitude * std::sin(2 * M_PI * (c.cycles * t / length + c.phase));
    if (t <= c.keys.front()[0]) return c.keys.front()[1];
    for (size_t i = 1; i < c.keys.size(); ++i)
        if (t <= c.keys[i][0]) {
            // The earlier tests leave a's time below t and t at or below b's, so the divisor is
            // above zero even if two keys share a time. Keys (0, 0) and (1, 20) give 5 at t =
            // 0.25.
            const auto& a = c.keys[i - 1];
            const auto& b = c.keys[i];
            return a[1] + (b[1] - a[1]) * (t - a[0]) / (b[0] - a[0]);
        }
    return c.keys.back()[1];
}

void WriteClip(Builder& builder, Json& document, const ModelRecipe& model, const ClipRecipe& clip,
               const std::vector<int>& jointNodes) {
    // One key at each thirtieth of a second plus one at the end: length 1 gives 31 keys, and
    // length 0.05 gives 3, at 0, 0.033 and 0.05. The small subtraction keeps rounding noise from
    // adding a second key at the end, since glTF wants strictly rising times.
    const size_t count = static_cast<size_t>(std::ceil(clip.length * kKeysPerSecond - 1e-9)) + 1;
    std::vector<float> times(count);
    for (size_t i = 0; i < count; ++i)
        times[i] =
            static_cast<float>(std::min(static_cast<double>(i) / kKeysPerSecond, clip.length));
    const int input = builder.Accessor(times.data(), count, kFloat, "SCALAR", 1, 0, true);
    Json animation{{"name", clip.name}, {"samplers", Json::array()}, {"channels", Json::array()}};
    for (size_t j = 0; j < model.rig.joints.size(); ++j)
        for (Property property : {Property::Rotation, Property::Translation}) {
            // One slot per axis; a later channel for the same joint, property and axis replaces an
            // earlier one, and an axis without a channel stays at 0.
            std::vector<const ChannelRecipe*> axes(3, nullptr);
            bool any = false;
            for (const ChannelRecipe& c : clip.channels)
                if (c.joint == model.rig.joints[j].name && c.property == property) {
                    axes[static_cast<size_t>(c.axis)] = &c;
                    any = true;
                }
            if (!any) continue;
            std::vector<float> values;
            for (float t : times) {
                Vec3d v{0, 0, 0};
                for (int a = 0; a < 3; ++a)
                    if (axes[static_cast<size_t>(a)])
                        v[static_cast<size_t>(a)] =
                            ChannelValue(*axes[static_cast<size_t>(a)], t, clip.length);
                // Joint nodes carry no rest rotation, so the sampled angles are the node's whole
                // rotation.
                if (property == Property::Rotation) {
                    glm::quat q = glm::quat_cast(EulerMatrix(v));
                    // Mirrored across X: the axis's X stays, Y and Z turn, the angle reverses.
                    values.insert(values.end(), {q.x, -q.y, -q.z, q.w});
                } else {
                    // The animated translation replaces the node's own, so the rest position goes
                    // in first: rest x 1 plus 0.5 becomes -1.5 in the file.
                    const Vec3d& rest = model.rig.joints[j].position;
                    glm::vec3 p = Mirror({rest[0] + v[0], rest[1] + v[1], rest[2] + v[2]});
                    values.insert(values.end(), {p.x, p.y, p.z});
                }
            }
            const bool rotation = property == Property::Rotation;
            const int output = builder.Accessor(values.data(), count, kFloat,
                                                rotation ? "VEC4" : "VEC3", rotation ? 4 : 3, 0);
            animation["samplers"].push_back(
                {{"input", input}, {"output", output}, {"interpolation", "LINEAR"}});
            animation["channels"].push_back(
                {{"sampler", animation["samplers"].size() - 1},
                 {"target",
                  {{"node", jointNodes[j]}, {"path", rotation ? "rotation" : "translation"}}}});
        }
    // glTF allows no animation without channels.
    if (!animation["channels"].empty()) document["animations"].push_back(animation);
}

}  // namespace

GltfFiles WriteGltf(const ModelRecipe& model, const std::string& binName, bool coarse) {
    GltfFiles out;
    Json& doc = out.document;
    doc["asset"] = {{"version", "2.0"}, {"generator", "model-synth"}};
    Builder builder(out);
    const bool rigged = !model.rig.joints.empty();
    const std::vector<SlotMesh> slots = BuildMeshes(model, coarse);

    doc["materials"] = Json::array();
    Json primitives = Json::array();
    for (size_t s = 0; s < slots.size(); ++s) {
        // White, because glTF multiplies the base colour by the vertex colours in COLOR_0.
        doc["materials"].push_back({{"name", model.slots[s]},
                                    {"pbrMetallicRoughness",
                                     {{"baseColorFactor", {1, 1, 1, 1}},
                                      {"metallicFactor", 0},
                                      {"roughnessFactor", 0.8}}}});
        const SlotMesh& mesh = slots[s];
        std::vector<float> positions, normals, colors, weights;
        std::vector<uint8_t> joints;
        for (const ModelVertex& v : mesh.vertices) {
            glm::vec3 p = Mirror(v.position), n = Mirror(v.normal);
            positions.insert(positions.end(), {p.x, p.y, p.z});
            normals.insert(normals.end(), {n.x, n.y, n.z});
            colors.insert(colors.end(), {v.color.r, v.color.g, v.color.b, v.color.a});
            joints.insert(joints.end(), {v.joint, 0, 0, 0});
            weights.insert(weights.end(), {1, 0, 0, 0});
        }
        // Mirroring turns the faces: swap two corners of every triangle.
        std::vector<uint32_t> indices = mesh.indices;
        for (size_t t = 0; t < indices.size(); t += 3) std::swap(indices[t + 1], indices[t + 2]);
        const size_t count = mesh.vertices.size();
        Json attributes{
            {"POSITION",
             builder.Accessor(positions.data(), count, kFloat, "VEC3", 3, kArrayBuffer, true)},
            {"NORMAL", builder.Accessor(normals.data(), count, kFloat, "VEC3", 3, kArrayBuffer)},
            {"COLOR_0", builder.Accessor(colors.data(), count, kFloat, "VEC4", 4, kArrayBuffer)}};
        if (rigged) {
            attributes["JOINTS_0"] =
                builder.Accessor(joints.data(), count, kUnsignedByte, "VEC4", 4, kArrayBuffer);
            attributes["WEIGHTS_0"] =
                builder.Accessor(weights.data(), count, kFloat, "VEC4", 4, kArrayBuffer);
        }
        int indexAccessor;
        // Up to 65535 vertices the highest index is 65534, which leaves out 65535, a value glTF
        // keeps for primitive restart.
        if (count <= 65535) {
            std::vector<uint16_t> small(indices.begin(), indices.end());
            indexAccessor = builder.Accessor(small.data(), small.size(), kUnsignedShort, "SCALAR",
                                             1, kElementArrayBuffer);
        } else {
            indexAccessor = builder.Accessor(indices.data(), indices.size(), kUnsignedInt, "SCALAR",
                                             1, kElementArrayBuffer);
        }
        primitives.push_back({{"attributes", attributes},
                              {"indices", indexAccessor},
                              {"material", static_cast<int>(s)},
                              {"mode", 4}});
    }
    doc["meshes"] = Json::array({{{"name", model.name}, {"primitives", primitives}}});

    // Node 0 is the model; a rig's joints follow in its order, then the skinned mesh, then the
    // sockets.
    doc["nodes"] = Json::array({{{"name", model.name}}});
    // The reference stays good while other keys are added to doc, as the JSON object is a
    // std::map.
    Json& nodes = doc["nodes"];
    std::vector<int> jointNodes;
    int skinnedNode = -1;
    const std::vector<glm::vec3> rest = JointPositions(model.rig);
    for (size_t j = 0; j < model.rig.joints.size(); ++j) {
        const JointRecipe& joint = model.rig.joints[j];
        glm::vec3 t = Mirror({joint.position[0], joint.position[1], joint.position[2]});
        jointNodes.push_back(static_cast<int>(nodes.size()));
        nodes.push_back({{"name", joint.name}, {"translation", {t.x, t.y, t.z}}});
        // A joint must follow its parent in the rig, as jointNodes holds only the joints so far.
        // One whose parent is not found hangs from node 0.
        const int parent = JointIndex(model.rig, joint.parent);
        const int parentNode = parent >= 0 ? jointNodes[static_cast<size_t>(parent)] : 0;
        nodes[static_cast<size_t>(parentNode)]["children"].push_back(jointNodes.back());
    }
    if (rigged) {
        std::vector<float> inverseBind;
        for (const glm::vec3& p : rest) {
            // Rest positions are summed from the root, unlike the node translations, and joints
            // have no rest rotation, so the inverse is a plain shift: rest (1, 2, 0) is mirrored
            // to (-1, 2, 0) and gives (1, -2, 0).
            glm::vec3 m = Mirror(p);
            // Column-major: identity with the negated rest position as translation.
            inverseBind.insert(inverseBind.end(),
                               {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -m.x, -m.y, -m.z, 1});
        }
        doc["skins"] =
            Json::array({{{"name", model.name},
                          {"joints", jointNodes},
                          {"skeleton", jointNodes.front()},
                          {"inverseBindMatrices", builder.Accessor(inverseBind.data(), rest.size(),
                                                                   kFloat, "MAT4", 16, 0)}}});
        // A root of its own: transforms above a skinned mesh would not move it.
        skinnedNode = static_cast<int>(nodes.size());
        nodes.push_back({{"name", model.name + "_Mesh"}, {"mesh", 0}, {"skin", 0}});
    } else {
        nodes[0]["mesh"] = 0;
    }
    for (const SocketRecipe& s : model.sockets) {
        const int joint = JointIndex(model.rig, s.joint);
        const int parentNode = joint >= 0 ? jointNodes[static_cast<size_t>(joint)] : 0;
        glm::vec3 t = Mirror({s.position[0], s.position[1], s.position[2]});
        // The size before the push is the number the socket's node is about to get.
        nodes[static_cast<size_t>(parentNode)]["children"].push_back(nodes.size());
        nodes.push_back({{"name", s.name}, {"translation", {t.x, t.y, t.z}}});
    }
    Json roots = Json::array({0});
    if (skinnedNode >= 0) roots.push_back(skinnedNode);
    doc["scenes"] = Json::array({{{"nodes", roots}}});
    doc["scene"] = 0;
    doc["animations"] = Json::array();
    for (const ClipRecipe& clip : model.rig.clips) WriteClip(builder, doc, model, clip, jointNodes);
    if (doc["animations"].empty()) doc.erase("animations");
    // Set last, once bind matrices and clips have added their bytes.
    doc["buffers"] = Json::array({{{"uri", binName}, {"byteLength", out.buffer.size()}}});
    return out;
}

}  // namespace tools
