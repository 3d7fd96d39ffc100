#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/render_kinds.h"

namespace engine {

// Base of everything drawn with materials. The shared materials are assets and never change
// through a renderer: the first read of MaterialInstance() copies the shared material into one
// owned by this renderer, and from then on that copy is drawn.
class Renderer : public Component {
public:
    int LiveKind() const override { return kRenderKindRenderer; }
    ~Renderer() override;

    size_t MaterialCount() const { return _sharedMaterials.size(); }
    Material* SharedMaterial(size_t index = 0) const;
    const std::vector<Ref<Material>>& SharedMaterials() const { return _sharedMaterials; }
    // Drops the renderer's own copies: the new shared materials are drawn as they are.
    void SetSharedMaterial(Material* material);
    void SetSharedMaterials(std::vector<Ref<Material>> materials);

    // This renderer's copy of the shared material, made on first use; null where the slot has no
    // material.
    Material* MaterialInstance(size_t index = 0);
    std::vector<Material*> MaterialInstances();
    bool HasMaterialInstance(size_t index = 0) const;

    // What the backend draws in a slot: the copy when one was made, else the shared material.
    const Material* DrawnMaterial(size_t index) const;

    template <class V>
    void Visit(V& v) {
        v("_materials", _sharedMaterials);
    }

protected:
    Renderer() = default;

private:
    std::vector<Ref<Material>> _sharedMaterials;
    // Parallel to the shared list; null until a copy is asked for.
    std::vector<std::unique_ptr<Material>> _instances;
};

}  // namespace engine
