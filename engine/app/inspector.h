#pragma once

#include "engine/core/object.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SceneObject;
class World;

// A debug window over the game (Dear ImGui): the scene tree of every running scene, the selected
// object's components with the fields their Visit lists, and the frame and fixed-step times.
// Made only with a window, so headless runs have none.
class Inspector {
public:
    Inspector(SDL_Window* window, void* glContext);
    ~Inspector();
    Inspector(const Inspector&) = delete;
    Inspector& operator=(const Inspector&) = delete;

    // True when the inspector took the event (the pointer or the keyboard is over it).
    bool Handle(const SDL_Event& event);
    // Draws it over the current frame.
    void Draw(World& world);

private:
    void Tree(SceneObject& object);
    void Components(SceneObject& object);

    Ref<SceneObject> _selected;
};

}  // namespace engine
