/*
 * Declares the chest, its authored settings and the state of its opening. An opening passes from
 * Equip to OpenRoutine and, for item choices, on to Offer, SelectAnimation and OnItemEquipped.
 * These share _opened, which is set once, and _offered, which holds the items still to choose
 * from.
 */
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/field.h"
#include "engine/render/particle_system.h"
#include "engine/routines/routine.h"
#include "game/loot/drop_table.h"
#include "game/loot/item.h"

namespace game {

struct PlayerItemEquippedEvent;

enum class ChestType {
    Dummy = 0,
    SelectGlyph = 1,
    SelectWeapon = 2,
    SelectSkill = 3,
    SelectMajorGlyph = 4
};
// A new type needs an entry here, a larger array size and a case in OpenRoutine.
constexpr std::array<engine::EnumName<ChestType>, 5> EnumNames(ChestType) {
    return {{{ChestType::Dummy, "Dummy"},
             {ChestType::SelectGlyph, "SelectGlyph"},
             {ChestType::SelectWeapon, "SelectWeapon"},
             {ChestType::SelectSkill, "SelectSkill"},
             {ChestType::SelectMajorGlyph, "SelectMajorGlyph"}}};
}

// A chest the player opens by taking it. After a delay it drops its table and offers a choice of
// new glyphs or weapons, which rise from it to their sockets; taking one makes the others shrink
// back into it and vanish. A chest never closes again. Its collider follows the opening only.
class Chest : public Item {
public:
    ChestType Type() const { return _type; }
    int SelectAmount() const { return _selectAmount; }
    size_t SelectSocketCount() const { return _selectSockets.size(); }
    engine::Vec3 DropSocket() const;
    engine::Vec3 DropTargetSocket() const;
    bool Opened() const { return _opened; }
    // Called when the contents have appeared.
    void SetOnOpen(std::function<void()> action) { _onOpen = std::move(action); }
    // Empty until the choice is made available and again once an item is taken; a reference may be
    // null if its item was destroyed.
    const std::vector<engine::Ref<Item>>& Offered() const { return _offered; }

    // Both do nothing, so calls made through Item cannot turn the collider of an opened chest back
    // on.
    void Enable() override {}
    void Disable() override {}
    void OnLockedChanged() override;
    // Opens the chest.
    void Equip(game::Character& owner) override;
    // Forgets who opened it.
    void Restore();

    void OnDestroy() override;

    // The fields marked as not required may be unset: the code checks each of them for null and
    // skips that drop, animation or effect.
    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
        v("_type", _type);
        v("_selectAmount", _selectAmount, engine::Count());
        v("_dropTable", _dropTable, engine::kNotRequired);
        v("_dropSocket", _dropSocket);
        v("_dropTargetSocket", _dropTargetSocket);
        v("_dropDelay", _dropDelay);
        v("_animator", _animator, engine::kNotRequired);
        v("_openVFX", _openVFX, engine::kNotRequired);
        v("_glowVFX", _glowVFX, engine::kNotRequired);
        v("_lockVFX", _lockVFX, engine::kNotRequired);
        v("_lockedVFX", _lockedVFX, engine::kNotRequired);
        v("_openSFX", _openSFX);
        v("_selectAnimationTime", _selectAnimationTime);
        v("_selectAnimationHeightCurve", _selectAnimationHeightCurve);
        v("_selectAnimationScaleCurve", _selectAnimationScaleCurve);
        v("_selectSockets", _selectSockets);
        v("Opened", _opened, engine::kRuntime);
        v("Offered", _offered, engine::kRuntime);
    }

private:
    engine::Routine OpenRoutine();
    void Offer(const std::vector<Item*>& items);
    engine::Routine SelectAnimation(engine::Ref<Item> item, engine::Vec3 start, engine::Vec3 end,
                                    bool disappearing);
    // Hears of every equipped item, not only this chest's, and ignores those it did not offer.
    void OnItemEquipped(const PlayerItemEquippedEvent& e);
    void Listen(bool listen);
    static void Play(const engine::Ref<engine::ParticleSystem>& vfx, bool play);

    ChestType _type = ChestType::Dummy;
    // An upper limit, since the number of sockets caps it too; SelectSkill and Dummy do not use
    // it.
    int _selectAmount = 3;
    engine::Ref<DropTable> _dropTable;
    // Both drop sockets are in the chest's local space; DropSocket and DropTargetSocket turn them
    // into world points.
    engine::Vec3 _dropSocket{0};
    engine::Vec3 _dropTargetSocket{0};
    // Seconds from Equip until the contents appear.
    float _dropDelay = 0.5f;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ParticleSystem> _openVFX;
    engine::Ref<engine::ParticleSystem> _glowVFX;
    engine::Ref<engine::ParticleSystem> _lockVFX;
    engine::Ref<engine::ParticleSystem> _lockedVFX;
    std::string _openSFX;
    float _selectAnimationTime = 0.5f;
    // Both curves are read over a progress from 0 to 1. Height is multiplied by half the distance
    // travelled, and scale is the item's uniform local scale.
    engine::AnimationCurve _selectAnimationHeightCurve;
    engine::AnimationCurve _selectAnimationScaleCurve;
    // Offsets from the drop socket, one per offered item, matched by index.
    std::vector<engine::Vec3> _selectSockets;

    // Makes a second Equip do nothing; Restore leaves it set.
    bool _opened = false;
    bool _listening = false;
    std::vector<engine::Ref<Item>> _offered;
    // Holds a single callback, so setting another replaces the first.
    std::function<void()> _onOpen;
};

}  // namespace game
