/*
 * Keeps one process-wide, unowned storage pointer; setting null puts it back to the unset state,
 * in which Get throws.
 */
#include "game/persistence/save_storage.h"

#include <stdexcept>

namespace game {
namespace {
engine::Storage* g_storage = nullptr;
}  // namespace

void SaveStorage::Set(engine::Storage* storage) {
    g_storage = storage;
}

bool SaveStorage::IsSet() {
    return g_storage != nullptr;
}

engine::Storage& SaveStorage::Get() {
    if (!g_storage) throw std::logic_error("Save storage not set");
    return *g_storage;
}

}  // namespace game
