#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/render_kinds.h"
#include "engine/render/text_alignment.h"

namespace engine {

class Camera;

// A text placed in the scene, laid out in its object's XY plane and readable when looked at along
// its forward axis. Facing the camera turns it to each camera as it is drawn.
class WorldText final : public Component {
public:
    int LiveKind() const override { return kRenderKindText; }
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Height of a line in world units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    bool FaceCamera() const { return _faceCamera; }
    void SetFaceCamera(bool face) { _faceCamera = face; }

    // The rotation it is drawn with by this camera.
    Quat DrawRotation(const Camera& camera) const;

    template <class V>
    void Visit(V& v) {
        v("_text", _text);
        v("_color", _color);
        v("_fontSize", _fontSize);
        v("_alignment", _alignment);
        v("_faceCamera", _faceCamera);
    }

private:
    std::string _text;
    Color _color;
    float _fontSize = 1.0f;
    TextAlignment _alignment = TextAlignment::MiddleCenter;
    bool _faceCamera = false;
};

}  // namespace engine
