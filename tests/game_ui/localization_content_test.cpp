/*
 * Scans the source tree for localization keys and compares them with the language tables. Keys are
 * collected from string literals under the game and content folders, then each table is loaded
 * into a set of keys under its language's name. Every set must hold all the used keys and must
 * match the English set in both directions. The test reads from VG_SOURCE_DIR, so it needs the
 * source tree at run time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace game {
namespace {

namespace fs = std::filesystem;
const fs::path kSource = VG_SOURCE_DIR;
const fs::path kLanguages = kSource / "content/assets/Tables/Localizations";

// A file that cannot be opened reads as empty text, which adds no keys and makes the JSON parser
// throw for a table.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Keys as the code and the content write them: inside a string, a word of capitals that starts
// with "@".
void CollectKeys(const std::string& text, const std::string& where,
                 std::map<std::string, std::string>& keys) {
    // An escaped quote does not end the literal, and a literal cannot cross a line, so a lone
    // quote spoils the matching for its own line at most.
    static const std::regex literal(R"re("(?:[^"\\\n]|\\.)*")re");
    static const std::regex key(R"(@[A-Z][A-Z0-9_]*)");
    for (auto s = std::sregex_iterator(text.begin(), text.end(), literal);
         s != std::sregex_iterator(); ++s) {
        // Kept in a named variable because the inner iterator points into it.
        const std::string str = s->str();
        for (auto k = std::sregex_iterator(str.begin(), str.end(), key);
             k != std::sregex_iterator(); ++k)
            keys.emplace(k->str(), where);
    }
}

TEST(LocalizationContent, EveryLanguageHasEveryKeyTheGameUses) {
    std::map<std::string, std::string> used;  // key -> where it was first seen
    for (const char* folder : {"game", "content"})
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            const fs::path& p = entry.path();
            if (!entry.is_regular_file()) continue;
            const std::string ext = p.extension().string();
            if (ext != ".cpp" && ext != ".h" && ext != ".json") continue;
            // The tables list keys themselves; scanning them would make each listed key count as
            // used.
            if (p.parent_path() == kLanguages) continue;
            CollectKeys(ReadFile(p), fs::relative(p, kSource).string(), used);
        }
    // If the scan found nothing, the loops below would pass without checking anything.
    ASSERT_GT(used.size(), 20u);
    EXPECT_TRUE(used.count("@TERMS_AND_CONDITIONS_TITLE"));
    EXPECT_TRUE(used.count("@DIFFICULTY_NORMAL"));

    std::map<std::string, std::set<std::string>> languages;
    for (const auto& entry : fs::directory_iterator(kLanguages)) {
        const auto table = nlohmann::json::parse(ReadFile(entry.path()));
        std::set<std::string>& keys = languages[table.at("_name").get<std::string>()];
        for (const auto& pair : table.at("_localizationList")) {
            EXPECT_FALSE(pair.at("Value").get<std::string>().empty())
                << entry.path().filename() << " " << pair.at("Key");
            keys.insert(pair.at("Key").get<std::string>());
        }
    }
    ASSERT_TRUE(languages.count("EN"));
    // With English alone, the comparison would only set it against itself.
    ASSERT_GE(languages.size(), 2u);
    for (const auto& [language, keys] : languages) {
        for (const auto& [key, where] : used)
            EXPECT_TRUE(keys.count(key))
                << language << " lacks " << key << " (used in " << where << ")";
        // Nothing one language has and another lacks.
        for (const std::string& key : languages.at("EN"))
            EXPECT_TRUE(keys.count(key)) << language << " lacks " << key << " (in EN)";
        for (const std::string& key : keys)
            EXPECT_TRUE(languages.at("EN").count(key))
                << "EN lacks " << key << " (in " << language << ")";
    }
}

}  // namespace
}  // namespace game
