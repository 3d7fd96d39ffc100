/*
 * Reads a material, a mesh renderer and a camera from JSON text through the type registry and
 * checks the result through their getters. Load finds the type by name, creates an object and lets
 * the type's read function fill it, while asset names go to a resolver that knows at most one
 * asset. Problems gather in the fixture's error list, so one check at the end covers all three
 * loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/json_reader.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render_types.h"

using namespace engine;

namespace {

// Answers with its one asset when the name matches and with null otherwise. It keeps a plain
// pointer, so the asset must outlive it.
class OneAsset final : public ReferenceResolver {
public:
    explicit OneAsset(Asset* asset) : _asset(asset) {}
    SceneObject* FindLocal(const std::string&) const override { return nullptr; }
    SceneObject* FindTemplate(const std::string&) const override { return nullptr; }
    Asset* FindAsset(const std::string& name) const override {
        return _asset && _asset->Name() == name ? _asset : nullptr;
    }

private:
    Asset* _asset;
};

class RenderContentTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterRenderTypes(); }

    std::unique_ptr<Object> Load(const std::string& type, const std::string& json, Asset* known) {
        const TypeInfo* info = TypeRegistry::Get().Find(type);
        EXPECT_NE(info, nullptr) << type;
        // EXPECT_NE records a failure but runs on, and ASSERT_NE cannot be used in a function that
        // returns a value, so a null type has to be stopped here.
        if (!info) return nullptr;
        std::unique_ptr<Object> object = info->create();
        OneAsset resolver(known);
        ReadContext context{"content.json", type, &resolver, &errors};
        Json node = Json::parse(json);
        JsonReader reader(node, context);
        info->read(*object, reader);
        reader.ReportUnknownKeys();
        return object;
    }

    World world;
    LoadErrors errors;
};

TEST_F(RenderContentTest, MaterialsAndRenderersReadFromContent) {
    auto loaded = Load("Material", R"({
        "_shader": "Highlight",
        "_floats": [{"name": "_Highlight", "value": 0.5}],
        "_colors": [{"name": "_Color", "value": [1, 0, 0]}],
        "_textures": [{"name": "_MainTex", "value": "T_Body"}]})",
                       nullptr);
    auto* material = dynamic_cast<Material*>(loaded.get());
    ASSERT_NE(material, nullptr);
    // The renderer's JSON below refers to the material by this name, so it must be set before that
    // load.
    material->SetName("M_Body");
    EXPECT_EQ(material->ShaderName(), "Highlight");
    EXPECT_EQ(material->GetFloat("_Highlight"), 0.5f);
    EXPECT_EQ(material->MainColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(material->GetTexture("_MainTex"), "T_Body");

    SceneObject* model = SceneObject::Create("Model", world.DormantScene());
    auto renderer =
        Load("MeshRenderer", R"({"_materials": ["M_Body"], "_mesh": "SM_Rock"})", material);
    auto* mesh = static_cast<MeshRenderer*>(
        model->Attach(std::unique_ptr<Component>(static_cast<Component*>(renderer.release()))));
    EXPECT_EQ(mesh->SharedMaterial(), material);
    EXPECT_EQ(mesh->Mesh(), "SM_Rock");

    auto loadedCamera = Load("Camera", R"({"_fieldOfView": 40, "_orthographic": true,
        "_cullingMask": 255, "_clearFlags": 1, "_mainCamera": true})",
                             nullptr);
    auto* camera = dynamic_cast<Camera*>(loadedCamera.get());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->FieldOfView(), 40.0f);
    EXPECT_TRUE(camera->Orthographic());
    // 255 has bits 0 to 7 set: layer 7 is the last one drawn and layer 8 the first left out.
    EXPECT_TRUE(camera->DrawsLayer(7));
    EXPECT_FALSE(camera->DrawsLayer(8));
    EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::DepthOnly);
    EXPECT_TRUE(camera->IsMainCamera());

    EXPECT_TRUE(errors.Empty()) << errors.Summary();
}

}  // namespace
