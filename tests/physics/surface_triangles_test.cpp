/*
 * Checks the world-space triangles that colliders append to a caller's vertex and index lists. A
 * table of primitive shapes runs through one loop, which puts each on a moved, turned and scaled
 * object and compares triangle count, bounds, index range and facing. A second test covers a mesh
 * under a negative scale, then one with a bad index, whose error it reads through a log capture.
 */
#include <functional>

#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

struct Surface {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
};

// Every triangle of a convex surface faces away from a point inside it.
void ExpectFacingOutFrom(const Surface& s, size_t firstIndex, Vec3 inside) {
    for (size_t i = firstIndex; i + 2 < s.indices.size(); i += 3) {
        Vec3 a = s.vertices[s.indices[i]], b = s.vertices[s.indices[i + 1]],
             c = s.vertices[s.indices[i + 2]];
        Vec3 normal = glm::cross(b - a, c - a);
        // A triangle without area has a zero normal, so the dot product below could say nothing
        // about its facing. The assertion leaves only this helper, not the test that called it.
        ASSERT_GT(glm::length(normal), 1e-6f) << "degenerate triangle " << i / 3;
        EXPECT_GT(glm::dot(normal, (a + b + c) / 3.0f - inside), 0) << "triangle " << i / 3;
    }
}

struct ShapeCase {
    const char* label;
    std::function<Collider*(SceneObject&)> make;
    size_t triangles;
    Vec3 lowCorner, highCorner;  // world bounds of the vertices
};

class SurfaceTriangles : public PhysicsTest {};

TEST_F(SurfaceTriangles, PrimitivesGiveClosedOutwardSurfacesInWorldSpace) {
    // Every shape sits on an object at (10, 0, 0), scaled by 2 and turned a quarter to the right,
    // so local +X lies along world -Z and local +Z along world +X.
    const ShapeCase cases[] = {
        {"box",
         [](SceneObject& o) {
             // Scaled, the box is 2 x 4 x 6 around a centre 2 up. The turn puts the side of 6
             // along world X, from 10 - 3 = 7 to 10 + 3 = 13, while Y runs from 0 to 4.
             auto* box = o.AddComponent<BoxCollider>();
             box->SetSize({1, 2, 3});
             box->SetCenter({0, 1, 0});
             return box;
         },
         12,
         {7, 0, -1},
         {13, 4, 1}},
        {"sphere",
         [](SceneObject& o) {
             auto* sphere = o.AddComponent<SphereCollider>();
             sphere->SetRadius(1);
             return sphere;
         },
         80,
         {8, -2, -2},
         {12, 2, 2}},
        {"capsule along X",
         [](SceneObject& o) {
             auto* capsule = o.AddComponent<CapsuleCollider>();
             // After scaling the radius is 1 and the whole length 6, round ends included. Local X
             // becomes world Z, so the capsule spans -3 to 3 there.
             capsule->SetRadius(0.5f);
             capsule->SetHeight(3);
             capsule->SetDirection(0);
             return capsule;
         },
         96,
         {9, -1, -3},
         {11, 1, 3}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.label);
        SceneObject* o = Object(c.label, {10, 0, 0});
        o->SetLocalScale(Vec3(2));
        o->SetRotation(Euler(0, 90, 0));
        Collider* collider = c.make(*o);

        Surface s;
        s.vertices.push_back(Vec3(-99));  // what callers already gathered stays in front
        s.indices = {0, 0, 0};
        collider->AppendWorldTriangles(s.vertices, s.indices);
        ASSERT_EQ(s.indices.size(), 3 + 3 * c.triangles);
        Vec3 low(1e9f), high(-1e9f);
        for (size_t i = 1; i < s.vertices.size(); ++i) {
            low = glm::min(low, s.vertices[i]);
            high = glm::max(high, s.vertices[i]);
        }
        EXPECT_NEAR(glm::distance(low, c.lowCorner), 0, 1e-4f);
        EXPECT_NEAR(glm::distance(high, c.highCorner), 0, 1e-4f);
        for (size_t i = 3; i < s.indices.size(); ++i) {
            // An appended index has to be shifted by the vertices already there; a 0 would point
            // back at the caller's vertex.
            ASSERT_GE(s.indices[i], 1);
            ASSERT_LT(s.indices[i], static_cast<int>(s.vertices.size()));
        }
        ExpectFacingOutFrom(s, 3, (low + high) * 0.5f);
        world.DestroyImmediate(o);
    }
}

TEST_F(SurfaceTriangles, MeshTrianglesKeepFacingUpUnderAMirroringScale) {
    SceneObject* o = Object("Floor", {0, 1, 0});
    o->SetLocalScale({-2, 1, 1});
    auto* mesh = o->AddComponent<MeshCollider>();
    // One triangle whose (b - a) x (c - a) points up.
    mesh->SetMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2});
    Surface s;
    mesh->AppendWorldTriangles(s.vertices, s.indices);
    ASSERT_EQ(s.indices.size(), 3u);
    // The scale and the offset take (1, 0, 0) to (-2, 1, 0). With the winding left as given, the
    // normal would be (0, 0, 1) x (-2, 0, 0) = (0, -2, 0), pointing down, so the index order has
    // to change with the mirroring.
    EXPECT_EQ(s.vertices[2], Vec3(-2, 1, 0));
    Vec3 normal = glm::cross(s.vertices[s.indices[1]] - s.vertices[s.indices[0]],
                             s.vertices[s.indices[2]] - s.vertices[s.indices[0]]);
    EXPECT_GT(normal.y, 0);

    // A mesh whose indices point past its vertices gives nothing, and says so.
    std::vector<std::string> errors;
    Logger::SetCapture(
        [](Severity severity, std::string_view line, void* user) {
            if (severity == Severity::Error)
                static_cast<std::vector<std::string>*>(user)->emplace_back(line);
        },
        &errors);
    // Two vertices allow the indices 0 and 1, so the 2 is out of range.
    mesh->SetMesh({{0, 0, 0}, {0, 0, 1}}, {0, 1, 2});
    // Ends the capture before the next assertion that can return early, since the logger holds a
    // pointer to the local list.
    Logger::SetCapture(nullptr, nullptr);
    EXPECT_FALSE(mesh->HasValidMesh());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Floor'"), std::string::npos);
    s = {};
    mesh->AppendWorldTriangles(s.vertices, s.indices);
    EXPECT_TRUE(s.vertices.empty());
}

}  // namespace
}  // namespace physics_test
