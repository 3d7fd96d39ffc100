// The game executable: describes the game to the engine's application shell.
#include "app/game_description.h"

int main(int argc, char** argv) {
    return engine::Application::Main(argc, argv, DescribeGame());
}
