/*
 * Loads a content directory and answers lookups by name. Load indexes the scenes, creates the data
 * assets without their fields, then loads the templates, and only at the end reads the assets'
 * fields, so that references work in both directions. A template that needs another one loads it
 * on the spot through FindTemplate, and a stack of the templates being loaded catches those that
 * would copy themselves. Problems are collected in one LoadErrors, and a bad file is skipped while
 * the rest go on.
 */
#include "engine/assets/content.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/json_file.h"
#include "engine/assets/object_reader.h"
#include "engine/core/excerpt.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/type_registry.h"
#include "engine/reflect/unset_required.h"

namespace engine {
namespace fs = std::filesystem;

Content& Content::Current() {
    return World::Current().EnsureSystem<Content>();
}

LoadErrors Content::Load(const fs::path& directory) {
    _directory = directory;
    LoadErrors errors;
    std::error_code ec;
    if (!fs::is_directory(directory, ec)) {
        errors.Add({directory.string(), "", "", "content directory not found"});
        return errors;
    }
    for (auto& file : JsonFilesUnder(directory / "scenes")) {
        std::string name = file.stem().string();
        std::string rel = fs::relative(file, directory).generic_string();
        // Scenes are known by file name without folder or extension. On a clash the first one
        // stays and the second is reported.
        if (!_scenes.emplace(name, rel).second)
            errors.Add({rel, "", "", "another scene is named " + name});
    }
    // Data assets first, then templates; fields are read only once both exist, so either kind
    // may refer to the other.
    LoadAssets("tables", errors);
    LoadAssets("assets", errors);
    LoadTemplates(errors);
    return errors;
}

// Creates an empty asset for each file and sets its parsed JSON aside for LoadTemplates to read.
// Only the type is looked at here, as it decides which class to create.
void Content::LoadAssets(const std::string& folder, LoadErrors& errors) {
    std::vector<std::pair<std::string, Json>> parsed;
    for (auto& file : JsonFilesUnder(_directory / folder)) {
        std::string rel = fs::relative(file, _directory).generic_string();
        auto json = ReadJsonFile(file, rel, errors);
        if (!json) continue;
        ReadContext ctx{rel, file.stem().string(), this, &errors};
        auto type = json->is_object() ? json->find("type") : json->end();
        if (!json->is_object() || type == json->end() || !type->is_string()) {
            ctx.Fail("type", "a data asset needs a \"type\"");
            continue;
        }
        const TypeInfo* info = TypeRegistry::Get().Find(type->get<std::string>());
        if (!info || info->kind != TypeInfo::Kind::Asset) {
            ctx.Fail("type", fmt::format("unknown data asset type {}", Excerpt(type->dump())));
            continue;
        }
        std::string name = file.stem().string();
        if (_assets.count(name)) {
            ctx.Fail("", "another data asset is named " + name);
            continue;
        }
        auto made = info->create();
        // The cast relies on the check above that the type is of the asset kind.
        auto* asset = static_cast<Asset*>(made.release());
        asset->SetName(name);
        _assets[name] = Entry{info->name, rel, std::unique_ptr<Asset>(asset)};
        parsed.emplace_back(name, std::move(*json));
    }
    // Appended, not assigned, because Load calls this once for each of the two folders.
    _pendingAssets.insert(_pendingAssets.end(), std::make_move_iterator(parsed.begin()),
                          std::make_move_iterator(parsed.end()));
}

void Content::LoadTemplates(LoadErrors& errors) {
    for (auto& file : JsonFilesUnder(_directory / "templates")) {
        std::string rel = fs::relative(file, _directory).generic_string();
        std::string name = file.stem().string();
        // Every template file is listed before the first is loaded, so that one may refer to
        // another that comes later.
        if (_templates.count(name) || !_templateFiles.emplace(name, rel).second)
            errors.Add({rel, name, "", "another template is named " + name});
    }
    // FindTemplate has no parameter for errors, so a load it starts reports through this pointer.
    // It is valid only while templates are loading.
    _loadErrors = &errors;
    while (!_templateFiles.empty()) {
        // Taken afresh each time: loading one template can load others and erase their entries
        // too. LoadTemplate always erases its own, so the loop ends.
        auto next = _templateFiles.begin();
        LoadTemplate(next->first, next->second);
    }
    _loadErrors = nullptr;
    // Every template and asset exists now: references between them resolve.
    for (auto& [name, json] : _pendingAssets) {
        Entry& entry = _assets[name];
        const TypeInfo* info = TypeRegistry::Get().Find(*entry.object);
        ReadContext ctx{entry.file, name, this, &errors};
        JsonReader reader(json, ctx);
        info->read(*entry.object, reader);
        // The type was used when the asset was created, so it is not an unknown key.
        reader.ReportUnknownKeys({"type"});
        ReportUnsetRequired(*info, *entry.object, ctx);
    }
    _pendingAssets.clear();
}

// By value: the names live in the map entry erased first.
SceneObject* Content::LoadTemplate(std::string name, std::string file) {
    _templateFiles.erase(name);
    _templates[name] = nullptr;  // a file that fails to load is not tried again
    auto json = ReadJsonFile(_directory / file, file, *_loadErrors);
    if (!json) {
        _failedTemplates.insert(name);
        return nullptr;
    }
    // Supplies a missing name from the file's. A different name in the file does not last, as
    // SetName below replaces it on the root.
    if (json->is_object() && !json->contains("name")) (*json)["name"] = name;
    // The template counts as loading until its fields are read. FindTemplateToCopy refuses it for
    // that long, while FindTemplate may already return its root.
    _loadingTemplates.emplace_back(name, file);
    ObjectReader reader(file, this, *_loadErrors);
    SceneObject* root = reader.Create(*json, World::Current().DormantScene());
    if (root) {
        root->SetName(name);
        _templates[name] = root;  // before its fields, which may refer to it
    } else {
        // Remembered so that FindTemplateToCopy can tell a template that failed from one that does
        // not exist.
        _failedTemplates.insert(name);
    }
    reader.ReadFields();
    _loadingTemplates.pop_back();
    return root;
}

SceneObject* Content::FindTemplate(const std::string& name) const {
    // An entry decides the answer even when it is null: a failed template gives null without
    // another try.
    if (auto it = _templates.find(name); it != _templates.end()) return it->second.Get();
    auto file = _templateFiles.find(name);
    if (file == _templateFiles.end()) return nullptr;
    // Reading on first use changes nothing a caller can see but when the work is done.
    return const_cast<Content*>(this)->LoadTemplate(name, file->second);
}

// Stricter than FindTemplate: a reference to a half-loaded template is fine, but a copy of one
// would be incomplete. A template still loading is therefore refused.
SceneObject* Content::FindTemplateToCopy(const std::string& name, std::string* problem) const {
    auto loading = std::find_if(_loadingTemplates.begin(), _loadingTemplates.end(),
                                [&](const auto& entry) { return entry.first == name; });
    if (loading != _loadingTemplates.end()) {
        // Each template on the way here copies the next; the last copies this one again.
        std::string loop;
        // From the repeated template to the top of the stack. If A copies B and B copies A, the
        // stack is A, B and the text reads: A's file copies B, B's file copies A.
        for (auto it = loading; it != _loadingTemplates.end(); ++it) {
            const std::string& copied = it + 1 != _loadingTemplates.end() ? (it + 1)->first : name;
            loop += (loop.empty() ? "" : ", ") + it->second + " copies " + copied;
        }
        if (problem) *problem = "a template cannot contain a copy of itself: " + loop;
        return nullptr;
    }
    if (SceneObject* found = FindTemplate(name)) return found;
    // An empty problem means the template's own file failed and was reported when it loaded; only
    // an unknown name gets a message here.
    if (problem)
        *problem = _failedTemplates.count(name)
                       ? std::string()
                       : fmt::format("no template named '{}'", Excerpt(name));
    return nullptr;
}

Asset* Content::FindAsset(const std::string& name) const {
    auto it = _assets.find(name);
    return it == _assets.end() ? nullptr : it->second.object.get();
}

Asset* Content::FindByClass(const std::string& className) const {
    for (auto& [name, entry] : _assets)
        if (entry.className == className) return entry.object.get();
    return nullptr;
}

std::string Content::FileOf(const std::string& assetName) const {
    auto it = _assets.find(assetName);
    return it == _assets.end() ? std::string() : it->second.file;
}

// Registers an asset made in code. One already under that name is destroyed, which ends any
// pointer FindAsset gave for it. Having no file, the new asset makes FileOf return an empty
// string.
Asset* Content::Add(const std::string& name, const std::string& className,
                    std::unique_ptr<Asset> asset) {
    asset->SetName(name);
    Asset* raw = asset.get();
    _assets[name] = Entry{className, "", std::move(asset)};
    return raw;
}

std::string Content::ScenePath(const std::string& sceneName) const {
    auto it = _scenes.find(sceneName);
    return it == _scenes.end() ? std::string() : it->second;
}

std::vector<std::string> Content::SceneNames() const {
    std::vector<std::string> names;
    for (auto& [name, path] : _scenes) names.push_back(name);
    return names;
}

std::vector<std::string> Content::TemplateNames() const {
    std::vector<std::string> names;
    // Failed templates keep a null entry in the map, so they are left out here.
    for (auto& [name, root] : _templates)
        if (root) names.push_back(name);
    return names;
}

std::vector<std::string> Content::AssetNames() const {
    std::vector<std::string> names;
    for (auto& [name, entry] : _assets) names.push_back(name);
    return names;
}

}  // namespace engine
