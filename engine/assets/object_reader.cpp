#include "engine/assets/object_reader.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/instantiate.h"
#include "engine/reflect/type_registry.h"

namespace engine {

ObjectReader::ObjectReader(std::string file, const ReferenceResolver* base, LoadErrors& errors)
    : _file(std::move(file)), _base(base), _errors(errors) {}

void ObjectReader::ReadTransform(const Json& node, SceneObject& object, const ReadContext& ctx) {
    JsonReader reader(node, ctx);
    std::string name = object.Name();
    bool active = object.ActiveSelf();
    int layer = object.Layer();
    Vec3 position = object.LocalPosition();
    Quat rotation = object.LocalRotation();
    Vec3 scale = object.LocalScale();
    reader("name", name);
    reader("active", active);
    reader("layer", layer);
    reader("position", position);
    reader("rotation", rotation);
    reader("scale", scale);
    if (layer < 0 || layer > 31) {
        ctx.Fail("layer", "must be between 0 and 31");
        layer = 0;
    }
    object.SetName(name);
    object.SetLayer(layer);
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
    object.SetActive(active);
    reader.ReportUnknownKeys({"components", "children", "template"});
}

SceneObject* ObjectReader::Create(const Json& node, Scene* scene, SceneObject* parent) {
    std::string label = node.is_object() && node.contains("name") && node["name"].is_string()
                            ? node["name"].get<std::string>()
                            : std::string("?");
    if (parent) label = parent->Path() + "/" + label;
    ReadContext ctx{_file, label, this, &_errors};
    if (!node.is_object()) {
        ctx.Fail("", "an object must be a JSON object");
        return nullptr;
    }

    SceneObject* object = nullptr;
    if (auto t = node.find("template"); t != node.end()) {
        const SceneObject* original =
            t->is_string() && _base ? _base->FindTemplateToCopy(*t) : nullptr;
        if (!original) {
            ctx.Fail("template", "no template named " + t->dump());
            return nullptr;
        }
        object = CloneDormant(*original);
        World::Current().MoveToScene(object, scene);
    } else {
        object = SceneObject::Create("Object", scene);
    }
    if (parent) object->SetParent(parent, false);
    ReadTransform(node, *object, ctx);
    if (!parent) _roots.push_back(object);

    if (auto list = node.find("components"); list != node.end()) {
        if (!list->is_array()) ctx.Fail("components", "expected an array");
        for (size_t i = 0; list->is_array() && i < list->size(); ++i) {
            const Json& c = (*list)[i];
            std::string where = "components[" + std::to_string(i) + "]";
            auto type = c.is_object() ? c.find("type") : c.end();
            if (!c.is_object() || type == c.end() || !type->is_string()) {
                ctx.Fail(where, "a component needs a \"type\"");
                continue;
            }
            const TypeInfo* info = TypeRegistry::Get().Find(type->get<std::string>());
            if (!info || info->kind != TypeInfo::Kind::Component) {
                ctx.Fail(where, "unknown component type " + type->dump());
                continue;
            }
            auto made = info->create();
            auto* component = static_cast<Component*>(made.release());
            if (auto e = c.find("enabled"); e != c.end() && e->is_boolean())
                component->SetEnabled(e->get<bool>());
            object->Attach(std::unique_ptr<Component>(component));
            _pending.push_back({component, &c, object->Path()});
        }
    }
    if (auto list = node.find("children"); list != node.end()) {
        if (!list->is_array()) ctx.Fail("children", "expected an array");
        for (size_t i = 0; list->is_array() && i < list->size(); ++i)
            Create((*list)[i], scene, object);
    }
    return object;
}

void ObjectReader::ReadFields() {
    for (auto& p : _pending) {
        const TypeInfo* info = TypeRegistry::Get().Find(*p.component);
        ReadContext ctx{_file, p.object + " (" + info->name + ")", this, &_errors};
        JsonReader reader(*p.node, ctx);
        info->read(*p.component, reader);
        reader.ReportUnknownKeys({"type", "enabled"});
    }
    _pending.clear();
}

SceneObject* ObjectReader::FindLocal(const std::string& path) const {
    size_t slash = path.find('/');
    std::string root = path.substr(0, slash);
    for (SceneObject* r : _roots) {
        if (r->Name() != root) continue;
        if (slash == std::string::npos) return r;
        if (SceneObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* ObjectReader::FindTemplate(const std::string& name) const {
    return _base ? _base->FindTemplate(name) : nullptr;
}

SceneObject* ObjectReader::FindTemplateToCopy(const std::string& name) const {
    return _base ? _base->FindTemplateToCopy(name) : nullptr;
}

Asset* ObjectReader::FindAsset(const std::string& name) const {
    return _base ? _base->FindAsset(name) : nullptr;
}

}  // namespace engine
