// The installed source of the current time.
#include "game/core/CurrentTime.h"

#include <stdexcept>

namespace CurrentTime {
namespace {

Source& installed() {
    static Source source;
    return source;
}

}  // namespace

void SetSource(Source source) {
    installed() = std::move(source);
}

engine::DateTime UtcNow() {
    const Source& source = installed();
    if (!source) throw std::logic_error("CurrentTime: no clock source installed");
    return source().ToUniversalTime();
}

}  // namespace CurrentTime
