// The home screen's season-event button: it names the configured event.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/images/RemoteImage.h"

struct SeasonEventConfigModel;

class ButtonSeasonEventController : public engine::Component {
public:
    // With an event configured: keeps its model and shows its name; finds the icon among the children when
    // none is set. The icon itself is not loaded.
    void UpdateUI();

    engine::Handle<RemoteImage> m_ImgEventIcon;
    engine::Handle<engine::ui::Text> m_LbEventName;
    std::shared_ptr<SeasonEventConfigModel> m_SeasonEventConfig;

protected:
    void start() override { UpdateUI(); }
};
