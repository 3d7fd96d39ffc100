#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/reflect/load_errors.h"
#include "engine/reflect/resolver.h"

namespace engine {

class SceneObject;

// The shipped content: a directory of JSON files.
//   templates/**.json  one object tree each, named by the file name; kept dormant
//   tables/**.json     data tables, assets/**.json other data assets: {"type": "Class", fields}
//   scenes/**.json     scenes, loaded by name when asked for: {"objects": [...]}
// Every asset is named by its file name without extension; names are unique per kind.
class Content : public System, public ReferenceResolver {
public:
    static Content& Current();

    SystemOrder Order() const override { return SystemOrder::Content; }

    // Loads templates and data assets and indexes the scenes; returns every problem found. A
    // problem leaves the asset out (or its field at its default) but never stops the load.
    LoadErrors Load(const std::filesystem::path& directory);
    const std::filesystem::path& Directory() const { return _directory; }

    // During Load a template is read when first asked for, so one may contain copies of others
    // whatever the order of their files.
    SceneObject* FindTemplate(const std::string& name) const override;
    SceneObject* FindTemplateToCopy(const std::string& name, std::string* problem) const override;
    Asset* FindAsset(const std::string& name) const override;
    SceneObject* FindLocal(const std::string&) const override { return nullptr; }

    template <class T>
    T* Find(const std::string& name) const {
        return dynamic_cast<T*>(FindAsset(name));
    }
    // The first asset of exactly the registered class name, in name order.
    Asset* FindByClass(const std::string& className) const;
    // The file an asset was read from, relative to the content directory; empty for one made in
    // code or not there.
    std::string FileOf(const std::string& assetName) const;
    template <class T>
    std::vector<T*> AllOf() const {
        std::vector<T*> out;
        for (auto& [name, asset] : _assets)
            if (auto* t = dynamic_cast<T*>(asset.object.get())) out.push_back(t);
        return out;
    }
    // Adds an asset made in code (tests, tools); it is owned by the content from then on.
    Asset* Add(const std::string& name, const std::string& className, std::unique_ptr<Asset> a);

    // The scene file of a scene name, relative to the content directory ("scenes/S_Test.json").
    std::string ScenePath(const std::string& sceneName) const;
    std::vector<std::string> SceneNames() const;
    std::vector<std::string> TemplateNames() const;
    std::vector<std::string> AssetNames() const;

private:
    void LoadTemplates(LoadErrors& errors);
    SceneObject* LoadTemplate(std::string name, std::string file);
    void LoadAssets(const std::string& folder, LoadErrors& errors);
    struct Entry {
        std::string className;
        std::string file;
        std::unique_ptr<Asset> object;
    };
    std::filesystem::path _directory;
    // Weak: a template destroyed by mistake reads as missing rather than dangling.
    std::map<std::string, Ref<SceneObject>> _templates;
    // While Load runs: the template files not read yet, those being read (name and file, each
    // copying the next), where problems go.
    std::map<std::string, std::string> _templateFiles;
    std::vector<std::pair<std::string, std::string>> _loadingTemplates;
    // Templates whose file was read but gave no object; their problems are reported.
    std::set<std::string> _failedTemplates;
    LoadErrors* _loadErrors = nullptr;
    std::map<std::string, Entry> _assets;
    std::map<std::string, std::string> _scenes;
    std::vector<std::pair<std::string, nlohmann::ordered_json>> _pendingAssets;
};

}  // namespace engine
