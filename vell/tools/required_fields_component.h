#pragma once

#include "engine/core/component.h"
#include "engine/reflect/field.h"

namespace vell {

// Exempts a reference field from validation: v("_optional", _optional, vell::NotRequiredField).
inline constexpr engine::FieldFlags NotRequiredField = engine::kNotRequired;

// Base of components whose reference fields must be filled in. The fields are those the
// concrete class lists in its Visit, reached through the type registry (the same declaration the
// loader uses), so a concrete class declares nothing more than it already does; every reference
// counts as required unless marked NotRequiredField.
class RequiredFieldsComponent : public engine::Component {
public:
    // Logs one error per unset required field, in field order; never stops the component.
    virtual void ValidateFields() const;
};

}  // namespace vell
