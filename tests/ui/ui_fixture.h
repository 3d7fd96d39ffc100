/*
 * Gives UI tests a world, a root canvas on a screen of known size, and helpers that build elements
 * under it. The helpers stack: MakeImage takes its parent link from Child and its rectangle from
 * Place, then adds the image.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

using namespace engine;

// An overlay canvas on a 1000 x 500 screen at scale 1, and elements placed by their bottom-left
// corner in it.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1000, 500);
        canvas = MakeCanvas("Canvas");
    }
    // The screen size is static and outlives the test, so the default is put back for whatever
    // runs next.
    void TearDown() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    Canvas* MakeCanvas(std::string name) {
        SceneObject* o = SceneObject::Create(std::move(name));
        o->AddComponent<UIRect>();
        return o->AddComponent<Canvas>();
    }

    // With anchors and pivot all at the bottom-left, the anchored position is the min corner and
    // the size delta is the full size.
    static UIRect* Place(SceneObject& object, Vec2 min, Vec2 size) {
        auto* rect = object.AddComponent<UIRect>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition(min);
        rect->SetSizeDelta(size);
        return rect;
    }

    SceneObject* Child(SceneObject& parent, std::string name) {
        SceneObject* o = SceneObject::Create(std::move(name));
        o->SetParent(&parent);
        return o;
    }

    Image* MakeImage(SceneObject& parent, std::string name, Vec2 min, Vec2 size) {
        SceneObject* o = Child(parent, std::move(name));
        Place(*o, min, size);
        return o->AddComponent<Image>();
    }

    World world;
    Canvas* canvas = nullptr;
};
