/*
 * Tests skinning and the loading of skinned glTF models. SkinnedFile writes a small but complete
 * file with a triangle, a chain of bones and one rotation clip, and its fields let a test change
 * single parts. The loader's result is then compared with values worked out by hand, or its error
 * is searched for the file name and the faulty field. One further test checks the skinning
 * matrices without any file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/render/gltf_mesh.h"
#include "engine/render/mesh_data.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

// Packs three bytes into 24 bits and writes them as four characters of 6 bits each, with '=' for
// missing bytes at the end. A single byte 77 gives the indices 19 and 16, so "TQ==".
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

// A skinned triangle in a file: `joints` bones in a chain one metre apart up +Y, each vertex
// weighted by `weights`, and a clip turning the last bone. Parts can be spoilt per test.
struct SkinnedFile {
    int joints = 2;
    // Four weights for each of the three vertices, matched slot by slot with jointIds in Write.
    // The first vertex is shared half and half by joints 0 and 1.
    std::vector<float> weights{0.5f, 0.5f, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0};
    // This is a node index, not a joint index. Node 0 holds the mesh, so with two joints the last
    // joint is node 2.
    int channelNode = -1;  // -1: the last joint
    std::string interpolation = "LINEAR";

    std::filesystem::path Write(const std::filesystem::path& file) const {
        std::vector<unsigned char> bytes;
        // Appends a block at a multiple of four bytes and returns its offset, since glTF wants its
        // data aligned to the component size. The three 16-bit indices take 6 bytes, so the block
        // after them starts 2 bytes later.
        auto append = [&](const void* data, size_t size) {
            while (bytes.size() % 4) bytes.push_back(0);
            size_t at = bytes.size();
            bytes.resize(at + size);
            std::memcpy(bytes.data() + at, data, size);
            return at;
        };
        Json views = Json::array(), accessors = Json::array();
        // Gives every block its own buffer view and accessor and returns the accessor's index,
        // which the document below refers to.
        auto accessor = [&](const void* data, size_t size, int type, int count, const char* shape) {
            views.push_back(
                {{"buffer", 0}, {"byteOffset", append(data, size)}, {"byteLength", size}});
            accessors.push_back({{"bufferView", views.size() - 1},
                                 {"componentType", type},
                                 {"count", count},
                                 {"type", shape}});
            return static_cast<int>(accessors.size() - 1);
        };
        const std::vector<float> positions{0, 2, 0, 0, 1, 0, 1, 1, 0};
        const std::vector<uint8_t> jointIds{0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
        const std::vector<uint16_t> indices{0, 1, 2};
        // Column-major matrices, so the translation sits in the last four values. Joint j rests j
        // metres up, and its inverse bind matrix moves by -j to cancel that.
        std::vector<float> inverse;
        for (int j = 0; j < joints; ++j)
            inverse.insert(inverse.end(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -float(j), 0, 1});
        const std::vector<float> times{0, 1};
        // The file's rotation turning 90 degrees about +Z by the end.
        const float s = std::sqrt(0.5f);
        // Quaternions in x, y, z, w order; sin 45 and cos 45 degrees are both s, which makes a 90
        // degree turn. CUBICSPLINE stores an in-tangent, a value and an out-tangent for each key,
        // so two keys need six entries; the tangents here are zero.
        const std::vector<float> rotations =
            interpolation == "CUBICSPLINE" ? std::vector<float>{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0,
                                                                0, 0, 0, 0, 0, 0, s, s, 0, 0, 0, 0}
                                           : std::vector<float>{0, 0, 0, 1, 0, 0, s, s};
        const int position = accessor(positions.data(), positions.size() * 4, 5126, 3, "VEC3");
        // glTF requires bounds on the position accessor. back() is that accessor only until the
        // next one is added, so the bounds are set right here. The same goes for the key times
        // further down.
        accessors.back()["min"] = {0, 1, 0};
        accessors.back()["max"] = {1, 2, 0};
        const int jointAccessor = accessor(jointIds.data(), jointIds.size(), 5121, 3, "VEC4");
        const int weightAccessor = accessor(weights.data(), weights.size() * 4, 5126, 3, "VEC4");
        const int index = accessor(indices.data(), indices.size() * 2, 5123, 3, "SCALAR");
        const int bind = accessor(inverse.data(), inverse.size() * 4, 5126, joints, "MAT4");
        const int input = accessor(times.data(), times.size() * 4, 5126, 2, "SCALAR");
        accessors.back()["min"] = {0};
        accessors.back()["max"] = {1};
        const int output = accessor(rotations.data(), rotations.size() * 4, 5126,
                                    static_cast<int>(rotations.size() / 4), "VEC4");
        Json nodes = Json::array({{{"mesh", 0}, {"skin", 0}}});
        Json jointNodes = Json::array();
        // Joint j becomes node j + 1 and its child node j + 2. With two joints, node 1 has the
        // child 2 and node 2 has none. Each translation is relative to the parent, so only the
        // first is zero.
        for (int j = 0; j < joints; ++j) {
            jointNodes.push_back(j + 1);
            Json node{{"name", "Bone" + std::to_string(j)},
                      {"translation", {0, j == 0 ? 0 : 1, 0}}};
            if (j + 1 < joints) node["children"] = {j + 2};
            nodes.push_back(node);
        }
        // Built last, because the buffer's length and text must cover all blocks. The scene lists
        // only the mesh node and the first joint; the other joints are reached as children.
        Json doc{
            {"asset", {{"version", "2.0"}}},
            {"scene", 0},
            {"scenes", {{{"nodes", {0, 1}}}}},
            {"nodes", nodes},
            {"skins", {{{"joints", jointNodes}, {"inverseBindMatrices", bind}}}},
            {"meshes",
             {{{"primitives",
                {{{"attributes",
                   {{"POSITION", position},
                    {"JOINTS_0", jointAccessor},
                    {"WEIGHTS_0", weightAccessor}}},
                  {"indices", index}}}}}}},
            {"animations",
             {{{"name", "Bend"},
               {"samplers",
                {{{"input", input}, {"output", output}, {"interpolation", interpolation}}}},
               {"channels",
                {{{"sampler", 0},
                  {"target",
                   {{"node", channelNode >= 0 ? channelNode : joints}, {"path", "rotation"}}}}}}}}},
            {"buffers",
             {{{"byteLength", bytes.size()},
               {"uri", "data:application/octet-stream;base64," + Base64(bytes)}}}},
            {"bufferViews", views},
            {"accessors", accessors}};
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the path is returned.
        std::ofstream(file) << doc.dump();
        return file;
    }
};

class SkinnedGltfTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path keeps the files of different tests apart.
        dir = std::filesystem::temp_directory_path() /
              ("skinned_gltf_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Passes only if loading throws a runtime_error whose text holds both the file name and the
    // field. Any other exception type leaves this function and fails the test.
    void ExpectRefused(const SkinnedFile& f, const std::string& name, const std::string& field) {
        try {
            LoadGltfMesh(f.Write(dir / name));
            ADD_FAILURE() << "loaded " << name;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(name), std::string::npos) << what;
            EXPECT_NE(what.find(field), std::string::npos) << what;
        }
    }

    std::filesystem::path dir;
};

// Two joints one metre apart; the upper one turned -90 degrees about Z. A vertex at (0, 2, 0)
// carried half by each: the root keeps it at (0, 2, 0); the turned joint at (0, 1, 0) swings its
// one-metre arm from +Y to +X: (1, 1, 0). Half of each: (0.5, 1.5, 0).
TEST(Skinning, ATwoJointVertexMatchesTheHandComputedPoint) {
    MeshSkin skin;
    skin.names = {"Root", "Arm"};
    skin.parents = {-1, 0};
    skin.rest = {JointPose{}, JointPose{Vec3(0, 1, 0)}};
    // Takes a vertex from model space into the joint's own space: for the arm, (0, 2, 0) becomes
    // (0, 1, 0), the arm that then swings.
    skin.inverseBind = {Mat4(1.0f), glm::translate(Mat4(1.0f), Vec3(0, -1, 0))};
    std::vector<JointPose> pose = skin.rest;
    pose[1].rotation = glm::angleAxis(glm::radians(-90.0f), Vec3(0, 0, 1));
    std::vector<Mat4> joints;
    skin.SkinningMatrices(pose, joints);
    const Vec4 v(0, 2, 0, 1);
    const Vec3 skinned = Vec3((0.5f * joints[0] + 0.5f * joints[1]) * v);
    EXPECT_NEAR(skinned.x, 0.5f, 1e-5f);
    EXPECT_NEAR(skinned.y, 1.5f, 1e-5f);
    EXPECT_NEAR(skinned.z, 0.0f, 1e-5f);
    // The rest pose gives identities.
    skin.SkinningMatrices(skin.rest, joints);
    // Exact comparison works because the moves by +1 and -1 cancel without rounding.
    for (const Mat4& m : joints) EXPECT_EQ(m, Mat4(1.0f));
}

TEST_F(SkinnedGltfTest, ASkinAndItsClipArriveInEngineSpace) {
    for (const char* interpolation : {"LINEAR", "STEP", "CUBICSPLINE"}) {
        SCOPED_TRACE(interpolation);
        SkinnedFile f;
        f.interpolation = interpolation;
        MeshData mesh = LoadGltfMesh(f.Write(dir / "Arm.gltf"));
        ASSERT_TRUE(mesh.Skinned());
        EXPECT_EQ(mesh.skin.names, (std::vector<std::string>{"Bone0", "Bone1"}));
        // Parents are positions in the skin's joint list, not node numbers: the file's nodes 1 and
        // 2 become joints 0 and 1.
        EXPECT_EQ(mesh.skin.parents, (std::vector<int>{-1, 0}));
        EXPECT_EQ(mesh.skin.rest[1].position, Vec3(0, 1, 0));
        ASSERT_EQ(mesh.weights.size(), mesh.vertices.size());
        EXPECT_EQ(mesh.weights[0].joints[1], 1);
        EXPECT_FLOAT_EQ(mesh.weights[0].weights[0], 0.5f);
        ASSERT_EQ(mesh.clips.size(), 1u);
        const MeshClip& clip = mesh.clips[0];
        EXPECT_EQ(clip.name, "Bend");
        EXPECT_FLOAT_EQ(clip.length, 1.0f);
        ASSERT_EQ(clip.channels.size(), 1u);
        EXPECT_EQ(clip.channels[0].joint, 1);
        // The last key, mirrored: the file's +Z turn becomes a turn the other way.
        const Vec4 last =
            clip.channels[0].values[interpolation == std::string("CUBICSPLINE") ? 4 : 1];
        // With tangents, the second key's value is at 3 * 1 + 1 = 4, otherwise at 1. Mirroring
        // flips the sign of z and leaves w as it was.
        EXPECT_NEAR(last.z, -std::sqrt(0.5f), 1e-6f);
        EXPECT_NEAR(last.w, std::sqrt(0.5f), 1e-6f);
    }
}

TEST_F(SkinnedGltfTest, WeightsThatMissOneAreScaledBackToIt) {
    SkinnedFile f;
    // The sums are 0.6, 2 and 0.5. Dividing by them gives 0.3 / 0.6 = 0.5 for the first weight.
    f.weights = {0.3f, 0.3f, 0, 0, 2, 0, 0, 0, 0, 0.5f, 0, 0};
    MeshData mesh = LoadGltfMesh(f.Write(dir / "Loose.gltf"));
    for (const SkinWeights& w : mesh.weights)
        EXPECT_NEAR(w.weights.x + w.weights.y + w.weights.z + w.weights.w, 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(mesh.weights[0].weights[0], 0.5f);
}

TEST_F(SkinnedGltfTest, BrokenSkinsAndClipsAreRefusedWithFileAndField) {
    SkinnedFile tooMany;
    // One joint over the limit, the smallest count that must be refused.
    tooMany.joints = static_cast<int>(MeshSkin::kMaxJoints) + 1;
    ExpectRefused(tooMany, "Many.gltf", "skins[0].joints: 49 joints, more than the 48");
    SkinnedFile noWeight;
    // The first vertex's weights add up to zero, so no scaling could bring them to one.
    noWeight.weights = {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0};
    ExpectRefused(noWeight, "NoWeight.gltf", "WEIGHTS_0: vertex 0 has no weight");
    SkinnedFile badWeight;
    // -1 and 2 add up to one, so a check of the sum alone would accept them; the negative weight
    // itself must be refused.
    badWeight.weights = {-1, 2, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0};
    ExpectRefused(badWeight, "Negative.gltf", "WEIGHTS_0: vertex 0");
    SkinnedFile missingNode;
    // The file has only nodes 0 to 2, so the clip's target does not exist.
    missingNode.channelNode = 40;
    ExpectRefused(missingNode, "Aimless.gltf", "animations[0].channels[0].target.node");
}

}  // namespace
