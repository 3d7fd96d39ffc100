// The game executable: describes the game to the engine's application shell.
#include "app/game_description.h"
#include "vell/tools/player_prefs.h"

int main(int argc, char** argv) {
    const int code = engine::Application::Main(argc, argv, DescribeGame());
    vell::PlayerPrefs::Use(nullptr);
    return code;
}
