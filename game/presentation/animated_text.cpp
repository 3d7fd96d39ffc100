#include "game/presentation/animated_text.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "game/core/core_manager.h"
#include "game/core/game.h"

namespace game {

void AnimatedText::Start() {
    _opacity = 0;
    Show();
}

void AnimatedText::Throw(const std::string& text, engine::Vec3 position, engine::Color color,
                         std::mt19937_64& random) {
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    const float u1 = u(random), u2 = u(random), u3 = u(random);
    _spread = engine::Vec3(_velocityDispersion.x * (u1 - 0.5f), _velocityDispersion.y * (u2 - 0.5f),
                           _velocityDispersion.z * (u3 - 0.5f));
    _elapsed = 0;
    _life = 0;
    _color = color;
    _scale = engine::Vec3(1);
    if (engine::WorldText* tmp = _tmp.Get()) tmp->SetText(text);
    Owner().SetPosition(position);
    Show();
}

void AnimatedText::FixedUpdate() {
    if (_elapsed >= _animationTime) return;
    const float k = _elapsed / _animationTime;
    Owner().SetPosition(Owner().Position() + (_velocity + _spread) * _animationDecay.Evaluate(k));
    const float fade = _colorDecay.Evaluate(k);
    _opacity = fade < 0 ? 1.0f : 1.0f - std::min(fade, 1.0f);
    _scale = engine::Vec3(1) * _scaleDecay.Evaluate(k);
    _elapsed += engine::Time::FixedDeltaTime();
    Show();
}

void AnimatedText::Update() {
    _life += engine::Time::DeltaTime();
    if (_life >= _animationTime) {
        Owner().SetActive(false);
        return;
    }
    const CoreManager* core = Game::Core();
    const engine::Camera* camera = core ? core->MainCamera.Get() : nullptr;
    if (!camera) return;
    const engine::SceneObject& eye = camera->Owner();
    Owner().SetRotation(engine::LookRotation(eye.Forward(), eye.Up(), Owner().Rotation()));
    const float distance = glm::distance(Owner().Position(), eye.Position());
    Owner().SetLocalScale(_scale * (distance / REFERENCE_DISTANCE));
}

void AnimatedText::Show() {
    if (engine::WorldText* tmp = _tmp.Get())
        tmp->SetColor({_color.r, _color.g, _color.b, _color.a * _opacity});
}

}  // namespace game
