#include "game/presentation/audio_queries.h"

namespace game {

AudioPlayerQuery DefaultAudioPlayerQuery() {
    return {[]() -> Character* { return nullptr; }, [](Character&, float) { return false; }};
}

AudioWindowKind DefaultAudioWindowKind(const Window&) {
    return AudioWindowKind::Other;
}

}  // namespace game
