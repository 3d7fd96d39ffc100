/*
 * Plays one clip of a list on a set of players at once. Start and RePlay play the clip at the
 * current index, while PlayAnim moves the index on first. Both routes pass the Playable check
 * before they reach PlayCurrent.
 */
#include "scene_effects/demo.h"

#include "engine/anim/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace scene_effects {

const std::string* Demo::CurrentClip() const {
    if (_index < 0 || static_cast<size_t>(_index) >= _allAnim.size()) return nullptr;
    return &_allAnim[static_cast<size_t>(_index)];
}

bool Demo::Playable() {
    if (!_allAnim.empty() && !_anims.empty()) return true;
    if (!_told)
        engine::LogWarning("[Demo] '{}' has {}: nothing plays", Owner().Path(),
                           _allAnim.empty() ? "no clips" : "no players");
    _told = true;
    return false;
}

void Demo::PlayCurrent() {
    const std::string* clip = CurrentClip();
    if (!clip) return;
    int players = 0;
    for (const auto& ref : _anims)
        if (engine::ClipPlayer* player = ref.Get()) {
            player->SetClip(*clip);
            player->Play();
            ++players;
        }
    engine::LogInfo("[Demo] {} plays on {} models", *clip, players);
}

void Demo::Start() {
    RePlay();
}

void Demo::RePlay() {
    if (Playable()) PlayCurrent();
}

void Demo::PlayAnim() {
    if (!Playable()) return;
    // With three clips the index goes 0, 1, 2 and back to 0. Playable has already ruled out an
    // empty list, which would make this a modulo by zero.
    _index = (_index + 1) % static_cast<int>(_allAnim.size());
    PlayCurrent();
}

}  // namespace scene_effects
