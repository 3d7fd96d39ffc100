#pragma once

#include <string>
#include <string_view>

namespace engine::gl_shaders {

// Lit, instanced meshes: one forward pass with a directional light, point lights, ambient light,
// the highlight flash and distance fog.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Unlit, vertex-coloured, textured triangles and lines (effects, sprites, texts, the interface,
// debug lines). uMode 1 reads the texture's red channel as a text distance field.
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;

// Instanced meshes into the sun's shadow map: depth only.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;

// A gradient sky behind everything, from the horizon colour up to the top colour.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

inline constexpr int kMaxPointLights = 8;

// The skinned form of the lit or depth vertex shader: each vertex moved by up to four of the
// "uJoints" matrices (MeshSkin::kMaxJoints of them).
std::string Skinned(const char* vertexSource);

// The shaders are written once, as GLSL 3.30 core. A browser's WebGL 2 takes GLSL ES 3.00: the
// same text under its own version line, with the precisions it wants stated. Throws for a source
// that does not open with the 3.30 version line.
std::string AsGlslEs(std::string_view source);
// The source as this build's OpenGL takes it.
std::string ForThisGl(std::string_view source);

}  // namespace engine::gl_shaders
