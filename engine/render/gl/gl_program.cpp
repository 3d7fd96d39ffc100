/*
 * Compiles and links a vertex and fragment shader pair, then sets its uniforms by name. Each
 * source passes through ForThisGl before compiling. Uniform locations are asked of the driver once
 * and kept, including -1 for a name the program does not have, which the glUniform calls ignore.
 */
#include "engine/render/gl/gl_program.h"

#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/gl_shaders.h"

namespace engine {
namespace {
GLuint Compile(std::string_view name, GLenum stage, const char* given) {
    const std::string text = gl_shaders::ForThisGl(given);
    // Points into text, which therefore has to live until glShaderSource has copied it.
    const char* source = text.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error("Shader " + std::string(name) +
                                 (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                 " does not compile: " + log);
    }
    return shader;
}
}  // namespace

GlProgram::GlProgram(std::string_view name, const char* vertex, const char* fragment) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
    GLuint fs = 0;
    // The destructor does not run when a constructor throws, so the vertex shader is deleted here
    // when the fragment shader fails.
    try {
        fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // A shader that is still attached is only marked for deletion and goes away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        // Deleted by hand for the same reason: no destructor follows the throw.
        glDeleteProgram(_program);
        throw std::runtime_error("Shader " + std::string(name) + " does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(_program);
}

GLint GlProgram::Location(const char* uniform) {
    auto it = _locations.find(uniform);
    if (it == _locations.end())
        it = _locations.emplace(uniform, glGetUniformLocation(_program, uniform)).first;
    return it->second;
}

// Like the other setters it writes to the program in use, so Use must come first. GL_FALSE because
// glm already stores matrices column by column.
void GlProgram::Set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
