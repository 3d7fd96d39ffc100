/*
 * Looks up the concrete class's type info at run time, has its required function collect unset
 * fields, and logs each with the component's type and hierarchy path.
 */
#include "vell/tools/required_fields_component.h"

#include <string>

#include "engine/reflect/required_fields.h"
#include "engine/reflect/type_registry.h"
#include "vell/tools/log.h"
#include "vell/tools/transform_utils.h"

namespace vell {

void RequiredFieldsComponent::ValidateFields() const {
    const engine::TypeInfo* info = engine::TypeRegistry::Get().Find(*this);
    // A registered type that has no required function also ends here, with the same warning.
    if (!info || !info->required) {
        Log::Warning(this, "Fields not validated: the component type is not registered");
        return;
    }
    engine::RequiredFieldCheck check(true);
    info->required(*this, check);
    const std::string type = TypeName();
    const std::string path = TransformUtils::GetPath(OwnerPtr());
    for (const std::string& field : check.unset)
        Log::Error(this, "Field <b>" + field + "</b> not set in component <b>" + type +
                             "</b> with hierarchy <b>" + path + "</b>");
}

}  // namespace vell
