// C library calls that emscripten 3.1.6 declares but does not define.
#include <signal.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

extern "C" {

// The browser's crypto.getRandomValues, through getentropy, 256 bytes at a time.
ssize_t getrandom(void* buffer, size_t length, unsigned int) {
    auto* out = static_cast<unsigned char*>(buffer);
    size_t done = 0;
    while (done < length) {
        const size_t chunk = length - done < 256 ? length - done : 256;
        if (getentropy(out + done, chunk) != 0) return done > 0 ? static_cast<ssize_t>(done) : -1;
        done += chunk;
    }
    return static_cast<ssize_t>(done);
}

// No signals reach a page: an alternate stack for them is accepted and never used.
int sigaltstack(const stack_t*, stack_t* old) {
    if (old) {
        old->ss_sp = nullptr;
        old->ss_size = 0;
        old->ss_flags = SS_DISABLE;
    }
    return 0;
}
}
