/*
 * Keeps one focused Selectable for the current world and moves it by direction or in reading
 * order. The focus sits in the FocusState system; Current checks it on each call and drops it once
 * the widget is no longer reachable. Reachable rebuilds layouts and tests each widget's centre,
 * Move and Next choose from its list, and both hand over through Set, which clears the old
 * widget's flag before setting the new one's.
 */
#include "engine/ui/ui_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/system.h"
#include "engine/core/world.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

class FocusState final : public System {
public:
    Ref<Selectable> focused;
};

FocusState& State() {
    return World::Current().EnsureSystem<FocusState>();
}

std::optional<Vec2> CentreOf(const Selectable& s) {
    const UIRect* rect = s.GetComponent<UIRect>();
    if (!rect) return std::nullopt;
    std::optional<Rect> area = rect->ScreenRect();
    if (!area) return std::nullopt;
    return area->Center();
}

bool Within(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

Vec2 Axis(FocusDirection d) {
    switch (d) {
        case FocusDirection::Up:
            return {0, 1};
        case FocusDirection::Down:
            return {0, -1};
        case FocusDirection::Left:
            return {-1, 0};
        case FocusDirection::Right:
            break;
    }
    return {1, 0};
}

}  // namespace

bool UIFocus::IsReachable(const Selectable& s) {
    if (!s.IsActiveAndEnabled() || !s.IsInteractable()) return false;
    std::optional<Vec2> centre = CentreOf(s);
    if (!centre) return false;
    std::vector<Graphic*> hits = HitTest(*centre);
    // The front hit may be a descendant, such as a label covering its button's centre. If it
    // belongs to anything else, the widget is covered there and cannot take focus.
    return !hits.empty() && Within(hits.front()->Owner(), s.Owner());
}

std::vector<Selectable*> UIFocus::Reachable() {
    // Must come first: the centres read below depend on the rectangles the layouts set.
    LayoutGroup::RebuildAll();
    struct Entry {
        Vec2 centre;
        Selectable* selectable;
    };
    std::vector<Entry> entries;
    World::Current().ForEachLive([&](Component& c) {
        auto* s = dynamic_cast<Selectable*>(&c);
        if (!s || !IsReachable(*s)) return;
        // The dereference holds because IsReachable has already required a centre.
        entries.push_back({*CentreOf(*s), s});
    });
    // Rows a few pixels apart still read as one row.
    constexpr float kRow = 4.0f;
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (std::abs(a.centre.y - b.centre.y) > kRow) return a.centre.y > b.centre.y;
        return a.centre.x < b.centre.x;
    });
    std::vector<Selectable*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.selectable);
    return out;
}

Selectable* UIFocus::Current() {
    FocusState& state = State();
    Selectable* s = state.focused.Get();
    if (s && !IsReachable(*s)) {
        s->SetFocused(false);
        state.focused = nullptr;
        return nullptr;
    }
    return s;
}

void UIFocus::Set(Selectable* selectable) {
    FocusState& state = State();
    if (Selectable* old = state.focused.Get(); old && old != selectable) old->SetFocused(false);
    state.focused = selectable;
    if (selectable) selectable->SetFocused(true);
}

bool UIFocus::Move(FocusDirection direction) {
    Selectable* current = Current();
    std::vector<Selectable*> reachable = Reachable();
    if (reachable.empty()) return false;
    if (!current) {
        // With nothing focused, any direction just lands on the first widget in reading order.
        Set(reachable.front());
        return true;
    }
    // The widget gets the direction first, so a slider can use left and right to change its value
    // and keep the focus.
    if (current->OnNavigate(direction)) return true;
    std::optional<Vec2> from = CentreOf(*current);
    if (!from) return false;
    const Vec2 axis = Axis(direction);
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* s : reachable) {
        if (s == current) continue;
        Vec2 offset = *CentreOf(*s) - *from;
        float along = glm::dot(offset, axis);
        // Only widgets more than half a pixel ahead count, which rules out those level with the
        // current one.
        if (along <= 0.5f) continue;
        // Straight ahead beats nearer but far off to the side.
        float across = std::abs(offset.x * axis.y - offset.y * axis.x);
        // Sideways distance weighs double: going right, an offset of (100, 0) scores 100 and beats
        // the nearer (60, 30), which scores 60 + 60 = 120.
        float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    if (!best) return false;
    Set(best);
    return true;
}

bool UIFocus::Next(bool backwards) {
    std::vector<Selectable*> reachable = Reachable();
    if (reachable.empty()) return false;
    Selectable* current = Current();
    auto it = std::find(reachable.begin(), reachable.end(), current);
    const auto n = static_cast<std::ptrdiff_t>(reachable.size());
    // Without a current widget the walk starts at the first, or at the last when going backwards.
    // Stepping back adds n - 1 rather than subtracting 1, so the remainder never goes negative:
    // from 0 of 3, (0 + 2) % 3 is 2, the last.
    std::ptrdiff_t i = it == reachable.end()
                           ? (backwards ? n - 1 : 0)
                           : ((it - reachable.begin()) + (backwards ? n - 1 : 1)) % n;
    Set(reachable[static_cast<size_t>(i)]);
    return true;
}

bool UIFocus::Submit() {
    Selectable* current = Current();
    if (!current) return false;
    current->OnSubmit();
    // True means a focused widget was told, not that it did anything.
    return true;
}

}  // namespace engine
