#include "engine/render/gltf_mesh.h"

#include <tiny_gltf.h>

#include <algorithm>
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

void AppendPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                     const Mat4& transform, MeshData& mesh, const std::filesystem::path& file) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) return;
    auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end()) Fail(file, "a primitive has no positions");
    std::vector<float> p = ReadFloats(model, position->second, 3, file);
    size_t count = p.size() / 3;
    std::vector<float> n, uv;
    if (auto it = primitive.attributes.find("NORMAL"); it != primitive.attributes.end())
        n = ReadFloats(model, it->second, 3, file);
    if (auto it = primitive.attributes.find("TEXCOORD_0"); it != primitive.attributes.end())
        uv = ReadFloats(model, it->second, 2, file);
    if ((!n.empty() && n.size() != p.size()) || (!uv.empty() && uv.size() / 2 != count))
        Fail(file, "a primitive's attributes differ in length");
    std::vector<uint32_t> indices = ReadIndices(model, primitive.indices, count, file);
    if (indices.size() % 3 != 0) Fail(file, "a primitive's triangles are incomplete");

    // The file's +X is the engine's -X; the rest of the axes agree.
    Mat4 mirror = glm::scale(Mat4(1.0f), Vec3(-1, 1, 1)) * transform;
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(mirror)));
    uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < count; ++i) {
        Vec3 pos = TransformPoint(mirror, {p[3 * i], p[3 * i + 1], p[3 * i + 2]});
        Vec3 normal =
            n.empty() ? Vec3(0)
                      : SafeNormalize(normalMatrix * Vec3(n[3 * i], n[3 * i + 1], n[3 * i + 2]));
        Vec2 tex = uv.empty() ? Vec2(0) : Vec2(uv[2 * i], uv[2 * i + 1]);
        mesh.AddVertex(pos, normal, tex);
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
            a = mesh.AddVertex(va.position, face, va.uv);
            b = mesh.AddVertex(vb.position, face, vb.uv);
            c = mesh.AddVertex(vc.position, face, vc.uv);
        }
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
    mesh.EndSubmesh();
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

    MeshData mesh;
    std::vector<int> visiting;
    std::function<void(int, const Mat4&)> visit = [&](int index, const Mat4& parent) {
        if (index < 0 || index >= static_cast<int>(model.nodes.size()))
            Fail(file, "a missing node");
        if (std::find(visiting.begin(), visiting.end(), index) != visiting.end())
            Fail(file, "the node tree loops");
        visiting.push_back(index);
        const tinygltf::Node& node = model.nodes[index];
        Mat4 world = parent * NodeMatrix(node);
        if (node.mesh >= 0) {
            if (node.mesh >= static_cast<int>(model.meshes.size())) Fail(file, "a missing mesh");
            for (const auto& primitive : model.meshes[node.mesh].primitives)
                AppendPrimitive(model, primitive, world, mesh, file);
        }
        for (int child : node.children) visit(child, world);
        visiting.pop_back();
    };
    if (!model.scenes.empty()) {
        int scene =
            model.defaultScene >= 0 && model.defaultScene < static_cast<int>(model.scenes.size())
                ? model.defaultScene
                : 0;
        for (int root : model.scenes[scene].nodes) visit(root, Mat4(1.0f));
    } else {
        for (const auto& m : model.meshes)
            for (const auto& primitive : m.primitives)
                AppendPrimitive(model, primitive, Mat4(1.0f), mesh, file);
    }
    if (mesh.indices.empty()) Fail(file, "it holds no triangles");
    return mesh;
}

}  // namespace engine
