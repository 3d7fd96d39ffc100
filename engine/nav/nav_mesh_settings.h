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
        v("_agentRadius", _settings.AgentRadius);
        v("_agentHeight", _settings.AgentHeight);
        v("_stepHeight", _settings.StepHeight);
        v("_maxSlope", _settings.MaxSlope);
        v("_cellSize", _settings.CellSize);
        v("_cellHeight", _settings.CellHeight);
        v("_minRegionArea", _settings.MinRegionArea);
        v("_mergeRegionArea", _settings.MergeRegionArea);
        v("_maxEdgeLength", _settings.MaxEdgeLength);
        v("_maxSimplificationError", _settings.MaxSimplificationError);
        v("_detailSampleDistance", _settings.DetailSampleDistance);
        v("_detailSampleMaxError", _settings.DetailSampleMaxError);
    }

    const NavSettings& Settings() const { return _settings; }
    void SetSettings(const NavSettings& settings) { _settings = settings; }

    // The system must exist before the scene's load is announced, or no one would build it.
    void Awake() override;

private:
    NavSettings _settings;
};

}  // namespace engine
