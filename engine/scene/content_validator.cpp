/*
 * Loads a content directory, builds its scenes one at a time in a temporary world and gathers the
 * problems found into one list instead of stopping at the first. Registered checks share a
 * process-wide list and run once for the content as a whole, then again for each scene that could
 * be built. A check must be registered before validation starts to take part in all of it.
 */
#include "engine/scene/content_validator.h"

#include <vector>

#include "engine/assets/content.h"
#include "engine/assets/json_file.h"
#include "engine/assets/object_reader.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Created on first use, so checks can be added during static initialisation in whatever order
// source files run.
std::vector<ContentCheck>& Checks() {
    static std::vector<ContentCheck> checks;
    return checks;
}

}  // namespace

void AddContentCheck(ContentCheck check) {
    Checks().push_back(std::move(check));
}

// Wraps an object check as a content check: with a scene it visits the scene's roots, without one
// the templates. Only root objects are passed, so a check concerned with children has to walk down
// itself.
void AddObjectCheck(ObjectCheck check) {
    AddContentCheck([check = std::move(check)](const Content& content, const Scene* scene,
                                               const std::string& file, LoadErrors& errors) {
        if (scene) {
            for (const auto& root : scene->Roots()) check(*root, file, errors);
            return;
        }
        for (const std::string& name : content.TemplateNames())
            if (const SceneObject* root = content.FindTemplate(name))
                check(*root, "template " + name, errors);
    });
}

// The null scene tells a check to look at the content itself, which for object checks means the
// templates.
void RunContentChecks(const Content& content, LoadErrors& errors) {
    for (const ContentCheck& check : Checks()) check(content, nullptr, "", errors);
}

LoadErrors ValidateContent(const std::filesystem::path& directory,
                           const std::vector<std::string>& neededScenes) {
    World world;
    Content& content = Content::Current();
    // Loading checks every field, the required ones included, under the file it came from.
    LoadErrors errors = content.Load(directory);
    RunContentChecks(content, errors);
    for (const std::string& name : neededScenes)
        if (content.ScenePath(name).empty())
            errors.Add(
                {"scenes/" + name + ".json", "", "", "is missing, and the game starts in it"});
    for (const std::string& name : content.SceneNames()) {
        std::string path = content.ScenePath(name);
        auto json = ReadJsonFile(directory / path, path, errors);
        if (!json) continue;
        // A root that is not an object takes end(), so [] and {} both end in the error below.
        auto objects = json->is_object() ? json->find("objects") : json->end();
        if (objects == json->end() || !objects->is_array()) {
            errors.Add({path, "", "objects", "a scene needs an \"objects\" array"});
            continue;
        }
        Scene* scene = world.CreateScene(name, false);
        ObjectReader reader(path, &content, errors);
        for (auto& node : *objects) reader.Create(node, scene);
        // Fields are read only after every node has gone through Create, and the checks run after
        // both steps.
        reader.ReadFields();
        for (const ContentCheck& check : Checks()) check(content, scene, path, errors);
        // Removed before the next file is read, so scenes do not pile up in the world.
        world.DestroyScene(scene);
    }
    return errors;
}

}  // namespace engine
