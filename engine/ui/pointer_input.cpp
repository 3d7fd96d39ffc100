/*
 * Turns raw finger positions into down, drag, up and click calls on PointerHandler components.
 * Press hit-tests the point, picks a handler for each kind of event and records a Finger; Move,
 * Release and Cancel then work from that record, not from what lies under the finger now. Handlers
 * may change the scene or the finger list, so the code works on copies and looks state up again
 * after calling them. Tap and TapPath run the same press and release from code.
 */
#include "engine/ui/pointer_input.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/system.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// The handler of a kind that sits on an object and its component, held weakly.
struct Target {
    Ref<Component> component;
    // Resolved anew at each use, so a handler that was destroyed or disabled after the press gives
    // null and is skipped.
    PointerHandler* Handler() const {
        Component* c = component.Get();
        return c && c->IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(c) : nullptr;
    }
};

struct Finger {
    int id = 0;
    Vec2 press{0};
    Vec2 last{0};
    // Chosen at the press and kept, so a drag keeps reaching its handler after the finger leaves
    // the handler's rectangle.
    Target down, click, drag;
    bool dragging = false;
};

// The fingers down on the interface of one world.
class PointerState final : public System {
public:
    std::vector<Finger> fingers;
    // Lets Tap tell a click from a mere release, since Release returns true for any captured
    // finger.
    bool lastReleaseClicked = false;
    Finger* Find(int id) {
        for (Finger& f : fingers)
            if (f.id == id) return &f;
        return nullptr;
    }
    void Forget(int id) {
        std::erase_if(fingers, [id](const Finger& f) { return f.id == id; });
    }
};

PointerState& State() {
    return World::Current().EnsureSystem<PointerState>();
}

Graphic* TopHit(Vec2 point) {
    std::vector<Graphic*> hits = HitTest(point);
    return hits.empty() ? nullptr : hits.front();
}

// The first active, enabled component from the hit upwards that takes the kind.
Target HandlerFor(Graphic* hit, unsigned kind) {
    if (!hit) return {};
    for (SceneObject* o = &hit->Owner(); o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get());
                h && c->IsActiveAndEnabled() && (h->Events() & kind))
                return {Ref<Component>(c.get())};
    return {};
}

PointerEvent EventOf(const Finger& f, Vec2 position, Graphic* hit) {
    // The delta is taken from f.last, so an event must be built before last is updated.
    return {f.id, position, f.press, position - f.last, hit};
}

}  // namespace

bool UIPointer::Press(int fingerId, Vec2 screenPoint) {
    PointerState& state = State();
    // A repeated press ends the earlier contact first, which keeps one record per finger id.
    if (state.Find(fingerId)) Cancel(fingerId);
    LayoutGroup::RebuildAll();
    Graphic* hit = TopHit(screenPoint);
    if (!hit) return false;
    Finger f;
    f.id = fingerId;
    f.press = f.last = screenPoint;
    f.down = HandlerFor(hit, kPointerDown);
    f.click = HandlerFor(hit, kPointerClick);
    f.drag = HandlerFor(hit, kPointerDrag);
    // Stored before the handler runs, so the finger already counts as captured there. The call
    // uses the local f because another press could reallocate the vector.
    state.fingers.push_back(f);
    if (PointerHandler* h = f.down.Handler()) h->OnPointerDown(EventOf(f, screenPoint, hit));
    return true;
}

bool UIPointer::Move(int fingerId, Vec2 screenPoint) {
    Finger* f = State().Find(fingerId);
    if (!f) return IsOverInterface(screenPoint);
    Finger copy = *f;  // handlers may press other fingers
    // Measured from the press point, so many small moves add up to a drag. Clearing the click
    // target makes this final: moving back to the start does not restore the click.
    if (!copy.dragging && glm::length(screenPoint - copy.press) > kDragThreshold) {
        copy.dragging = true;
        copy.click = {};
        if (PointerHandler* h = copy.drag.Handler())
            h->OnBeginDrag(EventOf(copy, screenPoint, TopHit(screenPoint)));
    }
    if (copy.dragging)
        if (PointerHandler* h = copy.drag.Handler())
            h->OnDrag(EventOf(copy, screenPoint, TopHit(screenPoint)));
    copy.last = screenPoint;
    // Looked up again because a handler may have ended this finger or shifted the list. If the
    // record is gone, the copy is dropped and the finger stays ended.
    if (Finger* again = State().Find(fingerId)) *again = copy;
    return true;
}

bool UIPointer::Release(int fingerId, Vec2 screenPoint) {
    PointerState& state = State();
    Finger* found = state.Find(fingerId);
    if (!found) return IsOverInterface(screenPoint);
    Finger f = *found;
    // Forgotten before the handlers run, so that they see the finger as up and may press the same
    // id again.
    state.Forget(fingerId);
    state.lastReleaseClicked = false;
    Graphic* hit = TopHit(screenPoint);
    PointerEvent e = EventOf(f, screenPoint, hit);
    if (PointerHandler* h = f.down.Handler()) h->OnPointerUp(e);
    if (f.dragging) {
        if (PointerHandler* h = f.drag.Handler()) h->OnEndDrag(e);
    } else if (PointerHandler* h = f.click.Handler()) {
        // A click needs the release over the handler that was pressed.
        if (HandlerFor(hit, kPointerClick).component == f.click.component && h->AcceptsPointers()) {
            // Set before the click is delivered, so no pointer state is touched after the handler
            // has run.
            State().lastReleaseClicked = true;
            h->OnPointerClick(e);
        }
    }
    return true;
}

void UIPointer::Cancel(int fingerId) {
    PointerState& state = State();
    Finger* found = state.Find(fingerId);
    if (!found) return;
    Finger f = *found;
    state.Forget(fingerId);
    // The event stays at the last known position with a zero delta and no hit. Handlers still get
    // their up and end-drag calls to leave the pressed state, but no click.
    PointerEvent e = EventOf(f, f.last, nullptr);
    if (PointerHandler* h = f.down.Handler()) h->OnPointerUp(e);
    if (f.dragging)
        if (PointerHandler* h = f.drag.Handler()) h->OnEndDrag(e);
}

bool UIPointer::IsCaptured(int fingerId) {
    return State().Find(fingerId) != nullptr;
}

bool UIPointer::IsOverInterface(Vec2 screenPoint) {
    return TopHit(screenPoint) != nullptr;
}

bool UIPointer::Tap(Vec2 screenPoint, int fingerId) {
    if (!Press(fingerId, screenPoint)) return false;
    Release(fingerId, screenPoint);
    return State().lastReleaseClicked;
}

std::optional<Vec2> UIPointer::CenterOf(const SceneObject& object) {
    LayoutGroup::RebuildAll();
    const UIRect* rect = object.GetComponent<UIRect>();
    if (!rect) return {};
    std::optional<Rect> area = rect->ScreenRect();
    if (!area) return {};
    return area->Center();
}

bool UIPointer::Tap(const SceneObject& object, int fingerId) {
    std::optional<Vec2> center = CenterOf(object);
    // Taps the point, not the object: whatever lies on top at the centre receives the press.
    return center && Tap(*center, fingerId);
}

bool UIPointer::TapPath(std::string_view path, int fingerId) {
    SceneObject* object = FindPath(path);
    return object && Tap(*object, fingerId);
}

SceneObject* UIPointer::FindPath(std::string_view path) {
    // "Menu/Panel/Play" splits into root "Menu" and rest "Panel/Play"; without a slash the whole
    // path is the root's name.
    size_t slash = path.find('/');
    std::string root(path.substr(0, slash));
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    World& world = World::Current();
    auto search = [&](const Scene* scene) -> SceneObject* {
        if (!scene) return nullptr;
        SceneObject* r = scene->FindRoot(root);
        if (!r) return nullptr;
        return rest.empty() ? r : r->Find(rest);
    };
    // The first scene with the full path wins. A root whose descendant is missing does not stop
    // the search, and the kept scene comes last.
    for (auto& scene : world.Scenes())
        if (SceneObject* found = search(scene.get())) return found;
    return search(world.KeptScene());
}

}  // namespace engine
