// A switch bound to one stored preference: it starts from the stored integer and stores 1 or 0 when
// flipped; a reverse switch shows the opposite of what is stored. Its optional image shows while the
// switch reads off.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

class ToggleSetting : public engine::Component {
public:
    std::string prefKey;
    engine::Handle<engine::ui::Toggle> toggle;
    int32_t defaultValue = 0;
    bool isReverse = false;
    bool isImageToggle = false;
    engine::Handle<engine::ui::Image> imageToggle;

    // Stores `isOn` (inverted for a reverse switch) as 1 or 0 under prefKey; nothing without a key.
    void OnValueChange(bool isOn);

protected:
    // Without a key nothing happens; otherwise the switch takes the stored state (without storing it
    // back) and listens for its flips.
    void start() override;

private:
    void showImage(bool isOn);
};
