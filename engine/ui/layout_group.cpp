/*
 * Positions child rectangles in a column, row or grid and can resize the group to hold them.
 * Rebuild measures the group, lets the subclass's Arrange place the children and return the extent
 * used, then adds the padding to get the wanted size. RebuildAll does this for the whole world,
 * parents first, because a child's own size may depend on its parent's.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"

namespace engine {

template <class F>
void LayoutGroup::ForEachChild(F&& f) const {
    // Inactive children and those being destroyed are passed over entirely, so they leave no gap
    // or empty cell.
    for (auto& child : Owner().Children())
        if (child->ActiveSelf() && !child->IsDestroying())
            if (UIRect* rect = child->GetComponent<UIRect>()) f(*rect);
}

void LayoutGroup::PlaceChild(UIRect& child, Vec2 at, Vec2 size) const {
    // Pinning both anchors and the pivot to the top-left corner makes the size delta the actual
    // size. Anchored y points up, hence the sign: top padding 10 and at.y 30 give -40.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetPivot({0, 1});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({_padding.left + at.x, -(_padding.top + at.y)});
}

void LayoutGroup::Rebuild() {
    UIRect* own = GetComponent<UIRect>();
    if (!own) return;
    Vec2 size = own->CanvasRect().size;
    Vec2 inner{size.x - _padding.left - _padding.right, size.y - _padding.top - _padding.bottom};
    Vec2 used = Arrange(inner);
    if (!_fitToContent) return;
    // Only an axis that is not stretched by its anchors can take the content's size.
    Vec2 want = used + Vec2(_padding.left + _padding.right, _padding.top + _padding.bottom);
    Vec2 delta = own->SizeDelta();
    if (FitsWidth() && own->AnchorMin().x == own->AnchorMax().x) delta.x = want.x;
    if (FitsHeight() && own->AnchorMin().y == own->AnchorMax().y) delta.y = want.y;
    own->SetSizeDelta(delta);
}

void LayoutGroup::RebuildAll() {
    std::vector<std::pair<int, LayoutGroup*>> groups;
    World::Current().ForEachLive([&](Component& c) {
        if (auto* g = dynamic_cast<LayoutGroup*>(&c)) {
            int depth = 0;
            for (const SceneObject* o = c.Owner().Parent(); o; o = o->Parent()) ++depth;
            groups.emplace_back(depth, g);
        }
    });
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, group] : groups) group->Rebuild();
}

Vec2 VerticalLayoutGroup::Arrange(Vec2 inner) {
    float y = 0, width = 0;
    bool first = true;
    ForEachChild([&](UIRect& child) {
        // Spacing goes between children only. Three of height 20 with spacing 5 land at 0, 25 and
        // 50 and take 70.
        if (!first) y += _spacing;
        first = false;
        Vec2 size = child.CanvasRect().size;
        if (_controlChildSize) size.x = inner.x;
        PlaceChild(child, {0, y}, size);
        y += size.y;
        width = std::max(width, size.x);
    });
    return {width, y};
}

Vec2 HorizontalLayoutGroup::Arrange(Vec2 inner) {
    float x = 0, height = 0;
    bool first = true;
    ForEachChild([&](UIRect& child) {
        if (!first) x += _spacing;
        first = false;
        Vec2 size = child.CanvasRect().size;
        if (_controlChildSize) size.y = inner.y;
        PlaceChild(child, {x, 0}, size);
        x += size.x;
        height = std::max(height, size.y);
    });
    return {x, height};
}

Vec2 GridLayoutGroup::Arrange(Vec2 inner) {
    int columns = _columns;
    if (columns <= 0) {
        float step = _cellSize.x + _spacing;
        // The last column has no gap after it, so one spacing is added to the width: 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
        columns = step > 0 ? int(std::floor((inner.x + _spacing) / step)) : 1;
    }
    columns = std::max(columns, 1);
    int index = 0;
    ForEachChild([&](UIRect& child) {
        int col = index % columns, row = index / columns;
        PlaceChild(child, {col * (_cellSize.x + _spacing), row * (_cellSize.y + _spacing)},
                   _cellSize);
        ++index;
    });
    // With no children the formulas below would count minus one gap.
    if (index == 0) return Vec2(0);
    // Rounds up so that a partly filled row counts: 7 children in 3 columns take (7 + 2) / 3 = 3
    // rows.
    int rows = (index + columns - 1) / columns;
    int used = std::min(index, columns);
    return {used * _cellSize.x + (used - 1) * _spacing, rows * _cellSize.y + (rows - 1) * _spacing};
}

}  // namespace engine
