#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class UIRect;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    template <class V>
    void Visit(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

// Places the active children of its object one after another from the top-left corner, inside
// the padding. Children keep their own sizes unless the group controls them; a group that fits
// its content grows or shrinks along its axis to hold them. It lays out every frame before
// drawing, and at once on Rebuild (after adding entries, before hit-testing them).
class LayoutGroup : public Component {
public:
    void Rebuild();
    void OnEnable() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }
    // Every live group of the current world, outer groups first: what a frame would lay out,
    // done now so that a touch finds the elements where they will be drawn.
    static void RebuildAll();

    template <class V>
    void Visit(V& v) {
        v("_padding", _padding);
        v("_spacing", _spacing);
        v("_controlChildSize", _controlChildSize);
        v("_fitToContent", _fitToContent);
    }

protected:
    LayoutGroup() = default;
    // Places the children in the inner area (size given, origin at its top-left corner, y down);
    // returns the extent they take.
    virtual Vec2 Arrange(Vec2 inner) = 0;
    // The axes fitting the content may resize.
    virtual bool FitsWidth() const { return true; }
    virtual bool FitsHeight() const { return true; }
    // The position of a child's top-left corner from the inner area's top-left corner (y down).
    void PlaceChild(UIRect& child, Vec2 at, Vec2 size) const;
    // Iterates the children that take part: active ones with a rectangle.
    template <class F>
    void ForEachChild(F&& f) const;

    Padding _padding;
    float _spacing = 0;
    bool _controlChildSize = false;
    bool _fitToContent = false;
};

// Children top to bottom; controlling their size stretches them to the inner width.
class VerticalLayoutGroup final : public LayoutGroup {
protected:
    Vec2 Arrange(Vec2 inner) override;
    bool FitsWidth() const override { return false; }
};

// Children left to right; controlling their size stretches them to the inner height.
class HorizontalLayoutGroup final : public LayoutGroup {
protected:
    Vec2 Arrange(Vec2 inner) override;
    bool FitsHeight() const override { return false; }
};

// Children in cells of one size, row by row: as many columns as fit the inner width, or a fixed
// count when set (above 0).
class GridLayoutGroup final : public LayoutGroup {
public:
    template <class V>
    void Visit(V& v) {
        LayoutGroup::Visit(v);
        v("_cellSize", _cellSize);
        v("_columns", _columns);
    }

protected:
    Vec2 Arrange(Vec2 inner) override;

private:
    Vec2 _cellSize{100};
    int _columns = 0;
};

}  // namespace engine
