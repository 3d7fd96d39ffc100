#pragma once

#include "engine/core/component.h"
#include "engine/nav/nav_settings.h"

namespace engine {

// Placed on one object of a scene: that scene gets a navigation mesh built from its colliders
// when it loads, with these settings.
class NavMeshSettings : public Component {
public:
    template <class V>
    void Visit(V& v) {
        v("_agentRadius", _settings.agentRadius);
        v("_agentHeight", _settings.agentHeight);
        v("_stepHeight", _settings.stepHeight);
        v("_maxSlope", _settings.maxSlope);
        v("_cellSize", _settings.cellSize);
        v("_cellHeight", _settings.cellHeight);
        v("_minRegionArea", _settings.minRegionArea);
        v("_mergeRegionArea", _settings.mergeRegionArea);
        v("_maxEdgeLength", _settings.maxEdgeLength);
        v("_maxSimplificationError", _settings.maxSimplificationError);
        v("_detailSampleDistance", _settings.detailSampleDistance);
        v("_detailSampleMaxError", _settings.detailSampleMaxError);
    }

    const NavSettings& Settings() const { return _settings; }
    void SetSettings(const NavSettings& settings) { _settings = settings; }

    // The system must exist before the scene's load is announced, or no one would build it.
    void Awake() override;

private:
    NavSettings _settings;
};

}  // namespace engine
