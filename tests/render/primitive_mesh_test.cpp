/*
 * Checks the built-in meshes by their geometry instead of by stored vertices. Each shape is
 * fetched by name, fine and coarse, and tested for valid indices, unit normals, winding, bounds
 * and enclosed volume. The index checks come first because the later steps read vertices through
 * those indices.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/primitive_meshes.h"

using namespace engine;

namespace {

// Signed volume by the divergence theorem: positive only when every face points outwards.
float Volume(const MeshData& m) {
    float v = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
             c = m.vertices[m.indices[i + 2]].position;
        // Each triangle spans a tetrahedron with the origin. The corners (1,0,0), (0,1,0), (0,0,1)
        // give 1/6, and swapping two of them gives -1/6.
        v += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    return v;
}

// The expected bounds and exact volume of one named shape.
struct Case {
    const char* name;
    Vec3 min, max;
    float volume;  // 0: open surface
};

TEST(PrimitiveMeshTest, PrimitivesAreClosedOutwardFacingAndSizedAsDocumented) {
    const float pi = glm::pi<float>();
    // The capsule is a cylinder of radius 0.5 and height 1 plus one full sphere: about 0.785 +
    // 0.524 = 1.309.
    for (const Case& c : {
             Case{"Box", Vec3(-0.5f), Vec3(0.5f), 1.0f},
             Case{"Sphere", Vec3(-0.5f), Vec3(0.5f), 4.0f / 3.0f * pi * 0.125f},
             Case{"Capsule",
                  {-0.5f, -1, -0.5f},
                  {0.5f, 1, 0.5f},
                  pi * 0.25f + 4.0f / 3.0f * pi * 0.125f},
             Case{"Cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, pi * 0.25f * 2.0f},
             Case{"Plane", {-5, 0, -5}, {5, 0, 5}, 0.0f},
             Case{"Ramp", Vec3(-0.5f), Vec3(0.5f), 0.5f},
         }) {
        for (bool coarse : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (coarse ? " coarse" : ""));
            auto mesh = PrimitiveMesh(c.name, coarse);
            bool curved = c.name == std::string("Sphere") || c.name == std::string("Capsule") ||
                          c.name == std::string("Cylinder");
            // Shapes with flat faces have no coarse version, and asking for one gives null.
            if (coarse && !curved) {
                EXPECT_FALSE(mesh);
                continue;
            }
            ASSERT_TRUE(mesh);
            ASSERT_EQ(mesh->submeshes.size(), 1u);
            EXPECT_EQ(mesh->submeshes[0].firstIndex, 0u);
            EXPECT_EQ(mesh->submeshes[0].indexCount, mesh->indices.size());
            ASSERT_EQ(mesh->indices.size() % 3, 0u);
            for (uint32_t i : mesh->indices) ASSERT_LT(i, mesh->vertices.size());
            for (const MeshVertex& v : mesh->vertices)
                EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            // Every triangle faces the way its normals point.
            for (size_t i = 0; i < mesh->indices.size(); i += 3) {
                const MeshVertex& a = mesh->vertices[mesh->indices[i]];
                Vec3 face = glm::cross(mesh->vertices[mesh->indices[i + 1]].position - a.position,
                                       mesh->vertices[mesh->indices[i + 2]].position - a.position);
                // Only the sign matters, so the cross product is not normalised. A triangle
                // without area gives zero and passes.
                EXPECT_GE(glm::dot(face, a.normal), 0.0f) << "triangle " << i / 3;
            }
            Vec3 lo, hi;
            mesh->Bounds(lo, hi);
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(lo[k], c.min[k], 1e-4f);
                EXPECT_NEAR(hi[k], c.max[k], 1e-4f);
            }
            // Facets cut into round shapes, the more the coarser.
            if (c.volume > 0) {
                // A fine sphere must hold between about 0.492 and 0.524, a coarse one at least
                // 0.314. The extra 0.1 % above leaves room for rounding.
                EXPECT_LE(Volume(*mesh), c.volume * 1.001f);
                EXPECT_GE(Volume(*mesh), c.volume * (coarse ? 0.6f : 0.94f));
            }
        }
    }
    // An unknown name gives null, not a substitute shape.
    EXPECT_FALSE(PrimitiveMesh("Cube"));
    EXPECT_FALSE(PrimitiveMesh(""));
}

}  // namespace
