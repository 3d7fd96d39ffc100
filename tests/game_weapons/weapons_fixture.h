#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/combat/buff.h"
#include "game/combat/projectile.h"
#include "game/combat/weapon.h"
#include "tests/game_combat/combat_fixture.h"

namespace game::test {

inline const std::filesystem::path kContent = std::filesystem::path(VG_SOURCE_DIR) / "content";

// A permanent buff carrying one weapon stat.
inline void GiveWeapon(Character& c, WeaponStat stat, float scale) {
    Buff::Create()->SetPermanent(true)->AddWeaponStat(stat, scale)->Apply(c);
}

// Shooters and targets on open ground, with the shipped projectile templates at hand.
class WeaponsTest : public CombatTest {
public:
    WeaponsTest() {
        const engine::LoadErrors errors = engine::Content::Current().Load(kContent);
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        Wall({0, -0.5f, 0}, {200, 1, 200});  // the ground the figures stand on
    }

protected:
    // A player figure facing +X with one weapon (a child at chest height) of these fields.
    Character* Shooter(engine::Json weaponFields, engine::Vec3 position = engine::Vec3(0),
                       engine::Json fields = engine::Json::object()) {
        engine::Json json = Figure("Hero", std::move(fields), position);
        json["rotation"] = {0, 90, 0};
        weaponFields["type"] = "Weapon";
        if (!weaponFields.contains("Name")) weaponFields["Name"] = "Gun";
        json["children"].push_back(
            {{"name", "Gun"}, {"position", {0, 1, 0}}, {"components", {weaponFields}}});
        return Spawn(json);
    }
    // A player figure carrying a copy of a shipped weapon template.
    Character* Carrier(const std::string& weaponTemplate, engine::Vec3 position = engine::Vec3(0)) {
        engine::Json json = Figure("Hero", engine::Json::object(), position);
        json["rotation"] = {0, 90, 0};
        json["children"].push_back(
            {{"name", "Gun"}, {"template", weaponTemplate}, {"position", {0, 1, 0}}});
        return Spawn(json);
    }
    // An enemy that takes hits on its health alone.
    Character* Target(const std::string& name, engine::Vec3 position, float health = 1000) {
        return Spawn(name,
                     {{"Owner", 1}, {"_maxHealth", health}, {"_maxShield", 0}, {"_maxArmor", 0}},
                     position);
    }
    engine::SceneObject* Wall(engine::Vec3 position, engine::Vec3 size) {
        return SpawnObject(
            {{"name", "Wall"},
             {"position", {position.x, position.y, position.z}},
             {"components", {{{"type", "BoxCollider"}, {"_size", {size.x, size.y, size.z}}}}}});
    }
    static Weapon* Gun(Character* c) { return c->ActiveWeapon(); }

    // Every pooled projectile of every weapon so far.
    std::vector<Projectile*> Projectiles() const {
        std::vector<Projectile*> all;
        if (engine::Scene* kept = world.KeptScene())
            if (engine::SceneObject* root = kept->FindRoot("Projectiles"))
                root->GetComponentsInChildren(all, true);
        return all;
    }
    float DamageTo(const Character* c) const {
        float sum = 0;
        for (const auto& e : log.damaged)
            if (e.Target == c) sum += e.Amount;
        return sum;
    }
    int HitsOn(const Character* c) const {
        int n = 0;
        for (const auto& e : log.damaged) n += e.Target == c ? 1 : 0;
        return n;
    }
    // Frames until exactly that many fixed steps ran.
    void Steps(int fixedSteps) {
        for (int ran = 0; ran < fixedSteps;) {
            world.StepFrames(1);
            ran += world.Loop().LastFixedSteps();
        }
    }
};

}  // namespace game::test
