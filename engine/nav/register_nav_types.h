#pragma once

namespace engine {

// Makes the navigation components known to content under their class names.
void RegisterNavTypes();

}  // namespace engine
