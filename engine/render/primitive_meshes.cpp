/*
 * Builds the built-in meshes from code, with no mesh file behind them. PrimitiveMesh picks a
 * builder by name; each builder fills a fresh MeshData, closes it with one EndSubmesh and returns
 * it, so calls share no state. Rectangular faces go through Quad, while the curved builders step
 * through angles at the resolution of a Detail. Vertices are repeated wherever a normal or texture
 * coordinate has to jump.
 */
#include "engine/render/primitive_meshes.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

struct Detail {
    int segments;  // around the axis
    // Must be even: Capsule takes the ring at half this count as the equator.
    int rings;     // from pole to pole
};
constexpr Detail kFull{20, 10};
constexpr Detail kCoarse{8, 4};

// A flat quad facing along n, from four corners in order around it.
void Quad(MeshData& m, Vec3 n, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // Fresh vertices for each quad keep its normal apart from those of neighbouring faces, so
    // edges stay sharp.
    uint32_t i0 = m.AddVertex(a, n, {0, 0});
    uint32_t i1 = m.AddVertex(b, n, {1, 0});
    uint32_t i2 = m.AddVertex(c, n, {1, 1});
    uint32_t i3 = m.AddVertex(d, n, {0, 1});
    m.AddTriangle(i0, i1, i2);
    m.AddTriangle(i0, i2, i3);
}

MeshData Box() {
    MeshData m;
    const float h = 0.5f;
    Quad(m, {0, 0, -1}, {-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h});
    Quad(m, {0, 0, 1}, {h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h});
    Quad(m, {-1, 0, 0}, {-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h});
    Quad(m, {1, 0, 0}, {h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h});
    Quad(m, {0, 1, 0}, {-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h});
    Quad(m, {0, -1, 0}, {-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h});
    m.EndSubmesh();
    return m;
}

// A sphere of the radius cut at its equator and pulled apart by the given height: a sphere at
// height 0, a capsule above it.
MeshData Capsule(float radius, float cylinderHeight, Detail d) {
    const int kSegments = d.segments, kRings = d.rings;
    MeshData m;
    // With radius 0.5 and height 1, half is 0.5 and the poles lie at y = 1 and y = -1.
    const float half = cylinderHeight * 0.5f;
    // Rings from the top pole to the bottom pole; a capsule doubles its equator ring for the split.
    std::vector<std::pair<float, float>> rings;  // (angle from the top, y offset)
    for (int r = 0; r <= kRings / 2; ++r) rings.push_back({glm::pi<float>() * r / kRings, half});
    // A capsule starts again at the equator, giving 12 rings at full detail; the band between its
    // two equator rings is the straight side. A sphere starts one ring later, giving 11, since a
    // second equator at offset 0 would only repeat the first.
    for (int r = cylinderHeight > 0 ? kRings / 2 : kRings / 2 + 1; r <= kRings; ++r)
        rings.push_back({glm::pi<float>() * r / kRings, -half});
    const uint32_t stride = kSegments + 1;
    for (size_t r = 0; r < rings.size(); ++r) {
        auto [theta, offset] = rings[r];
        // The last vertex of a ring repeats the place of the first with u = 1 instead of 0, so the
        // texture does not run backwards across the closing segment.
        for (int s = 0; s <= kSegments; ++s) {
            float phi = glm::two_pi<float>() * s / kSegments;
            Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta),
                   std::sin(theta) * std::sin(phi)};
            m.AddVertex(
                n * radius + Vec3(0, offset, 0), n,
                {static_cast<float>(s) / kSegments, 1.0f - static_cast<float>(r) / rings.size()});
        }
    }
    for (uint32_t r = 0; r + 1 < rings.size(); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s) {
            uint32_t a = r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            // The ring at the top pole collapses to one point, as sin(0) is 0, so a triangle with
            // two corners there has no area and is left out.
            if (m.vertices[a].position != m.vertices[b].position) m.AddTriangle(a, c, b);
            if (m.vertices[c].position != m.vertices[d].position) m.AddTriangle(b, c, d);
        }
    m.EndSubmesh();
    return m;
}

MeshData Cylinder(Detail d) {
    const int kSegments = d.segments;
    MeshData m;
    const float radius = 0.5f, half = 1.0f;
    for (int s = 0; s <= kSegments; ++s) {
        float phi = glm::two_pi<float>() * s / kSegments;
        Vec3 n{std::cos(phi), 0, std::sin(phi)};
        float u = static_cast<float>(s) / kSegments;
        // Top and bottom vertices alternate, so segment s starts at index 2 * s: of 20 segments,
        // the last uses 38 to 41.
        m.AddVertex(n * radius + Vec3(0, half, 0), n, {u, 1});
        m.AddVertex(n * radius - Vec3(0, half, 0), n, {u, 0});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s) {
        uint32_t a = 2 * s;
        m.AddTriangle(a, a + 1, a + 2);
        m.AddTriangle(a + 1, a + 3, a + 2);
    }
    // The caps need their own rim vertices, because their normals run along the axis while those
    // of the side point outwards.
    for (float y : {half, -half}) {
        Vec3 n{0, y > 0 ? 1.0f : -1.0f, 0};
        uint32_t centre = m.AddVertex({0, y, 0}, n, {0.5f, 0.5f});
        for (int s = 0; s <= kSegments; ++s) {
            float phi = glm::two_pi<float>() * s / kSegments;
            Vec2 c{std::cos(phi), std::sin(phi)};
            m.AddVertex({c.x * radius, y, c.y * radius}, n, c * 0.5f + 0.5f);
        }
        for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s)
            m.AddTriangle(centre, centre + 1 + s, centre + 2 + s);
    }
    m.EndSubmesh();
    return m;
}

MeshData Plane() {
    MeshData m;
    const float h = 5.0f;
    Quad(m, {0, 1, 0}, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h});
    m.EndSubmesh();
    return m;
}

MeshData Ramp() {
    MeshData m;
    const float h = 0.5f;
    // The slope joins the bottom edge at -Z to the top edge at +Z, so the wedge has neither a top
    // nor a -Z face.
    Quad(m, glm::normalize(Vec3(0, 1, -1)), {-h, -h, -h}, {-h, h, h}, {h, h, h}, {h, -h, -h});
    Quad(m, {0, 0, 1}, {h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h});
    Quad(m, {0, -1, 0}, {-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h});
    for (float x : {-h, h}) {
        Vec3 n{x > 0 ? 1.0f : -1.0f, 0, 0};
        uint32_t a = m.AddVertex({x, -h, -h}, n, {0, 0});
        uint32_t b = m.AddVertex({x, -h, h}, n, {1, 0});
        uint32_t c = m.AddVertex({x, h, h}, n, {1, 1});
        m.AddTriangle(a, b, c);
    }
    m.EndSubmesh();
    return m;
}

}  // namespace

std::optional<MeshData> PrimitiveMesh(std::string_view name, bool coarse) {
    Detail detail = coarse ? kCoarse : kFull;
    if (name == "Sphere") return Capsule(0.5f, 0.0f, detail);
    if (name == "Capsule") return Capsule(0.5f, 1.0f, detail);
    if (name == "Cylinder") return Cylinder(detail);
    // Below this line a coarse request gets the same empty answer as an unknown name, so a mesh
    // with a coarse form must be matched above it.
    if (coarse) return std::nullopt;
    if (name == "Box") return Box();
    if (name == "Plane") return Plane();
    if (name == "Ramp") return Ramp();
    return std::nullopt;
}

}  // namespace engine
