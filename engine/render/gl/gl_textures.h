#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/render/gl/gl.h"

namespace engine {

class Font;

// The textures the backend draws with: a white one, the sprite shapes by name, and the font's
// atlas, uploaded again whenever it grew.
class GlTextures {
public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    GLuint White() const { return _white; }
    GLuint Sprite(const std::string& name);
    GLuint FontAtlas(Font& font);

private:
    GLuint _white = 0;
    std::map<std::string, GLuint, std::less<>> _sprites;
    uint64_t _iconGeneration = 0, _textureGeneration = 0;
    GLuint _atlas = 0;
    const Font* _atlasFont = nullptr;
    uint64_t _atlasVersion = 0;
};

}  // namespace engine
