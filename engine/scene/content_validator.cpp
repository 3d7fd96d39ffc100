#include "engine/scene/content_validator.h"

#include "engine/assets/content.h"
#include "engine/assets/json_file.h"
#include "engine/assets/object_reader.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/type_registry.h"

namespace engine {
namespace {

void CheckRequired(const SceneObject& object, const std::string& file, LoadErrors& errors) {
    for (auto& c : object.Components()) {
        const TypeInfo* info = TypeRegistry::Get().Find(*c);
        if (!info) continue;
        RequiredFieldCheck check(false);
        info->required(*c, check);
        for (auto& field : check.unset)
            errors.Add({file, object.Path() + " (" + info->name + ")", field, "required but not set"});
    }
    for (auto& child : object.Children()) CheckRequired(*child, file, errors);
}

}  // namespace

LoadErrors ValidateContent(const std::filesystem::path& directory) {
    World world;
    Content& content = Content::Current();
    LoadErrors errors = content.Load(directory);
    for (const std::string& name : content.TemplateNames())
        CheckRequired(*content.FindTemplate(name), "templates/" + name + ".json", errors);

    for (const std::string& name : content.SceneNames()) {
        std::string path = content.ScenePath(name);
        auto json = ReadJsonFile(directory / path, path, errors);
        if (!json) continue;
        auto objects = json->is_object() ? json->find("objects") : json->end();
        if (objects == json->end() || !objects->is_array()) {
            errors.Add({path, "", "objects", "a scene needs an \"objects\" array"});
            continue;
        }
        Scene* scene = world.CreateScene(name, false);
        ObjectReader reader(path, &content, errors);
        for (auto& node : *objects) reader.Create(node, scene);
        reader.ReadFields();
        for (auto& root : scene->Roots()) CheckRequired(*root, path, errors);
        world.DestroyScene(scene);
    }
    return errors;
}

}  // namespace engine
