/*
 * Checks how the alpha, interactable and raycast-blocking values of nested groups combine into the
 * state of an object below them. Each case builds a chain of objects under the fixture's canvas,
 * adds a group where the case has one, and asks for the state at the innermost object. An image
 * added there then shows whether the same alpha reaches the drawn colour. The chain is destroyed
 * before the next case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "tests/ui/ui_fixture.h"

using namespace engine;

namespace {

struct Group {
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    bool ignoreParents = false;
    bool enabled = true;
};

struct Case {
    const char* name;
    // From the outermost object down to the image's; nullopt is an object without a group.
    std::vector<std::optional<Group>> chain;
    GroupState expected;
};

class CanvasGroupTest : public UiFixture {};

TEST_F(CanvasGroupTest, EffectiveValuesCombineDownTheHierarchy) {
    // In the case that cuts the chain, the outermost 0.5 drops out together with its two false
    // flags, and 0.8 * 0.5 leaves 0.4.
    const Case cases[] = {
        {"no groups", {std::nullopt, std::nullopt}, {1.0f, true, true}},
        {"alphas multiply", {Group{0.5f}, std::nullopt, Group{0.4f}}, {0.2f, true, true}},
        {"one non-interactable ancestor is enough",
         {Group{1, false}, Group{0.5f}},
         {0.5f, false, true}},
        {"ignoring parents cuts the chain at the group",
         {Group{0.5f, false, false}, Group{0.8f, true, true, true}, Group{0.5f}},
         {0.4f, true, true}},
        {"the ignoring group itself still counts",
         {Group{0.5f}, Group{0.8f, true, false, true}},
         {0.8f, true, false}},
        {"disabled groups do nothing",
         {Group{0.1f, false, false, false, false}, Group{0.5f}},
         {0.5f, true, true}},
        {"alpha is kept within 0..1", {Group{3.0f}, Group{-1.0f}}, {0.0f, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = &canvas->Owner();
        for (const auto& g : c.chain) {
            parent = Child(*parent, "Level");
            // The object stays in the chain as the next level's parent, so values have to pass
            // through it.
            if (!g) continue;
            auto* group = parent->AddComponent<CanvasGroup>();
            group->SetAlpha(g->alpha);
            group->SetInteractable(g->interactable);
            group->SetBlocksRaycasts(g->blocks);
            group->SetIgnoreParentGroups(g->ignoreParents);
            group->SetEnabled(g->enabled);
        }
        GroupState state = CanvasGroup::StateOf(*parent);
        EXPECT_NEAR(state.alpha, c.expected.alpha, 1e-6f);
        EXPECT_EQ(state.interactable, c.expected.interactable);
        EXPECT_EQ(state.blocksRaycasts, c.expected.blocksRaycasts);

        auto* image = parent->AddComponent<Image>();
        image->SetColor({1, 1, 1, 0.5f});
        EXPECT_NEAR(image->DrawColor().a, 0.5f * c.expected.alpha, 1e-6f);
        // Takes the whole chain along, so that Child(0) is again the outermost level in the next
        // case.
        world.DestroyImmediate(canvas->Owner().Child(0));
    }
}

}  // namespace
