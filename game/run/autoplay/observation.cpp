#include "game/run/autoplay/observation.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "game/combat/character.h"
#include "game/combat/character_queries.h"
#include "game/combat/skill.h"
#include "game/combat/weapon.h"
#include "game/player/camera_controller.h"
#include "game/player/player_manager.h"
#include "game/presentation/dialogue_window.h"
#include "game/presentation/ui_manager.h"
#include "game/run/player_trigger.h"
#include "game/run/stage_manager.h"

namespace game {
namespace {

constexpr float kSightRange = 60.0f;

bool InView(const engine::Camera& camera, engine::Vec3 point) {
    const engine::Vec3 v = camera.WorldToViewportPoint(point);
    return v.z > 0 && v.z < kSightRange && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

// Nothing solid between the eye and the point, the figure's own body aside.
bool InSight(engine::Vec3 eye, engine::Vec3 point, const Character* self, const Character* figure) {
    engine::RaycastHit hit;
    if (!engine::Physics::Linecast(eye, point, hit, engine::kAllLayers,
                                   engine::QueryTriggers::Ignore))
        return true;
    const Character* struck = Character::FromCollider(hit.collider);
    return struck && (struck == figure || struck == self);
}

}  // namespace

Observation Observe() {
    Observation o;
    const PlayerManager* player = Game::Player();
    const Character* self = player ? player->Character() : nullptr;
    const CameraController* rig = player ? player->CameraController() : nullptr;
    const engine::Camera* camera = rig ? rig->Camera() : nullptr;
    if (!self || !camera) return o;

    o.HasPlayer = true;
    o.Dead = self->Dead();
    o.Position = self->BodySocket();
    o.Health = self->Health();
    o.MaxHealth = self->ModedMaxHealth();
    o.Shield = self->Shield();
    o.MaxShield = self->ModedMaxShield();
    o.Weapons = static_cast<int>(self->Weapons().size());
    if (const Weapon* weapon = self->ActiveWeapon()) {
        o.Magazine = weapon->Magazine();
        o.Ammo = weapon->Ammo();
        o.Reloading = self->Reloads();
    }
    const Skill* skill = self->GetSkill();
    o.SkillReady = skill && skill->CanUse();
    o.DashReady = self->DashCooldown() <= 0;

    const engine::SceneObject& eye = camera->Owner();
    o.CameraPosition = eye.Position();
    const engine::Vec3 euler = eye.EulerAngles();
    o.CameraYaw = euler.y;
    o.CameraPitch = euler.x;

    // What the camera could see lies within its sight range: the physics query finds it, where
    // going through every live component with a type test cost more than the rest of the
    // observation.
    std::vector<engine::Collider*> colliders;
    CombatQueries::Sphere(self, o.CameraPosition, kSightRange, colliders);
    std::vector<const Character*> seen;
    for (engine::Collider* collider : colliders) {
        if (const Character* figure = Character::FromCollider(collider)) {
            if (figure == self || figure->Dead() ||
                std::find(seen.begin(), seen.end(), figure) != seen.end())
                continue;
            seen.push_back(figure);
            const engine::Vec3 at = figure->BodySocket();
            if (!InView(*camera, at) || !InSight(o.CameraPosition, at, self, figure)) continue;
            o.Figures.push_back({at, self->IsValidEnemyTarget(figure),
                                 figure->Type == CharacterType::Unique, figure->HealthPercent()});
        } else if (const auto* exit = collider->Owner().GetComponent<PlayerTrigger>()) {
            const engine::Vec3 at = exit->Owner().Position() + engine::Vec3(0, 1, 0);
            if (exit->Active() && InView(*camera, at) &&
                InSight(o.CameraPosition, at, self, nullptr))
                o.Exits.push_back({exit->Owner().Position()});
        }
    }

    // The revival dialogue, as it reads on screen.
    const UIManager* ui = Game::UI();
    const DialogueWindow* dialogue = ui ? ui->Find<DialogueWindow>() : nullptr;
    if (o.Dead && dialogue && dialogue->Active() && dialogue->Args() &&
        dialogue->Args()->Title == "@YOU_DIED") {
        o.RevivalOffered = true;
        const StageManager* stage = Game::Stage();
        o.RevivalCost = stage ? stage->EssenceReviveCost() : 0;
        o.Essence = player->Essence();
        o.ReviveButton = dialogue->Views().size() >= 1;
        o.SurrenderButton = dialogue->Views().size() >= 2;
    }
    return o;
}

}  // namespace game
