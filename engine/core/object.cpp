/*
 * Numbers each object and gives it the liveness record its handles read, then clears that record
 * on destruction.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
uint64_t g_nextId = 1;
}

Object::Object() : _id(g_nextId++), _life(std::make_shared<Liveness>()) {
    _life->target = this;
}

Object::~Object() {
    Kill();
}

Asset::~Asset() = default;

}  // namespace engine
