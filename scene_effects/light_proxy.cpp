/*
 * Tints a model by the light volumes its sensor is in. Volumes add and remove themselves and
 * mostly just ask for a refresh, which FixedUpdate carries out through RefreshProxy. Start must
 * run while the object is still a child of its model, because it takes the model, the renderers
 * and the offset from there before moving under the shared holder. From then on FixedUpdate
 * follows the model's position.
 */
#include "scene_effects/light_proxy.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "scene_effects/light_layer.h"
#include "scene_effects/light_volume.h"

namespace scene_effects {

using engine::Vec3;

// Entries stay unique, since a volume listed twice would count twice in the blend. The order of
// arrival is kept, and RefreshProxy takes from the front.
void LightProxy::AddVolume(LightVolume* volume) {
    if (!volume) return;
    if (std::find(_lightVolume.begin(), _lightVolume.end(), volume) == _lightVolume.end())
        _lightVolume.emplace_back(volume);
}

void LightProxy::RemoveVolume(LightVolume* volume) {
    std::erase_if(_lightVolume, [&](const auto& v) { return v == volume; });
}

std::vector<LightVolume*> LightProxy::Volumes() const {
    std::vector<LightVolume*> out;
    for (const auto& v : _lightVolume)
        if (LightVolume* volume = v.Get()) out.push_back(volume);
    return out;
}

engine::SceneObject* LightProxy::Model() const {
    return _parent.Get();
}

void LightProxy::RefreshProxy() {
    // A volume destroyed without a word leaves a dead entry: it lights nothing.
    std::erase_if(_lightVolume, [](const auto& v) { return !v; });
    const Vec3 at = Owner().Position();
    Vec3 light(0);
    // The volumes that have been listed longest win, not the nearest or brightest; a negative
    // limit counts as zero.
    const size_t count =
        std::min(_lightVolume.size(), static_cast<size_t>(std::max(_maxVolumes, 0)));
    for (size_t i = 0; i < count; ++i) {
        const LightVolume& volume = *_lightVolume[i];
        const float range = volume.Range();
        // No reach lights nothing; beyond it the light is gone, not negative.
        if (!(range > 0)) continue;
        // The weight falls from 1 at the centre to 0 at the range and is then squared: at distance
        // 5 of range 10, white light of intensity 1 adds 0.5 x 0.5 x 0.25 = 0.0625 to each
        // channel.
        const float w = std::max(0.0f, 1.0f - glm::distance(at, volume.Owner().Position()) / range);
        const engine::Color c = volume.Color();
        light += w * w * (Vec3(c.r, c.g, c.b) * volume.Intensity()) * 0.25f;
    }
    if (glm::dot(light, light) > 1.0f) light = glm::normalize(light);
    const float keep = 1.0f - engine::Clamp01(_fade);
    _proxyColor = {1 - light.r * keep, 1 - light.g * keep, 1 - light.b * keep, 1};
    auto write = [&](engine::Renderer* renderer) {
        if (!renderer) return;
        for (size_t i = 0; i < renderer->MaterialCount(); ++i) {
            engine::Material* m = renderer->MaterialInstance(i);
            if (!m) continue;
            // Most refreshes of a model walking in the dark change nothing.
            if (m->HasProperty(PROXY_COLOR) && m->GetColor(PROXY_COLOR) == _proxyColor) continue;
            m->SetColor(PROXY_COLOR, _proxyColor);
        }
    };
    write(_meshRenderer.Get());
    write(_skinnedMeshRenderer.Get());
}

void LightProxy::Awake() {
    Owner().SetPresentation(true);
}

// Found by name at each call and created on first need; a holder already being destroyed is passed
// over.
engine::SceneObject& LightProxy::Holder() {
    engine::Scene* kept = engine::World::Current().PersistentScene();
    for (const auto& root : kept->Roots())
        if (root->Name() == HOLDER_NAME && !root->IsDestroying()) return *root;
    engine::SceneObject* holder = engine::SceneObject::Create(HOLDER_NAME, kept);
    holder->SetPresentation(true);
    return *holder;
}

void LightProxy::Start() {
    _body = GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = _body.Get()) body->SetKinematic(true);
    _collider = GetComponent<engine::SphereCollider>();
    if (engine::SphereCollider* collider = _collider.Get()) {
        collider->SetTrigger(true);
        collider->SetRadius(SENSOR_RADIUS);
    }
    Owner().SetLayer(LIGHT_LAYER);
    engine::SceneObject* model = Owner().Parent();
    _parent = model;
    if (!model) {
        engine::LogWarning("[LightProxy] '{}' has no model to follow", Owner().Path());
        return;
    }
    _meshRenderer = model->GetComponent<engine::MeshRenderer>();
    _skinnedMeshRenderer = model->GetComponent<engine::SkinnedMeshRenderer>();
    // Read before the parent changes, because a local position is relative to the parent.
    _offset = Owner().LocalPosition();
    Owner().SetParent(&Holder(), true);
    _lastPosition = Owner().Position();
}

// A different material may not carry the current colour yet, so a change asks for a refresh.
void LightProxy::WatchMaterial(engine::Material* material) {
    if (material == _lastMaterial.Get()) return;
    _refreshRequest = true;
    _lastMaterial = material;
}

void LightProxy::FixedUpdate() {
    engine::SceneObject* model = _parent.Get();
    if (!model || model->IsDestroying()) {
        engine::World::Current().Destroy(OwnerPtr());
        return;
    }
    // Runs before the move and material checks, so what they notice in this step is written in the
    // next.
    if (_refreshRequest) {
        RefreshProxy();
        _refreshRequest = false;
    }
    const Vec3 target = model->Position() + _offset;
    const Vec3 moved = target - _lastPosition;
    // Small moves add up, as the last position changes only when the sensor moves: at 0.04 a step
    // and the default distance of 0.1, the third step passes the test (0.0144 > 0.01).
    if (glm::dot(moved, moved) > _refreshDistance * _refreshDistance) {
        Owner().SetPosition(target);
        _lastPosition = target;
        _refreshRequest = true;
    }
    if (engine::MeshRenderer* mesh = _meshRenderer.Get()) WatchMaterial(mesh->MaterialInstance());
    if (engine::SkinnedMeshRenderer* skinned = _skinnedMeshRenderer.Get())
        WatchMaterial(skinned->MaterialInstance());
}

}  // namespace scene_effects
