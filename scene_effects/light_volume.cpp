/*
 * Turns a point light into a trigger sphere and keeps the proxies inside it informed. Start copies
 * the light's values and sizes the sphere. Enters and exits then change the lists on both sides,
 * and the proxy blends anew at a later fixed step. Going out of use withdraws the light at once,
 * and coming back finds the proxies by an overlap query.
 */
#include "scene_effects/light_volume.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/light.h"
#include "scene_effects/light_layer.h"
#include "scene_effects/light_proxy.h"

namespace scene_effects {

size_t LightVolume::ProxyCount() const {
    return static_cast<size_t>(
        std::count_if(_proxies.begin(), _proxies.end(), [](const auto& p) { return bool(p); }));
}

void LightVolume::Awake() {
    Owner().SetPresentation(true);
}

void LightVolume::Start() {
    _light = GetComponent<engine::Light>();
    _collider = GetComponent<engine::SphereCollider>();
    if (engine::SphereCollider* collider = _collider.Get()) collider->SetTrigger(true);
    engine::Light* light = _light.Get();
    // Without a point light the volume keeps the colour, intensity and range from its own fields.
    if (!light || light->Type() != engine::LightType::Point) return;
    _color = light->GetColor();
    _intensity = light->Intensity();
    _range = light->Range();
    if (engine::SphereCollider* collider = _collider.Get()) collider->SetRadius(_range);
    Owner().SetLayer(LIGHT_LAYER);
    light->SetEnabled(false);
}

void LightVolume::OnEnable() {
    // Back in use: the proxies already inside send no new enter.
    if (!HasStarted()) return;
    std::vector<engine::Collider*> inside;
    const engine::SphereCollider* collider = _collider.Get();
    const float radius = collider ? collider->WorldRadius() : _range;
    engine::Physics::OverlapSphere(Owner().Position(), radius, inside,
                                   engine::LayerBit(LIGHT_LAYER), engine::QueryTriggers::Collide);
    for (engine::Collider* c : inside)
        if (LightProxy* proxy = c->Owner().GetComponent<LightProxy>()) Enter(*proxy);
}

void LightVolume::OnDisable() {
    // Emptied before the walk, so that OnEnable can fill the list afresh. The volume leaves each
    // proxy before the refresh, or the blend would still count it.
    std::vector<engine::Ref<LightProxy>> proxies;
    proxies.swap(_proxies);
    for (const auto& ref : proxies)
        if (LightProxy* proxy = ref.Get()) {
            proxy->RemoveVolume(this);
            proxy->RefreshProxy();
        }
}

void LightVolume::Enter(LightProxy& proxy) {
    proxy.AddVolume(this);
    proxy.Refresh();
    // The overlap query and a trigger event may both report the same proxy, which must be listed
    // once.
    if (std::find(_proxies.begin(), _proxies.end(), &proxy) == _proxies.end())
        _proxies.emplace_back(&proxy);
}

void LightVolume::OnTriggerEnter(engine::Collider& other) {
    if (LightProxy* proxy = other.Owner().GetComponent<LightProxy>()) Enter(*proxy);
}

void LightVolume::OnTriggerExit(engine::Collider& other) {
    LightProxy* proxy = other.Owner().GetComponent<LightProxy>();
    if (!proxy) return;
    proxy->RemoveVolume(this);
    proxy->Refresh();
    std::erase_if(_proxies, [&](const auto& p) { return !p || p == proxy; });
}

}  // namespace scene_effects
