#include "engine/ui/image.h"

namespace engine {
namespace {
float ClampFill(float amount) {
    // Written so that NaN fails every comparison and lands on 0.
    if (!(amount > 0.0f)) return 0.0f;
    return amount < 1.0f ? amount : 1.0f;
}
}  // namespace

float Image::FillAmount() const {
    return ClampFill(_fillAmount);
}

void Image::SetFillAmount(float amount) {
    _fillAmount = ClampFill(amount);
}

}  // namespace engine
