#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/field.h"

namespace game {

class Character;
struct CharacterDiedEvent;

// The sphere the aim assist looks for on a targetable character: centred at an offset from a
// socket (or from the object itself), with a radius. It stops counting once its character died.
class AimAssistTarget final : public engine::Component {
public:
    // World position of the offset in the socket's space.
    engine::Vec3 Socket() const;
    float Radius() const { return _radius; }
    game::Character* Character() const;
    bool Active() const { return _active; }
    // How far the socket moved back since the last fixed step: last socket minus this one (per
    // step, as the camera's own movement beside it is).
    engine::Vec3 MovementVectror() const { return _movement; }

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_socket", _socket, engine::kNotRequired);
        v("_offset", _offset);
        v("_radius", _radius);
    }

private:
    void OnCharacterDied(const CharacterDiedEvent& e);

    engine::Ref<engine::SceneObject> _socket;
    engine::Vec3 _offset{0};
    float _radius = 0.5f;

    engine::Ref<game::Character> _character;
    bool _active = true;
    engine::Vec3 _lastSocket{0};
    engine::Vec3 _movement{0};
};

}  // namespace game
