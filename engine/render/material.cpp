/*
 * Copies a material value by value and looks a property name up across its typed lists.
 */
#include "engine/render/material.h"

namespace engine {

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>(_shader);
    copy->SetName(Name() + " (Instance)");
    copy->_floats = _floats;
    copy->_colors = _colors;
    copy->_textures = _textures;
    return copy;
}

// One name may sit in several lists, as each type keeps its own.
bool Material::HasProperty(std::string_view name) const {
    return FindProperty(_floats, name) || FindProperty(_colors, name) ||
           FindProperty(_textures, name);
}

}  // namespace engine
