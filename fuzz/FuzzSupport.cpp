// The shared part of the fuzz harnesses.
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

#include "engine/log/Log.h"

namespace fuzz {

// Reports a broken property on stderr and aborts, and turns the engine's log off for the process.
void fail(const char* file, int line, std::string_view what) {
    std::fprintf(stderr, "%s:%d: fuzz property failed: %.*s\n", file, line, static_cast<int>(what.size()),
                 what.data());
    std::fflush(stderr);
    std::abort();
}

void setUpProcess() {
    // The static initializer runs once, so later calls change nothing.
    static const bool done = [] {
        engine::log::setLevel(engine::log::Level::Off);
        engine::log::setStderrEnabled(false);
        return true;
    }();
    (void)done;
}

}  // namespace fuzz
