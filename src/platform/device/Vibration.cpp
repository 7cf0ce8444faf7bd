// The installed vibration and the recording stand-in.
#include "platform/device/Vibration.h"

#include "engine/core/ResetRegistry.h"

namespace platform {
namespace {

std::shared_ptr<Vibration>& installed() {
    static std::shared_ptr<Vibration> device;
    return device;
}

const engine::ResetEntry kVibrationReset("vibration stand-in", engine::ResetStage::Settings, [] {
    installed().reset();
    vibrationStandIn().clear();
});

}  // namespace

void VibrationStandIn::vibrate(VibrationPulse pulse) {
    const std::lock_guard lock(mutex_);
    pulses_.push_back(pulse);
}

// Hands out a copy made under the lock, so a caller can walk it while vibrate() adds more pulses.
std::vector<VibrationPulse> VibrationStandIn::pulses() const {
    const std::lock_guard lock(mutex_);
    return pulses_;
}

void VibrationStandIn::clear() {
    const std::lock_guard lock(mutex_);
    pulses_.clear();
}

VibrationStandIn& vibrationStandIn() {
    static VibrationStandIn standIn;
    return standIn;
}

Vibration& vibration() {
    // The reference does not own the device: it holds only while the slot or another owner keeps
    // it.
    if (const auto& device = installed()) return *device;
    return vibrationStandIn();
}

void installVibration(std::shared_ptr<Vibration> device) {
    installed() = std::move(device);
}

}  // namespace platform
