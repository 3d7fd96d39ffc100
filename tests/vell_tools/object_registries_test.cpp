#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "tests/vell_tools/test_support.h"
#include "vell/tools/group_id.h"
#include "vell/tools/groups_holder.h"
#include "vell/tools/object_id.h"
#include "vell/tools/objects_holder.h"

namespace {

using vell::GroupId;
using vell::GroupsHolder;
using vell::ObjectId;
using vell::ObjectsHolder;

class ObjectRegistries : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectsHolder::ResetForTests();
        GroupsHolder::ResetForTests();
    }
    void TearDown() override {
        ObjectsHolder::ResetForTests();
        GroupsHolder::ResetForTests();
    }

    // Fields are set before the component wakes, as content sets them.
    ObjectId* MakeObjectId(const std::string& id, bool whenActive = true, bool enabled = true) {
        engine::SceneObject* object = engine::SceneObject::Create(id + "-holder");
        object->SetActive(false);
        auto* component = object->AddComponent<ObjectId>();
        component->objectId = id;
        component->whenActive = whenActive;
        component->SetEnabled(enabled);
        object->SetActive(true);
        return component;
    }
    GroupId* MakeGroupId(const std::string& id) {
        engine::SceneObject* object = engine::SceneObject::Create(id + "-member");
        object->SetActive(false);
        auto* component = object->AddComponent<GroupId>();
        component->groupId = id;
        object->SetActive(true);
        return component;
    }
    ObjectsHolder::Callback Record() {
        return ObjectsHolder::Callback(this, [this](ObjectId* o) { seen.push_back(o); });
    }

    engine::World world;
    std::vector<ObjectId*> seen;
};

TEST_F(ObjectRegistries, ASubscriberHearsEveryRegistrationUnderItsIdUntilItLeaves) {
    ObjectsHolder::SubscribeForObject("door", Record());
    ObjectsHolder::SubscribeForObject("door", Record());  // held once
    EXPECT_TRUE(seen.empty());
    ObjectId* door = MakeObjectId("door");
    EXPECT_EQ(seen, std::vector<ObjectId*>{door});
    EXPECT_EQ(ObjectsHolder::Find("door"), door);

    door->Owner().SetActive(false);
    EXPECT_EQ(ObjectsHolder::Find("door"), nullptr);
    door->Owner().SetActive(true);
    EXPECT_EQ(seen, (std::vector<ObjectId*>{door, door}));

    // A late subscriber is told at once about what is there now.
    std::vector<ObjectId*> late;
    const ObjectsHolder::Callback lateCallback(&late, [&](ObjectId* o) { late.push_back(o); });
    ObjectsHolder::SubscribeForObject("door", lateCallback);
    EXPECT_EQ(late, std::vector<ObjectId*>{door});

    ObjectsHolder::UnsubscribeForObject("door", Record());
    door->SetEnabled(false);
    door->SetEnabled(true);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(late.size(), 2u);
}

TEST_F(ObjectRegistries, WithWhenActiveOffItStaysRegisteredFromCreationToDestruction) {
    ObjectId* beacon = MakeObjectId("beacon", false, false);  // disabled, still registers
    EXPECT_EQ(ObjectsHolder::Find("beacon"), beacon);
    beacon->Owner().SetActive(false);
    EXPECT_EQ(ObjectsHolder::Find("beacon"), beacon);
    world.DestroyImmediate(&beacon->Owner());
    EXPECT_EQ(ObjectsHolder::Find("beacon"), nullptr);
}

TEST_F(ObjectRegistries, ARefusedDuplicateGoingAwayLeavesTheFirstInPlace) {
    ObjectId* first = MakeObjectId("hero");
    ObjectsHolder::SubscribeForObject("hero", Record());
    ObjectId* second = MakeObjectId("hero");
    EXPECT_EQ(ObjectsHolder::Find("hero"), first);
    EXPECT_EQ(seen, std::vector<ObjectId*>{first});  // the refused one is announced to nobody

    second->SetEnabled(false);
    EXPECT_EQ(ObjectsHolder::Find("hero"), first);
    world.DestroyImmediate(&second->Owner());
    EXPECT_EQ(ObjectsHolder::Find("hero"), first);

    first->SetEnabled(false);
    EXPECT_EQ(ObjectsHolder::Find("hero"), nullptr);
}

TEST_F(ObjectRegistries, SetIdMovesTheRegistrationAndRefusesAnEmptyId) {
    vell::test::LogCapture log;
    ObjectId* chest = MakeObjectId("chest");
    chest->SetId("");
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().severity, engine::Severity::Error);
    EXPECT_EQ(log.Lines().back().text.rfind("[ObjectId] New objectId must be not null", 0), 0u)
        << log.Lines().back().text;
    EXPECT_EQ(ObjectsHolder::Find("chest"), chest);

    chest->SetId("open-chest");
    EXPECT_EQ(ObjectsHolder::Find("chest"), nullptr);
    EXPECT_EQ(ObjectsHolder::Find("open-chest"), chest);
}

TEST_F(ObjectRegistries, GroupsListTheirMembersInCreationOrder) {
    GroupId* a = MakeGroupId("torches");
    GroupId* b = MakeGroupId("torches");
    MakeGroupId("bridges");
    ASSERT_EQ(GroupsHolder::GetGroupIds("torches").size(), 2u);
    EXPECT_EQ(GroupsHolder::GetGroupIds("torches")[0], a);
    EXPECT_EQ(GroupsHolder::GetGroupIds("torches")[1], b);

    world.DestroyImmediate(&a->Owner());
    ASSERT_EQ(GroupsHolder::GetGroupIds("torches").size(), 1u);
    EXPECT_EQ(GroupsHolder::GetGroupIds("torches")[0], b);
    world.DestroyImmediate(&b->Owner());
    EXPECT_TRUE(GroupsHolder::GetGroupIds("torches").empty());
    EXPECT_EQ(GroupsHolder::GetGroupIds("bridges").size(), 1u);

    // Groups stay registered while inactive; an empty id never registers.
    GroupId* c = MakeGroupId("torches");
    c->Owner().SetActive(false);
    EXPECT_EQ(GroupsHolder::GetGroupIds("torches").size(), 1u);
    EXPECT_FALSE(MakeGroupId("")->IsRegistered());
    EXPECT_TRUE(GroupsHolder::GetGroupIds("").empty());
}

}  // namespace
