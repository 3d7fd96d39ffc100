// The game executable: describes the game to the engine's application shell.
#include "engine/app/application.h"

int main(int argc, char** argv) {
    engine::GameDescription game;
    game.title = "Vell";
    game.dataFolder = "vell-game";
    game.bootScene = "S_Boot";
    return engine::Application::Main(argc, argv, game);
}
