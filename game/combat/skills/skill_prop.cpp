/*
 * Shows, moves and retires a pooled prop on behalf of the skill that took it. The skill calls
 * Claim for a number, then Place to set the pose and activate the copy, and hands that number to
 * FlyProp and RetireProp. Both check it before they touch the prop, so Place has to come first:
 * Claimed also fails while the object is inactive.
 */
#include "game/combat/skills/skill_prop.h"

#include "engine/core/scene_object.h"
#include "engine/time/time.h"

namespace game {

void SkillProp::Awake() {
    _body = GetComponent<engine::Rigidbody>();
}

void SkillProp::Place(engine::Vec3 position, engine::Quat rotation) {
    Owner().SetPositionAndRotation(position, rotation);
    if (engine::Rigidbody* body = _body.Get()) {
        // The body gets the pose too, and its velocity is cleared so that motion left from an
        // earlier use doesn't carry over.
        body->SetPosition(position);
        body->SetRotation(rotation);
        body->SetVelocity(engine::Vec3(0));
    }
    Owner().SetActive(true);
    SetViewActive(true);
}

void SkillProp::SetViewActive(bool active) {
    if (engine::SceneObject* view = _view.Get()) view->SetActive(active);
}

void SkillProp::PlayImpact(float size) {
    PlayEffect(_impactVFX.Get(), size);
}

void SkillProp::PlayIdle(float size) {
    PlayEffect(_idleVFX.Get(), size);
}

void SkillProp::StopIdle() {
    StopEffect(_idleVFX.Get());
}

engine::Routine FlyProp(engine::Ref<SkillProp> prop, uint32_t claim, engine::Vec3 from,
                        engine::Vec3 to, float time, const engine::AnimationCurve* height,
                        float scale) {
    for (float elapsed = 0; elapsed < time; elapsed += engine::Time::FixedDeltaTime()) {
        // The prop is looked up anew at each step because it can be gone after a wait.
        SkillProp* p = prop.Get();
        if (!p || !p->Claimed(claim)) co_return;
        const float t = elapsed / time;
        const float lift = height ? height->Evaluate(t) * scale : 0.0f;
        p->Owner().SetPosition(glm::mix(from, to, t) + engine::kUp * lift);
        co_await engine::NextFixedStep{};
    }
    // The loop ends with t below 1 (time 1 at steps of 0.25 stops at 0.75), so this puts the prop
    // exactly on the end point, without lift; a time of 0 comes straight here.
    if (SkillProp* p = prop.Get(); p && p->Claimed(claim)) p->Owner().SetPosition(to);
}

engine::Routine RetireProp(engine::Ref<SkillProp> prop, uint32_t claim, float delay) {
    co_await engine::WaitFixedSeconds{delay};
    if (SkillProp* p = prop.Get(); p && p->Claimed(claim)) p->Owner().SetActive(false);
}

void PlayEffect(GameEffect* effect, float size) {
    if (!effect) return;
    effect->Owner().SetLocalScale(engine::Vec3(size));
    effect->Play();
}

void PlayEffectAt(GameEffect* effect, engine::Vec3 position, float size) {
    if (!effect) return;
    effect->Owner().SetPosition(position);
    PlayEffect(effect, size);
}

void StopEffect(GameEffect* effect) {
    if (effect) effect->Stop();
}

}  // namespace game
