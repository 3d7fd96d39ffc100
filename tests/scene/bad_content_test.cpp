/*
 * Writes broken template files into a temporary content folder and checks that exactly the
 * expected problems are reported while a sound neighbour still loads. A Case supplies the file
 * texts and one fragment per problem. The parameterized test takes the same folder through
 * Content::Load and then ValidateContent, and holds both to the same fragments in the same order.
 * Helpers build the larger texts: deep nesting, huge strings and runaway template copies. A
 * separate test covers a file refused for its size.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/json_text.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/content_validator.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// One number, one whole number and one reference, so a case can spoil a field of any of these
// kinds. The default level of 1 differs from the 2 in kGood, which shows whether that template was
// really read.
struct Gauge : Component {
    float level = 1;
    int notches = 3;
    Ref<SceneObject> target;
    template <class V>
    void Visit(V& v) {
        v("_level", level);
        v("_notches", notches);
        v("_target", target);
    }
};

// An untouched template beside each case: a bad file costs only itself.
constexpr const char* kGood = R"({"components": [{"type": "Gauge", "_level": 2}]})";

// Puts nested arrays where a number belongs. The root object, the components array and the entry
// already take three levels, so the innermost bracket lies at depth levels + 3: kJsonMaxDepth - 3
// just reaches the limit and one more passes it. There, 254 brackets follow 44 characters, which
// puts the last one at column 298.
std::string Deep(size_t levels) {
    return R"({"components": [{"type": "Gauge", "_level": )" + std::string(levels, '[') +
           std::string(levels, ']') + R"(}], "position": [0, 0, 0]})";
}

// The name becomes part of both the test's name and its folder's, so it must be unique and hold
// only letters, digits or underscores.
struct Case {
    const char* name;
    std::map<std::string, std::string> templates;  // file name in templates/ -> text
    std::vector<std::string> problems;             // one part of each problem, in order
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class BadContent : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        TypeRegistry::Get().Register<Gauge>("Gauge");
        // The process id and case name keep test processes running side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() /
              ("vg_bad_content_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::remove_all(dir);
        fs::create_directories(dir / "templates");
        fs::create_directories(dir / "scenes");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_P(BadContent, EachProblemIsReportedOnceWithItsFileAndTheRestLoads) {
    const Case& c = GetParam();
    for (const auto& [file, text] : c.templates) std::ofstream(dir / "templates" / file) << text;
    std::ofstream(dir / "templates" / "Z_Good.json") << kGood;
    for (bool validate : {false, true}) {
        SCOPED_TRACE(validate ? "--validate-content" : "the game's load");
        World world;
        const LoadErrors errors = validate ? ValidateContent(dir) : Content::Current().Load(dir);
        // Stops on a wrong count, since the loop below indexes the errors by position.
        ASSERT_EQ(errors.Size(), c.problems.size()) << errors.Summary();
        for (size_t i = 0; i < c.problems.size(); ++i) {
            const std::string line = errors.All()[i].Describe();
            EXPECT_NE(line.find(c.problems[i]), std::string::npos) << line;
            // The huge strings are over a million characters long, so a message must shorten what
            // it quotes.
            EXPECT_LT(line.size(), 700u);
        }
        if (!validate) {
            SceneObject* good = Content::Current().FindTemplate("Z_Good");
            ASSERT_NE(good, nullptr);
            EXPECT_EQ(good->GetComponent<Gauge>()->level, 2.0f);
        }
    }
}

const std::string kHuge(1 << 20, 'x');

// Four templates, each with fifty copies of the next: 127,551 objects in the first, and more with
// every template more.
std::map<std::string, std::string> CopiesMultiplying() {
    // T4 is 1 object, T3 is 1 + 50 * 1 = 51, T2 is 1 + 50 * 51 = 2,551 and T1 is 1 + 50 * 2,551 =
    // 127,551, so T1 alone passes the limit of 100,000.
    std::map<std::string, std::string> files{{"T4.json", "{}"}};
    for (int i = 1; i <= 3; ++i) {
        std::string copies;
        for (int n = 0; n < 50; ++n)
            copies +=
                (n ? "," : "") + std::string(R"({"template": "T)") + std::to_string(i + 1) + "\"}";
        files["T" + std::to_string(i) + ".json"] = R"({"children": [)" + copies + "]}";
    }
    return files;
}

// Eight templates, each 100 objects deep, the deepest of each copying the next: 800 levels, were
// they built, which the stack would not hold.
std::map<std::string, std::string> CopiesNestedDeep() {
    std::map<std::string, std::string> files;
    for (int i = 1; i <= 8; ++i) {
        // Every wrap below adds two JSON levels, an object and an array, so a file has about 200
        // and stays under the parser's 256; it is the copies that add up. T8 is 101 objects deep,
        // T7 201 and T6 301, and T6 is where the case expects the error.
        std::string text = i < 8 ? R"({"template": "T)" + std::to_string(i + 1) + "\"}" : "{}";
        for (int level = 0; level < 100; ++level) text = R"({"children": [)" + text + "]}";
        files["T" + std::to_string(i) + ".json"] = text;
    }
    return files;
}

// Several bad fields in one file give one problem each, so the first does not hide the rest. A
// template that copies a broken one adds no problem of its own: B.json alone is listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContent,
    ::testing::Values(
        Case{"JustUnderTheDepthLimit",
             {{"A.json", Deep(kJsonMaxDepth - 3)}},
             {"templates/A.json: object 'A (Gauge)': field '_level': expected a number"}},
        Case{"JustOverTheDepthLimit",
             {{"A.json", Deep(kJsonMaxDepth - 2)}},
             {"templates/A.json: is nested deeper than 256 levels at line 1, column 298"}},
        Case{"FarOverTheDepthLimit",
             {{"A.json", Deep(100000)}},
             {"templates/A.json: is nested deeper than 256 levels"}},
        Case{"NumbersBeyondADouble",
             {{"A.json", R"({"layer": 1e400, "position": [0, -1e309, 0],
                            "components": [{"type": "Gauge", "_level": 1e400, "_notches": 2e400}]})"}},
             {"templates/A.json: object 'A': field 'layer': number out of range",
              "templates/A.json: object 'A': field 'position': number out of range",
              "templates/A.json: object 'A (Gauge)': field '_level': number out of range",
              "templates/A.json: object 'A (Gauge)': field '_notches': number out of range"}},
        Case{"HugeStrings",
             {{"A.json", R"({"components": [{"type": "Gauge", "_target": ")" + kHuge +
                             R"("}, {"type": ")" + kHuge + R"("}], ")" + kHuge + R"(": 1})"}},
             {"templates/A.json: object 'A': field 'xxxx",
              "templates/A.json: object 'A': field 'components[1]': unknown component type "
              "\"xxxx",
              "field '_target': 'xxxx"}},
        Case{"ACopyOfItself",
             {{"C.json", R"({"children": [{"template": "C"}]})"}},
             {"templates/C.json: object 'C/?': field 'template': a template cannot contain a copy "
              "of itself: templates/C.json copies C"}},
        Case{"TwoTemplatesCopyingEachOther",
             {{"A.json", R"({"template": "B"})"},
              {"B.json", R"({"children": [{"template": "A"}]})"}},
             {"templates/B.json: object 'B/?': field 'template': a template cannot contain a copy "
              "of itself: templates/A.json copies B, templates/B.json copies A"}},
        Case{"ACopyOfABrokenTemplate",
             {{"A.json", R"({"template": "B"})"}, {"B.json", "{"}},
             {"templates/B.json: is not valid JSON"}},
        Case{"CopiesNestedDeeperThanTheStackHolds",
             CopiesNestedDeep(),
             {"templates/T6.json: object 'T6/Object/Object"}},
        Case{"CopiesMultiplyingWithoutEnd",
             CopiesMultiplying(),
             {"templates/T1.json: object 'T1/?': more than 100000 objects in one file, copies "
              "counted whole"}},
        Case{"ACopyOfNothing",
             {{"A.json", R"({"template": "Nowhere"})"}},
             {"templates/A.json: object 'A': field 'template': no template named 'Nowhere'"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The limit is 16,777,216 bytes. The text around the name adds 10 characters before it and 2
// after, which makes the 16,777,228 in the message.
TEST(BadContentFile, AFileAboveTheSizeLimitIsRefusedUnread) {
    const fs::path dir =
        fs::temp_directory_path() / ("vg_big_content_" + std::to_string(::getpid()));
    fs::create_directories(dir / "templates");
    {
        // The block closes the stream, so the whole file is on disk before Load looks at it.
        std::ofstream out(dir / "templates" / "Big.json");
        out << "{\"name\": \"" << std::string(kJsonMaxBytes, 'x') << "\"}";
    }
    World world;
    const LoadErrors errors = Content::Current().Load(dir);
    // Removed before the assertions, because a failing ASSERT returns at once and would leave the
    // big file behind.
    fs::remove_all(dir);
    ASSERT_EQ(errors.Size(), 1u) << errors.Summary();
    EXPECT_EQ(errors.All()[0].Describe(),
              "templates/Big.json: is 16777228 bytes, more than the 16 MB a content file may have");
}

}  // namespace
