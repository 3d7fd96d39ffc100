#pragma once

#include <string>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"

namespace scene_effects {

// An animation showcase: one clip on several models at once, stepping through a list of clips.
// RePlay and PlayAnim are meant for buttons (DemoButton).
class Demo final : public engine::Component {
public:
    int Index() const { return _index; }
    const std::string* CurrentClip() const;

    void Start() override;
    // Every player starts the current clip again.
    void RePlay();
    // On to the next clip of the list (round to the first), which every player plays.
    void PlayAnim();

    template <class V>
    void Visit(V& v) {
        v("anims", _anims);
        v("allAnim", _allAnim);
        v("index", _index, engine::kRuntime);
    }

private:
    // False, once said in the log, when there is nothing to play or nothing to play it on.
    bool Playable();
    void PlayCurrent();

    std::vector<engine::Ref<engine::ClipPlayer>> _anims;
    std::vector<std::string> _allAnim;
    int _index = 0;
    bool _told = false;
};

}  // namespace scene_effects
