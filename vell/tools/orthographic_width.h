#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "vell/tools/required_fields_component.h"

namespace vell {

// Fits orthographic cameras to the screen's width when created: they show twice
// orthographicWidth across until a bound on their size takes over. A bound of 0 or less is none.
class OrthographicWidth final : public RequiredFieldsComponent {
public:
    template <class V>
    void Visit(V& v) {
        v("targetCameras", targetCameras);
        v("orthographicWidth", orthographicWidth);
        v("orthographicSizeMin", orthographicSizeMin);
        v("orthographicSizeMax", orthographicSizeMax);
    }

    void Awake() override;
    // For a screen of that many pixels; a screen without width or height keeps the sizes and
    // warns.
    void Apply(int screenWidth, int screenHeight);

    std::vector<engine::Ref<engine::Camera>> targetCameras;
    float orthographicWidth = 0;
    float orthographicSizeMin = -1;
    float orthographicSizeMax = -1;
};

}  // namespace vell
