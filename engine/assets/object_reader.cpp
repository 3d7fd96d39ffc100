/*
 * Turns JSON object trees into scene objects and applies edits to copies of templates. Create
 * makes or clones an object, then ReadTransform, ReadComponents and ReadChildren fill it in, the
 * last recursing into Create or Edit. Component entries are only queued in _pending on the way;
 * ReadFields reads them once the caller has created all its roots. The queue points into the JSON,
 * so the document must stay alive and unchanged until ReadFields has run. A problem goes to the
 * shared error list and the rest of the tree is still read.
 */
#include "engine/assets/object_reader.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/excerpt.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/instantiate.h"
#include "engine/reflect/type_registry.h"
#include "engine/reflect/unset_required.h"

namespace engine {

ObjectReader::ObjectReader(std::string file, const ReferenceResolver* base, LoadErrors& errors)
    : _file(std::move(file)), _base(base), _errors(errors) {}

// The locals start from the object's present values and everything is written back, so a key the
// entry leaves out keeps what the template gave: a copy on layer 3 whose entry lists only a
// position stays on layer 3.
void ObjectReader::ReadTransform(const Json& node, SceneObject& object, const ReadContext& ctx,
                                 bool rename) {
    JsonReader reader(node, ctx);
    std::string name = object.Name();
    bool active = object.ActiveSelf();
    int layer = object.Layer();
    Vec3 position = object.LocalPosition();
    Quat rotation = object.LocalRotation();
    Vec3 scale = object.LocalScale();
    if (rename) reader("name", name);
    reader("active", active);
    reader("layer", layer);
    reader("position", position);
    reader("rotation", rotation);
    reader("scale", scale);
    // A layer out of range becomes 0, not the layer the object had before: 32 is reported and
    // stored as 0.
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
    // These keys are handled by other methods or, for a name that is not read here, by the caller.
    // A new object key read elsewhere must be added to the list, or it is reported as unknown.
    reader.ReportUnknownKeys({"name", "components", "children", "template"});
}

namespace {

// Objects being built, in every reader at once: a template read for a copy builds inside the
// object that copies it.
thread_local int g_depth = 0;

// Counts one level for as long as it is in scope, so the early returns in Create and Edit also
// give their level back.
struct Nesting {
    Nesting() { ++g_depth; }
    ~Nesting() { --g_depth; }
    bool TooDeep() const { return g_depth > ObjectReader::kMaxDepth; }
};

// The root counts too: an object with two childless children gives 3.
size_t CountObjects(const SceneObject& root) {
    size_t count = 1;
    for (const auto& child : root.Children()) count += CountObjects(*child);
    return count;
}

}  // namespace

// Each refusal comes before an object is made, so nullptr leaves nothing half built. A child that
// fails is left out while its parent is kept.
SceneObject* ObjectReader::Create(const Json& node, Scene* scene, SceneObject* parent) {
    const Nesting nesting;
    std::string label = node.is_object() && node.contains("name") && node["name"].is_string()
                            ? node["name"].get<std::string>()
                            : std::string("?");
    if (parent) label = parent->Path() + "/" + label;
    ReadContext ctx{_file, label, this, &_errors};
    if (!node.is_object()) {
        ctx.Fail("", "an object must be a JSON object");
        return nullptr;
    }
    if (nesting.TooDeep()) {
        ctx.Fail("", fmt::format("objects nest deeper than {} levels here, copies of templates "
                                 "counted in",
                                 kMaxDepth));
        return nullptr;
    }

    SceneObject* object = nullptr;
    bool copy = false;
    if (auto t = node.find("template"); t != node.end()) {
        if (!t->is_string()) {
            ctx.Fail("template", "expected the name of a template");
            return nullptr;
        }
        std::string problem;
        const SceneObject* original = FindTemplateToCopy(t->get<std::string>(), &problem);
        if (!original) {
            if (!problem.empty()) ctx.Fail("template", problem);
            return nullptr;
        }
        // Counted before cloning, so a copy that goes past the limit is never built.
        if (!Budget(CountObjects(*original), ctx)) return nullptr;
        object = CloneDormant(*original);
        World::Current().MoveToScene(object, scene);
        copy = true;
    } else {
        if (!Budget(1, ctx)) return nullptr;
        object = SceneObject::Create("Object", scene);
    }
    // Parent and name are set before the components are read, because ReadComponents stores
    // object.Path() for the errors of the second pass.
    if (parent) object->SetParent(parent, false);
    ReadTransform(node, *object, ctx, true);
    // Only objects without a parent are listed; FindLocal starts its search from these.
    if (!parent) _roots.push_back(object);
    ReadComponents(node, *object, ctx, copy);
    ReadChildren(node, *object, scene, ctx, copy);
    return object;
}

// Once refused, the count is parked one past the limit, so that later calls fail silently, even
// for a single object that would have fitted. With 99,990 built, a copy of 20 is refused and
// reported, and the count becomes 100,001.
bool ObjectReader::Budget(size_t objects, const ReadContext& ctx) {
    if (_objects + objects <= kMaxObjects) {
        _objects += objects;
        return true;
    }
    // Said once: every object after would say it again.
    if (_objects <= kMaxObjects)
        ctx.Fail(
            "", fmt::format("more than {} objects in one file, copies counted whole", kMaxObjects));
    _objects = kMaxObjects + 1;
    return false;
}

// Takes nothing from the budget for the object itself, which was counted when its template was
// copied. The name is not read, as it served to find the object.
void ObjectReader::Edit(const Json& node, SceneObject& object, Scene* scene) {
    const Nesting nesting;
    ReadContext ctx{_file, object.Path(), this, &_errors};
    if (nesting.TooDeep())
        return ctx.Fail("", fmt::format("objects nest deeper than {} levels here", kMaxDepth));
    ReadTransform(node, object, ctx, false);
    ReadComponents(node, object, ctx, true);
    ReadChildren(node, object, scene, ctx, true);
}

void ObjectReader::ReadComponents(const Json& node, SceneObject& object, const ReadContext& ctx,
                                  bool edit) {
    auto list = node.find("components");
    if (list == node.end()) return;
    if (!list->is_array()) return ctx.Fail("components", "expected an array");
    // Entries of one type pair up in order with the components of that type the copy has.
    std::map<std::string, size_t> entriesOfType;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& c = (*list)[i];
        std::string where = "components[" + std::to_string(i) + "]";
        auto type = c.is_object() ? c.find("type") : c.end();
        if (!c.is_object() || type == c.end() || !type->is_string()) {
            ctx.Fail(where, "a component needs a \"type\"");
            continue;
        }
        const TypeInfo* info = TypeRegistry::Get().Find(type->get<std::string>());
        if (!info || info->kind != TypeInfo::Kind::Component) {
            ctx.Fail(where, fmt::format("unknown component type {}", Excerpt(type->dump())));
            continue;
        }
        // The counter moves on with each valid entry. If the copy has one Weapon, the first Weapon
        // entry asks for index 0 and edits it; the second asks for index 1, finds none and adds a
        // component.
        Component* component =
            edit ? NthOfType(object, *info, entriesOfType[info->name]++) : nullptr;
        if (!component) {
            // The kind check above is what makes this cast valid. Ownership passes from made
            // through the raw pointer to the object, and component stays usable for the queue.
            auto made = info->create();
            component = static_cast<Component*>(made.release());
            object.Attach(std::unique_ptr<Component>(component));
        }
        if (auto e = c.find("enabled"); e != c.end()) {
            if (e->is_boolean())
                component->SetEnabled(e->get<bool>());
            else
                ctx.Fail(where + ".enabled", "expected true or false");
        }
        // Stores the address of the entry inside the document, not a copy of it.
        _pending.push_back({component, &c, object.Path()});
    }
}

// Matches the exact registered type by the address of its TypeInfo. Components being destroyed are
// skipped without using up an index; with n = 1 the first match lowers n to 0 and the second is
// returned.
Component* ObjectReader::NthOfType(const SceneObject& object, const TypeInfo& info, size_t n) {
    for (auto& c : object.Components()) {
        if (c->IsDestroying() || TypeRegistry::Get().Find(*c) != &info) continue;
        if (n-- == 0) return c.get();
    }
    return nullptr;
}

void ObjectReader::ReadChildren(const Json& node, SceneObject& object, Scene* scene,
                                const ReadContext& ctx, bool edit) {
    auto list = node.find("children");
    if (list == node.end()) return;
    if (!list->is_array()) return ctx.Fail("children", "expected an array");
    // Entries of one name pair up in order with the copy's children of that name.
    std::map<std::string, size_t> entriesOfName;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& child = (*list)[i];
        auto name = child.is_object() ? child.find("name") : child.end();
        // Entries that are malformed or have no usable name also go to Create, which reports the
        // ones that are not objects.
        if (!edit || !child.is_object() || child.contains("template") || name == child.end() ||
            !name->is_string()) {
            Create(child, scene, &object);
            continue;
        }
        const std::string key = name->get<std::string>();
        // A path never adds a child and takes no part in the counting by name, so two entries with
        // the same path edit the same child.
        if (key.find('/') != std::string::npos) {
            if (SceneObject* found = object.Find(key))
                Edit(child, *found, scene);
            else
                ctx.Fail("children[" + std::to_string(i) + "]",
                         "the copy has no child at '" + key + "'");
            continue;
        }
        if (SceneObject* found = NthChildNamed(object, key, entriesOfName[key]++))
            Edit(child, *found, scene);
        else
            Create(child, scene, &object);
    }
}

// Looks at direct children only and counts down like NthOfType.
SceneObject* ObjectReader::NthChildNamed(const SceneObject& object, const std::string& name,
                                         size_t n) {
    for (auto& child : object.Children()) {
        if (child->IsDestroying() || child->Name() != name) continue;
        if (n-- == 0) return child.get();
    }
    return nullptr;
}

// Fields are read with this reader as the resolver, so a reference can reach any root through
// FindLocal. The required check follows the read, since the entry may supply the value. Errors
// carry a label such as "Gun (Weapon)".
void ObjectReader::ReadFields() {
    for (auto& p : _pending) {
        const TypeInfo* info = TypeRegistry::Get().Find(*p.component);
        ReadContext ctx{_file, p.object + " (" + info->name + ")", this, &_errors};
        JsonReader reader(*p.node, ctx);
        info->read(*p.component, reader);
        reader.ReportUnknownKeys({"type", "enabled"});
        ReportUnsetRequired(*info, *p.component, ctx);
    }
    _pending.clear();
}

// "Gun/Muzzle" looks for "Muzzle" under each root named "Gun" until one has it. A name without a
// slash gives the first root of that name.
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

SceneObject* ObjectReader::FindTemplateToCopy(const std::string& name, std::string* problem) const {
    // The qualified call runs the inherited version; an unqualified one would call this method
    // again.
    return _base ? _base->FindTemplateToCopy(name, problem)
                 : ReferenceResolver::FindTemplateToCopy(name, problem);
}

Asset* ObjectReader::FindAsset(const std::string& name) const {
    return _base ? _base->FindAsset(name) : nullptr;
}

}  // namespace engine
