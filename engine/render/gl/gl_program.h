#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/gl/gl.h"

namespace engine {

// A linked vertex and fragment shader pair with its uniform locations looked up once each.
class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    GlProgram(std::string_view name, const char* vertex, const char* fragment);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_program); }
    GLint Location(const char* uniform);
    void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
    void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(const char* uniform, Vec2 value) { glUniform2f(Location(uniform), value.x, value.y); }
    void Set(const char* uniform, Vec3 value) {
        glUniform3f(Location(uniform), value.x, value.y, value.z);
    }
    void Set(const char* uniform, Vec4 value) {
        glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
    }
    void Set(const char* uniform, const Mat4& value);

private:
    GLuint _program = 0;
    std::unordered_map<std::string, GLint> _locations;
};

}  // namespace engine
