// The debug-build thread checks.
#include "engine/core/MainThread.h"

#ifndef NDEBUG
#include <cstdio>
#include <cstdlib>

namespace engine::detail {
namespace {

// Remembers the thread that runs static initialisation, and ends the process when a checked call
// comes from a thread other than its owner.
const std::thread::id initialThread = std::this_thread::get_id();

}  // namespace

std::thread::id processMainThread() {
    return initialThread;
}

void checkThread(std::thread::id owner, const char* what) {
    if (std::this_thread::get_id() == owner) return;
    std::fprintf(stderr, "engine: %s used off its main thread\n", what);
    // abort() need not flush streams.
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine::detail
#endif
