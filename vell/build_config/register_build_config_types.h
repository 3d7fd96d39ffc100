#pragma once

namespace vell {

void RegisterBuildConfigTypes();

}  // namespace vell
