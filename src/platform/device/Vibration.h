// Device vibration. The desktop has no vibration motor: the stand-in records the pulses it was asked for.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace platform {

enum class VibrationPulse { Standard, Weak };

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void vibrate(VibrationPulse pulse) = 0;
};

class VibrationStandIn final : public Vibration {
public:
    void vibrate(VibrationPulse pulse) override;
    std::vector<VibrationPulse> pulses() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<VibrationPulse> pulses_;
};

// The vibration the game uses: by default a process-wide VibrationStandIn; installVibration replaces it and
// installVibration(nullptr) goes back to the stand-in.
Vibration& vibration();
VibrationStandIn& vibrationStandIn();
void installVibration(std::shared_ptr<Vibration> device);

}  // namespace platform
