// The preference switch.
#include "game/ui/ToggleSetting.h"

#include "game/services/GamePlayerPrefs.h"

void ToggleSetting::start() {
    if (prefKey.empty()) return;
    const int32_t stored = GamePlayerPrefs::GetInt(prefKey, defaultValue);
    // Any positive number counts as set. A stored 0 shows as off on a plain switch and as on on a
    // reverse one.
    const bool on = isReverse ? stored <= 0 : stored > 0;
    engine::ui::Toggle* live = toggle.get();
    if (live == nullptr) return;
    // The state is set silently and before the listener is added, so loading never writes the
    // preference.
    live->setIsOnWithoutNotify(on);
    showImage(on);
    const engine::Handle<ToggleSetting> self(this);
    live->onValueChanged().addListener([self](bool isOn) {
        if (ToggleSetting* setting = self.get()) setting->OnValueChange(isOn);
    });
}

void ToggleSetting::OnValueChange(bool isOn) {
    if (prefKey.empty()) return;
    // Mirrors the reading in start(): a reverse switch turned on stores 0, which start() reads as
    // on again.
    const bool stored = isReverse ? !isOn : isOn;
    GamePlayerPrefs::SetInt(prefKey, stored ? 1 : 0);
    showImage(isOn);
}

void ToggleSetting::showImage(bool isOn) {
    if (!isImageToggle) return;
    if (engine::ui::Image* image = imageToggle.get()) image->setEnabled(!isOn);
}
