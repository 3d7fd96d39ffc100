/*
 * Runs every live component through a chain of filters and sorts the graphics that pass, so that
 * the topmost comes first. Hit carries the sort values beside the graphic, so that sorting needs
 * no further lookups. Nothing is cached between calls, so the result reflects the layout and
 * canvas state at that moment.
 */
#include "engine/ui/hit_test.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/hierarchy_order.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace engine {
namespace {
struct Hit {
    int sortingOrder;
    HierarchyKey key;
    Graphic* graphic;
};
}  // namespace

std::vector<Graphic*> HitTest(Vec2 screenPoint) {
    std::vector<Hit> hits;
    World::Current().ForEachLive([&](Component& c) {
        auto* graphic = dynamic_cast<Graphic*>(&c);
        if (!graphic || !graphic->RaycastTarget()) return;
        const Canvas* canvas = Canvas::RootCanvasOf(graphic->Owner());
        if (!canvas || !canvas->IsActiveAndEnabled()) return;
        if (canvas->RenderMode() != CanvasRenderMode::ScreenSpaceOverlay) return;
        if (!graphic->AcceptsPoint(screenPoint)) return;
        if (!RectMask::Reaches(graphic->Owner(), screenPoint.x, screenPoint.y)) return;
        if (!CanvasGroup::StateOf(graphic->Owner()).blocksRaycasts) return;
        hits.push_back({canvas->SortingOrder(), KeyOf(*graphic), graphic});
    });
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        // Both comparisons are descending: sorting order 5 comes before 2 whatever the keys, which
        // decide only between equal orders.
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.key > b.key;
    });
    std::vector<Graphic*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.graphic);
    return out;
}

}  // namespace engine
