#pragma once

#include <string>

namespace engine {

class SceneObject;
class Asset;

// How content names what it refers to: "/Root/Child" is an object of the same file; any other text
// is the name of an asset (a template or a data asset).
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual SceneObject* FindLocal(const std::string& path) const = 0;
    virtual SceneObject* FindTemplate(const std::string& name) const = 0;
    // A template about to be copied whole into another: it must be complete (its fields read),
    // which a template that contains a copy of itself can never be. Null when it cannot be
    // copied: *problem says why, or is left empty when that was reported already (a template
    // whose own file failed to load).
    virtual SceneObject* FindTemplateToCopy(const std::string& name, std::string* problem) const;
    virtual Asset* FindAsset(const std::string& name) const = 0;
};

}  // namespace engine
