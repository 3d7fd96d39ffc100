/*
 * Lights up a figure's materials for a short time when its character has an event. Awake indexes
 * the flashes by event and gathers the renderers; an event then goes through Trigger, which limits
 * the rate and starts the Flash routine. Flash changes the shared strength and colour frame by
 * frame, and Apply writes them to the materials.
 */
#include "game/combat/character_highlight_effects.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "game/combat/character.h"

namespace game {
namespace {

// Derived from the last event, 7 + 1 = 8, so an event added after AnimationEvent must take its
// place here.
constexpr size_t kEventCount = static_cast<size_t>(CharacterEffectEvent::AnimationEvent) + 1;

engine::Color Blend(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

void CharacterHighlightEffects::Awake() {
    // Must come first: it finds the character whose figure CollectRenderers searches.
    CharacterEventListener::Awake();
    _byEvent.assign(kEventCount, nullptr);
    // The table points into _effects, so that list must not grow or be replaced after this.
    for (const CharacterHighlightEffect& effect : _effects) {
        const auto i = static_cast<size_t>(effect.Event);
        if (i >= kEventCount) continue;
        if (_byEvent[i])
            engine::LogWarning(
                "[CharacterHighlightEffects] A second flash for event {} of {} is "
                "left out",
                i, Owner().Name());
        else
            _byEvent[i] = &effect;
    }
    CollectRenderers();
}

bool CharacterHighlightEffects::Highlightable(const engine::Material* material) {
    return material && (material->ShaderName() == HIGHLIGHT_SHADER ||
                        material->ShaderName() == HIGHLIGHT_DITHER_SHADER);
}

void CharacterHighlightEffects::CollectRenderers() {
    _renderers.clear();
    const Character* character = _character.Get();
    const engine::SceneObject& figure = character ? character->Owner() : Owner();
    std::vector<engine::Renderer*> found;
    figure.GetComponentsInChildren(found, true);
    for (engine::Renderer* r : found) _renderers.emplace_back(r);
}

void CharacterHighlightEffects::FixedUpdate() {
    if (_triggerTimer > 0)
        _triggerTimer = std::max(0.0f, _triggerTimer - engine::Time::FixedDeltaTime());
}

void CharacterHighlightEffects::Trigger(CharacterEffectEvent event) {
    const auto i = static_cast<size_t>(event);
    // Triggers during the wait are dropped, not queued, so the first of several close events
    // decides the flash.
    if (_triggerTimer > 0 || i >= _byEvent.size() || !_byEvent[i]) return;
    _triggerTimer = TRIGGER_RATE;
    // A flash longer than TRIGGER_RATE may still be running, and two at once would overwrite each
    // other's strength and colour.
    StopRoutine(_flash);
    if (CanRunRoutines()) _flash = StartRoutine(Flash(*_byEvent[i]));
}

void CharacterHighlightEffects::Apply() {
    for (const auto& ref : _renderers) {
        engine::Renderer* renderer = ref.Get();
        if (!renderer) continue;
        for (size_t slot = 0; slot < renderer->MaterialCount(); ++slot) {
            // The shared material is checked first, so an instance is requested only for slots
            // that can be highlighted.
            if (!Highlightable(renderer->SharedMaterial(slot))) continue;
            engine::Material* material = renderer->MaterialInstance(slot);
            material->SetFloat(HIGHLIGHT_PROPERTY, _strength);
            material->SetColor(HIGHLIGHT_COLOR_PROPERTY, _color);
        }
    }
}

// Takes its flash by value, so the routine keeps its own copy across frames. It fades from the
// colour that an interrupted flash left behind. A time of 0.2 gives k = 0.25 after 0.05 seconds; a
// time of zero skips the loop, and with it the division.
engine::Routine CharacterHighlightEffects::Flash(CharacterHighlightEffect flash) {
    const engine::Color from = _color;
    for (float t = 0; t < flash.Time; t += engine::Time::DeltaTime()) {
        const float k = t / flash.Time;
        _strength = flash.Curve.Evaluate(k);
        _color = Blend(from, flash.Color, k);
        Apply();
        co_await engine::NextFrame{};
    }
    // The curve needn't end at zero, so the highlight is cleared explicitly. A flash that is
    // stopped early doesn't get here, and the one that replaces it does the clearing.
    _strength = 0;
    _color = engine::Color{};
    Apply();
}

void CharacterHighlightEffects::OnCharacterEvent(CharacterEffectEvent event, std::string_view) {
    switch (event) {
        case CharacterEffectEvent::DashEnd:
        case CharacterEffectEvent::AnimationEvent:
            return;  // no flash is bound to these
        case CharacterEffectEvent::Equip:
            // The new weapon's renderers flash too.
            CollectRenderers();
            break;
        default:
            break;
    }
    Trigger(event);
}

}  // namespace game
