#pragma once

#include "engine/reflect/json_reader.h"

namespace engine {

class Object;
struct TypeInfo;

// Once an object has been read from content: reports every required field still unset (left
// null, or naming nothing) under the reading's file and object, once per field.
void ReportUnsetRequired(const TypeInfo& info, const Object& object, const ReadContext& ctx);

}  // namespace engine
