#pragma once

#include <string>
#include <vector>

#include "engine/reflect/json_reader.h"

namespace engine {

class Scene;
class SceneObject;
class Component;

// Builds object trees from content JSON in two passes: first every object and component of a file
// is made, then the fields are read, so that references may point forwards within the file.
//
// An object:   {"name": "Gun", "active": true, "layer": 0, "position": [0, 1, 0],
//               "rotation": [0, 90, 0], "scale": [1, 1, 1],
//               "components": [{"type": "Weapon", "enabled": true, "_damage": 3}],
//               "children": [...]}
// A copy of a template: {"template": "P_Enemy", "name": ..., "active": ..., "position": ...}
class ObjectReader : public ReferenceResolver {
public:
    // Assets (templates, data assets) resolve through base; errors gather under file.
    ObjectReader(std::string file, const ReferenceResolver* base, LoadErrors& errors);

    // First pass: makes the object (in scene, under parent if given) and queues its fields.
    SceneObject* Create(const Json& node, Scene* scene, SceneObject* parent = nullptr);
    // Second pass: reads every queued field.
    void ReadFields();
    const std::vector<SceneObject*>& Roots() const { return _roots; }

    SceneObject* FindLocal(const std::string& path) const override;
    SceneObject* FindTemplate(const std::string& name) const override;
    SceneObject* FindTemplateToCopy(const std::string& name) const override;
    Asset* FindAsset(const std::string& name) const override;

private:
    void ReadTransform(const Json& node, SceneObject& object, const ReadContext& ctx);
    std::string _file;
    const ReferenceResolver* _base;
    LoadErrors& _errors;
    std::vector<SceneObject*> _roots;
    struct Pending {
        Component* component;
        const Json* node;
        std::string object;
    };
    std::vector<Pending> _pending;
};

}  // namespace engine
