#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/reflect/field.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace scene_effects {

class LightVolume;

// A tiny sensor that follows a model, gathers the light volumes it is inside and writes their
// blended light into the colour "_ProxyColor" of the model's materials, as one minus the light
// (white is none). It starts as a child of its model and then leaves it to move by itself; it
// waits among the kept objects, so that it goes wherever its model goes across scene changes,
// and it goes when its model does. Presentation only: left out of the state hash.
class LightProxy final : public engine::Component {
public:
    static constexpr const char* PROXY_COLOR = "_ProxyColor";
    static constexpr float SENSOR_RADIUS = 0.01f;
    // The kept object the proxies wait under.
    static constexpr const char* HOLDER_NAME = "LightProxies";

    void AddVolume(LightVolume* volume);
    void RemoveVolume(LightVolume* volume);
    // Asks for a refresh at the next fixed step.
    void Refresh() { _refreshRequest = true; }
    bool RefreshRequested() const { return _refreshRequest; }
    // Blends the volumes into the colour and writes it into the model's materials now.
    void RefreshProxy();

    engine::Color ProxyColor() const { return _proxyColor; }
    std::vector<LightVolume*> Volumes() const;
    engine::SceneObject* Model() const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("_maxVolumes", _maxVolumes, engine::Count());
        v("_fade", _fade);
        v("_refreshDistance", _refreshDistance, engine::AtLeast(0));
        constexpr unsigned state = engine::kRuntime | engine::kNotRequired;
        v("_lastPosition", _lastPosition, state);
        v("_lastMaterial", _lastMaterial, state);
        v("_lightVolume", _lightVolume, state);
        v("_collider", _collider, state);
        v("_body", _body, state);
        v("_proxyColor", _proxyColor, state);
        v("_parent", _parent, state);
        v("_meshRenderer", _meshRenderer, state);
        v("_skinnedMeshRenderer", _skinnedMeshRenderer, state);
        v("_offset", _offset, state);
        v("_refreshRequest", _refreshRequest, state);
    }

private:
    void WatchMaterial(engine::Material* material);
    static engine::SceneObject& Holder();

    int _maxVolumes = 3;
    float _fade = 0.65f;
    float _refreshDistance = 0.1f;
    engine::Vec3 _lastPosition{0};
    engine::Ref<engine::Material> _lastMaterial;
    std::vector<engine::Ref<LightVolume>> _lightVolume;
    engine::Ref<engine::SphereCollider> _collider;
    engine::Ref<engine::Rigidbody> _body;
    engine::Color _proxyColor;
    engine::Ref<engine::SceneObject> _parent;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    engine::Vec3 _offset{0};
    bool _refreshRequest = false;
};

}  // namespace scene_effects
