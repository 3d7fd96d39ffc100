/*
 * Checks how materials keep named properties, how a renderer copies a shared material into an
 * instance of its own, and how global shader values are kept per world. The fixture's shared
 * material has a shader, a colour, a float and a texture set, so a copy can be compared with it
 * value by value. A renderer draws the shared material until an instance is asked for and the
 * instance from then on; setting new shared materials drops the instances.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        shared = std::make_unique<Material>("Highlight");
        shared->SetName("M_Body");
        shared->SetMainColor(kRed);
        shared->SetFloat("_Highlight", 0.25f);
        shared->SetTexture("_MainTex", "T_Body");
    }

    MeshRenderer* MakeRenderer() {
        auto* r = SceneObject::Create("Model")->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(shared.get());
        return r;
    }

    World world;
    // The test owns this material and the renderers only refer to it. Declared after the world, it
    // is destroyed first, while renderers that refer to it still exist.
    std::unique_ptr<Material> shared;
};

TEST_F(MaterialTest, InstanceBelongsToOneRendererAndLeavesTheSharedMaterialAlone) {
    MeshRenderer* a = MakeRenderer();
    MeshRenderer* b = MakeRenderer();
    // Has to be checked before MaterialInstance is called, since that first call makes the copy
    // that is drawn afterwards.
    EXPECT_EQ(a->DrawnMaterial(0), shared.get());

    Material* instance = a->MaterialInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, shared.get());
    EXPECT_EQ(a->MaterialInstance(), instance) << "made once, then reused";
    EXPECT_EQ(instance->ShaderName(), "Highlight");
    EXPECT_EQ(instance->GetFloat("_Highlight"), 0.25f);
    EXPECT_EQ(instance->GetTexture("_MainTex"), "T_Body");

    instance->SetMainColor(kBlue);
    instance->SetFloat("_Highlight", 1.0f);
    EXPECT_EQ(shared->MainColor(), kRed);
    EXPECT_EQ(shared->GetFloat("_Highlight"), 0.25f);
    EXPECT_EQ(a->SharedMaterial(), shared.get());
    EXPECT_EQ(a->DrawnMaterial(0), instance);
    EXPECT_EQ(b->DrawnMaterial(0), shared.get());
    EXPECT_FALSE(b->HasMaterialInstance());
}

TEST_F(MaterialTest, NewSharedMaterialsReplaceTheInstances) {
    MeshRenderer* r = MakeRenderer();
    r->MaterialInstance()->SetMainColor(kBlue);
    Material other("Unlit");
    r->SetSharedMaterials({Ref<Material>(&other), Ref<Material>(nullptr)});
    EXPECT_FALSE(r->HasMaterialInstance());
    EXPECT_EQ(r->DrawnMaterial(0), &other);

    // The instances are made anew, slot by slot, from the materials just set: slot 0 copies the
    // Unlit one and not the blue instance dropped above.
    std::vector<Material*> instances = r->MaterialInstances();
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_EQ(instances[0]->ShaderName(), "Unlit");
    EXPECT_EQ(instances[1], nullptr) << "an empty slot has nothing to copy";
    EXPECT_EQ(r->DrawnMaterial(1), nullptr);
}

TEST_F(MaterialTest, InstanceOutlivesItsSharedMaterial) {
    auto* sprite = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSharedMaterial(shared.get());
    Material* instance = sprite->MaterialInstance();
    // Destroying the shared material turns the sprite's reference to it into null, while the
    // instance lives on with the values it copied.
    shared.reset();
    EXPECT_EQ(sprite->SharedMaterial(), nullptr);
    EXPECT_EQ(sprite->DrawnMaterial(0), instance);
    EXPECT_EQ(instance->MainColor(), kRed);
}

TEST_F(MaterialTest, MissingPropertiesReadAsDefaults) {
    Material m;
    EXPECT_FALSE(m.HasProperty("_Highlight"));
    EXPECT_EQ(m.GetFloat("_Highlight"), 0.0f);
    EXPECT_EQ(m.GetColor("_HighlightColor"), Color{});
    EXPECT_EQ(m.GetTexture("_MainTex"), "");
    m.SetColor("_HighlightColor", kBlue);
    EXPECT_TRUE(m.HasProperty("_HighlightColor"));
    EXPECT_FALSE(m.HasProperty("_Highlight")) << "kinds do not share names";
}

TEST_F(MaterialTest, GlobalShaderValuesReadBackAndOverwrite) {
    Shader::SetGlobalFloat("_LightMapEnabled", 1);
    Shader::SetGlobalTexture("_LightMapTex", "T_LightMap");
    Shader::SetGlobalVector("_LightMapTex_ST", {0.1f, 0.1f, 0.5f, 0.25f});
    Shader::SetGlobalColor("_Ambient", kBlue);
    EXPECT_EQ(Shader::GetGlobalFloat("_LightMapEnabled"), 1.0f);
    EXPECT_EQ(Shader::GetGlobalTexture("_LightMapTex"), "T_LightMap");
    EXPECT_EQ(Shader::GetGlobalVector("_LightMapTex_ST"), Vec4(0.1f, 0.1f, 0.5f, 0.25f));
    EXPECT_EQ(Shader::GetGlobalColor("_Ambient"), kBlue);

    // A second set replaces the first value, also when the new number is zero.
    Shader::SetGlobalFloat("_LightMapEnabled", 0);
    Shader::SetGlobalTexture("_LightMapTex", "");
    EXPECT_EQ(Shader::GetGlobalFloat("_LightMapEnabled"), 0.0f);
    EXPECT_EQ(Shader::GetGlobalTexture("_LightMapTex"), "");
    EXPECT_EQ(Shader::GetGlobalVector("_Unset"), Vec4(0));
}

TEST_F(MaterialTest, GlobalShaderValuesBelongToTheirWorld) {
    Shader::SetGlobalFloat("_LightMapEnabled", 1);
    {
        // While the inner world lives, the static calls go to it, and it starts without the outer
        // world's values. Once it is destroyed they reach the outer world again, whose 1 the 5 has
        // not touched.
        World inner;
        EXPECT_EQ(Shader::GetGlobalFloat("_LightMapEnabled"), 0.0f);
        Shader::SetGlobalFloat("_LightMapEnabled", 5);
    }
    EXPECT_EQ(Shader::GetGlobalFloat("_LightMapEnabled"), 1.0f);
}

}  // namespace
