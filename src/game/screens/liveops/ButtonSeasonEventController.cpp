// The season-event button's name label.
#include "game/screens/liveops/ButtonSeasonEventController.h"

#include "engine/core/GameObject.h"
#include "game/liveops/SeasonEventInfo.h"

// Takes over the configured season event; with none configured it returns before touching
// anything, so the previous model and label stay, and a missing name becomes empty text.
void ButtonSeasonEventController::UpdateUI() {
    auto info = DBHelper::GetSeasonEventInfo();
    if (!info) return;
    m_SeasonEventConfig = std::move(info);
    if (engine::ui::Text* name = m_LbEventName.get())
        name->setText(m_SeasonEventConfig->_EventName.value_or(""));
    if (!m_ImgEventIcon) m_ImgEventIcon = gameObject().getComponentInChildren<RemoteImage>();
}
