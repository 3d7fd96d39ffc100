#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/gl.h"

namespace engine {

class GlProgram;

struct UnlitVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
};

// Unlit triangles and lines made on the CPU every frame (effects, sprites, texts, the interface,
// debug lines), kept in submission order and drawn in runs that share a texture and mode.
class GlBatch {
public:
    GlBatch();
    ~GlBatch();
    GlBatch(const GlBatch&) = delete;
    GlBatch& operator=(const GlBatch&) = delete;

    // A quad from four corners in order around it, uvs likewise.
    void Quad(GLuint texture, int mode, const Vec3 (&corners)[4], const Vec2 (&uvs)[4], Vec4 color);
    void Triangle(GLuint texture, int mode, const UnlitVertex& a, const UnlitVertex& b,
                  const UnlitVertex& c);
    void Line(Vec3 a, Vec3 b, Vec4 color, GLuint white);
    bool Empty() const { return _vertices.empty(); }
    // Draws everything with the program (already in use, its view set) and empties the batch.
    void Flush(GlProgram& program);

private:
    struct Run {
        GLuint texture;
        int mode;
        GLenum primitive;
        size_t first, count;
    };
    void Add(GLuint texture, int mode, GLenum primitive, size_t count);

    GLuint _vao = 0, _buffer = 0;
    std::vector<UnlitVertex> _vertices;
    std::vector<Run> _runs;
};

}  // namespace engine
