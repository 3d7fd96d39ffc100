#pragma once

namespace vell {

// Something ticked with real (unscaled) time; see RealTimeTicker.
class IRealTimeTicking {
public:
    virtual ~IRealTimeTicking() = default;
    virtual void Tick(float deltaRealTime) = 0;
};

}  // namespace vell
