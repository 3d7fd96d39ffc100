/*
 * Writes the run's UI into the loot tests' scene JSON, then gives tests short ways to look at the
 * result. Extend edits the JSON by name and by path, so each path string must match an object name
 * and template added in the same function. The helpers look objects up by path on every call and
 * keep no pointers, and a missing object gives null, false or a marker text instead of a crash.
 */
#pragma once

#include <string>

#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "game/presentation/floating_text_manager.h"
#include "game/presentation/hud_controller.h"
#include "game/presentation/ui_manager.h"
#include "tests/game_loot/loot_fixture.h"

namespace game::test {

// Ends with a slash so that a child's name can be appended directly. Hud() strips the slash again
// to find the HUD object itself.
inline const std::string kHud = "Game/UICanvas/HUD/";

// A run's root as the loot tests make it, with the shipped HUD, damage numbers, tooltips and run
// windows of the game scene.
class RunUiTest : public LootTest {
protected:
    void Extend(engine::Json& root) override {
        engine::Json numbers = {{"type", "FloatingTextManager"},
                                {"_damageTextView", "TXT_Damage"},
                                {"_headshotTextView", "TXT_Headshot"},
                                {"_floatingTextOffset", {0, 0.5, 0}}};
        numbers["_critColor"] =
            engine::Json::array({{1, 1, 1, 1}, {1, 0.8, 0.2, 1}, {1, 0.2, 0.3, 1}});
        engine::Json manager = engine::Json::object();
        manager["name"] = "FloatingTextManager";
        manager["components"] = engine::Json::array({numbers});
        root["children"].push_back(manager);
        // The path must match the name given to the object above. The manager list is taken from
        // the root's first component.
        root["components"][0]["_managers"].push_back("/Game/FloatingTextManager");
        for (engine::Json& child : root["children"]) {
            for (engine::Json& component : child["components"])
                if (component["type"] == "UIManager") {
                    // These are plain strings, so it does not matter that the objects they name
                    // are added further down, or in a later turn of the loop.
                    component["_hud"] = "/Game/UICanvas/HUD";
                    component["_itemTooltip"] = "/Game/UICanvas/ItemTooltip";
                    component["_weaponTooltip"] = "/Game/UICanvas/WeaponTooltip";
                    for (const char* w : {"InfoWindow", "StatisticWindow", "EndGameWindow"})
                        component["_windows"].push_back(std::string("/Game/UICanvas/Windows/") + w);
                }
            if (child["name"] != "UICanvas") continue;
            engine::Json& canvas = child["children"];
            // Put in front, the HUD moves the former first child to index 1. That child is the
            // windows' parent, which is why the windows go into canvas[1] below; inserting the HUD
            // elsewhere would break that index.
            canvas.insert(canvas.begin(), engine::Json{{"name", "HUD"}, {"template", "UI_HUD"}});
            for (const char* window : {"Info", "Statistic", "EndGame"})
                canvas[1]["children"].push_back(
                    engine::Json{{"name", std::string(window) + "Window"},
                                 {"template", std::string("W_") + window}});
            for (const char* tooltip : {"ItemTooltip", "WeaponTooltip"})
                canvas.push_back(
                    engine::Json{{"name", tooltip}, {"template", std::string("UI_") + tooltip}});
        }
    }

    HUDController* Hud() const {
        engine::SceneObject* o = engine::UIPointer::FindPath(kHud.substr(0, kHud.size() - 1));
        return o ? o->GetComponent<HUDController>() : nullptr;
    }
    FloatingTextManager* Numbers() const { return Game::Get<FloatingTextManager>(); }
    // A missing object or text yields a string that holds the path, so a failed comparison prints
    // where the text was expected.
    static std::string TextAt(const std::string& path) {
        engine::SceneObject* o = engine::UIPointer::FindPath(path);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    static bool Shown(const std::string& path) {
        engine::SceneObject* o = engine::UIPointer::FindPath(path);
        return o && o->ActiveInHierarchy();
    }
};

}  // namespace game::test
