// The screen-sleep setting's stand-in.
#include "platform/device/ScreenSleep.h"

#include "engine/core/ResetRegistry.h"

namespace platform {
namespace {

// Keeps one flag, false at first, that the setter writes and the getter reads through the same
// reference; the first call of either also creates its reset entry.
bool& neverSleeps() {
    static bool value = false;
    static const engine::ResetEntry reset("screen sleep", engine::ResetStage::Settings,
                                          [] { value = false; });
    return value;
}

}  // namespace

void setScreenNeverSleeps(bool value) {
    neverSleeps() = value;
}

bool screenNeverSleeps() {
    return neverSleeps();
}

}  // namespace platform
