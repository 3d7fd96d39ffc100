/*
 * Builds random object trees and checks that sorting all renderers in one batch gives the same
 * order as comparing a key built for each component; a failure reports its seed, which repeats the
 * case.
 */
#include "engine/render/hierarchy_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

namespace {

using namespace engine;

// The batch sort (one index per sibling list) against each key built alone, on random trees over
// two scenes, with several renderers on some objects and objects reordered after creation.
TEST(HierarchyOrder, BatchSortAgreesWithKeysBuiltOneByOne) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        World world;
        std::mt19937 random(seed);
        Scene* scenes[] = {world.CreateScene("A"), world.CreateScene("B")};
        std::vector<SceneObject*> objects;
        std::vector<const Component*> items;
        for (int i = 0; i < 60; ++i) {
            SceneObject* o = SceneObject::Create("O", scenes[random() % 2]);
            if (!objects.empty() && random() % 3 != 0) {
                SceneObject* parent = objects[random() % objects.size()];
                // A parent in the other scene is passed over and the object stays a root. Parents
                // come from objects made earlier, so no cycle can arise.
                if (parent->OwningScene() == o->OwningScene()) o->SetParent(parent, false);
            }
            objects.push_back(o);
            for (unsigned k = random() % 3; k > 0; --k)
                items.push_back(o->AddComponent<MeshRenderer>());
        }
        for (int i = 0; i < 10; ++i)
            objects[random() % objects.size()]->SetSiblingIndex(static_cast<int>(random() % 5));
        // Shuffling hides the creation order, which could otherwise pass for a sorted list. The
        // expected list is copied afterwards, so both sorts start from the same input.
        std::shuffle(items.begin(), items.end(), random);

        std::vector<const Component*> expected = items;
        std::stable_sort(
            expected.begin(), expected.end(),
            [](const Component* a, const Component* b) { return KeyOf(*a) < KeyOf(*b); });
        SortInHierarchyOrder(items);
        EXPECT_EQ(items, expected) << "seed " << seed;
    }
}

}  // namespace
