/*
 * Turns required fields that reading left unset into errors, passing over a field already reported
 * for the same file and object.
 */
#include "engine/reflect/unset_required.h"

#include "engine/reflect/type_registry.h"

namespace engine {

void ReportUnsetRequired(const TypeInfo& info, const Object& object, const ReadContext& ctx) {
    if (!info.required || !ctx.errors) return;
    RequiredFieldCheck check(false);
    info.required(object, check);
    for (const std::string& field : check.unset)
        if (!ctx.errors->Has(ctx.file, ctx.object, field)) ctx.Fail(field, "required but not set");
}

}  // namespace engine
