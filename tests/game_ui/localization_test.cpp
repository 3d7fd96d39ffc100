/*
 * Runs the localization manager inside a booted game. The tests cover translating keys within
 * texts, filling placeholders, updating registered texts on a language switch, and a table that
 * lists a key twice. Most expected words come from the game's real English and German tables, so
 * editing those entries can break a test here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/persistence/profile_manager.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/localization_table.h"
#include "game/presentation/lstring.h"
#include "game/presentation/lstring_text.h"
#include "game/presentation/text_format.h"
#include "tests/game_ui/game_ui_fixture.h"
#include "tests/ui/field_setter.h"

namespace game {
namespace {

class Localization : public test::GameUiTest {
protected:
    void SetUp() override { BootToMenu(); }
    // Dereferences the game's manager unchecked, so it is usable only after SetUp has booted the
    // game.
    LocalizationManager& L() { return *Game::Localization(); }

    engine::Text* MakeText(const std::string& text) {
        engine::SceneObject* o = engine::SceneObject::Create("Label");
        auto* t = o->AddComponent<engine::Text>();
        t->SetText(text);
        return t;
    }
};

TEST_F(Localization, TextsTranslateWordByWord) {
    struct Case {
        const char* text;
        const char* english;
    };
    // Only a whole word between spaces is looked up: "@CONTINUE:" with its colon is no key and
    // stays as written. Spaces are kept exactly, including double, leading and trailing ones.
    const Case cases[] = {
        {"@CONTINUE @CANCEL", "Continue Cancel"},
        {"@CONTINUE  @CANCEL", "Continue  Cancel"},
        {"Press @CONTINUE", "Press Continue"},
        {"@CONTINUE: now", "@CONTINUE: now"},
        {"@NO_SUCH_KEY", "@NO_SUCH_KEY"},
        {"", ""},
        {" @CANCEL ", " Cancel "},
        {"@QUEST {0} @COMPLETED", "Quest {0} completed"},
    };
    for (const Case& c : cases) EXPECT_EQ(L().Get(c.text), c.english) << c.text;
    // The pattern is translated but the inserted value is not, so "@CANCEL" appears as it was
    // passed.
    EXPECT_EQ(L().Format("@REVIVES_LEFT {0}", "@CANCEL"), "Revivals left: @CANCEL");

    L().Switch("DE");
    EXPECT_EQ(L().Get("@CONTINUE  @CANCEL"), "Fortsetzen  Abbrechen");
    EXPECT_EQ((Lstring{"@LOCKED"}).Value(), "Gesperrt");

    // A language with no table falls back to the first one, which the profile then keeps.
    L().Switch("XX");
    EXPECT_EQ(L().Current(), "EN");
    EXPECT_TRUE(L().Loaded());
    EXPECT_EQ(Game::Profile()->Language(), "EN");
    EXPECT_EQ(L().Get("@CANCEL"), "Cancel");
}

TEST_F(Localization, PlaceholdersAreFilledOnceAndStrayBracesStay) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* expect;
    };
    // Only braces around a number that has a value are replaced. In "{{0}}" the inner "{0}"
    // becomes "v" and the outer braces stay; "{2}" with one value stays whole. The twenty-digit
    // index is too big for a 64-bit integer and must be left as text too.
    const Case cases[] = {
        {"{0} and {1}", {"a", "b"}, "a and b"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{0}, {", {"x"}, "x, {"},
        {"{x} {} {{0}} {0", {"v"}, "{x} {} {v} {0"},
        {"{2} missing", {"a"}, "{2} missing"},
        {"{0}", {"{1}"}, "{1}"},  // a value is never filled again
        {"{99999999999999999999}", {"a"}, "{99999999999999999999}"},
    };
    for (const Case& c : cases) EXPECT_EQ(FillPlaceholders(c.pattern, c.values), c.expect);
    // Values may also be passed directly, numbers included, and the sprite tag is left alone.
    EXPECT_EQ(FillPlaceholders("<sprite=8>{0}? {1}", 25, 2), "<sprite=8>25? 2");
}

TEST_F(Localization, RegisteredTextsFollowTheLanguageAndMayGo) {
    engine::Text* kept = MakeText("");
    engine::Text* gone = MakeText("");
    // The count is compared relative to this one, since the booted game may have registered texts
    // of its own.
    size_t before = L().RegisteredTexts();
    EXPECT_EQ(L().Get("@CANCEL", *kept), "Cancel");
    EXPECT_EQ(L().Get("@CONTINUE", *kept), "Continue");  // replaces the earlier text
    L().Get("@LOCKED", *gone);
    // Two more, not three: asking twice for the same text object keeps one registration, with the
    // later key.
    EXPECT_EQ(L().RegisteredTexts(), before + 2);
    engine::World::Current().DestroyImmediate(&gone->Owner());

    L().Switch("DE");
    EXPECT_EQ(kept->GetText(), "Fortsetzen");
    // The destroyed text is no longer counted after the switch, while the kept one remains.
    EXPECT_EQ(L().RegisteredTexts(), before + 1);
}

TEST_F(Localization, AnLstringTextTranslatesItsAuthoredKey) {
    engine::SceneObject* o = engine::SceneObject::Create("Caption");
    // Kept inactive while it is put together, so that the key is already in the text when the
    // object becomes active.
    o->SetActive(false);
    o->AddComponent<engine::Text>()->SetText("@SETTINGS");
    auto* lstring = o->AddComponent<LstringText>();
    o->SetActive(true);
    world.StepFrames(1);
    // Nobody set this key on the component: it was taken from the text beside it before the
    // translation replaced it.
    EXPECT_EQ(lstring->Key(), "@SETTINGS");
    EXPECT_EQ(o->GetComponent<engine::Text>()->GetText(), "Settings");
    L().Switch("DE");
    EXPECT_EQ(o->GetComponent<engine::Text>()->GetText(), "Einstellungen");
    world.DestroyImmediate(o);
    L().Switch("EN");  // a destroyed one has stopped listening
}

TEST_F(Localization, TheFirstOfTwoEqualKeysWinsWithAWarning) {
    LocalizationTable table;
    SetField(
        table, "_localizationList",
        std::vector<LocalizationPair>{{"@A", "first", 0}, {"@B", "b", 0}, {"@A", "second", 0}});
    auto dictionary = table.Localization();
    // Three pairs but two distinct keys: the second "@A" is dropped and "first" stays.
    EXPECT_EQ(dictionary.size(), 2u);
    EXPECT_EQ(dictionary["@A"], "first");
    EXPECT_TRUE(log.Contains("Localization same token found @A."));
}

}  // namespace
}  // namespace game
