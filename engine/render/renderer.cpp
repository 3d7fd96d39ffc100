/*
 * Manages the material slots of a renderer: a list of shared materials and, beside it, copies made
 * on demand that take their place in drawing.
 */
#include "engine/render/renderer.h"

namespace engine {

Renderer::~Renderer() = default;

Material* Renderer::SharedMaterial(size_t index) const {
    return index < _sharedMaterials.size() ? _sharedMaterials[index].Get() : nullptr;
}

void Renderer::SetSharedMaterial(Material* material) {
    SetSharedMaterials({Ref<Material>(material)});
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    _sharedMaterials = std::move(materials);
    // Destroys the copies, so pointers handed out earlier by MaterialInstance() are no longer
    // valid.
    _instances.clear();
}

Material* Renderer::MaterialInstance(size_t index) {
    if (index >= _sharedMaterials.size()) return nullptr;
    // Loading fills the shared list directly, so the copies may lag behind it.
    if (_instances.size() < _sharedMaterials.size()) _instances.resize(_sharedMaterials.size());
    if (!_instances[index]) {
        const Material* shared = _sharedMaterials[index].Get();
        // Nothing is stored for an empty slot, so a material that arrives there later can still be
        // copied.
        if (!shared) return nullptr;
        _instances[index] = shared->Copy();
    }
    return _instances[index].get();
}

std::vector<Material*> Renderer::MaterialInstances() {
    std::vector<Material*> out;
    // Copies every filled slot, even ones the caller leaves alone. Empty slots stay in the result
    // as null, keeping its indices equal to slot numbers.
    for (size_t i = 0; i < _sharedMaterials.size(); ++i) out.push_back(MaterialInstance(i));
    return out;
}

bool Renderer::HasMaterialInstance(size_t index) const {
    return index < _instances.size() && _instances[index];
}

const Material* Renderer::DrawnMaterial(size_t index) const {
    if (HasMaterialInstance(index)) return _instances[index].get();
    return SharedMaterial(index);
}

}  // namespace engine
