// The power overlay and its template.
#include "game/screens/hero/PopupPowerDelicate.h"

#include <any>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/GameEvent.h"
#include "game/core/MyUtilsLayout.h"
#include "game/hero/HeroStatTexts.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::ui::ElementOptions;

// Listens for hero stat changes and turns them into one short toast with the new power and the
// difference. The notification goes through onStatChanged to OnUpdatePower, which starts the
// delayed showPanel routine; that fills and slides in the panel, then starts hidePanel. old_power
// is the shared baseline, moved when a toast is due and not when a change arrives. The two routine
// ids hold 0 when nothing is pending, so each routine clears its own id once its wait is over.
const engine::Color kGain = engine::Color::fromRgba8(90, 230, 90);
const engine::Color kLoss = engine::Color::fromRgba8(240, 70, 70);
constexpr float kPanelHeight = 0.53f;  // of the screen, from its bottom

// Reads a number from the notification and falls back to 0 when the key is absent or the stored
// type is not exactly double. The cast does not convert, so an int or float stored under the key
// also reads as 0.
double valueOf(const IngameNotificationCenter::Values& data, const char* key) {
    const auto found = data.find(key);
    if (found == data.end()) return 0;
    if (const double* value = std::any_cast<double>(&found->second)) return *value;
    return 0;
}

}  // namespace

// No back-key binding: the power panel has no close and hides itself after its time.
engine::GameObject* PopupPowerDelicate::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupPowerDelicate", PopupOrder::UIHeader);
    auto* popup = root->addComponent<PopupPowerDelicate>();
    // An overlay that stays shown: it never holds the home screen's deferred checks.
    popup->isPopupCount = false;
    // Where the toasts show, over the fight between the home screen's side buttons and its hero panel: it
    // covers no title or button of the home screen.
    engine::GameObject* anchor = engine::ui::createElement(
        "Anchor", root, ElementOptions::at({0.5f, kPanelHeight}, {0.0f, 0.0f}, {420, 64}));
    engine::ui::Image* panel = engine::ui::createImage("PowerPanel", anchor, ElementOptions::stretch());
    panel->setColor(engine::Color::fromRgba8(20, 24, 40, 200));
    // Neither the panel nor its texts and arrow take raycasts, so the toast does not catch taps
    // meant for what lies under it.
    panel->setRaycastTarget(false);
    popup->powerPanel = &panel->gameObject();
    engine::GameObject* group =
        engine::ui::createElement("PowerGroup", &panel->gameObject(), ElementOptions::stretch());
    auto* row = group->addComponent<engine::ui::HorizontalLayoutGroup>();
    // The row needs 170 + 36 + 140 for its three elements plus two gaps of 14, 374 in total, which
    // fits the anchor's width of 420.
    row->setSpacing(14.0f);
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    popup->powerGroup = &engine::ui::ensureRect(*group);
    engine::ui::Text* power =
        engine::ui::createText("TxtPowerNew", group, "", ElementOptions::at({}, {}, {170, 60}));
    power->setFontSize(34.0f);
    power->setColor(engine::Color::white());
    power->setAlignment(engine::ui::Alignment::MiddleRight);
    popup->txtPowerNew = power;
    engine::ui::Image* arrow = engine::ui::createImage(
        "ImgArrow", group, ElementOptions::at({0.5f, 0.5f}, {}, {36, 36}), "Images/UI/arrow");
    // It turns about its centre, so it stays in its place in the row whichever way it points.
    arrow->setRaycastTarget(false);
    popup->imgArrow = arrow;
    engine::ui::Text* change =
        engine::ui::createText("TxtPowerChange", group, "", ElementOptions::at({}, {}, {140, 60}));
    change->setFontSize(28.0f);
    change->setAlignment(engine::ui::Alignment::MiddleLeft);
    popup->txtPowerChange = change;
    for (engine::ui::Text* text : {power, change})
        text->setRaycastTarget(false);
    // Showing and hiding switch this panel and not the root, so the component that listens and
    // runs the routines stays active between toasts.
    panel->gameObject().setActive(false);
    root->setActive(false);
    return root;
}

void PopupPowerDelicate::awake() {
    SingletonPopup::awake();
    // A duplicate instance stops here without subscribing. Its bus_ stays empty, so its onDestroy
    // removes nothing.
    if (Instance() != this) return;
    IngameNotificationCenter& bus = IngameNotificationCenter::DefaultCenter();
    bus_ = &bus;
    // The observer captures a handle instead of this, and a notification that finds the popup gone
    // is ignored.
    const engine::Handle<PopupPowerDelicate> self(this);
    observer_ = bus.AddObserver(GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED,
                                [self](const IngameNotificationCenter::Values* data) {
                                    if (PopupPowerDelicate* live = self.get()) live->onStatChanged(data);
                                });
}

void PopupPowerDelicate::start() {
    // Takes the current power as the first baseline. Without a running game it stays 0, and the
    // first change shown would count the whole power as gain.
    if (GameDataManager* run = GameDataManager::GetRunning()) old_power = run->m_HeroMainStat.current_power;
}

void PopupPowerDelicate::onDestroy() {
    if (IngameNotificationCenter* bus = bus_.get())
        bus->RemoveObserver(GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED, observer_);
}

void PopupPowerDelicate::onStatChanged(const IngameNotificationCenter::Values* data) {
    if (data == nullptr) return;
    // A "noti" value of false ends here and leaves old_power as it was, which is how a silent
    // change ends up in the next difference. A missing entry, or one that is not a bool, counts as
    // a change to show.
    if (const auto noti = data->find("noti"); noti != data->end())
        if (const bool* shown = std::any_cast<bool>(&noti->second); shown != nullptr && !*shown) return;
    OnUpdatePower(valueOf(*data, "old_power"), valueOf(*data, "power"));
}

void PopupPowerDelicate::OnUpdatePower(double /*p_old*/, double p_new) {
    // Ignores changes under a hundred-thousandth of the last shown power: at 1,000,000 a change of
    // 9 is dropped and one of 10 passes. The baseline does not move, so small steps add up until
    // they cross the limit.
    if (std::abs(p_new - old_power) < old_power / 100000.0) return;
    const double now = engine::Time::realtimeSinceStartup();
    // A toast still waiting is replaced by one for the newer value. From 1000, a change to 1100
    // and one to 1250 a tenth of a second later give a single toast of 1250 with a difference of
    // 250, a quarter second after the second change.
    if (now - last_time < kCoalesceSeconds && IE_ShowPanel != 0) {
        stopRoutine(IE_ShowPanel);
        IE_ShowPanel = 0;
    }
    IE_ShowPanel = startRoutine(showPanel(p_new, p_new - old_power));
    last_time = now;
}

engine::Task<void> PopupPowerDelicate::showPanel(double p_new, double change) {
    co_await engine::delay(kCoalesceSeconds, engine::TimeKind::Real);
    IE_ShowPanel = 0;
    // The baseline moves only now, after the wait, so each change in a burst is measured from the
    // power before the burst.
    old_power = p_new;
    // The previous toast's timer must be stopped, or it would hide this one too early.
    if (IE_HidePanel != 0) stopRoutine(IE_HidePanel);
    IE_HidePanel = 0;
    engine::GameObject* panel = powerPanel.get();
    if (panel == nullptr) co_return;
    panel->setActive(true);
    const bool gain = change > 0;
    PopupBuilder::SetText(txtPowerNew, HeroPowerText(p_new));
    PopupBuilder::SetText(txtPowerChange, HeroPowerText(std::abs(change)));
    if (engine::ui::Text* text = txtPowerChange.get()) text->setColor(gain ? kGain : kLoss);
    if (engine::ui::Image* arrow = imgArrow.get()) {
        arrow->setColor(gain ? kGain : kLoss);
        arrow->transform().setLocalRotationZ(gain ? -90.0f : 90.0f);
    }
    // A slide still running from the last toast would pull against the new start position, so it
    // is ended first. The panel starts 72 below its place, more than its height of 64.
    engine::DOKill(*panel);
    panel->transform().setLocalPosition({0.0f, -72.0f, 0.0f});
    engine::DOLocalMove(*panel, {0.0f, 0.0f, 0.0f}, 0.3f)
        .setEase(engine::Ease::OutCubic)
        .setIgnoreTimeScale();
    const engine::Handle<engine::ui::RectTransform> group = powerGroup;
    // The new texts can change the widths in the row, so the layout is rebuilt a moment later. The
    // handle covers the group being destroyed in between.
    callDelayed(0.01, engine::TimeKind::Game, [group] {
        if (engine::ui::RectTransform* rect = group.get()) MyUtils::ForceRebuildLayoutImmediate(*rect);
    });
    IE_HidePanel = startRoutine(hidePanel());
}

engine::Task<void> PopupPowerDelicate::hidePanel() {
    co_await engine::delay(duration, engine::TimeKind::Real);
    IE_HidePanel = 0;
    if (engine::GameObject* panel = powerPanel.get()) panel->setActive(false);
}
