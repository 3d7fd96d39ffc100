// emscripten 3.1.6's <sys/random.h> uses size_t without declaring it.
#pragma once

#include <stddef.h>
#include_next <sys/random.h>
