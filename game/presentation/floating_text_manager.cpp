/*
 * Fills two pools at the start, then answers each damage event from the player by throwing one
 * pooled text. The active flag is the only mark of use: Fill leaves its copies inactive, Free
 * picks an inactive one and ThrowDamageText activates it, so a text returns to its pool by being
 * deactivated.
 */
#include "game/presentation/floating_text_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/reflect/instantiate.h"
#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"
#include "game/presentation/number_text.h"

namespace game {

void FloatingTextManager::Start() {
    _random.seed(engine::Random::CurrentSeed());
    Fill(_damagePool, _damageTextView.Get());
    Fill(_headshotPool, _headshotTextView.Get());
    GameEvents::Subscribe<CharacterDamagedEvent>(this, &FloatingTextManager::ThrowDamageText);
}

void FloatingTextManager::Fill(std::vector<engine::Ref<AnimatedText>>& pool,
                               const AnimatedText* original) {
    if (!original) return;
    engine::Scene* kept = engine::World::Current().PersistentScene();
    for (int i = 0; i < _poolSize; ++i) {
        engine::SceneObject* copy = engine::Instantiate(original->Owner(), engine::Vec3(0),
                                                        engine::kIdentity, nullptr, kept);
        // A failed copy ends the filling, and the pool stays shorter than its set size.
        if (!copy) return;
        copy->SetPresentation(true);
        copy->SetActive(false);
        if (auto* text = copy->GetComponent<AnimatedText>()) pool.emplace_back(text);
    }
}

AnimatedText* FloatingTextManager::Free(std::vector<engine::Ref<AnimatedText>>& pool) {
    // Dead references go first, because the loop below dereferences each text without a check.
    std::erase_if(pool, [](const engine::Ref<AnimatedText>& text) { return !text; });
    for (const engine::Ref<AnimatedText>& text : pool)
        if (!text->Owner().ActiveSelf()) return text.Get();
    return nullptr;
}

void FloatingTextManager::ThrowDamageText(const CharacterDamagedEvent& e) {
    if (!e.Source || e.Source->CharacterOwner != CharacterOwner::Player) return;
    if (!_enabled || _critColor.empty()) return;
    // The list is known not to be empty here, so the upper bound is at least 0, as clamp needs.
    // With three colours, level 5 takes colour 2 and level -1 takes colour 0.
    const int last = static_cast<int>(_critColor.size()) - 1;
    const auto crit = static_cast<size_t>(std::clamp(e.CritLevel, 0, last));
    AnimatedText* text = Free(e.Headshot ? _headshotPool : _damagePool);
    if (!text) return;
    text->Owner().SetActive(true);
    text->Throw(WholeNumberText(e.Amount), e.Point + _floatingTextOffset, _critColor[crit],
                _random);
}

}  // namespace game
