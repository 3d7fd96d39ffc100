// Included first in every file of the browser build. A page runs on one thread that must hand
// control back to the browser every frame: a sleep or a wait there freezes the page (and a wait
// for something the browser does between frames never ends). Once the headers that declare them
// are in, their names are refused, so such a call does not compile.
#pragma once

#ifdef __cplusplus
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <shared_mutex>
#include <thread>
#endif
#include <emscripten.h>
#include <time.h>
#include <unistd.h>

#pragma GCC poison sleep_for sleep_until usleep nanosleep sleep emscripten_sleep
