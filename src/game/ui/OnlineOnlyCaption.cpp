// The "Online only" band and the message of its tap.
#include "game/ui/OnlineOnlyCaption.h"

#include "engine/render/Color.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/LanguageCategory.h"
#include "game/core/MyUtilsDevice.h"
#include "game/resources/LanguageUtils.h"
#include "game/server/MyTimeManager.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/TextContrast.h"

namespace {

// Puts an "Online only" band on a button and keeps it in step with what the feature needs. Attach
// builds the band hidden; refresh, run on enabling and on each update, shows it while Available
// says no. ShowWhy is separate: the button's own tap handler has to call it, and it uses the same
// localized words as its title.
std::string onlineOnly() {
    return LanguageUtils::GetLocalizeString("online_only", "Online only", LanguageCategory::Home);
}

}  // namespace

OnlineOnlyCaption* OnlineOnlyCaption::Attach(engine::GameObject* button, Need need, float bandHeight,
                                             float fontSize) {
    if (button == nullptr) return nullptr;
    using engine::ui::ElementOptions;
    auto* caption = button->addComponent<OnlineOnlyCaption>();
    caption->need = need;
    // Anchored to both bottom corners with no extra width, so the band follows the button's width,
    // and its bottom pivot lets bandHeight grow upwards from the edge.
    ElementOptions foot{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, bandHeight}};
    const engine::Color shade = engine::Color::fromRgba8(150, 40, 40, 235);
    engine::ui::Image* band = engine::ui::createImage(kBandName, button, foot);
    band->setColor(shade);
    // Neither band nor label takes taps, so they still reach the button underneath.
    band->setRaycastTarget(false);
    engine::ui::Text* label =
        engine::ui::createText("LbOnlineOnly", &band->gameObject(), onlineOnly(), ElementOptions::stretch());
    label->setAlignment(engine::ui::Alignment::MiddleCenter);
    label->setFontSize(fontSize);
    label->setBold(true);
    // On a narrow button the two words take a line each before the text shrinks.
    label->setWrap(true);
    // The smallest size allowed: the default 11 may shrink to 7.7.
    label->setBestFit(fontSize * 0.7f);
    label->setColor(ReadableTextOn(shade));
    label->setRaycastTarget(false);
    caption->m_Band = &band->gameObject();
    caption->m_Label = label;
    band->gameObject().setActive(false);
    return caption;
}

bool OnlineOnlyCaption::Available(Need need) {
    if (MyUtils::CheckInternet()) return true;
    // A clock that has been synced is enough for SyncedClock even when offline; FreshServerTime
    // fails without a connection.
    return need == Need::SyncedClock && MyTimeManager::getInstance()->m_IsSyncTimeWithServer;
}

void OnlineOnlyCaption::ShowWhy(const std::string& reasonCode, const std::string& fallback) {
    PopupMessage::Show(LanguageUtils::GetLocalizeString(reasonCode, fallback, LanguageCategory::Home),
                       onlineOnly(), "OK", nullptr, false);
}

bool OnlineOnlyCaption::Shown() const {
    const engine::GameObject* band = m_Band.get();
    return band != nullptr && band->activeInHierarchy();
}

void OnlineOnlyCaption::refresh() {
    engine::GameObject* band = m_Band.get();
    // Also covers a refresh that comes before Attach has filled in the handle.
    if (band == nullptr) return;
    const bool show = !Available(need);
    // Compares the band's own switch, not its state in the hierarchy, so a band under a hidden
    // button is not set again on each call.
    if (band->activeSelf() != show) band->setActive(show);
}
