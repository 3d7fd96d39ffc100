#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

// A sprite of the content, by name, drawn as a quad in the object's XY plane.
class SpriteRenderer final : public Renderer {
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    // Tints the sprite on top of the material.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    template <class V>
    void Visit(V& v) {
        Renderer::Visit(v);
        v("_sprite", _sprite);
        v("_color", _color);
        v("_flipX", _flipX);
        v("_flipY", _flipY);
    }

private:
    std::string _sprite;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace engine
