#include "engine/render/gl/gl_textures.h"

#include "engine/core/log.h"
#include "engine/render/icon_atlas.h"
#include "engine/render/sprite_shapes.h"
#include "engine/render/texture_library.h"
#include "engine/ui/font.h"

namespace engine {
namespace {
GLuint Upload(const SpriteImage& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}
}  // namespace

GlTextures::GlTextures() : _white(Upload(SpriteShape(""))) {}

GlTextures::~GlTextures() {
    glDeleteTextures(1, &_white);
    for (auto& [name, texture] : _sprites) glDeleteTextures(1, &texture);
    if (_atlas) glDeleteTextures(1, &_atlas);
}

GLuint GlTextures::Sprite(const std::string& name) {
    if (name.empty() || name == "Square") return _white;
    IconAtlas& icons = IconAtlas::Current();
    TextureLibrary& textures = TextureLibrary::Current();
    if (icons.Generation() != _iconGeneration || textures.Generation() != _textureGeneration) {
        for (auto& [sprite, texture] : _sprites) glDeleteTextures(1, &texture);
        _sprites.clear();
        _iconGeneration = icons.Generation();
        _textureGeneration = textures.Generation();
    }
    if (auto it = _sprites.find(name); it != _sprites.end()) return it->second;
    // The atlas's icons first, then image textures, then the shapes drawn in code.
    if (const SpriteImage* icon = icons.Find(name))
        return _sprites.emplace(name, Upload(*icon)).first->second;
    if (const SpriteImage* image = textures.Find(name))
        return _sprites.emplace(name, Upload(*image)).first->second;
    if (!IsSpriteShape(name))
        LogInfo("Sprite '{}' is no icon, texture or known shape; drawn as a rectangle", name);
    return _sprites.emplace(name, Upload(SpriteShape(name))).first->second;
}

GLuint GlTextures::FontAtlas(Font& font) {
    if (_atlas && _atlasFont == &font && _atlasVersion == font.AtlasVersion()) return _atlas;
    if (!_atlas) glGenTextures(1, &_atlas);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.AtlasSize(), font.AtlasSize(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, font.AtlasPixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _atlasFont = &font;
    _atlasVersion = font.AtlasVersion();
    return _atlas;
}

}  // namespace engine
