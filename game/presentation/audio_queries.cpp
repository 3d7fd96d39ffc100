#include "game/presentation/audio_queries.h"

#include "engine/core/scene_object.h"
#include "game/combat/character.h"
#include "game/combat/character_queries.h"

namespace game {

AudioPlayerQuery DefaultAudioPlayerQuery() {
    return {
        []() -> Character* { return nullptr; },
        [](Character& character, float radius) {
            return !EnemyTargetsInRadius(character, character.Owner().Position(), radius).empty();
        }};
}

AudioWindowKind DefaultAudioWindowKind(const Window&) {
    return AudioWindowKind::Other;
}

}  // namespace game
