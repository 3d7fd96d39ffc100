#pragma once

#include "engine/core/component.h"

namespace vell {

class EngineEventsObserver;

// Forwards the engine's notifications of its (hidden) object to an EngineEventsObserver.
class EngineEventsRelay final : public engine::Component {
public:
    template <class V>
    void Visit(V&) {}

    // Not owned; the observer detaches itself when it goes.
    void SetObserver(EngineEventsObserver* observer) { _observer = observer; }

    void Update() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    EngineEventsObserver* _observer = nullptr;
};

}  // namespace vell
