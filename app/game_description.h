#pragma once

#include "engine/app/application.h"

// The game as the engine's application shell runs it: its name, folders, types and flags.
engine::GameDescription DescribeGame();
