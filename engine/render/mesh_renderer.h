#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace engine {

// A mesh of the content, by name, drawn with one material per submesh.
class MeshRenderer final : public Renderer {
public:
    const std::string& Mesh() const { return _mesh; }
    void SetMesh(std::string mesh) { _mesh = std::move(mesh); }

    template <class V>
    void Visit(V& v) {
        Renderer::Visit(v);
        v("_mesh", _mesh);
    }

private:
    std::string _mesh;
};

}  // namespace engine
