#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "engine/render/renderer.h"
#include "engine/routines/routine.h"
#include "game/combat/character_effects_types.h"
#include "game/combat/character_event_listener.h"

namespace game {

// One flash of the figure's materials in a colour.
struct CharacterHighlightEffect {
    engine::Color Color;
    float Time = 0.2f;
    CharacterEffectEvent Event = CharacterEffectEvent::Hit;
    // The strength over the flash, its time scaled to 0..1.
    engine::AnimationCurve Curve;

    template <class V>
    void Visit(V& v) {
        v("Color", Color);
        v("Time", Time);
        v("Event", Event);
        v("Curve", Curve);
    }
};

// Flashes a figure's highlightable materials on the events of its character (a hit flash, a spawn
// glow). Triggers closer together than TRIGGER_RATE make one flash. Presentation only.
class CharacterHighlightEffects : public CharacterEventListener {
public:
    // The shaders whose materials carry the highlight values.
    static constexpr std::string_view HIGHLIGHT_SHADER = "Character/Highlight";
    static constexpr std::string_view HIGHLIGHT_DITHER_SHADER = "Character/HighlightDither";
    static constexpr std::string_view HIGHLIGHT_PROPERTY = "_Highlight";
    static constexpr std::string_view HIGHLIGHT_COLOR_PROPERTY = "_HighlightColor";
    static constexpr float TRIGGER_RATE = 0.2f;

    void Awake() override;
    void FixedUpdate() override;

    void Trigger(CharacterEffectEvent event);
    // All renderers of the figure, those of newly equipped weapons included.
    void CollectRenderers();
    static bool Highlightable(const engine::Material* material);

    float Strength() const { return _strength; }
    engine::Color HighlightColor() const { return _color; }
    size_t RendererCount() const { return _renderers.size(); }

    template <class V>
    void Visit(V& v) {
        v("_effects", _effects);
        v("_character", _character, engine::kNotRequired);
    }

protected:
    void OnCharacterEvent(CharacterEffectEvent event, std::string_view name) override;

private:
    // Writes the current strength and colour into every highlightable material.
    void Apply();
    engine::Routine Flash(CharacterHighlightEffect flash);

    std::vector<CharacterHighlightEffect> _effects;

    // The first flash bound to each event, by the event's value.
    std::vector<const CharacterHighlightEffect*> _byEvent;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    float _strength = 0;
    engine::Color _color;
    float _triggerTimer = 0;
    engine::RoutineHandle _flash;
};

}  // namespace game
