/*
 * Collects coloured, textured vertices on the CPU and sends them to OpenGL in one upload per
 * flush. Each shape appends its vertices first and then calls Add, which grows the last run or
 * starts a new one, so submission order is kept. Flush uploads the vertices, draws the runs in
 * turn and leaves the batch empty for reuse.
 */
#include "engine/render/gl/gl_batch.h"

#include <cstddef>

#include "engine/render/gl/gl_program.h"

namespace engine {

GlBatch::GlBatch() {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vao);
    // glVertexAttribPointer records the buffer bound at the call, so the buffer must be bound
    // before the attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex),
                          reinterpret_cast<void*>(offsetof(UnlitVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex),
                          reinterpret_cast<void*>(offsetof(UnlitVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex),
                          reinterpret_cast<void*>(offsetof(UnlitVertex, color)));
    glBindVertexArray(0);
}

GlBatch::~GlBatch() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vao);
}

void GlBatch::Add(GLuint texture, int mode, GLenum primitive, size_t count) {
    // Only the last run may grow; joining an earlier one would change the drawing order. A quad
    // and then a triangle of the same texture and mode make one run of 9 vertices.
    if (!_runs.empty() && _runs.back().texture == texture && _runs.back().mode == mode &&
        _runs.back().primitive == primitive) {
        _runs.back().count += count;
        return;
    }
    // The vertices are already in the list, so the run starts count before its end.
    _runs.push_back({texture, mode, primitive, _vertices.size() - count, count});
}

void GlBatch::Quad(GLuint texture, int mode, const Vec3 (&p)[4], const Vec2 (&uv)[4], Vec4 color) {
    // Two triangles that share the diagonal from corner 0 to corner 2, both turning the way the
    // corners do.
    for (int i : {0, 1, 2, 0, 2, 3}) _vertices.push_back({p[i], uv[i], color});
    Add(texture, mode, GL_TRIANGLES, 6);
}

void GlBatch::Triangle(GLuint texture, int mode, const UnlitVertex& a, const UnlitVertex& b,
                       const UnlitVertex& c) {
    _vertices.insert(_vertices.end(), {a, b, c});
    Add(texture, mode, GL_TRIANGLES, 3);
}

void GlBatch::Line(Vec3 a, Vec3 b, Vec4 color, GLuint white) {
    _vertices.push_back({a, Vec2(0.5f), color});
    _vertices.push_back({b, Vec2(0.5f), color});
    Add(white, 0, GL_LINES, 2);
}

void GlBatch::Flush(GlProgram& program) {
    if (_vertices.empty()) return;
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    // Fresh storage for every flush, so the draws of an earlier one never hold it up.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(UnlitVertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    // Sets the sampler to texture unit 0, the one the runs bind to below. Uniforms go to the
    // program in use, hence the need for Use before Flush.
    program.Set("uTexture", 0);
    for (const Run& run : _runs) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        program.Set("uMode", run.mode);
        glDrawArrays(run.primitive, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    }
    _vertices.clear();
    _runs.clear();
}

}  // namespace engine
