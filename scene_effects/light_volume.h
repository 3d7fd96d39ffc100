#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/sphere_collider.h"
#include "engine/reflect/field.h"
#include "engine/render/light.h"

namespace scene_effects {

class LightProxy;

// A point light as a sphere as large as its reach: the light proxies inside it take its light
// into their models' colour, instead of the renderer lighting every pixel with it. It copies a
// point light's colour, intensity and range when it starts and then switches the light off (the
// level's light map lights the ground). Presentation only: left out of the state hash.
class LightVolume final : public engine::Component, public engine::PhysicsListener {
public:
    engine::Color Color() const { return _color; }
    float Intensity() const { return _intensity; }
    float Range() const { return _range; }
    // The proxies it lights now.
    size_t ProxyCount() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    template <class V>
    void Visit(V& v) {
        v("_color", _color);
        v("_intensity", _intensity, engine::AtLeast(0));
        v("_range", _range);
        constexpr unsigned found = engine::kRuntime | engine::kNotRequired;
        v("_collider", _collider, found);
        v("_light", _light, found);
    }

private:
    void Enter(LightProxy& proxy);

    engine::Color _color;
    float _intensity = 1;
    float _range = 10;
    engine::Ref<engine::SphereCollider> _collider;
    engine::Ref<engine::Light> _light;
    // Who is inside, so that a volume going out of use takes its light back from them: the
    // physics tells a disabled or destroyed listener nothing.
    std::vector<engine::Ref<LightProxy>> _proxies;
};

}  // namespace scene_effects
