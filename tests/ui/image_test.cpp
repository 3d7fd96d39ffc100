#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <type_traits>

#include "engine/ui/image.h"
#include "tests/ui/ui_fixture.h"

using namespace engine;

namespace {

// Writes one float field the way content loading does, past the setters.
struct LoadFloat {
    std::string field;
    float value;
    template <class T>
    void operator()(const char* name, T& target) {
        if constexpr (std::is_same_v<T, float>)
            if (field == name) target = value;
    }
};

class ImageTest : public UiFixture {};

TEST_F(ImageTest, FillAmountStaysWithinZeroAndOne) {
    struct Case {
        float given, read;
    };
    const Case cases[] = {
        {-0.5f, 0.0f},
        {0.0f, 0.0f},
        {0.25f, 0.25f},
        {1.0f, 1.0f},
        {3.0f, 1.0f},
        {std::numeric_limits<float>::infinity(), 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    Image* image = MakeImage(canvas->Owner(), "Bar", {0, 0}, {100, 10});
    for (Case c : cases) {
        SCOPED_TRACE(c.given);
        image->SetFillAmount(c.given);
        EXPECT_EQ(image->FillAmount(), c.read);
        LoadFloat load{"_fillAmount", c.given};
        image->Visit(load);
        EXPECT_EQ(image->FillAmount(), c.read) << "loaded";
    }
}

}  // namespace
