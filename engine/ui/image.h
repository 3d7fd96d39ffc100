#pragma once

#include <string>

#include "engine/reflect/enum_names.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
constexpr std::array<EnumName<ImageType>, 3> EnumNames(ImageType) {
    return {{{ImageType::Simple, "Simple"},
             {ImageType::Sliced, "Sliced"},
             {ImageType::Filled, "Filled"}}};
}
// Filled images show the fill amount of the sprite: from the left, from the bottom, or clockwise
// from the top.
enum class ImageFillMethod { Horizontal, Vertical, Radial360 };
constexpr std::array<EnumName<ImageFillMethod>, 3> EnumNames(ImageFillMethod) {
    return {{{ImageFillMethod::Horizontal, "Horizontal"},
             {ImageFillMethod::Vertical, "Vertical"},
             {ImageFillMethod::Radial360, "Radial360"}}};
}

// A sprite of the content, by name, stretched over the element's rectangle.
class Image final : public Graphic {
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    ImageFillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(ImageFillMethod method) { _fillMethod = method; }
    // Always within 0..1, however it was set or loaded; not a number reads as 0.
    float FillAmount() const;
    void SetFillAmount(float amount);

    template <class V>
    void Visit(V& v) {
        Graphic::Visit(v);
        v("_sprite", _sprite);
        v("_type", _type);
        v("_fillMethod", _fillMethod);
        v("_fillAmount", _fillAmount);
    }

private:
    std::string _sprite;
    ImageType _type = ImageType::Simple;
    ImageFillMethod _fillMethod = ImageFillMethod::Horizontal;
    float _fillAmount = 1.0f;
};

}  // namespace engine
