/*
 * Checks the glTF loader and the mesh library with small files written to a temporary folder.
 * Append and Base64 prepare the binary buffer, and Write wraps it into a file with one triangle,
 * whose last index can be made invalid on purpose. The loader tests look at geometry and error
 * messages; the library tests move such files into subfolders and ask for them by name. The
 * library is one shared object, so those tests set its directory before any lookup that needs a
 * file, and TearDown clears it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/gltf_mesh.h"
#include "engine/render/mesh_library.h"

using namespace engine;

namespace {

// Packs three bytes into 24 bits and writes them as four characters of 6 bits, filling a short
// last group with '='. The single byte 1 gives n = 65536, so the 6-bit values are 0 and 16 and the
// text is "AQ==".
std::string Base64(const std::vector<unsigned char>& bytes) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = bytes[i] << 16;
        if (i + 1 < bytes.size()) n |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += table[(n >> 18) & 63];
        out += table[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? table[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? table[n & 63] : '=';
    }
    return out;
}

// Copies the values' memory as it stands, so T must be trivially copyable. glTF buffers are
// little-endian, which this matches on a little-endian machine.
template <class T>
void Append(std::vector<unsigned char>& bytes, const std::vector<T>& values) {
    size_t at = bytes.size();
    bytes.resize(at + values.size() * sizeof(T));
    std::memcpy(bytes.data() + at, values.data(), values.size() * sizeof(T));
}

class GltfMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name in the path gives each test of this fixture a folder of its own.
        dir = std::filesystem::temp_directory_path() /
              ("gltf_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "nested");
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        // The library outlives the test and would otherwise keep pointing at the folder just
        // removed.
        MeshLibrary::Current().SetDirectory({});
    }

    // One triangle facing +Z in the file's right-handed axes, in a node moved 2 m along +X.
    std::filesystem::path Write(const std::string& name, bool normals, uint16_t lastIndex = 2) {
        std::vector<unsigned char> bytes;
        Append(bytes, std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0});
        if (normals) Append(bytes, std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1});
        // Three positions of three 4-byte floats take 36 bytes, and normals take as many again, so
        // the indices start at 72 with normals and at 36 without.
        size_t indexOffset = bytes.size();
        // The triangle has vertices 0 to 2, so a lastIndex above 2 makes the file invalid.
        Append(bytes, std::vector<uint16_t>{0, 1, lastIndex});
        std::string attributes = R"("POSITION": 0)";
        if (normals) attributes += R"(, "NORMAL": 1)";
        std::string json = R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0]}],
  "nodes": [{"mesh": 0, "translation": [2, 0, 0]}],
  "meshes": [{"primitives": [{"attributes": {)" +
                           attributes + R"(}, "indices": 2}]}],
  "buffers": [{"byteLength": )" +
                           std::to_string(bytes.size()) +
                           R"(, "uri": "data:application/octet-stream;base64,)" + Base64(bytes) +
                           R"("}],
  "bufferViews": [
    {"buffer": 0, "byteOffset": 0, "byteLength": 36},
    {"buffer": 0, "byteOffset": 36, "byteLength": 36},
    {"buffer": 0, "byteOffset": )" +
                           std::to_string(indexOffset) + R"(, "byteLength": 6}
  ],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 2, "componentType": 5123, "count": 3, "type": "SCALAR"}
  ]
})";
        auto file = dir / name;
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the caller loads it.
        std::ofstream(file) << json;
        return file;
    }

    std::filesystem::path dir;
};

TEST_F(GltfMeshTest, TrianglesArriveInEngineSpaceFacingTheSameWay) {
    for (bool normals : {true, false}) {
        SCOPED_TRACE(normals ? "with normals" : "flat normals computed");
        MeshData mesh = LoadGltfMesh(Write("Tri.gltf", normals));
        ASSERT_EQ(mesh.indices.size(), 3u);
        ASSERT_EQ(mesh.submeshes.size(), 1u);
        const Vec3 a = mesh.vertices[mesh.indices[0]].position,
                   b = mesh.vertices[mesh.indices[1]].position,
                   c = mesh.vertices[mesh.indices[2]].position;
        // The file's +X is the engine's -X; the node's move is mirrored with it.
        Vec3 lo, hi;
        // In the file x runs from 0 to 1 and the node adds 2, giving 2 to 3; mirrored, that
        // becomes -3 to -2.
        mesh.Bounds(lo, hi);
        EXPECT_EQ(lo, Vec3(-3, 0, 0));
        EXPECT_EQ(hi, Vec3(-2, 1, 0));
        // Facing +Z before the mirror and after it: the winding turned with the mirror.
        Vec3 face = glm::cross(b - a, c - a);
        EXPECT_GT(face.z, 0);
        // The first pass reads these normals from the file, the second has them computed from the
        // face, and both must agree with the winding.
        for (uint32_t i : mesh.indices) EXPECT_NEAR(mesh.vertices[i].normal.z, 1.0f, 1e-5f);
    }
}

TEST_F(GltfMeshTest, BrokenFilesAreRefusedWithTheirName) {
    auto expectFailure = [](const std::filesystem::path& file, const std::string& reason) {
        try {
            LoadGltfMesh(file);
            // Without an exception the catch block never runs, so a load that succeeds has to be
            // reported as a failure here.
            ADD_FAILURE() << "loaded " << file;
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(file.filename().string()), std::string::npos) << what;
            EXPECT_NE(what.find(reason), std::string::npos) << what;
        }
    };
    // The file name doubles as the reason, so for a missing file only the name is required in the
    // message.
    expectFailure(dir / "Missing.glb", "Missing.glb");
    expectFailure(Write("PastTheEnd.gltf", true, 7), "past the last vertex");
    std::ofstream(dir / "Junk.gltf") << "{ not json";
    expectFailure(dir / "Junk.gltf", "Junk.gltf");
    std::ofstream(dir / "Empty.gltf") << R"({"asset": {"version": "2.0"}})";
    expectFailure(dir / "Empty.gltf", "no triangles");
    // Far deeper than a stack: refused before the glTF reader sees it.
    std::ofstream(dir / "Deep.gltf") << R"({"asset": {"version": "2.0"}, "extras": )"
                                     << std::string(100000, '[') << std::string(100000, ']') << "}";
    expectFailure(dir / "Deep.gltf", "its JSON is nested deeper than 256 levels at line 1");
}

TEST_F(GltfMeshTest, LibraryFindsPrimitivesAndFilesByNameAndRemembersFailures) {
    // Renamed and moved into a subfolder, so a hit shows that the library searches below its
    // directory and goes by the file name without its extension.
    std::filesystem::rename(Write("Tri.gltf", true), dir / "nested" / "SM_Tri.gltf");
    Write("Broken.gltf", true, 9);
    MeshLibrary& library = MeshLibrary::Current();
    library.SetDirectory(dir);
    // No file of this name is written, so the mesh comes from the library itself. The second call
    // must return the same pointer, not a new mesh.
    const MeshData* capsule = library.Find("Capsule");
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(library.Find("Capsule"), capsule);
    const MeshData* tri = library.Find("SM_Tri");
    ASSERT_NE(tri, nullptr);
    EXPECT_EQ(tri->indices.size(), 3u);
    EXPECT_EQ(library.Find("Broken"), nullptr);
    // Asked twice on purpose: the loader throws for such a file, and the library must answer null
    // both times.
    EXPECT_EQ(library.Find("Broken"), nullptr);
    EXPECT_EQ(library.Find("SM_Nothing"), nullptr);
}

// Two meshes of one name in one folder: the first in path order is used, on every machine,
// whatever order the file system lists them in (which a replay on another machine relies on).
TEST_F(GltfMeshTest, OfTwoMeshesOfOneNameTheFirstInPathOrderIsUsed) {
    // Only folder "a" gets a valid mesh; the others get index 9 and would come back as null. It is
    // created fourth, so taking the first or the last one created would fail.
    for (const char* folder : {"z", "m", "b", "a", "k"}) {
        std::filesystem::create_directories(dir / folder);
        const bool good = std::string(folder) == "a";
        std::filesystem::rename(Write("Tri.gltf", true, good ? 2 : 9),
                                dir / folder / "SM_Same.gltf");
    }
    MeshLibrary& library = MeshLibrary::Current();
    library.SetDirectory(dir);
    const MeshData* mesh = library.Find("SM_Same");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->indices.size(), 3u);
}

}  // namespace
