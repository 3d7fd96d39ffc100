/*
 * Turns a model's parts into triangle meshes, one for each slot, in the rest pose. BuildMeshes has
 * Build make each part as a Piece in its own frame, then scales, turns and moves it to its joint
 * and appends it to its slot's mesh. Spheres, capsules and cylinders are profiles turned around Y
 * by Lathe; boxes and extrusions place their own vertices. Shapes need not care about winding,
 * since Piece settles it from the vertex normals. The joint and rotation helpers also serve the
 * glTF writer, so that meshes, skin and clips agree.
 */
#include "tools/model_synth/model_mesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

namespace tools {
namespace {

constexpr float kPi = 3.14159265358979f;

glm::vec3 V(const Vec3d& v) {
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

glm::vec3 SafeNormalize(glm::vec3 v) {
    float l = glm::length(v);
    return l > 1e-8f ? v / l : glm::vec3(0, 1, 0);
}

// A shape in its own frame, before the part's placement.
struct Piece {
    std::vector<glm::vec3> positions, normals;
    std::vector<uint32_t> indices;

    uint32_t Add(glm::vec3 p, glm::vec3 n) {
        positions.push_back(p);
        normals.push_back(n);
        return static_cast<uint32_t>(positions.size() - 1);
    }
    // Turned so that the front faces the way the vertex normals point.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        // The three normals must point outward for this to work. A triangle without area gives 0
        // and keeps its order.
        glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (glm::dot(face, normals[a] + normals[b] + normals[c]) < 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // The corners must go round the edge, in either direction, as the split runs from a to c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

// How finely curved shapes are cut: the model as seen near, or its coarse form for far away and
// for shadows.
struct Detail {
    int boxCells, sphereRings, segments, capRings;
};
constexpr Detail kFine{3, 6, 10, 3};
constexpr Detail kCoarse{1, 4, 6, 1};

// A cube's faces subdivided and pulled onto a box with rounded edges and corners.
Piece RoundedBox(glm::vec3 size, float radius, const Detail& detail) {
    Piece piece;
    // The radius must not exceed half the shortest side, or the inner box turns negative and the
    // clamp below gets crossed bounds.
    const glm::vec3 half = size * 0.5f, inner = half - glm::vec3(radius);
    // Cells per face side: a rounded edge, the flat middle, a rounded edge (or one cell).
    const int n = detail.boxCells;
    // Each of the six faces gets its own grid of (n + 1) * (n + 1) vertices; neighbouring faces
    // still meet, because both pull the same edge points toward the same core.
    for (int axis = 0; axis < 3; ++axis)
        for (int sign = -1; sign <= 1; sign += 2) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const uint32_t base = static_cast<uint32_t>(piece.positions.size());
            for (int i = 0; i <= n; ++i)
                for (int j = 0; j <= n; ++j) {
                    // Cells crowd toward the edges, where the rounding bends.
                    auto spread = [&](int k, float h, float in) {
                        // With 3 cells, half 1 and inner 0.75 the grid lines fall at -1, -0.75,
                        // 0.75 and 1; with 1 cell they are just -1 and 1.
                        float t = static_cast<float>(k) / n;  // 0..1
                        if (n < 3) return -h + 2 * h * t;
                        if (t < 1.0f / 3) return -h + (t * 3) * (h - in);
                        if (t > 2.0f / 3) return in + ((t - 2.0f / 3) * 3) * (h - in);
                        return -in + (t - 1.0f / 3) * 3 * 2 * in;
                    };
                    glm::vec3 p;
                    p[axis] = sign * half[axis];
                    p[u] = spread(i, half[u], inner[u]);
                    p[v] = spread(j, half[v], inner[v]);
                    // The nearest point of the inner box. Over the flat middle the offset from it
                    // runs straight along the axis; at an edge or corner it slants, and going out
                    // by the radius makes the rounding. With one cell every vertex is a corner, so
                    // half 1 and radius 0.25 end at 0.75 + 0.25 / sqrt(3), about 0.894.
                    glm::vec3 core = glm::clamp(p, -inner, inner);
                    glm::vec3 normal = SafeNormalize(p - core);
                    piece.Add(core + normal * radius, normal);
                }
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    uint32_t a = base + i * (n + 1) + j;
                    piece.Quad(a, a + n + 1, a + n + 2, a + 1);
                }
        }
    return piece;
}

// A ring of `segments` points around Y at the height, for lathed shapes.
void Lathe(Piece& piece, const std::vector<std::pair<glm::vec2, glm::vec2>>& profile,
           int segments) {
    // profile: (radius, height) with its (radial, vertical) normal, from bottom to top.
    const uint32_t base = static_cast<uint32_t>(piece.positions.size());
    // The first and last point of a ring coincide, so a ring takes segments + 1 vertices and the
    // quads need no wrap-around.
    for (const auto& [point, normal] : profile)
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / segments;
            glm::vec3 dir{std::sin(a), 0, std::cos(a)};
            piece.Add(dir * point.x + glm::vec3(0, point.y, 0),
                      SafeNormalize(dir * normal.x + glm::vec3(0, normal.y, 0)));
        }
    for (size_t r = 0; r + 1 < profile.size(); ++r)
        for (int s = 0; s < segments; ++s) {
            uint32_t a = base + static_cast<uint32_t>(r * (segments + 1) + s);
            uint32_t b = a + segments + 1;
            // Rings that shrink to a point make no triangle of their own there.
            if (profile[r].first.x > 1e-6f || profile[r + 1].first.x > 1e-6f)
                piece.Quad(a, a + 1, b + 1, b);
        }
}

Piece Sphere(float radius, const Detail& detail) {
    Piece piece;
    std::vector<std::pair<glm::vec2, glm::vec2>> profile;
    const int rings = detail.sphereRings;
    for (int r = 0; r <= rings; ++r) {
        // From pole to pole: 6 rings step by 30 degrees, and a point's direction is also its
        // normal.
        float a = -kPi / 2 + kPi * static_cast<float>(r) / rings;
        glm::vec2 n{std::cos(a), std::sin(a)};
        profile.push_back({n * radius, n});
    }
    Lathe(piece, profile, detail.segments);
    return piece;
}

// Along +Y from 0 to length, hemispheres included.
Piece Capsule(float radius, float length, const Detail& detail) {
    Piece piece;
    std::vector<std::pair<glm::vec2, glm::vec2>> profile;
    const int half = detail.capRings;
    // Radius 0.5 and length 3 leave a straight part of 2. If the length is under two radii, the
    // straight part is 0 and the caps are flattened, not narrowed: length 0.6 gives them a height
    // of 0.3 each at the full radius.
    float straight = std::max(0.0f, length - 2 * radius);
    float r = std::min(radius, length * 0.5f);
    for (int i = 0; i <= half; ++i) {
        float a = -kPi / 2 + (kPi / 2) * static_cast<float>(i) / half;
        glm::vec2 n{std::cos(a), std::sin(a)};
        profile.push_back({glm::vec2(n.x * radius, r + n.y * r), n});
    }
    // The widest ring comes twice, here and at the end of the loop above; the quads between the
    // two are the straight wall.
    for (int i = 0; i <= half; ++i) {
        float a = (kPi / 2) * static_cast<float>(i) / half;
        glm::vec2 n{std::cos(a), std::sin(a)};
        profile.push_back({glm::vec2(n.x * radius, r + straight + n.y * r), n});
    }
    Lathe(piece, profile, detail.segments);
    return piece;
}

// Along +Y from 0 to length, capped; a cone where the top radius is smaller.
Piece Cylinder(float bottom, float top, float length, const Detail& detail) {
    Piece piece;
    // Perpendicular to the wall's slope: bottom 3, top 0 and length 4 give (0.8, 0.6).
    glm::vec2 side = glm::normalize(glm::vec2(length, bottom - top));
    // Caps and wall are separate lathes, so the rims keep a sharp edge instead of sharing normals.
    // A top of radius 0 leaves the top cap without triangles.
    Lathe(piece, {{{0, 0}, {0, -1}}, {{bottom, 0}, {0, -1}}}, detail.segments);
    Lathe(piece, {{{bottom, 0}, side}, {{top, length}, side}}, detail.segments);
    Lathe(piece, {{{top, length}, {0, 1}}, {{0, length}, {0, 1}}}, detail.segments);
    return piece;
}

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    auto cross = [](glm::vec2 u, glm::vec2 v) { return u.x * v.y - u.y * v.x; };
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise outline.
std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& outline) {
    // Needs at least three points. Each round cuts one corner, so n points give n - 2 triangles.
    std::vector<uint32_t> left(outline.size()), out;
    for (size_t i = 0; i < left.size(); ++i) left[i] = static_cast<uint32_t>(i);
    auto cross = [](glm::vec2 u, glm::vec2 v) { return u.x * v.y - u.y * v.x; };
    size_t guard = 0;
    while (left.size() > 3 && guard++ < 10000) {
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i) {
            uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i],
                     c = left[(i + 1) % left.size()];
            // Only left turns can be ears; straight and inward corners wait until cutting changes
            // their neighbours.
            if (cross(outline[b] - outline[a], outline[c] - outline[b]) <= 0) continue;
            bool ear = true;
            for (uint32_t k : left)
                if (k != a && k != b && k != c &&
                    InTriangle(outline[k], outline[a], outline[b], outline[c]))
                    ear = false;
            if (!ear) continue;
            out.insert(out.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // A clockwise square lands here too, as it has no left turn.
        if (!clipped) throw std::runtime_error("the outline crosses itself");
    }
    out.insert(out.end(), left.begin(), left.end());
    return out;
}

// The outline in X and Y, centred on Z.
Piece Extrusion(const std::vector<std::array<double, 2>>& points, float depth) {
    Piece piece;
    std::vector<glm::vec2> outline;
    for (const auto& p : points) outline.push_back({p[0], p[1]});
    std::vector<uint32_t> caps = Triangulate(outline);
    for (float z : {-depth * 0.5f, depth * 0.5f}) {
        glm::vec3 normal{0, 0, z < 0 ? -1.0f : 1.0f};
        uint32_t base = static_cast<uint32_t>(piece.positions.size());
        for (glm::vec2 p : outline) piece.Add({p, z}, normal);
        for (size_t t = 0; t < caps.size(); t += 3)
            piece.Triangle(base + caps[t], base + caps[t + 1], base + caps[t + 2]);
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        glm::vec2 e = b - a;
        // The right-hand side of an edge is the outside of a counter-clockwise outline: from (0,
        // 0) to (1, 0) the normal is (0, -1).
        glm::vec3 normal = SafeNormalize({e.y, -e.x, 0});
        uint32_t v0 = piece.Add({a, -depth * 0.5f}, normal),
                 v1 = piece.Add({b, -depth * 0.5f}, normal);
        uint32_t v2 = piece.Add({b, depth * 0.5f}, normal),
                 v3 = piece.Add({a, depth * 0.5f}, normal);
        piece.Quad(v0, v1, v2, v3);
    }
    return piece;
}

Piece Build(const PartRecipe& part, const Detail& detail) {
    switch (part.shape) {
        case Shape::RoundedBox:
            return RoundedBox(V(part.size), static_cast<float>(part.radius), detail);
        case Shape::Capsule:
            return Capsule(static_cast<float>(part.radius), static_cast<float>(part.length),
                           detail);
        case Shape::Cylinder:
            // A negative top radius means the same as the bottom.
            return Cylinder(static_cast<float>(part.radius),
                            static_cast<float>(part.radiusTop < 0 ? part.radius : part.radiusTop),
                            static_cast<float>(part.length), detail);
        case Shape::Sphere:
            return Sphere(static_cast<float>(part.radius), detail);
        case Shape::Extrusion:
            return Extrusion(part.outline, static_cast<float>(part.depth));
    }
    return {};
}

}  // namespace

glm::mat3 EulerMatrix(const Vec3d& degrees) {
    // The product is Y * X * Z, so Z acts on a vector first, the same order for parts and for clip
    // keys.
    glm::mat4 m(1.0f);
    m = glm::rotate(m, glm::radians(static_cast<float>(degrees[1])), {0, 1, 0});
    m = glm::rotate(m, glm::radians(static_cast<float>(degrees[0])), {1, 0, 0});
    m = glm::rotate(m, glm::radians(static_cast<float>(degrees[2])), {0, 0, 1});
    return glm::mat3(m);
}

int JointIndex(const RigRecipe& rig, const std::string& name) {
    for (size_t i = 0; i < rig.joints.size(); ++i)
        if (rig.joints[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<glm::vec3> JointPositions(const RigRecipe& rig) {
    std::vector<glm::vec3> out;
    for (const JointRecipe& j : rig.joints) {
        // Offsets are simply added, as rest joints have no rotation. A parent must come before its
        // children, since its sum is read from out.
        int parent = JointIndex(rig, j.parent);
        out.push_back((parent >= 0 ? out[static_cast<size_t>(parent)] : glm::vec3(0)) +
                      V(j.position));
    }
    return out;
}

std::vector<SlotMesh> BuildMeshes(const ModelRecipe& model, bool coarse) {
    std::vector<SlotMesh> slots(model.slots.size());
    const std::vector<glm::vec3> joints = JointPositions(model.rig);
    for (const PartRecipe& part : model.parts) {
        const size_t slot = static_cast<size_t>(
            std::find(model.slots.begin(), model.slots.end(), part.slot) - model.slots.begin());
        const int joint = model.rig.joints.empty() ? 0 : JointIndex(model.rig, part.joint);
        const glm::vec3 origin =
            (joint >= 0 && !joints.empty() ? joints[static_cast<size_t>(joint)] : glm::vec3(0)) +
            V(part.position);
        const glm::mat3 rotation = EulerMatrix(part.rotation);
        // No axis may be 0, as normals use 1 / scale. With scale (2, 1, 1) a normal (0.707, 0.707,
        // 0) turns to (0.354, 0.707, 0), then to (0.447, 0.894, 0).
        const glm::vec3 scale = V(part.scale);
        // Normals of a scaled shape: divided by the scale, then normalised.
        const glm::mat3 normalMatrix = rotation * glm::mat3(glm::scale(glm::mat4(1), 1.0f / scale));
        const glm::vec4 color(part.color[0], part.color[1], part.color[2], part.color[3]);
        Piece piece = Build(part, coarse ? kCoarse : kFine);
        SlotMesh& mesh = slots[slot];
        const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
        // Joints are stored in a byte, so their indices must stay within 255; an unknown joint is
        // stored as 0.
        for (size_t i = 0; i < piece.positions.size(); ++i)
            mesh.vertices.push_back({origin + rotation * (piece.positions[i] * scale),
                                     SafeNormalize(normalMatrix * piece.normals[i]), color,
                                     static_cast<uint8_t>(std::max(joint, 0))});
        // A mirroring scale turns the faces inside out.
        const bool mirrored = scale.x * scale.y * scale.z < 0;
        // An odd number of negative axes mirrors, while two cancel out to a half turn. The normals
        // already took the sign through 1 / scale.
        for (size_t t = 0; t < piece.indices.size(); t += 3) {
            uint32_t a = piece.indices[t], b = piece.indices[t + 1], c = piece.indices[t + 2];
            if (mirrored) std::swap(b, c);
            mesh.indices.insert(mesh.indices.end(), {base + a, base + b, base + c});
        }
    }
    return slots;
}

}  // namespace tools
