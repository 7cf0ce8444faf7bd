// An on/off row bound to one stored preference: it shows the on or the off look and tells its owner the
// state each time it is set; a tap flips and stores it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class ItemSetting : public engine::Component {
public:
    engine::Handle<engine::GameObject> iconOn;
    engine::Handle<engine::GameObject> iconOff;
    engine::Handle<engine::ui::Text> txtSetting;
    engine::Handle<engine::GameObject> layoutOn;
    engine::Handle<engine::GameObject> LayoutOff;
    std::function<void(bool)> onTouch;
    std::string prefKey;
    int32_t defaultValue = 1;
    bool is_enable = false;

    // Shows the on or the off look, then tells onTouch.
    void SetStatus(bool on);
    // Flips the state, stores it as 1 or 0 under prefKey (when there is one), then SetStatus.
    void OnClickSwitch();

protected:
    // Without a key nothing happens; otherwise the stored state is shown (SetStatus) and onTouch is told
    // once more.
    void start() override;
};
