/*
 * Checks the way from a JSON recipe to meshes and a glTF document. One test feeds malformed model
 * and rig recipes to the parsers and looks for the message each must throw. The other parses a
 * small rigged model, builds its meshes, writes the glTF and follows the document's own indices
 * from skin to node and from animation to accessor to raw bytes. Models get their rig through
 * FindRig, so the rig's joint order and clip decide the numbers the second test expects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "tools/model_synth/gltf_writer.h"
#include "tools/model_synth/model_mesh.h"
#include "tools/model_synth/model_recipe.h"

namespace tools {
namespace {

using Json = nlohmann::json;

// Root comes first, so Arm is joint 1, one unit above it. The clip turns Arm from 0 to 90 degrees
// about z in one second; the joint index, key count and last rotation checked below all follow
// from this text and must change with it.
const char* const kRig = R"({"joints": [
    {"name": "Root"},
    {"name": "Arm", "parent": "Root", "position": [0, 1, 0]}],
  "clips": [{"name": "Wave", "length": 1, "channels": [
    {"joint": "Arm", "axis": "z", "keys": [[0, 0], [1, 90]]}]}]})";

// Stands in for the rig lookup that ParseModel is given. An unknown name throws, and the case with
// rig "Three" expects that message to reach the caller.
RigRecipe FindRig(const std::string& name) {
    if (name != "Two") throw std::runtime_error("no rig " + name);
    return ParseRig(Json::parse(kRig), "Two.json");
}

// Messages are matched as substrings, so a case gives just enough text to pin the file, the field
// with its index, and the rule.
TEST(ModelSynth, BadRecipesAreRefusedNamingTheFileAndField) {
    // Some cases depend on a number or on order. A radius of 0.2 is refused because half the 0.1
    // side is 0.05. The outline (0,0), (0,1), (1,0) has a signed area of -0.5, so it runs
    // clockwise. The "joints.Leg" recipe has empty parts too, so the joint must be reported before
    // the parts are.
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"([])", "M.json: a model is one object"},
        {R"({"name": "M", "parts": []})", "M.json: parts: a model needs parts"},
        {R"({"name": "M", "parts": [{"shape": "cone"}]})", "M.json: parts[0].shape: must be"},
        {R"({"name": "M", "parts": [{"shape": "sphere", "radius": -1}]})",
         "M.json: parts[0].radius: must lie in"},
        {R"({"name": "M", "parts": [{"shape": "roundedBox", "size": [1, 1], "radius": 0.1}]})",
         "M.json: parts[0].size: must be 3 numbers"},
        {R"({"name": "M", "parts": [{"shape": "roundedBox", "size": [0.1, 1, 1], "radius": 0.2}]})",
         "M.json: parts[0].radius: is more than half"},
        {R"({"name": "M", "rig": "Two", "parts": [{"shape": "sphere"}]})",
         "M.json: parts[0].joint: is missing"},
        {R"({"name": "M", "rig": "Two", "parts": [{"shape": "sphere", "joint": "Leg"}]})",
         "M.json: parts[0].joint: no joint 'Leg'"},
        {R"({"name": "M", "parts": [{"shape": "sphere", "slot": "Glow"}]})",
         "M.json: parts[0].slot: no material slot 'Glow'"},
        {R"({"name": "M", "parts": [{"shape": "extrusion", "outline": [[0, 0], [0, 1], [1, 0]]}]})",
         "M.json: parts[0].outline: must run counter-clockwise"},
        {R"({"name": "M", "rig": "Three", "parts": [{"shape": "sphere"}]})", "no rig Three"},
        {R"({"name": "M", "rig": "Two", "joints": {"Leg": [0, 0, 0]}, "parts": []})",
         "M.json: joints.Leg: no such joint"},
        {R"({"name": "../M", "parts": [{"shape": "sphere"}]})", "M.json: name: must be plain"},
    };
    // Only a std::runtime_error counts as a refusal. The JSON library's own exceptions are not
    // derived from it, so one that escaped the parser would end the test as a failure.
    for (const Case& c : cases) {
        try {
            ParseModel(Json::parse(c.json), "M.json", FindRig);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.json << " gave: " << e.what();
        }
    }
    // The same scheme for rigs. In the case with falling times, 0.2 comes after 0.5, and the error
    // names keys[1], the key that falls back, not the one before it.
    struct RigCase {
        const char* json;
        const char* message;
    } rigs[] = {
        {R"({"joints": []})", "R.json: joints: a rig needs joints"},
        {R"({"joints": [{"name": "A"}, {"name": "B", "parent": "C"}]})",
         "R.json: joints[1].parent: must name an earlier joint"},
        {R"({"joints": [{"name": "A"}], "clips": [{"name": "C", "channels": [
            {"joint": "B", "axis": "x", "keys": [[0, 1]]}]}]})",
         "R.json: clips[0].channels[0].joint: no joint 'B'"},
        {R"({"joints": [{"name": "A"}], "clips": [{"name": "C", "length": 1, "channels": [
            {"joint": "A", "axis": "x", "keys": [[0.5, 1], [0.2, 2]]}]}]})",
         "R.json: clips[0].channels[0].keys[1]: times must rise"},
        {R"({"joints": [{"name": "A"}], "clips": [{"name": "C", "channels": [
            {"joint": "A", "axis": "w", "keys": [[0, 1]]}]}]})",
         "R.json: clips[0].channels[0].axis: must be x, y or z"},
    };
    for (const RigCase& c : rigs) {
        try {
            ParseRig(Json::parse(c.json), "R.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.json << " gave: " << e.what();
        }
    }
}

// Every part rides on its joint, and the file carries the skin, one bind matrix per joint, and
// the clip in the file's mirrored axes.
TEST(ModelSynth, APartRidesOnItsJointAndTheClipIsMirroredIntoTheFile) {
    // The sphere names no slot and is expected in the first, Body; the box names Glow. Each slot
    // mesh therefore holds one part, and the checks below can tell the parts apart by slot index.
    const ModelRecipe model = ParseModel(Json::parse(R"({"name": "M", "rig": "Two",
        "slots": ["Body", "Glow"], "parts": [
          {"shape": "sphere", "joint": "Root", "radius": 0.2},
          {"shape": "roundedBox", "joint": "Arm", "slot": "Glow", "size": [0.2, 0.2, 0.2],
           "radius": 0.05, "position": [0.5, 0, 0]}]})"),
                                         "M.json", FindRig);
    const std::vector<SlotMesh> slots = BuildMeshes(model);
    ASSERT_EQ(slots.size(), 2u);
    // Half the box's 0.2 size is 0.1, so its vertices may lie that far from the centre on an axis,
    // with 0.01 to spare.
    for (const ModelVertex& v : slots[1].vertices) {
        EXPECT_EQ(v.joint, 1);
        // The box's centre sits 0.5 right of the arm joint at (0, 1, 0).
        EXPECT_NEAR(v.position.x, 0.5f, 0.11f);
        EXPECT_NEAR(v.position.y, 1.0f, 0.11f);
    }
    // Faces point outwards: from the centre, each triangle's normal runs away from it.
    for (size_t t = 0; t < slots[0].indices.size(); t += 3) {
        glm::vec3 a = slots[0].vertices[slots[0].indices[t]].position,
                  b = slots[0].vertices[slots[0].indices[t + 1]].position,
                  c = slots[0].vertices[slots[0].indices[t + 2]].position;
        // The sphere sits on Root at the origin, so a + b + c, three times the triangle's centre,
        // points outwards and its sign against the normal tells the winding. Triangles with almost
        // no area have no usable normal and are passed over.
        glm::vec3 face = glm::cross(b - a, c - a);
        if (glm::length(face) > 1e-9f) {
            EXPECT_GE(glm::dot(face, a + b + c), 0.0f);
        }
    }

    const GltfFiles files = WriteGltf(model, "M.bin");
    const Json& doc = files.document;
    ASSERT_EQ(doc["skins"].size(), 1u);
    EXPECT_EQ(doc["skins"][0]["joints"].size(), 2u);
    EXPECT_EQ(doc["meshes"][0]["primitives"].size(), 2u);
    // The arm joint one metre up; the file's X is the engine's mirrored.
    const Json& arm = doc["nodes"][doc["skins"][0]["joints"][1].get<int>()];
    EXPECT_EQ(arm["name"], "Arm");
    // Mirroring X leaves Y alone, so the arm's height keeps its sign.
    EXPECT_FLOAT_EQ(arm["translation"][1].get<float>(), 1.0f);
    ASSERT_EQ(doc["animations"].size(), 1u);
    const Json& wave = doc["animations"][0];
    EXPECT_EQ(wave["name"], "Wave");
    ASSERT_EQ(wave["channels"].size(), 1u);
    EXPECT_EQ(wave["channels"][0]["target"]["path"], "rotation");
    // 30 keys a second over one second, both ends included.
    const Json& times = doc["accessors"][wave["samplers"][0]["input"].get<int>()];
    EXPECT_EQ(times["count"], 31);
    EXPECT_FLOAT_EQ(times["max"][0].get<float>(), 1.0f);
    // The last key turns 90 degrees about Z; mirrored, the file's Z part changes sign.
    const Json& rotation = doc["accessors"][wave["samplers"][0]["output"].get<int>()];
    const Json& view = doc["bufferViews"][rotation["bufferView"].get<int>()];
    float last[4];
    // Key 30 is the last of 31, and a rotation is four floats of 4 bytes, so it starts 30 * 16 =
    // 480 bytes into the view. Only the view's offset is added, which needs the rotations packed
    // tightly from the start of the view.
    std::memcpy(last, files.buffer.data() + view["byteOffset"].get<size_t>() + 30 * 16, 16);
    // glTF stores quaternions as x, y, z, w with half the angle: 90 degrees about z gives sin 45 =
    // 0.7071 in z and the cosine in w. The mirror flips the sign of z and keeps w.
    EXPECT_NEAR(last[2], -std::sin(M_PI / 4), 1e-5);
    EXPECT_NEAR(last[3], std::cos(M_PI / 4), 1e-5);
}

}  // namespace
}  // namespace tools
