/*
 * Runs a chest from opening to the player's choice. Equip marks it opened and starts OpenRoutine,
 * which waits, drops the table, makes the contents for the chest's type and then calls the open
 * callback. Offer sends each new item along an arc to its socket and subscribes to the equip
 * event. When an offered item is equipped, OnItemEquipped sends the rest back to be destroyed and
 * ends the subscription. Everything timed runs on fixed steps.
 */
#include "game/loot/chest.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/weapon.h"
#include "game/core/events/player_events.h"
#include "game/core/game_events.h"
#include "game/loot/loot_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/progression/character_talents.h"
#include "game/progression/glyph.h"

namespace game {

engine::Vec3 Chest::DropSocket() const {
    return Owner().TransformPoint(_dropSocket);
}

engine::Vec3 Chest::DropTargetSocket() const {
    return Owner().TransformPoint(_dropTargetSocket);
}

void Chest::Play(const engine::Ref<engine::ParticleSystem>& vfx, bool play) {
    engine::ParticleSystem* system = vfx.Get();
    if (!system) return;
    if (play)
        system->Play();
    else
        system->Stop();
}

void Chest::OnLockedChanged() {
    Play(_lockedVFX, Locked());
    Play(_lockVFX, !Locked());
}

// Item::Equip is not called: the chest stays where it stands, with its view shown, instead of
// becoming a child of the character.
void Chest::Equip(game::Character& owner) {
    if (_opened) return;
    _opened = true;
    RememberCharacter(owner);
    SetColliderEnabled(false);
    // An animator without a Bool parameter of this name is left alone.
    if (engine::Animator* animator = _animator.Get();
        animator && animator->HasParameter("Opened", engine::AnimatorParameterType::Bool))
        animator->SetBool("Opened", true);
    Play(_openVFX, true);
    if (!_openSFX.empty())
        if (AudioManager* audio = Game::Audio()) audio->Play(_openSFX, Owner().Position());
    Play(_lockVFX, false);
    StartRoutine(OpenRoutine());
}

void Chest::Restore() {
    ForgetCharacter();
}

engine::Routine Chest::OpenRoutine() {
    co_await engine::WaitFixedSeconds{_dropDelay};
    LootManager* loot = Game::Loot();
    if (const DropTable* table = _dropTable.Get(); table && loot)
        loot->Drop(DropSocket(), DropTargetSocket(), *table);
    if (_type != ChestType::Dummy) Play(_glowVFX, true);
    // Every offer needs a socket to rest on.
    const int amount = std::min(_selectAmount, static_cast<int>(_selectSockets.size()));
    switch (_type) {
        case ChestType::SelectGlyph:
            if (loot) {
                std::vector<Glyph*> glyphs = loot->CreateGlyphs(amount, false);
                Offer(std::vector<Item*>(glyphs.begin(), glyphs.end()));
            }
            break;
        case ChestType::SelectWeapon:
            if (loot) {
                std::vector<Weapon*> weapons = loot->CreateWeapons(amount);
                Offer(std::vector<Item*>(weapons.begin(), weapons.end()));
            }
            break;
        case ChestType::SelectMajorGlyph:
            if (loot) {
                std::vector<Glyph*> glyphs = loot->CreateGlyphs(amount, true);
                Offer(std::vector<Item*>(glyphs.begin(), glyphs.end()));
            }
            break;
        case ChestType::SelectSkill:
            // The draw is for the character remembered by Equip, and is skipped if that character
            // is gone after the delay.
            if (game::Character* character = Character()) CharacterTalents::DrawTalent(*character);
            break;
        case ChestType::Dummy:
            break;
    }
    // Comes last and runs for each type, Dummy included, so the callback finds the offers already
    // made.
    if (_onOpen) _onOpen();
}

void Chest::Offer(const std::vector<Item*>& items) {
    const engine::Vec3 from = DropSocket();
    const engine::Quat rotation = Owner().Rotation();
    for (size_t i = 0; i < items.size() && i < _selectSockets.size(); ++i) {
        Item* item = items[i];
        _offered.emplace_back(item);
        item->Owner().SetPosition(from);
        // Sockets are offsets from the drop socket, turned with the chest but not scaled by it.
        StartRoutine(SelectAnimation(item, from, from + rotation * _selectSockets[i], false));
    }
    if (!_offered.empty()) Listen(true);
}

// The item reference is taken by value, so the routine keeps its own copy when _offered is cleared
// while it runs.
engine::Routine Chest::SelectAnimation(engine::Ref<Item> item, engine::Vec3 start, engine::Vec3 end,
                                       bool disappearing) {
    const float arc = glm::distance(start, end) * 0.5f;
    for (float t = 0;;) {
        Item* now = item.Get();
        if (!now) co_return;
        t += engine::Time::FixedDeltaTime();
        // With a time of 0.5, p is 0.2 after 0.1 seconds; a time of 0 or less gives 1, so the item
        // arrives on the first step.
        const float p =
            _selectAnimationTime > 0 ? std::clamp(t / _selectAnimationTime, 0.0f, 1.0f) : 1.0f;
        engine::SceneObject& object = now->Owner();
        // The lift is half the distance times the curve: for points 2 apart, a curve value of 1
        // raises the item by 1.
        object.SetPosition(start + (end - start) * p +
                           engine::kUp * (arc * _selectAnimationHeightCurve.Evaluate(p)));
        // Vanishing reads the scale curve backwards: at p 0.2 it takes the value at 0.8.
        object.SetLocalScale(engine::Vec3(1) *
                             _selectAnimationScaleCurve.Evaluate(disappearing ? 1 - p : p));
        if (p >= 1) {
            if (disappearing) {
                Play(_glowVFX, false);
                engine::World::Current().Destroy(&object);
            }
            co_return;
        }
        co_await engine::NextFixedStep{};
    }
}

void Chest::Listen(bool listen) {
    // The flag keeps the subscription single and lets OnDestroy call this even when nothing was
    // offered.
    if (listen == _listening) return;
    _listening = listen;
    if (listen)
        GameEvents::Subscribe<PlayerItemEquippedEvent>(this, &Chest::OnItemEquipped);
    else
        GameEvents::Unsubscribe<PlayerItemEquippedEvent>(this, &Chest::OnItemEquipped);
}

void Chest::OnItemEquipped(const PlayerItemEquippedEvent& e) {
    auto chosen = std::find_if(_offered.begin(), _offered.end(),
                               [&](const engine::Ref<Item>& i) { return i.Get() == e.Item; });
    // A destroyed offer also reads as null and would match an event without an item, hence the
    // first test.
    if (!e.Item || chosen == _offered.end()) return;
    _offered.erase(chosen);
    // Ends the rising animations, or they would go on moving the chosen item and pull against the
    // return of the others.
    StopAllRoutines();
    // Taken halfway up, it keeps the size it has in the hand.
    e.Item->Owner().SetLocalScale(engine::Vec3(1));
    const engine::Vec3 home = DropSocket();
    for (const engine::Ref<Item>& ref : _offered)
        if (Item* item = ref.Get()) {
            // With its collider off, an offer on its way back can no longer be taken.
            item->Disable();
            StartRoutine(SelectAnimation(ref, item->Owner().Position(), home, true));
        }
    Listen(false);
    _offered.clear();
}

void Chest::OnDestroy() {
    Listen(false);
}

}  // namespace game
