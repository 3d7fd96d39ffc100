/*
 * Sets up a world for loot tests in two phases. The constructor loads the shipped content and adds
 * the test's own tables, which a test or a derived constructor then fills. Install() names those
 * tables in the JSON of a game root, builds and starts that root in one scene, and opens a second
 * scene as the stage. Only then are loot, player and stage set, so Hero() and Active() must come
 * after Install(), while the template helpers and SetRarities() can be used before it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/render/screen.h"
#include "game/combat/character.h"
#include "game/combat/weapon.h"
#include "game/core/tables/drop_ignore_table.h"
#include "game/core/tables/glyphs_table.h"
#include "game/core/tables/quests_table.h"
#include "game/core/tables/rarity_weight_table.h"
#include "game/core/tables/weapon_mods_table.h"
#include "game/core/tables/weapons_table.h"
#include "game/loot/drop_table.h"
#include "game/loot/loot_manager.h"
#include "game/loot/pickups.h"
#include "game/persistence/profile_manager.h"
#include "game/player/input_manager.h"
#include "game/progression/glyph.h"
#include "tests/game_player/player_fixture.h"

namespace game::test {

inline const std::string kContent = std::string(VG_SOURCE_DIR) + "/content";

// A game root with the managers loot needs, the shipped pickups and windows, and weapon, glyph and
// mod tables of the test's own, filled before Install() creates the root.
class LootTest : public PlayerTest {
protected:
    // Runs before a derived constructor's body, so a fixture such as MerchantTest can fill the
    // tables in its own. Load problems are reported with EXPECT because gtest's ASSERT macros
    // cannot be used in a constructor.
    LootTest() {
        // The same size as the reference resolution of the canvas that Install() builds.
        engine::Screen::SetSize(1280, 720);
        const engine::LoadErrors problems = engine::Content::Current().Load(kContent);
        EXPECT_TRUE(problems.Empty()) << problems.Summary();
        weapons = AddAsset<WeaponsTable>("TestWeapons", "WeaponsTable");
        glyphs = AddAsset<GlyphsTable>("TestGlyphs", "GlyphsTable");
        mods = AddAsset<WeaponModsTable>("TestMods", "WeaponModsTable");
        rarities = AddAsset<RarityWeightTable>("TestRarities", "RarityWeightTable");
        ignore = AddAsset<DropIgnoreTable>("TestIgnore", "DropIgnoreTable");
        quests = AddAsset<QuestsTable>("TestQuests", "QuestsTable");
        global = AddAsset<DropTable>("TestGlobalDrop", "DropTable");
        // One entry, so Common is the only rarity with a weight until a test calls SetRarities()
        // again.
        SetRarities({{Rarity::Common, 1}});
    }

    // The root, its managers installed from the tables as the test left them, the run at the stage
    // of that index.
    void Install(int currentStage = 0) {
        config = AddAsset<GameConfigTable>("GameConfig", "GameConfigTable");
        talents = AddAsset<TalentsTable>("Talents", "TalentsTable");
        // QuestManager stands before LootManager here, the order that the shipped scene is also
        // held to.
        engine::Json json = RootJson({"ProfileManager", "CoreManager", "LocalizationManager",
                                      "UIManager", "InputManager", "StageManager", "PlayerManager",
                                      "QuestManager", "LootManager", "LogManager"});
        // Taken by reference, so the edits land in the root itself. The rig and the canvas are
        // appended after this loop and are not visited by it.
        for (engine::Json& child : json["children"])
            for (engine::Json& component : child["components"]) {
                const std::string type = component["type"];
                // These names must match the ones given to AddAsset, here and in the constructor.
                // The global drop table is not among them: LootManager gets it by name below.
                if (type == "CoreManager")
                    component["_dataTables"] = {"GameConfig", "Talents",   "TestWeapons",
                                                "TestGlyphs", "TestMods",  "TestRarities",
                                                "TestIgnore", "TestQuests"};
                if (type == "StageManager") component["CurrentStage"] = currentStage;
                if (type == "PlayerManager") {
                    component["_cameraController"] = "/Game/Rig";
                    component["_aimAssist"] = "/Game/Rig/Forward/Holder/Camera";
                }
                if (type == "UIManager") {
                    // Each path spells out the object names of the canvas appended below, so
                    // renaming an object there means changing its path here.
                    component["_windows"] = {"/Game/UICanvas/Windows/MerchantWindow",
                                             "/Game/UICanvas/Windows/ChestCursedWindow",
                                             "/Game/UICanvas/Windows/TalentDrawWindow"};
                    component["_focus"] = "/Game/UICanvas/Focus";
                }
                if (type == "LootManager") {
                    component["_lootReferences"] = {"LOOT_Gold", "LOOT_Essence", "LOOT_Ammo",
                                                    "LOOT_Health", "LOOT_ItemContainer"};
                    component["_globalDropTable"] = "TestGlobalDrop";
                }
            }
        json["children"].push_back(RigJson());
        json["children"].push_back(
            {{"name", "UICanvas"},
             {"components",
              {{{"type", "UIRect"}},
               {{"type", "Canvas"}, {"_referenceResolution", {1280, 720}}, {"_sortingOrder", 10}}}},
             {"children",
              {{{"name", "Windows"},
                {"components",
                 {{{"type", "UIRect"}, {"_anchorMin", {0, 0}}, {"_anchorMax", {1, 1}}}}},
                {"children",
                 {{{"name", "MerchantWindow"}, {"template", "W_Merchant"}},
                  {{"name", "ChestCursedWindow"}, {"template", "W_ChestCursed"}},
                  {{"name", "TalentDrawWindow"}, {"template", "W_TalentDraw"}}}}},
               {{"name", "Focus"}, {"template", "UI_Focus"}}}}});
        // Called when the root is complete but nothing has been created from it, so an override
        // can still change any part. Install() must not be called from a base fixture's
        // constructor, where a further derived override would not be reached yet.
        Extend(json);
        engine::Scene* scene = world.CreateScene("S_Test", false);
        engine::LoadErrors errors;
        // Creating and reading are separate steps: the managers' fields name objects, such as
        // /Game/UICanvas/Focus, that come later in the tree than the managers. Errors are checked
        // once both steps are done.
        engine::ObjectReader reader("test", &engine::Content::Current(), errors);
        reader.Create(json, scene);
        reader.ReadFields();
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        world.StartScene(scene);
        // The stage the loot lies in.
        stage = world.CreateScene("S_Stage");
        // The stage is a scene apart from the root's, so a test can unload it and keep the
        // managers.
        world.SetActiveScene(stage);
        world.StepFrames(1);
        // In a run, with no window open: the gestures and keys reach the game.
        Game::Input()->Enabled = true;
        loot = Game::Loot();
        player = Game::Player();
    }

    // What a fixture built on this one adds to the root before it is made.
    virtual void Extend(engine::Json& /*root*/) {}

    // Replaces the whole list rather than adding to it, and recomputes the table afterwards so
    // that it follows the new weights.
    void SetRarities(const std::vector<std::pair<Rarity, float>>& weights) {
        rarities->RarityWeights.clear();
        for (const auto& [rarity, weight] : weights)
            rarities->RarityWeights.push_back({rarity, weight});
        rarities->Recompute();
    }

    // A weapon or glyph template lying in the world as the shipped ones do: a trigger to reach it.
    Weapon* WeaponTemplate(const std::string& name, Rarity rarity = Rarity::Common,
                           engine::Json fields = engine::Json::object()) {
        // The caller's fields are merged with the fixed ones, and the fixed ones win: an extra
        // such as _requiredQuests is kept, but a _maxAmmo passed in is overwritten with 40.
        fields.update({{"type", "Weapon"},
                       {"Name", name},
                       {"Rarity", static_cast<int>(rarity)},
                       {"_maxAmmo", 40},
                       {"_maxMagazine", 10}});
        engine::SceneObject* o = Template(
            {{"name", name},
             {"components",
              {{{"type", "SphereCollider"}, {"_radius", 0.5}, {"_isTrigger", true}}, fields}}});
        return o->GetComponent<Weapon>();
    }
    Glyph* GlyphTemplate(const std::string& name, bool major) {
        engine::SceneObject* o =
            Template({{"name", name},
                      {"components",
                       {{{"type", "SphereCollider"}, {"_radius", 0.5}, {"_isTrigger", true}},
                        {{"type", "Glyph"}, {"Name", name}, {"_major", major}}}}});
        return o->GetComponent<Glyph>();
    }
    // Sets the name and rarity only; a test that needs more fills in the returned copy.
    static WeaponMod Mod(const std::string& name, Rarity rarity) {
        WeaponMod mod;
        mod.Name = name;
        mod.Rarity = rarity;
        return mod;
    }

    // The player's hero at the origin, with weapons of 40 rounds' reserve. It may die without
    // ending the run: a revival is on offer.
    Character* Hero(int weaponCount = 1) {
        // The config table is added by Install(), one more reason to call that first.
        config->EssenceRevivals = 1;
        // Two weapons at most, so Hero(2) starts with full hands and equipping a third makes the
        // hero give one up. The body socket, one unit above the origin, is where that weapon is
        // thrown from.
        engine::Json components = engine::Json::array({{{"type", "Character"},
                                                        {"CanBeRessurected", true},
                                                        {"_bodySocket", {0, 1, 0}},
                                                        {"_maxWeapons", 2}}});
        engine::Json children = engine::Json::array();
        for (int i = 0; i < weaponCount; ++i)
            children.push_back(
                {{"name", "Gun" + std::to_string(i)},
                 {"components",
                  {{{"type", "SphereCollider"}, {"_radius", 0.5}, {"_isTrigger", true}},
                   {{"type", "Weapon"}, {"_maxAmmo", 40}, {"_maxMagazine", 10}}}}});
        // The hero is made as a template and handed to the player manager. What is returned is the
        // manager's character, the one that tests should act on.
        engine::SceneObject* hero =
            Template({{"name", "Hero"}, {"components", components}, {"children", children}});
        player->Load(hero->GetComponent<Character>());
        return player->Character();
    }

    // The pool also keeps pickups that are out of use, so this filters by the active flag. The
    // result is a snapshot: it does not follow later drops, and the pickups still belong to the
    // pool.
    template <class T>
    std::vector<T*> Active() const {
        std::vector<T*> out;
        for (T* pickup : loot->Pooled<T>())
            if (pickup->Owner().ActiveSelf()) out.push_back(pickup);
        return out;
    }

    // The tables are added by the constructor and are meant to be filled before Install().
    WeaponsTable* weapons = nullptr;
    GlyphsTable* glyphs = nullptr;
    WeaponModsTable* mods = nullptr;
    RarityWeightTable* rarities = nullptr;
    DropIgnoreTable* ignore = nullptr;
    QuestsTable* quests = nullptr;
    DropTable* global = nullptr;
    // Null until Install(). A test that changes stage has to point this at the new scene, since
    // the old one is unloaded.
    engine::Scene* stage = nullptr;
    LootManager* loot = nullptr;
    PlayerManager* player = nullptr;
};

}  // namespace game::test
