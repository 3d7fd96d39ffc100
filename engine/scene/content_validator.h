#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/load_errors.h"

namespace engine {

// Loads every asset of a content directory and builds every scene without starting it (nothing
// wakes up, nothing is written), which checks every field, the required ones included, as any
// load does, and that the scenes a start needs are there. Returns every problem, each under the
// file it is in.
LoadErrors ValidateContent(const std::filesystem::path& directory,
                           const std::vector<std::string>& neededScenes = {});

class Content;
class Scene;

// A rule of the game's own about its content, run by ValidateContent once the content has loaded
// (with a null scene and an empty file) and once for every scene it builds.
using ContentCheck = std::function<void(const Content& content, const Scene* scene,
                                        const std::string& file, LoadErrors& errors)>;
void AddContentCheck(ContentCheck check);
class SceneObject;
// The same for a rule about single object trees: run on every root of each scene built, with the
// scene's file, and on every template, named "template <name>".
using ObjectCheck =
    std::function<void(const SceneObject& root, const std::string& where, LoadErrors& errors)>;
void AddObjectCheck(ObjectCheck check);
// Runs the checks of the content as a whole (those of scenes run as each is built), as a start
// does before its first scene.
void RunContentChecks(const Content& content, LoadErrors& errors);

}  // namespace engine
