#pragma once

#include "engine/core/type_name.h"

namespace vell {

// The engine's type names: demangled, without namespaces ("vell::TimedRoutines" ->
// "TimedRoutines"; template arguments keep theirs).
using engine::SimpleTypeName;

}  // namespace vell
