#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace vell {

// The attribution SDK's component on the "Tracker" object, which outlives scene changes: the
// SDK's callbacks are posted to it and run on its next frame, on the main thread.
class Tracker final : public engine::Component {
public:
    void Post(std::function<void()> callback) { _posted.push_back(std::move(callback)); }
    void Update() override;

private:
    std::vector<std::function<void()>> _posted;
};

}  // namespace vell
