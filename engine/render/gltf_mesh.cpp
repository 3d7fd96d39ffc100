#include "engine/render/gltf_mesh.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/reflect/json_text.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
    throw std::runtime_error("Cannot read the mesh " + file.string() + ": " + why);
}

// The elements of an accessor as floats, checked against the buffer's size.
std::vector<float> ReadFloats(const tinygltf::Model& model, int accessorIndex, int components,
                              const std::filesystem::path& file) {
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size()))
        Fail(file, "an attribute names a missing accessor");
    const tinygltf::Accessor& a = model.accessors[accessorIndex];
    if (a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT ||
        tinygltf::GetNumComponentsInType(a.type) != components)
        Fail(file, "an attribute is not made of " + std::to_string(components) + " floats");
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(model.bufferViews.size()))
        Fail(file, "an accessor has no buffer view");
    const tinygltf::BufferView& view = model.bufferViews[a.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
        Fail(file, "a buffer view names a missing buffer");
    const auto& data = model.buffers[view.buffer].data;
    size_t element = sizeof(float) * components;
    size_t stride = view.byteStride ? view.byteStride : element;
    size_t start = view.byteOffset + a.byteOffset;
    if (a.count > 0 && (start + stride * (a.count - 1) + element > data.size() ||
                        a.byteOffset + stride * (a.count - 1) + element > view.byteLength))
        Fail(file, "an accessor reaches past its buffer");
    std::vector<float> out(a.count * components);
    for (size_t i = 0; i < a.count; ++i)
        std::memcpy(&out[i * components], data.data() + start + i * stride, element);
    return out;
}

// The elements of an accessor of whole numbers (bytes, shorts or ints), checked against the
// buffer's size.
std::vector<uint32_t> ReadUints(const tinygltf::Model& model, int accessorIndex, int components,
                                const std::string& field, const std::filesystem::path& file) {
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size()))
        Fail(file, field + ": names a missing accessor");
    const tinygltf::Accessor& a = model.accessors[accessorIndex];
    if (tinygltf::GetNumComponentsInType(a.type) != components)
        Fail(file, field + ": is not made of " + std::to_string(components) + " numbers");
    size_t size = tinygltf::GetComponentSizeInBytes(a.componentType);
    if (a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
        a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
        a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
        Fail(file, field + ": is not made of unsigned whole numbers");
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(model.bufferViews.size()))
        Fail(file, field + ": has no buffer view");
    const tinygltf::BufferView& view = model.bufferViews[a.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
        Fail(file, field + ": names a missing buffer");
    const auto& data = model.buffers[view.buffer].data;
    size_t element = size * components;
    size_t stride = view.byteStride ? view.byteStride : element;
    size_t start = view.byteOffset + a.byteOffset;
    if (a.count > 0 && (start + stride * (a.count - 1) + element > data.size() ||
                        a.byteOffset + stride * (a.count - 1) + element > view.byteLength))
        Fail(file, field + ": reaches past its buffer");
    std::vector<uint32_t> out(a.count * components);
    for (size_t i = 0; i < a.count; ++i)
        for (int c = 0; c < components; ++c) {
            const unsigned char* p = data.data() + start + i * stride + c * size;
            uint32_t v = 0;
            if (size == 1) v = *p;
            if (size == 2) {
                uint16_t s16;
                std::memcpy(&s16, p, 2);
                v = s16;
            }
            if (size == 4) std::memcpy(&v, p, 4);
            out[i * components + c] = v;
        }
    return out;
}

std::vector<uint32_t> ReadIndices(const tinygltf::Model& model, int accessorIndex,
                                  size_t vertexCount, const std::filesystem::path& file) {
    std::vector<uint32_t> out;
    if (accessorIndex < 0) {
        for (size_t i = 0; i < vertexCount; ++i) out.push_back(static_cast<uint32_t>(i));
        return out;
    }
    if (accessorIndex >= static_cast<int>(model.accessors.size()))
        Fail(file, "a primitive names missing indices");
    const tinygltf::Accessor& a = model.accessors[accessorIndex];
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(model.bufferViews.size()))
        Fail(file, "the indices have no buffer view");
    const tinygltf::BufferView& view = model.bufferViews[a.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
        Fail(file, "a buffer view names a missing buffer");
    const auto& data = model.buffers[view.buffer].data;
    size_t size = tinygltf::GetComponentSizeInBytes(a.componentType);
    if (size != 1 && size != 2 && size != 4) Fail(file, "the indices are not whole numbers");
    size_t stride = view.byteStride ? view.byteStride : size;
    size_t start = view.byteOffset + a.byteOffset;
    if (a.count > 0 && start + stride * (a.count - 1) + size > data.size())
        Fail(file, "the indices reach past their buffer");
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = data.data() + start + i * stride;
        uint32_t v = 0;
        if (size == 1) v = *p;
        if (size == 2) {
            uint16_t s;
            std::memcpy(&s, p, 2);
            v = s;
        }
        if (size == 4) std::memcpy(&v, p, 4);
        if (v >= vertexCount) Fail(file, "an index is past the last vertex");
        out.push_back(v);
    }
    return out;
}

Mat4 NodeMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Mat4 m;
        for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = static_cast<float>(node.matrix[i]);
        return m;
    }
    Mat4 m(1.0f);
    if (node.translation.size() == 3)
        m = glm::translate(m, Vec3(node.translation[0], node.translation[1], node.translation[2]));
    if (node.rotation.size() == 4)
        m *= glm::mat4_cast(
            Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                 static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    if (node.scale.size() == 3)
        m = glm::scale(m, Vec3(node.scale[0], node.scale[1], node.scale[2]));
    return m;
}

// The file's +X is the engine's -X; the rest of the axes agree.
const Mat4 kMirror = glm::scale(Mat4(1.0f), Vec3(-1, 1, 1));

// A rotation seen in the mirror: the axis's X stays, its Y and Z turn, and the angle reverses.
Quat MirrorRotation(Quat q) {
    return Quat(q.w, q.x, -q.y, -q.z);
}

Vec3 MirrorVector(Vec3 v) {
    return {-v.x, v.y, v.z};
}

// A joint's rest pose in the engine's space; joints are posed by parts, so a matrix is refused.
JointPose RestPose(const tinygltf::Node& node, const std::string& field,
                   const std::filesystem::path& file) {
    if (node.matrix.size() == 16)
        Fail(file, field + ".matrix: a joint needs translation, rotation and scale instead");
    JointPose pose;
    if (node.translation.size() == 3)
        pose.position =
            MirrorVector(Vec3(node.translation[0], node.translation[1], node.translation[2]));
    if (node.rotation.size() == 4)
        pose.rotation = MirrorRotation(glm::normalize(
            Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                 static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]))));
    if (node.scale.size() == 3) pose.scale = Vec3(node.scale[0], node.scale[1], node.scale[2]);
    return pose;
}

// Where the skin's joints sit in its order once parents come first: new index by file index.
struct SkinLayout {
    std::vector<int> nodes;     // by new index
    std::vector<int> newIndex;  // by the file's joint index
};

void AppendPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                     const Mat4& transform, MeshData& mesh, const SkinLayout* skin,
                     const std::string& field, const std::filesystem::path& file) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) return;
    auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end()) Fail(file, "a primitive has no positions");
    std::vector<float> p = ReadFloats(model, position->second, 3, file);
    size_t count = p.size() / 3;
    std::vector<float> n, uv, color, weights;
    std::vector<uint32_t> joints;
    if (auto it = primitive.attributes.find("NORMAL"); it != primitive.attributes.end())
        n = ReadFloats(model, it->second, 3, file);
    if (auto it = primitive.attributes.find("TEXCOORD_0"); it != primitive.attributes.end())
        uv = ReadFloats(model, it->second, 2, file);
    if (auto it = primitive.attributes.find("COLOR_0"); it != primitive.attributes.end())
        color = ReadFloats(model, it->second, 4, file);
    if (skin) {
        auto j = primitive.attributes.find("JOINTS_0");
        auto w = primitive.attributes.find("WEIGHTS_0");
        if (j == primitive.attributes.end() || w == primitive.attributes.end())
            Fail(file, field + ".attributes: a skinned primitive needs JOINTS_0 and WEIGHTS_0");
        joints = ReadUints(model, j->second, 4, field + ".attributes.JOINTS_0", file);
        weights = ReadFloats(model, w->second, 4, file);
        if (joints.size() / 4 != count || weights.size() / 4 != count)
            Fail(file, field + ".attributes: the joints and weights differ in length");
    }
    if ((!n.empty() && n.size() != p.size()) || (!uv.empty() && uv.size() / 2 != count) ||
        (!color.empty() && color.size() / 4 != count))
        Fail(file, "a primitive's attributes differ in length");
    std::vector<uint32_t> indices = ReadIndices(model, primitive.indices, count, file);
    if (indices.size() % 3 != 0) Fail(file, "a primitive's triangles are incomplete");

    Mat4 mirror = kMirror * transform;
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(mirror)));
    uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < count; ++i) {
        Vec3 pos = TransformPoint(mirror, {p[3 * i], p[3 * i + 1], p[3 * i + 2]});
        Vec3 normal =
            n.empty() ? Vec3(0)
                      : SafeNormalize(normalMatrix * Vec3(n[3 * i], n[3 * i + 1], n[3 * i + 2]));
        Vec2 tex = uv.empty() ? Vec2(0) : Vec2(uv[2 * i], uv[2 * i + 1]);
        Vec4 tint = color.empty()
                        ? Vec4(1.0f)
                        : Vec4(color[4 * i], color[4 * i + 1], color[4 * i + 2], color[4 * i + 3]);
        mesh.AddVertex(pos, normal, tex, tint);
        if (!skin) continue;
        SkinWeights sw;
        float sum = 0;
        for (int k = 0; k < 4; ++k) {
            float weight = weights[4 * i + k];
            uint32_t joint = joints[4 * i + k];
            if (!std::isfinite(weight) || weight < 0)
                Fail(file, field + ".attributes.WEIGHTS_0: vertex " + std::to_string(i) +
                               " has a weight that is not a number of zero or more");
            if (weight > 0 && joint >= skin->newIndex.size())
                Fail(file, field + ".attributes.JOINTS_0: vertex " + std::to_string(i) +
                               " names joint " + std::to_string(joint) + ", past the skin's " +
                               std::to_string(skin->newIndex.size()));
            sw.joints[k] = weight > 0 ? static_cast<uint16_t>(skin->newIndex[joint]) : 0;
            sw.weights[k] = weight;
            sum += weight;
        }
        if (!(sum > 0))
            Fail(file,
                 field + ".attributes.WEIGHTS_0: vertex " + std::to_string(i) + " has no weight");
        // Exporters round; weights that miss one are scaled back to it.
        sw.weights /= sum;
        mesh.weights.push_back(sw);
    }
    bool mirrored = glm::determinant(glm::mat3(mirror)) < 0;
    for (size_t t = 0; t < indices.size(); t += 3) {
        uint32_t a = base + indices[t], b = base + indices[t + 1], c = base + indices[t + 2];
        // The file's front faces wind counter-clockwise; a mirror turns them around.
        if (mirrored) std::swap(b, c);
        if (n.empty()) {
            // Flat normals need a vertex of their own per corner.
            MeshVertex va = mesh.vertices[a], vb = mesh.vertices[b], vc = mesh.vertices[c];
            Vec3 face =
                SafeNormalize(glm::cross(vb.position - va.position, vc.position - va.position));
            if (skin)
                for (uint32_t corner : {a, b, c}) mesh.weights.push_back(mesh.weights[corner]);
            a = mesh.AddVertex(va.position, face, va.uv, va.color);
            b = mesh.AddVertex(vb.position, face, vb.uv, vb.color);
            c = mesh.AddVertex(vc.position, face, vc.uv, vc.color);
        }
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
    mesh.EndSubmesh();
}

SkinLayout LoadSkin(const tinygltf::Model& model, int skinIndex, const std::vector<int>& parentOf,
                    const std::vector<Mat4>& worldOf, MeshSkin& out,
                    const std::filesystem::path& file) {
    const std::string field = "skins[" + std::to_string(skinIndex) + "]";
    const tinygltf::Skin& skin = model.skins[skinIndex];
    const size_t count = skin.joints.size();
    if (count == 0) Fail(file, field + ".joints: a skin needs joints");
    if (count > MeshSkin::kMaxJoints)
        Fail(file, field + ".joints: " + std::to_string(count) + " joints, more than the " +
                       std::to_string(MeshSkin::kMaxJoints) + " a skinned mesh may have");
    std::vector<int> jointOfNode(model.nodes.size(), -1);
    for (size_t j = 0; j < count; ++j) {
        int node = skin.joints[j];
        if (node < 0 || node >= static_cast<int>(model.nodes.size()))
            Fail(file,
                 field + ".joints[" + std::to_string(j) + "]: no node " + std::to_string(node));
        if (jointOfNode[node] >= 0) Fail(file, field + ".joints: a node is listed twice");
        jointOfNode[node] = static_cast<int>(j);
    }
    // Parents first: joints sorted by their depth among the skin's joints.
    auto jointParent = [&](int node) {
        for (int up = parentOf[node]; up >= 0; up = parentOf[up])
            if (jointOfNode[up] >= 0) return up;
        return -1;
    };
    std::vector<int> depth(count, 0);
    for (size_t j = 0; j < count; ++j)
        for (int up = jointParent(skin.joints[j]); up >= 0; up = jointParent(up)) ++depth[j];
    std::vector<int> order(count);
    for (size_t j = 0; j < count; ++j) order[j] = static_cast<int>(j);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return depth[a] < depth[b]; });

    std::vector<float> inverse;
    if (skin.inverseBindMatrices >= 0) {
        inverse = ReadFloats(model, skin.inverseBindMatrices, 16, file);
        if (inverse.size() < count * 16)
            Fail(file, field + ".inverseBindMatrices: fewer matrices than joints");
    }
    SkinLayout layout;
    layout.newIndex.assign(count, 0);
    for (size_t k = 0; k < count; ++k) layout.newIndex[order[k]] = static_cast<int>(k);
    for (size_t k = 0; k < count; ++k) {
        const int j = order[k];
        const int node = skin.joints[j];
        layout.nodes.push_back(node);
        const tinygltf::Node& n = model.nodes[node];
        out.names.push_back(n.name.empty() ? "Joint" + std::to_string(j) : n.name);
        const int parentNode = jointParent(node);
        out.parents.push_back(parentNode >= 0 ? layout.newIndex[jointOfNode[parentNode]] : -1);
        JointPose rest = RestPose(n, "nodes[" + std::to_string(node) + "]", file);
        if (parentNode < 0 && parentOf[node] >= 0) {
            // A root joint under moved nodes: their transform is part of its rest pose.
            const Mat4 above = worldOf[parentOf[node]];
            if (above != Mat4(1.0f))
                Fail(file, "nodes[" + std::to_string(node) +
                               "]: the skin's root joint sits under a moved node");
        }
        out.rest.push_back(rest);
        Mat4 bind(1.0f);
        if (!inverse.empty())
            for (int i = 0; i < 16; ++i) glm::value_ptr(bind)[i] = inverse[j * 16 + i];
        out.inverseBind.push_back(kMirror * bind * kMirror);
    }
    return layout;
}

void LoadClips(const tinygltf::Model& model, const SkinLayout& layout, MeshData& mesh,
               const std::filesystem::path& file) {
    std::vector<int> jointOfNode(model.nodes.size(), -1);
    for (size_t k = 0; k < layout.nodes.size(); ++k)
        jointOfNode[layout.nodes[k]] = static_cast<int>(k);
    for (size_t a = 0; a < model.animations.size(); ++a) {
        const tinygltf::Animation& animation = model.animations[a];
        MeshClip clip;
        clip.name = animation.name.empty() ? "Clip" + std::to_string(a) : animation.name;
        for (size_t c = 0; c < animation.channels.size(); ++c) {
            const tinygltf::AnimationChannel& channel = animation.channels[c];
            const std::string field =
                "animations[" + std::to_string(a) + "].channels[" + std::to_string(c) + "]";
            if (channel.target_node < 0 ||
                channel.target_node >= static_cast<int>(model.nodes.size()))
                Fail(file, field + ".target.node: no node " + std::to_string(channel.target_node));
            if (channel.sampler < 0 ||
                channel.sampler >= static_cast<int>(animation.samplers.size()))
                Fail(file, field + ".sampler: no sampler " + std::to_string(channel.sampler));
            const int joint = jointOfNode[channel.target_node];
            // Channels of nodes outside the skin (sockets, the model) and morph weights move
            // nothing that is drawn.
            if (joint < 0 || channel.target_path == "weights") continue;
            ClipChannel out;
            out.joint = joint;
            int components = 3;
            if (channel.target_path == "translation") {
                out.path = ClipChannel::Path::Translation;
            } else if (channel.target_path == "rotation") {
                out.path = ClipChannel::Path::Rotation;
                components = 4;
            } else if (channel.target_path == "scale") {
                out.path = ClipChannel::Path::Scale;
            } else {
                Fail(file, field + ".target.path: unknown '" + channel.target_path + "'");
            }
            const tinygltf::AnimationSampler& sampler = animation.samplers[channel.sampler];
            if (sampler.interpolation == "STEP") {
                out.interpolation = ClipChannel::Interpolation::Step;
            } else if (sampler.interpolation == "CUBICSPLINE") {
                out.interpolation = ClipChannel::Interpolation::CubicSpline;
            } else if (sampler.interpolation.empty() || sampler.interpolation == "LINEAR") {
                out.interpolation = ClipChannel::Interpolation::Linear;
            } else {
                Fail(file, field + ": unknown interpolation '" + sampler.interpolation + "'");
            }
            out.times = ReadFloats(model, sampler.input, 1, file);
            std::vector<float> values = ReadFloats(model, sampler.output, components, file);
            const size_t perKey =
                out.interpolation == ClipChannel::Interpolation::CubicSpline ? 3 : 1;
            if (out.times.empty() || values.size() != out.times.size() * perKey * components)
                Fail(file, field + ": the sampler's times and values differ in count");
            for (size_t t = 0; t < out.times.size(); ++t)
                if (!std::isfinite(out.times[t]) || out.times[t] < 0 ||
                    (t > 0 && out.times[t] <= out.times[t - 1]))
                    Fail(file, field + ": the sampler's times must rise from zero or more");
            for (size_t v = 0; v < values.size(); v += static_cast<size_t>(components)) {
                Vec4 value(0);
                for (int k = 0; k < components; ++k) value[k] = values[v + k];
                if (out.path == ClipChannel::Path::Rotation) {
                    // Stored x, y, z, w; kept as w in .w, and seen in the mirror.
                    value = Vec4(value.x, -value.y, -value.z, value.w);
                } else if (out.path == ClipChannel::Path::Translation) {
                    value.x = -value.x;
                }
                if (!std::isfinite(value.x + value.y + value.z + value.w))
                    Fail(file, field + ": a value is not a number");
                out.values.push_back(value);
            }
            clip.length = std::max(clip.length, out.times.back());
            clip.channels.push_back(std::move(out));
        }
        mesh.clips.push_back(std::move(clip));
    }
}

}  // namespace

MeshData LoadGltfMesh(const std::filesystem::path& file) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string error, warning;
    bool binary = file.extension() == ".glb";
    bool ok = false;
    if (binary) {
        ok = loader.LoadBinaryFromFile(&model, &error, &warning, file.string());
    } else {
        // Its JSON is held to the limits of any other, before the glTF reader sees it.
        std::ifstream in(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        std::string limit;
        if (!in || !WithinJsonLimits(text, &limit))
            Fail(file, in ? "its JSON is " + limit : std::string("cannot be read"));
        ok = loader.LoadASCIIFromString(&model, &error, &warning, text.data(),
                                        static_cast<unsigned>(text.size()),
                                        file.parent_path().string());
    }
    if (!ok) Fail(file, error.empty() ? "not a glTF file" : error);

    // Every node's parent and placement in the file's space, walking the default scene.
    const size_t nodeCount = model.nodes.size();
    std::vector<int> parentOf(nodeCount, -1);
    std::vector<Mat4> worldOf(nodeCount, Mat4(1.0f));
    std::vector<int> reached;  // in walking order
    std::vector<int> visiting;
    std::function<void(int, int, const Mat4&)> visit = [&](int index, int parent,
                                                           const Mat4& above) {
        if (index < 0 || index >= static_cast<int>(nodeCount)) Fail(file, "a missing node");
        if (std::find(visiting.begin(), visiting.end(), index) != visiting.end())
            Fail(file, "the node tree loops");
        visiting.push_back(index);
        parentOf[index] = parent;
        worldOf[index] = above * NodeMatrix(model.nodes[index]);
        reached.push_back(index);
        for (int child : model.nodes[index].children) visit(child, index, worldOf[index]);
        visiting.pop_back();
    };
    MeshData mesh;
    if (model.scenes.empty()) {
        for (const auto& m : model.meshes)
            for (const auto& primitive : m.primitives)
                AppendPrimitive(model, primitive, Mat4(1.0f), mesh, nullptr, "", file);
        if (mesh.indices.empty()) Fail(file, "it holds no triangles");
        return mesh;
    }
    int scene =
        model.defaultScene >= 0 && model.defaultScene < static_cast<int>(model.scenes.size())
            ? model.defaultScene
            : 0;
    for (int root : model.scenes[scene].nodes) visit(root, -1, Mat4(1.0f));

    // A skinned file draws its skinned mesh alone, posed by its joints.
    int skinnedNode = -1;
    for (int index : reached)
        if (model.nodes[index].mesh >= 0 && model.nodes[index].skin >= 0) {
            skinnedNode = index;
            break;
        }
    SkinLayout layout;
    if (skinnedNode >= 0) {
        const tinygltf::Node& node = model.nodes[skinnedNode];
        if (node.skin >= static_cast<int>(model.skins.size())) Fail(file, "a missing skin");
        layout = LoadSkin(model, node.skin, parentOf, worldOf, mesh.skin, file);
    }
    for (int index : reached) {
        const tinygltf::Node& node = model.nodes[index];
        if (node.mesh < 0) continue;
        if (node.mesh >= static_cast<int>(model.meshes.size())) Fail(file, "a missing mesh");
        if (skinnedNode >= 0 && index != skinnedNode) {
            if (node.skin >= 0)
                Fail(file,
                     "nodes[" + std::to_string(index) + "]: a file may hold one skinned mesh");
            Fail(file, "nodes[" + std::to_string(index) +
                           "]: a file with a skinned mesh may hold no other mesh");
        }
        const auto& primitives = model.meshes[node.mesh].primitives;
        for (size_t p = 0; p < primitives.size(); ++p) {
            const std::string field =
                "meshes[" + std::to_string(node.mesh) + "].primitives[" + std::to_string(p) + "]";
            // Skinned vertices are in the skin's space: the node's own placement is ignored.
            AppendPrimitive(model, primitives[p], skinnedNode >= 0 ? Mat4(1.0f) : worldOf[index],
                            mesh, skinnedNode >= 0 ? &layout : nullptr, field, file);
        }
    }
    if (mesh.indices.empty()) Fail(file, "it holds no triangles");
    if (skinnedNode >= 0) {
        LoadClips(model, layout, mesh, file);
    } else {
        // Animations of a still mesh must still aim at nodes that exist.
        for (size_t a = 0; a < model.animations.size(); ++a)
            for (size_t c = 0; c < model.animations[a].channels.size(); ++c) {
                int node = model.animations[a].channels[c].target_node;
                if (node < 0 || node >= static_cast<int>(nodeCount))
                    Fail(file, "animations[" + std::to_string(a) + "].channels[" +
                                   std::to_string(c) + "].target.node: no node " +
                                   std::to_string(node));
            }
    }
    return mesh;
}

}  // namespace engine
