/*
 * Reads the shipped content as plain JSON, without the engine, and follows the names that tie its
 * files together. The helpers at the top load a file or one of its fields and find components,
 * children and scene objects by name; FigureOf and SummonsOf gather what the tests need to know of
 * a character. The tests then walk the stages, enemies, playable characters, weapons, text keys
 * and effect sounds, and expect names to lead to existing entries and the content to have enough
 * variety.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The shipped content read as its files: the run, its figures and its weapons are names between
// files, and a name that points nowhere is a stage that never loads or a figure that never fights.
const fs::path kContent = fs::path(VG_SOURCE_DIR) / "content";

// A missing file is a test failure but not a stop: callers get an empty object and carry on. A
// file that opens but is not valid JSON throws from parse instead.
Json Read(const fs::path& relative) {
    std::ifstream in(kContent / relative);
    EXPECT_TRUE(in.good()) << relative;
    return in.good() ? Json::parse(in) : Json::object();
}

// The entry of the list under key whose field is value, pointing into the object itself.
// One field of a file, as a value of its own (a range loop over a part of a temporary would
// outlive it).
Json Read(const fs::path& relative, const char* key) {
    const Json whole = Read(relative);
    // A missing key gives an empty array, so a loop over the result simply does not run; tests
    // that depend on there being rows check the size first.
    return whole.value(key, Json::array());
}

// Null means either that the list is absent or that no element matches, and the first match wins.
// The result points into the object passed in, so that object has to be a named variable that
// outlives the pointer, not the temporary result of a Read call.
const Json* Entry(const Json& object, const char* key, const char* field,
                  const std::string& value) {
    const auto list = object.find(key);
    if (list == object.end()) return nullptr;
    for (const Json& c : *list)
        if (c.value(field, "") == value) return &c;
    return nullptr;
}

const Json* Component(const Json& object, const std::string& type) {
    return Entry(object, "components", "type", type);
}

const Json* Child(const Json& object, const std::string& name) {
    return Entry(object, "children", "name", name);
}

const Json* SceneObject(const Json& scene, const std::string& path) {
    // Only the last part of the path is used: "/Dressing" looks for "Dressing". Without a slash
    // rfind gives npos, and adding 1 wraps to 0, which keeps the whole string. The search covers
    // the scene's top-level objects and not their children.
    const std::string name = path.substr(path.rfind('/') + 1);
    for (const Json& o : scene["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

// A template's figure, with the path of every skill its AI uses.
struct Figure {
    std::string name, owner, type, mesh, drop;
    std::vector<std::string> skills;  // skill templates the AI uses
    // Starts true and is only ever cleared, so a figure that carries no weapon passes as well.
    bool endlessWeapons = true;
};

// Fields that cannot be found stay empty instead of failing here, which leaves it to the tests to
// report an empty owner, drop or mesh under the figure's name.
Figure FigureOf(const std::string& name) {
    const Json t = Read("templates/Characters/" + name + ".json");
    Figure f;
    f.name = name;
    if (const Json* c = Component(t, "Character")) {
        f.owner = c->value("Owner", "");
        f.type = c->value("Type", "");
    }
    if (const Json* model = Child(t, "Model"))
        if (const Json* renderer = Component(*model, "SkinnedMeshRenderer"))
            f.mesh = renderer->value("_mesh", "");
    if (const Json* drop = Component(t, "CharacterDrop")) f.drop = drop->value("_dropTable", "");
    if (const Json* ai = Component(t, "AI"))
        for (const Json& s : ai->value("_skills", Json::array())) {
            const std::string path = s.value("Skill", "");
            // The AI names its skill by a path whose last part is a direct child of the figure,
            // and that child names the template. When the child is missing an empty string is
            // stored, so the later check for the template's file fails instead of the skill being
            // skipped.
            const Json* skill = Child(t, path.substr(path.rfind('/') + 1));
            f.skills.push_back(skill ? skill->value("template", "") : "");
        }
    // One weapon without infinite ammo is enough to make the flag false for good.
    for (const Json& c : t["children"])
        if (const Json* w = Component(c, "Weapon"))
            f.endlessWeapons = f.endlessWeapons && w->value("_infiniteAmmo", false);
    return f;
}

// The figures a character's skills summon, as its copies of the skill templates set them.
std::vector<std::string> SummonsOf(const std::string& name) {
    std::vector<std::string> summoned;
    for (const Json& child : Read("templates/Characters/" + name + ".json", "children")) {
        // rfind with position 0 can match only at the start, so this accepts names beginning with
        // "Skill" and passes over the other children.
        if (!child.contains("template") || child.value("name", "").rfind("Skill", 0) != 0) continue;
        const Json skill =
            Read("templates/Skills/" + child["template"].get<std::string>() + ".json");
        // The template's summons come first and the child's own components may then replace the
        // list as a whole; the two are not merged.
        Json summons = Json::array();
        for (const Json& c : skill["components"])
            if (c.contains("_summons")) summons = c["_summons"];
        for (const Json& c : child.value("components", Json::array()))
            if (c.contains("_summons")) summons = c["_summons"];
        for (const Json& s : summons) summoned.push_back(s["Character"].get<std::string>());
    }
    return summoned;
}

std::vector<std::string> Names(const Json& list) {
    std::vector<std::string> names;
    for (const Json& n : list) names.push_back(n.get<std::string>());
    return names;
}

// From the hub, each stage's exit leads to the next row, and past the last one is the victory:
// every stage on the way needs its scene, a controller with an exit, what its kind needs (waves,
// a boss of its own), an item preset that exists and a place to put the items.
TEST(ShippedRun, EveryStageOnTheWayFromTheHubToVictoryLoadsAndHasItsWayOut) {
    const Json stages = Read("tables/StagesTable.json", "Stages");
    // Without this guard a missing or short table would make the loop below pass with little or
    // nothing checked.
    ASSERT_GE(stages.size(), 11u) << "the hub and ten stages at least";
    EXPECT_EQ(stages[0]["SceneName"], "S_Forest1");
    // The names are held in a local variable because begin and end must come from the same vector;
    // two separate calls would give iterators of different ones.
    const std::set<std::string> presets = [] {
        auto names = Names(Read("tables/ItemPresetsTable.json", "Items"));
        return std::set<std::string>(names.begin(), names.end());
    }();
    const auto waves = Names(Read("tables/WavePresetsTable.json", "Waves"));
    std::map<std::string, int> kinds;
    std::set<std::string> scenes, bosses;
    int merchants = 0;
    std::string lastKind, lastBoss;
    for (size_t i = 0; i < stages.size(); ++i) {
        const std::string name = stages[i]["SceneName"];
        SCOPED_TRACE(name);
        // Insertion fails for a name already seen, so a scene used by two stages is reported.
        EXPECT_TRUE(scenes.insert(name).second) << "a stage is its own scene";
        // The index shown to the player has to equal the row's position, starting with 0 for the
        // hub.
        EXPECT_EQ(stages[i]["DisplayIndex"], static_cast<int>(i));
        const Json scene = Read("scenes/" + name + ".json");
        const Json* controller = nullptr;
        // The loop stops at the first object with a controller. If no object has one, the last
        // assignment leaves the pointer null and the assertion below ends the test.
        for (const Json& o : scene["objects"])
            if ((controller = Component(o, "StageController"))) break;
        ASSERT_NE(controller, nullptr);
        const std::string kind = controller->value("Type", "");
        ++kinds[kind];
        ASSERT_FALSE((*controller)["Exits"].empty());
        // Each exit must name an object of this very scene, and that object needs a PlayerTrigger
        // to notice the player.
        for (const Json& exit : (*controller)["Exits"]) {
            const Json* trigger = SceneObject(scene, exit.get<std::string>());
            ASSERT_NE(trigger, nullptr) << exit;
            EXPECT_NE(Component(*trigger, "PlayerTrigger"), nullptr) << exit;
        }
        ASSERT_NE(SceneObject(scene, controller->value("Enter", "")), nullptr);
        // One walkable component anywhere among the top-level objects is enough.
        bool walkable = false;
        for (const Json& o : scene["objects"])
            for (const Json& c : o.value("components", Json::array()))
                walkable = walkable || c.value("_navRole", "") == "Walkable";
        EXPECT_TRUE(walkable) << "enemies walk on a navigation mesh";

        const size_t waveCount = controller->value("_spawns", Json::array()).size();
        // A wave stage needs two to four spawns, each of them a name listed in the wave table.
        if (kind == "Waves") {
            EXPECT_GE(waveCount, 2u);
            EXPECT_LE(waveCount, 4u);
            EXPECT_FALSE((*controller)["_spawnSettings"].empty());
            for (const Json& w : (*controller)["_spawns"])
                EXPECT_NE(std::find(waves.begin(), waves.end(), w.get<std::string>()), waves.end());
        }
        if (kind == "Boss") {
            // The boss is a placed scene object whose template names the character. Collecting the
            // templates in a set catches a boss that appears in two stages.
            const Json* boss = SceneObject(scene, controller->value("_boss", ""));
            ASSERT_NE(boss, nullptr);
            lastBoss = boss->value("template", "");
            EXPECT_TRUE(bosses.insert(lastBoss).second) << "each boss fight has its own boss";
            EXPECT_EQ(FigureOf(lastBoss).type, "Unique");
        }
        // Overwritten on each pass, so after the loop it holds the kind of the final stage.
        lastKind = kind;
        // Items are optional for a stage, but a preset that is named must be listed in the table
        // and have at least one spawn point.
        const std::string items = controller->value("_itemSpawnPreset", "");
        if (!items.empty()) {
            EXPECT_TRUE(presets.count(items)) << items;
            EXPECT_FALSE((*controller)["_itemSpawnPoints"].empty());
            // The comparison adds 0 or 1, giving the number of merchants across the presets of all
            // stages.
            for (const Json& spawn : Read("assets/Item Presets/" + items + ".json", "ItemSpawns"))
                merchants += spawn["Item"] == "MERCHANT";
        }
        bool props = false;
        // A stage needs more than ten props under its dressing object; the hub, at index 0, is
        // excused.
        if (const Json* dressing = SceneObject(scene, "/Dressing"))
            props = dressing->value("children", Json::array()).size() > 10;
        EXPECT_TRUE(i == 0 || props) << "a stage reads as a place";
    }
    EXPECT_GE(kinds["Passage"], 2);
    EXPECT_GE(kinds["Waves"], 4);
    EXPECT_GE(bosses.size(), 2u);
    EXPECT_GE(merchants, 2);
    EXPECT_EQ(lastKind, "Boss") << "the run ends on its final boss";
}

// The figures the waves and bosses bring: each kind fights with an AI, a skill, a drop of its own
// and a look of its own, and its weapons never run dry.
TEST(ShippedRun, EveryEnemyKindHasItsAIDropSkillAndModel) {
    // A set, because the same enemy may appear in several waves but should be examined once.
    std::set<std::string> enemies;
    for (const auto& entry : fs::directory_iterator(kContent / "assets/Wave Presets"))
        for (const Json& spawn : Read(fs::relative(entry.path(), kContent), "EnemySpawns"))
            enemies.insert(spawn["Enemy"].get<std::string>());
    std::set<std::string> bosses;
    // Bosses are not part of the wave presets, so they are collected from the scenes, by objects
    // named "Boss".
    for (const auto& entry : fs::directory_iterator(kContent / "scenes"))
        if (entry.path().extension() == ".json")
            for (const Json& o :
                 Read(fs::relative(entry.path(), kContent)).value("objects", Json()))
                if (o.value("name", "") == "Boss") bosses.insert(o.value("template", ""));
    // Summoned figures fight as the others do.
    std::set<std::string> all = enemies;
    all.insert(bosses.begin(), bosses.end());
    // Looping over a copy keeps names added inside the loop from being visited, so summons are
    // followed one level deep from the waves and bosses.
    for (const std::string& name : std::set<std::string>(all))
        for (const std::string& summoned : SummonsOf(name)) all.insert(summoned);

    std::set<std::string> meshes;
    int kinds = 0, unique = 0;
    for (const std::string& name : all) {
        SCOPED_TRACE(name);
        const Figure f = FigureOf(name);
        EXPECT_EQ(f.owner, "Enemy");
        EXPECT_FALSE(f.drop.empty());
        EXPECT_TRUE(fs::exists(kContent / "assets/Drop Tables" / (f.drop + ".json"))) << f.drop;
        EXPECT_FALSE(f.skills.empty());
        // An empty name stored by FigureOf becomes the path of a file called ".json" and fails
        // here.
        for (const std::string& skill : f.skills)
            EXPECT_TRUE(fs::exists(kContent / "templates/Skills" / (skill + ".json"))) << skill;
        EXPECT_TRUE(fs::exists(kContent / "models" / (f.mesh + ".json"))) << f.mesh;
        // Two figures sharing a mesh would fail on the second insertion.
        EXPECT_TRUE(meshes.insert(f.mesh).second) << "a look of its own";
        // The line after this check counts the figure as unique or ordinary by its type, for the
        // minimums below.
        EXPECT_TRUE(f.endlessWeapons);
        (f.type == "Unique" ? unique : kinds)++;
    }
    EXPECT_GE(kinds, 8);
    EXPECT_GE(unique, 2);
    EXPECT_GE(bosses.size(), 2u);
}

// The playable characters offered by the menu differ in what a player feels: stats, weapons,
// skill and look.
TEST(ShippedRun, ThePlayableCharactersDifferInStatsWeaponsSkillAndModel) {
    const Json rows = Read("tables/PlayableCharacterTable.json", "PlayableCharacters");
    ASSERT_GE(rows.size(), 3u);
    // Each set receives a character's value for one trait. Duplicates collapse, so a set as large
    // as the table means that no two characters share that trait.
    std::set<std::string> stats, weapons, skills, meshes;
    int free = 0;
    for (const Json& row : rows) {
        const std::string name = row["Character"];
        SCOPED_TRACE(name);
        const Json t = Read("templates/Characters/" + name + ".json");
        const Json* c = Component(t, "Character");
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->value("Owner", ""), "Player");
        // The three numbers become one string, so characters may agree in one or two of them but
        // not in all three.
        stats.insert(
            Json::array({(*c)["_maxHealth"], (*c)["_maxShield"], (*c)["_maxSpeed"]}).dump());
        std::string arms;
        for (const Json& ch : t["children"]) {
            // Projectile names are joined in child order, so both the number and the order of the
            // weapons count: "A,B," differs from "B,A,".
            if (const Json* w = Component(ch, "Weapon")) arms += w->value("_projectile", "") + ",";
            if (ch.value("name", "") == "Skill") skills.insert(ch.value("template", ""));
        }
        weapons.insert(arms);
        meshes.insert(FigureOf(name).mesh);
        EXPECT_TRUE(
            fs::exists(kContent / "templates/Views" / (row["View"].get<std::string>() + ".json")));
        // Adds 1 for a character that requires no quests; at least one must be playable from the
        // start.
        free += row["RequiredQuests"].empty();
    }
    EXPECT_EQ(stats.size(), rows.size());
    EXPECT_EQ(weapons.size(), rows.size());
    EXPECT_EQ(skills.size(), rows.size());
    EXPECT_EQ(meshes.size(), rows.size());
    EXPECT_GE(free, 1);
}

// The weapons that can drop cover every kind of projectile twice over and every rarity.
TEST(ShippedRun, TheWeaponsUseEveryProjectileKindAndRarity) {
    const auto weapons = Names(Read("tables/WeaponsTable.json", "Weapons"));
    EXPECT_GE(weapons.size(), 12u);
    std::map<std::string, int> kinds;
    std::set<std::string> rarities;
    for (const std::string& name : weapons) {
        SCOPED_TRACE(name);
        const Json t = Read("templates/Weapons/" + name + ".json");
        const Json* w = Component(t, "Weapon");
        ASSERT_NE(w, nullptr);
        // A weapon without a rarity adds an empty string, which makes the exact comparison at the
        // end fail.
        rarities.insert(w->value("Rarity", ""));
        const Json projectile =
            Read("templates/Projectiles/" + w->value("_projectile", "") + ".json");
        // The kind is taken from the projectile template, as the type of a component whose name
        // starts with "Projectile".
        for (const Json& c : projectile["components"])
            if (c.value("type", "").rfind("Projectile", 0) == 0) ++kinds[c["type"]];
        const Json* look = Child(t, "Look");
        // A missing Look child and a Look without a renderer both end as null and fail in the one
        // assertion below.
        const Json* renderer = look ? Component(*look, "MeshRenderer") : nullptr;
        ASSERT_NE(renderer, nullptr);
        EXPECT_TRUE(fs::exists(kContent / "models" / (renderer->value("_mesh", "") + ".json")));
    }
    // Indexing the map creates a zero for a kind that was never counted, so a missing kind fails
    // the minimum like any other.
    for (const char* kind : {"ProjectileCommon", "ProjectileHitscan", "ProjectilePhysical",
                             "ProjectileMissile", "ProjectileMelee"})
        EXPECT_GE(kinds[kind], 2) << kind;
    // Compared as a whole set: both a missing rarity and an unexpected one fail.
    EXPECT_EQ(rarities, (std::set<std::string>{"Common", "Uncommon", "Rare", "Epic", "Legendary"}));
    EXPECT_GT(Read("tables/GameConfigTable.json", "WaponMods").get<int>(), 0)
        << "weapons found in a run carry mods";
}

// Every text key the content names is in every language.
TEST(ShippedRun, EveryTextKeyIsInEveryLanguage) {
    // Matches only a complete quoted string of capitals, digits and underscores after the @; the
    // group leaves out the quotes, so "@RIFLE" in a file yields the key @RIFLE.
    const std::regex key("\"(@[A-Z0-9_]+)\"");
    std::set<std::string> used;
    for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
        // The language files are left out because they list keys rather than use them; counting
        // them would demand in every language whatever a single one happens to define.
        if (!entry.is_regular_file() || entry.path().extension() != ".json" ||
            entry.path().parent_path().filename() == "Localizations")
            continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        // The iterator refers to both the text and the expression without copying them, so both
        // are named variables that outlive the loop.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), key);
             it != std::sregex_iterator(); ++it)
            used.insert((*it)[1]);
    }
    // Guards against a search that finds next to nothing, with which the checks below would pass
    // emptily.
    ASSERT_GT(used.size(), 50u);
    for (const auto& language : Names(Read("tables/LocalizationDataTable.json", "Localizations"))) {
        std::set<std::string> known;
        for (const Json& row :
             Read("assets/Tables/Localizations/" + language + ".json", "_localizationList")) {
            // A row with an empty text counts as a failure even though its key is present.
            EXPECT_FALSE(row.value("Value", "").empty()) << language << " " << row["Key"];
            known.insert(row["Key"].get<std::string>());
        }
        for (const std::string& k : used) EXPECT_TRUE(known.count(k)) << language << ": " << k;
    }
}

// An effect's sound is a name too: each one that names a sound finds it, and the blasts do.
TEST(ShippedRun, EffectsThatSoundNameARegisteredSound) {
    const auto sounds = Names(Read("tables/AudioTable.json", "Audios"));
    int sounding = 0;
    for (const auto& effect : Names(Read("tables/EffectsTable.json", "GameEffects"))) {
        const Json t = Read("templates/Effects/" + effect + ".json");
        const Json* e = Component(t, "GameEffect");
        ASSERT_NE(e, nullptr) << effect;
        const std::string audio = e->value("_audio", "");
        // An effect may be silent; only a name that is given has to be found in the audio table.
        if (audio.empty()) continue;
        ++sounding;
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), audio), sounds.end()) << effect;
    }
    // Since silent effects are skipped, this keeps the test from passing when no effect names a
    // sound.
    EXPECT_GE(sounding, 2);
}

}  // namespace
}  // namespace game
