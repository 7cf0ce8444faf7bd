// The short version label.
#include "game/startup/LbVersion.h"

#include "engine/core/GameObject.h"
#include "platform/device/DeviceInfo.h"

// The label is looked up once on its own object and kept; with no label found, nothing is written.
void LbVersion::UpdateVersion() {
    if (!lbVersion) lbVersion = gameObject().getComponent<engine::ui::Text>();
    if (engine::ui::Text* label = lbVersion.get()) label->setText("v." + platform::deviceInfo().appVersion);
}
