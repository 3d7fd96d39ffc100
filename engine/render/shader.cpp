/*
 * Forwards each static call to the ShaderGlobals of the current world's render system, holding no
 * values itself.
 */
#include "engine/render/shader.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {
// Looked up anew on every call instead of keeping a reference, so once another world becomes
// current, reads and writes go to its set. A value set earlier stays with the world that was
// current then.
ShaderGlobals& Globals() {
    return World::Current().EnsureSystem<RenderSystem>().Globals();
}
}  // namespace

void Shader::SetGlobalFloat(std::string_view name, float value) {
    Globals().SetFloat(name, value);
}
float Shader::GetGlobalFloat(std::string_view name) {
    return Globals().GetFloat(name);
}
void Shader::SetGlobalColor(std::string_view name, Color value) {
    Globals().SetColor(name, value);
}
Color Shader::GetGlobalColor(std::string_view name) {
    return Globals().GetColor(name);
}
void Shader::SetGlobalVector(std::string_view name, Vec4 value) {
    Globals().SetVector(name, value);
}
Vec4 Shader::GetGlobalVector(std::string_view name) {
    return Globals().GetVector(name);
}
void Shader::SetGlobalTexture(std::string_view name, std::string texture) {
    Globals().SetTexture(name, std::move(texture));
}
std::string Shader::GetGlobalTexture(std::string_view name) {
    return Globals().GetTexture(name);
}

}  // namespace engine
