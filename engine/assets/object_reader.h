#pragma once

#include <string>
#include <vector>

#include "engine/reflect/json_reader.h"

namespace engine {

class Scene;
class SceneObject;
class Component;
struct TypeInfo;

// Builds object trees from content JSON in two passes: first every object and component of a file
// is made, then the fields are read, so that references may point forwards within the file.
//
// An object:   {"name": "Gun", "active": true, "layer": 0, "position": [0, 1, 0],
//               "rotation": [0, 90, 0], "scale": [1, 1, 1],
//               "components": [{"type": "Weapon", "enabled": true, "_damage": 3}],
//               "children": [...]}
// A copy of a template: {"template": "P_Enemy", "name": ..., "active": ..., "position": ...}
//
// A copy is edited by what its entry lists, never doubled:
// - "components": an entry of a type the copy has edits that component's fields (and "enabled").
//   Entries of one type pair up in order with the copy's components of that type: the first
//   entry of a type edits the first such component, the second the second; entries beyond those
//   the copy has, and entries of other types, add components.
// - "children": an entry with the name of a child of the copy edits that child (transform,
//   active, its components and its own children, by the same rules) instead of adding one;
//   entries of one name pair up in order with the children of that name. A name with "/" is a
//   path to a deeper child ("Body/Muzzle"), which the copy must have. An entry with "template",
//   or with a name the copy has no child of, adds a child.
// A field or a child the copy lacks is a load error naming the file, the object and the field.
//
// Objects are built on the stack, and a copy reads its template there first: objects nested
// deeper than kMaxDepth, copies of templates counted in, are refused. So are objects beyond
// kMaxObjects in one file, copies counted whole: templates that each copy the next a few times
// would otherwise grow without end.
class ObjectReader : public ReferenceResolver {
public:
    static constexpr int kMaxDepth = 512;
    static constexpr size_t kMaxObjects = 100000;

    // Assets (templates, data assets) resolve through base; errors gather under file.
    ObjectReader(std::string file, const ReferenceResolver* base, LoadErrors& errors);

    // First pass: makes the object (in scene, under parent if given) and queues its fields.
    SceneObject* Create(const Json& node, Scene* scene, SceneObject* parent = nullptr);
    // Second pass: reads every queued field.
    void ReadFields();
    const std::vector<SceneObject*>& Roots() const { return _roots; }

    SceneObject* FindLocal(const std::string& path) const override;
    SceneObject* FindTemplate(const std::string& name) const override;
    SceneObject* FindTemplateToCopy(const std::string& name, std::string* problem) const override;
    Asset* FindAsset(const std::string& name) const override;

private:
    // rename: "name" names the object; when editing a copy's child it is the child's key instead.
    void ReadTransform(const Json& node, SceneObject& object, const ReadContext& ctx, bool rename);
    // Counts objects about to be built; false (said once) past kMaxObjects.
    bool Budget(size_t objects, const ReadContext& ctx);
    // Edits an object of a copy with what an entry lists.
    void Edit(const Json& node, SceneObject& object, Scene* scene);
    void ReadComponents(const Json& node, SceneObject& object, const ReadContext& ctx, bool edit);
    void ReadChildren(const Json& node, SceneObject& object, Scene* scene, const ReadContext& ctx,
                      bool edit);
    static Component* NthOfType(const SceneObject& object, const TypeInfo& info, size_t n);
    static SceneObject* NthChildNamed(const SceneObject& object, const std::string& name, size_t n);
    std::string _file;
    const ReferenceResolver* _base;
    LoadErrors& _errors;
    std::vector<SceneObject*> _roots;
    size_t _objects = 0;  // built so far, toward kMaxObjects
    struct Pending {
        Component* component;
        const Json* node;
        std::string object;
    };
    std::vector<Pending> _pending;
};

}  // namespace engine
