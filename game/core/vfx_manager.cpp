/*
 * Starts, ends and recycles copies of named effects. The public calls all go through Launch, which
 * looks the template up once per name, takes a copy from the pool or the oldest one showing,
 * places it and starts a timed Show routine that puts it away. Each kind's showing list pairs a
 * copy with its routine, and an inactive copy counts as ended.
 */
#include "game/core/vfx_manager.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/combat/game_effect.h"

namespace game {

GameEffect* EffectPool::Take(const GameEffect& prefab) {
    return Get(prefab);
}

void VFXManager::Install() {
    Pool();
}

// Makes the pool on first use, on a child object of the manager in the manager's own scene.
EffectPool* VFXManager::Pool() {
    if (EffectPool* pool = _pool.Get()) return pool;
    engine::SceneObject* holder = engine::SceneObject::Create("Effects", Owner().GetScene());
    holder->SetParent(&Owner(), false);
    _pool = holder->AddComponent<EffectPool>();
    return _pool.Get();
}

VFXManager::Kind* VFXManager::Find(std::string_view name) {
    for (Kind& k : _kinds)
        if (k.name == name) return &k;
    return nullptr;
}

const VFXManager::Kind* VFXManager::Find(std::string_view name) const {
    return const_cast<VFXManager*>(this)->Find(name);
}

size_t VFXManager::InstanceCount(std::string_view name) const {
    const Kind* kind = Find(name);
    return kind ? kind->made : 0;
}

size_t VFXManager::PlayingCount(std::string_view name) const {
    const Kind* kind = Find(name);
    if (!kind) return 0;
    return static_cast<size_t>(
        std::count_if(kind->showing.begin(), kind->showing.end(), [](const Showing& s) {
            GameEffect* e = s.effect.Get();
            return e && e->Owner().ActiveSelf();
        }));
}

void VFXManager::Play(std::string_view name, engine::Vec3 position, float seconds) {
    Launch(name, position, engine::kIdentity, nullptr, seconds);
}

void VFXManager::Play(std::string_view name, engine::Vec3 position, engine::Quat rotation,
                      float seconds) {
    Launch(name, position, rotation, nullptr, seconds);
}

void VFXManager::PlayAttached(std::string_view name, engine::SceneObject& parent, float seconds) {
    Launch(name, parent.Position(), parent.Rotation(), &parent, seconds);
}

GameEffect* VFXManager::Launch(std::string_view name, engine::Vec3 position, engine::Quat rotation,
                               engine::SceneObject* parent, float seconds) {
    Kind* kind = Find(name);
    if (!kind) {
        // The kind is kept even when no template is found, so the search and the warning happen
        // once per name and later plays quietly return null.
        kind = &_kinds.emplace_back();
        kind->name = std::string(name);
        engine::SceneObject* root = engine::Content::Current().FindTemplate(kind->name);
        kind->prefab = root ? root->GetComponent<GameEffect>() : nullptr;
        if (!kind->prefab)
            engine::LogWarning("[VFXManager] No effect template named {}", kind->name);
    }
    const GameEffect* prefab = kind->prefab.Get();
    if (!prefab || !IsActiveAndEnabled()) return nullptr;

    // Ended copies must go first: the cap counts what is left, and the front entry is used below
    // without a null check.
    std::erase_if(kind->showing, [](const Showing& s) {
        GameEffect* e = s.effect.Get();
        return !e || !e->Owner().ActiveSelf();
    });
    GameEffect* effect = nullptr;
    // With a cap of 10 and ten showing, the eleventh play takes the front entry and joins at the
    // back: still ten, and made is unchanged.
    if (_maxInstances > 0 && kind->showing.size() >= static_cast<size_t>(_maxInstances)) {
        // At the cap: the oldest showing copy plays again here.
        Showing oldest = std::move(kind->showing.front());
        kind->showing.erase(kind->showing.begin());
        // The old timer would otherwise end the new play early.
        StopRoutine(oldest.routine);
        effect = oldest.effect.Get();
        effect->Owner().SetActive(false);
    } else {
        const size_t before = Pool()->InstanceCount();
        effect = Pool()->Take(*prefab);
        // The pool's count grows only for a new copy: 4 to 5 adds one to made, 4 to 4 means reuse.
        if (Pool()->InstanceCount() > before) ++kind->made;
    }

    engine::SceneObject& object = effect->Owner();
    // The pose is set after the parent, so it holds whatever the parent's transform is, and before
    // the copy is shown.
    object.SetParent(parent, false);
    object.SetPositionAndRotation(position, rotation);
    object.SetActive(true);
    effect->Play();
    kind->showing.push_back({effect, StartRoutine(Show(effect, seconds))});
    return effect;
}

engine::Routine VFXManager::Show(GameEffect* effect, float seconds) {
    // The copy may be destroyed during the wait, so it is looked up again afterwards.
    engine::Ref<GameEffect> ref = effect;
    co_await engine::WaitFixedSeconds{std::max(0.0f, seconds)};
    if (GameEffect* e = ref.Get()) {
        e->Stop();
        e->Owner().SetActive(false);
        e->Owner().SetParent(nullptr);
    }
}

}  // namespace game
