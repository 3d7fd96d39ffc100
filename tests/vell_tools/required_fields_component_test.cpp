#include "vell/tools/required_fields_component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/type_registry.h"
#include "tests/vell_tools/test_support.h"

namespace {

using vell::test::LogCapture;

struct Guarded : vell::RequiredFieldsComponent {
    engine::Ref<engine::SceneObject> _first;
    engine::Ref<engine::SceneObject> _optional;
    engine::Ref<engine::SceneObject> _set;
    engine::Ref<engine::Component> _second;
    int _count = 0;

    template <class V>
    void Visit(V& v) {
        v("_first", _first);
        v("_optional", _optional, vell::NotRequiredField);
        v("_set", _set);
        v("_second", _second);
        v("_count", _count);
    }
};

struct Unlisted : vell::RequiredFieldsComponent {};

std::string Message(const std::string& field) {
    return "[Guarded] Field <b>" + field +
           "</b> not set in component <b>Guarded</b> with hierarchy <b>Root/Holder</b>\nat "
           "Root/Holder";
}

class RequiredFields : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TypeRegistry::Get().Register<Guarded>("Guarded");
        engine::SceneObject* root = engine::SceneObject::Create("Root");
        holder = engine::SceneObject::Create("Holder");
        holder->SetParent(root);
        guarded = holder->AddComponent<Guarded>();
        target = engine::SceneObject::Create("Target");
        guarded->_set = target;
    }
    engine::World world;
    engine::SceneObject* holder = nullptr;
    engine::SceneObject* target = nullptr;
    Guarded* guarded = nullptr;
};

TEST_F(RequiredFields, OneErrorPerUnsetFieldInFieldOrderSkippingExemptOnes) {
    LogCapture log;
    guarded->ValidateFields();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{Message("_first"), Message("_second")}));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.severity, engine::Severity::Error);
}

TEST_F(RequiredFields, AReferenceToADestroyedObjectCountsAsUnset) {
    guarded->_first = target;
    guarded->_second = guarded;
    world.Destroy(target);
    world.StepFrames(1);
    LogCapture log;
    guarded->ValidateFields();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{Message("_first"), Message("_set")}));
}

TEST_F(RequiredFields, AnUnregisteredTypeIsReportedAsNotValidated) {
    auto* unlisted = holder->AddComponent<Unlisted>();
    LogCapture log;
    unlisted->ValidateFields();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].severity, engine::Severity::Warning);
}

}  // namespace
