/*
 * Tests ParseJson, which returns the parsed value or, for a text it refuses, an empty optional and
 * a message. The cases cover its limits on nesting and size, numbers too large for a double, and
 * malformed texts whose messages must stay short however long the input is.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/reflect/json_text.h"

using namespace engine;

namespace {

// An array n levels deep, with a number at the bottom, followed by another key.
std::string Nested(size_t levels) {
    // The outer object is the first level, hence one bracket fewer: Nested(3) is
    // {"a":[[1]],"b":2}. levels must be at least 1, as 0 would wrap around.
    return "{\"a\":" + std::string(levels - 1, '[') + "1" + std::string(levels - 1, ']') +
           ",\"b\":2}";
}

TEST(ParseJson, NestingUpToTheLimitIsReadAndDeeperIsRefusedWithWhere) {
    struct Case {
        std::string text;
        bool read;
        const char* error;  // part of the message when refused
    };
    // The column is that of the bracket opening level 257. In Nested(257) five characters come
    // before the brackets and the 256th bracket opens that level: 5 + 256 = 261. On the second
    // line of the other case six characters come first, giving 262.
    const Case cases[] = {
        {Nested(kJsonMaxDepth), true, ""},
        {Nested(kJsonMaxDepth + 1), false, "nested deeper than 256 levels at line 1, column 261"},
        // The crash: far deeper than any stack, then more keys.
        {Nested(100000), false, "nested deeper than 256 levels"},
        {"{\n \"x\": " + std::string(300, '{'), false, "at line 2, column 262"},
        // Brackets inside strings are text, escaped quotes included.
        {"[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        const std::optional<Json> json = ParseJson(c.text, &error);
        EXPECT_EQ(json.has_value(), c.read) << error;
        // An accepted text has "" as its expected part, which is found in any string, so this
        // check passes.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(ParseJson, NumbersBeyondADoubleReadAsInfinitiesOfTheirSign) {
    const std::optional<Json> json =
        ParseJson(R"({"a": 1e400, "b": [-1e309, 2, 1E+999], "c": "1e400", "d": 1e-400,)"
                  R"( "e": 1e308, "f": 1)" +
                  std::string(400, '0') + "}");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["a"].get<double>(), INFINITY);
    EXPECT_EQ((*json)["b"][0].get<double>(), -INFINITY);
    EXPECT_EQ((*json)["b"][1].get<int>(), 2);
    EXPECT_EQ((*json)["b"][2].get<double>(), INFINITY);
    // A string that looks like a huge number must stay a string.
    EXPECT_EQ((*json)["c"], "1e400");
    EXPECT_EQ((*json)["d"].get<double>(), 0.0);
    EXPECT_EQ((*json)["e"].get<double>(), 1e308);
    EXPECT_EQ((*json)["f"].get<double>(), INFINITY);
}

TEST(ParseJson, BadTextsStayRefusedAndTheirMessagesStayShort) {
    const std::string hugeString = "[\"" + std::string(1 << 20, 'x');
    // Handling oversized numbers must not let malformed ones through, such as a leading zero or a
    // second exponent.
    const std::string cases[] = {
        "[01e400]", "[1e400.5]", "[1e400e1]", "[-1e400-]", "{\"a\": 1e400", "", "nul", hugeString,
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error));
        EXPECT_TRUE(error.starts_with("not valid JSON: ")) << error;
        EXPECT_LT(error.size(), 300u);
    }
}

TEST(ParseJson, ATextAboveTheSizeLimitIsRefusedUnread) {
    // The two brackets put the text 2 bytes above the limit of 16777216.
    std::string text = "[" + std::string(kJsonMaxBytes, ' ') + "]";
    std::string error;
    EXPECT_FALSE(ParseJson(text, &error));
    EXPECT_EQ(error, "16777218 bytes, more than the 16 MB allowed");
    // Cuts off the closing bracket and two spaces; adding the bracket back makes the text exactly
    // as long as the limit, which is still accepted.
    text.resize(kJsonMaxBytes - 1);
    text += "]";
    EXPECT_TRUE(ParseJson(text));
}

}  // namespace
