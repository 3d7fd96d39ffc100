#pragma once

#include <random>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/field.h"
#include "game/core/manager.h"
#include "game/presentation/animated_text.h"

namespace game {

struct CharacterDamagedEvent;

// Shows the player's hits as numbers that fly off the hit point, coloured by the hit's critical
// level: two pools of texts made once, one for ordinary hits and one for headshots. A hit finds
// no number when every text of its pool is in flight.
//
// The texts are objects of the kept scene, so that no scene change takes them, and objects of
// presentation, which the state hash leaves out: showing numbers or not never changes a run. The
// spread of the numbers comes from a generator of the manager's own, seeded from the run's seed.
class FloatingTextManager : public Manager {
public:
    void Install() override {}
    void Start() override;

    void ThrowDamageText(const CharacterDamagedEvent& e);

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    const std::vector<engine::Color>& CritColors() const { return _critColor; }
    const std::vector<engine::Ref<AnimatedText>>& DamagePool() const { return _damagePool; }
    const std::vector<engine::Ref<AnimatedText>>& HeadshotPool() const { return _headshotPool; }

    template <class V>
    void Visit(V& v) {
        v("_enabled", _enabled, engine::kPresentation);  // numbers shown or not: no change to a run
        v("_poolSize", _poolSize, engine::Count());
        v("_critColor", _critColor);
        v("_damageTextView", _damageTextView);
        v("_headshotTextView", _headshotTextView);
        v("_floatingTextOffset", _floatingTextOffset);
    }

private:
    void Fill(std::vector<engine::Ref<AnimatedText>>& pool, const AnimatedText* original);
    // The first text of the pool out of use; texts destroyed meanwhile leave the pool.
    static AnimatedText* Free(std::vector<engine::Ref<AnimatedText>>& pool);

    bool _enabled = true;
    int _poolSize = 20;
    std::vector<engine::Color> _critColor;
    engine::Ref<AnimatedText> _damageTextView;
    engine::Ref<AnimatedText> _headshotTextView;
    engine::Vec3 _floatingTextOffset{0};

    std::vector<engine::Ref<AnimatedText>> _damagePool;
    std::vector<engine::Ref<AnimatedText>> _headshotPool;
    std::mt19937_64 _random;
};

}  // namespace game
