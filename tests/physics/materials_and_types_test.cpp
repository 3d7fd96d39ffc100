/*
 * Checks how two materials' values are combined and whether physics components survive being
 * copied from a template. The combine test runs a table through PhysicsMaterial::Combine in both
 * argument orders. The copy test needs the physics types registered first, then sets fields on a
 * dormant object, instantiates it and looks for the copy with an overlap query.
 */
#include "engine/physics/physics_material.h"
#include "engine/physics/register_physics_types.h"
#include "engine/reflect/instantiate.h"
#include "engine/reflect/type_registry.h"
#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

struct CombineCase {
    PhysicsCombine a, b;
    float expected;  // for the values 0.2 and 0.8
};

TEST(PhysicsMaterialCombine, TheHigherRankedModeOfTheTwoDecides) {
    using C = PhysicsCombine;
    // Together the rows fix the ranking Average, Minimum, Multiply, Maximum, lowest first. For
    // example, Multiply with Minimum must give 0.2 * 0.8 = 0.16 and not 0.2, so Multiply outranks
    // Minimum.
    const CombineCase cases[] = {
        {C::Average, C::Average, 0.5f},   {C::Minimum, C::Average, 0.2f},
        {C::Average, C::Multiply, 0.16f}, {C::Multiply, C::Minimum, 0.16f},
        {C::Maximum, C::Multiply, 0.8f},  {C::Minimum, C::Maximum, 0.8f},
    };
    for (const CombineCase& c : cases) {
        EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.2f, c.a, 0.8f, c.b), c.expected)
            << static_cast<int>(c.a) << " with " << static_cast<int>(c.b);
        // Value and mode swap sides together, so the result must not depend on which material
        // comes first.
        EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.8f, c.b, 0.2f, c.a), c.expected);
    }
}

class PhysicsTypes : public PhysicsTest {
protected:
    void SetUp() override { RegisterPhysicsTypes(); }
};

TEST_F(PhysicsTypes, ACopyOfATemplateKeepsItsPhysicsFieldsAndIsSimulated) {
    EXPECT_NE(TypeRegistry::Get().Find("CapsuleCollider"), nullptr);
    PhysicsMaterial ice;
    SceneObject* original = SceneObject::Create("Pickup", world.DormantScene());
    original->SetLayer(7);
    original->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* sphere = original->AddComponent<SphereCollider>();
    sphere->SetRadius(2);
    sphere->SetTrigger(true);
    sphere->SetMaterial(&ice);
    sphere->SetNavRole(Collider::NavRole::Obstacle);
    std::vector<Collider*> found;
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1, found), 0u);  // templates are not simulated

    SceneObject* copy = Instantiate(*original, {5, 0, 0}, kIdentity);
    auto* copied = copy->GetComponent<SphereCollider>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Radius(), 2);
    EXPECT_TRUE(copied->IsTrigger());
    // The same address is expected: the copy refers to the original's material and does not get
    // its own.
    EXPECT_EQ(copied->Material(), &ice);
    EXPECT_EQ(copied->GetNavRole(), Collider::NavRole::Obstacle);
    EXPECT_TRUE(copy->GetComponent<Rigidbody>()->IsKinematic());
    // The copied collider must be tied to the body of its own object, not to the template's.
    EXPECT_EQ(copied->AttachedRigidbody(), copy->GetComponent<Rigidbody>());

    // The copy's surface is at 5 + 2 = 7, so a probe reaching from 6.85 to 6.95 lies inside it.
    // Asking for layer 7 alone also shows that the layer was copied.
    Physics::OverlapSphere({6.9f, 0, 0}, 0.05f, found, LayerBit(7));
    EXPECT_EQ(found, (std::vector<Collider*>{copied}));
}

}  // namespace
}  // namespace physics_test
