/*
 * Registers the two build configuration assets with the engine's type registry under their simple
 * class names, the form ConfigSingleton::Instance looks assets up by.
 */
#include "vell/build_config/register_build_config_types.h"

#include "engine/reflect/type_registry.h"
#include "vell/build_config/project_config.h"
#include "vell/build_config/social_sdk_config.h"

namespace vell {

void RegisterBuildConfigTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Register<ProjectConfig>("ProjectConfig");
    registry.Register<SocialSdkConfig>("SocialSdkConfig");
}

}  // namespace vell
