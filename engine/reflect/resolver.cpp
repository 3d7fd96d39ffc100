/*
 * Template lookup for copying that returns whatever FindTemplate finds and, on a miss, explains it
 * in problem if the caller passed one.
 */
#include "engine/reflect/resolver.h"

#include <fmt/format.h>

#include "engine/core/excerpt.h"

namespace engine {

SceneObject* ReferenceResolver::FindTemplateToCopy(const std::string& name,
                                                   std::string* problem) const {
    SceneObject* found = FindTemplate(name);
    if (!found && problem) *problem = fmt::format("no template named '{}'", Excerpt(name));
    return found;
}

}  // namespace engine
