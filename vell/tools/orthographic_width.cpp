#include "vell/tools/orthographic_width.h"

#include <string>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "vell/tools/log.h"

namespace vell {

void OrthographicWidth::Awake() {
    Apply(engine::Screen::Width(), engine::Screen::Height());
}

void OrthographicWidth::Apply(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) {
        Log::Warning(this, "Screen of " + std::to_string(screenWidth) + " x " +
                               std::to_string(screenHeight) + " pixels: sizes kept");
        return;
    }
    float size =
        static_cast<float>(static_cast<double>(orthographicWidth) * screenHeight / screenWidth);
    if (orthographicSizeMin > 0 && size < orthographicSizeMin)
        size = orthographicSizeMin;
    else if (orthographicSizeMax > 0 && size > orthographicSizeMax)
        size = orthographicSizeMax;
    for (const engine::Ref<engine::Camera>& camera : targetCameras)
        if (camera) camera->SetOrthographicSize(size);
}

}  // namespace vell
