#include <emscripten.h>

#include <cctype>
#include <string>

#include "engine/app/frame_driver.h"

namespace engine {
namespace {

struct Frames {
    std::function<std::optional<double>()> frame;
    std::function<int()> finish;
};

void OnAnimationFrame(void* arg) {
    auto* frames = static_cast<Frames*>(arg);
    // The browser paces the frames; the wait a frame asks for is the desktop's business.
    if (frames->frame()) return;
    emscripten_cancel_main_loop();
    const int code = frames->finish();
    delete frames;
    // The page learns how the run ended (tests wait for it).
    const std::string call = "Module.onRunEnded && Module.onRunEnded(" + std::to_string(code) + ")";
    emscripten_run_script(call.c_str());
}

}  // namespace

void DriveFrames(std::function<std::optional<double>()> frame, std::function<int()> finish) {
    auto* frames = new Frames{std::move(frame), std::move(finish)};
    // 0: on the animation frames; false: returns at once instead of unwinding the caller.
    emscripten_set_main_loop_arg(OnAnimationFrame, frames, 0, false);
}

void FrameShown(std::string_view activeScene) {
    static std::string last;
    if (activeScene == last) return;
    last = activeScene;
    // Scene names are content names: letters, digits and underscores.
    for (char c : last)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return;
    const std::string call = "(Module.vgScenesShown = Module.vgScenesShown || []).push({name: '" +
                             last + "', time: performance.now()})";
    emscripten_run_script(call.c_str());
}

bool DisplayAvailable() {
    return true;
}

}  // namespace engine
