/*
 * Checks that an image's fill amount is limited to 0..1 both when set in code and when read from
 * JSON through the type registry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/reflect/json_reader.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/register_ui_types.h"
#include "tests/ui/ui_fixture.h"

using namespace engine;

namespace {

class ImageTest : public UiFixture {};

TEST_F(ImageTest, FillAmountStaysWithinZeroAndOne) {
    struct Case {
        float given, read;
    };
    // NaN compares false with both limits, so a clamp made of comparisons alone can let it
    // through; here it has to read as 0.
    const Case cases[] = {
        {-0.5f, 0.0f},
        {0.0f, 0.0f},
        {0.25f, 0.25f},
        {1.0f, 1.0f},
        {3.0f, 1.0f},
        {std::numeric_limits<float>::infinity(), 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    // Comes before the loop because Find("Image") looks the type up by name.
    RegisterUiTypes();
    Image* image = MakeImage(canvas->Owner(), "Bar", {0, 0}, {100, 10});
    for (Case c : cases) {
        SCOPED_TRACE(c.given);
        image->SetFillAmount(c.given);
        EXPECT_EQ(image->FillAmount(), c.read);
        if (std::isfinite(c.given)) {  // content cannot hold the others
            LoadErrors errors;
            ReadContext context{"ui.json", "Bar", nullptr, &errors};
            Json node{{"_fillAmount", c.given}};
            JsonReader reader(node, context);
            TypeRegistry::Get().Find("Image")->read(*image, reader);
            EXPECT_EQ(image->FillAmount(), c.read) << "loaded past the setter";
        }
    }
}

}  // namespace
