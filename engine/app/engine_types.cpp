/*
 * Registers the engine's component and asset types by calling each module's own function, and adds
 * a check that loads the model files when content is validated.
 */
#include "engine/app/engine_types.h"

#include "engine/anim/register_anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/nav/register_nav_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/mesh_library.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/content_validator.h"
#include "engine/ui/register_ui_types.h"

#include "engine/assets/content.h"

namespace engine {
namespace {

// Every model file loads: a broken skin, weight or clip is reported under its file and field.
void CheckMeshes(const Content& content, const Scene* scene, const std::string&,
                 LoadErrors& errors) {
    // Models belong to the content as a whole, so a call for one scene has nothing to add.
    if (scene) return;
    MeshLibrary library;
    library.SetDirectories(MeshLibrary::DefaultFolders(content.Directory()));
    for (const std::string& name : library.FileNames()) {
        // Caught per file, so one broken model does not hide the next.
        try {
            library.Load(name);
        } catch (const std::exception& e) {
            errors.Add({name, "", "", e.what()});
        }
    }
}

}  // namespace

void RegisterEngineTypes() {
    // Keeps a second call from adding the check again and reporting each problem twice.
    static bool checks = false;
    if (!checks) {
        checks = true;
        AddContentCheck(CheckMeshes);
    }
    RegisterPhysicsTypes();
    RegisterNavTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterAnimTypes();
    RegisterAudioTypes();
}

}  // namespace engine
