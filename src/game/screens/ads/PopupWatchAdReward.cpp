// The watch-ad reward's popup and its template.
#include "game/screens/ads/PopupWatchAdReward.h"

#include <utility>

#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/AdMediationMgr.h"
#include "game/ads/TkAdUtils.h"
#include "game/ads/WatchAdRewardUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLog.h"
#include "game/shop/OfferMgr.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupBuilder.h"

using engine::Color;

// Asks whether the player wants to watch an ad for an offer and reports the answer to the caller's
// action. Callers come in through the hook installed at the end, which leads to Show; the watch
// button runs ClickAd, while ClickHide and ClickOutside leave without an ad. showing_ numbers the
// showings and is raised on opening and on leaving, so an ad answer or a close timer from an
// earlier one finds another number and does nothing. The popup grants nothing itself: what an
// earned ad brings is up to the action.
engine::GameObject* PopupWatchAdReward::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupWatchAdReward", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupWatchAdReward>();
    // The dimmer gets a button of its own, which is how a tap outside the panel reaches
    // ClickOutside.
    engine::ui::Image* dimmer = PopupBuilder::Dimmer(root);
    auto* outside = dimmer->gameObject().addComponent<engine::ui::Button>();
    PopupBuilder::OnClick(outside, popup, &PopupWatchAdReward::ClickOutside);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 460.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 180.0f}, {420.0f, 50.0f}, 32.0f);
    title->setText(
        LanguageUtils::GetLocalizeString("bonus_reward", "BONUS REWARD", LanguageCategory::Default));
    title->setBold(true);
    engine::ui::Text* message =
        PopupBuilder::Label("TxtMessage", body, {0.0f, 100.0f}, {460.0f, 60.0f}, 24.0f);
    message->setText(LanguageUtils::GetLocalizeString("watch_ad_reward_msg",
                                                      "Watch an ad to receive:", LanguageCategory::Default));
    message->setWrap(true);
    for (engine::ui::Text* text : {title, message})
        text->setColor(Color::fromRgba8(236, 238, 246));

    engine::GameObject* holder = engine::ui::createElement(
        "listRewardHolder", body,
        engine::ui::ElementOptions::at({0.5f, 0.5f}, {0.0f, -10.0f}, {440.0f, ItemReward::kSize}));
    auto* grid = holder->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({ItemReward::kSize, ItemReward::kSize});
    grid->setSpacing({8.0f, 8.0f});
    grid->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    popup->listRewardHolder = holder;

    engine::ui::Button* watch = PopupBuilder::CaptionButton("BtnWatch", body, {0.0f, -160.0f},
                                                            {260.0f, 80.0f}, Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(watch)->setText(
        LanguageUtils::GetLocalizeString("watch_ad", "WATCH AD", LanguageCategory::Default));
    PopupBuilder::OnClick(watch, popup, &PopupWatchAdReward::ClickAd);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {220.0f, 190.0f}, {56.0f, 56.0f}, "buttonX");
    PopupBuilder::OnClick(close, popup, &PopupWatchAdReward::ClickHide);
    popup->buttonX = close;
    root->setActive(false);
    return root;
}

// The number goes up first, which cuts off the timer and ad callback of any earlier showing. Both
// ways of closing start locked, the X hidden and outside taps ignored, until AllowCloseLater opens
// them.
void PopupWatchAdReward::Show(const std::string& showLocation, const std::shared_ptr<OfferData>& offer,
                              std::function<void(bool)> nextAction) {
    ++showing_;
    adPending_ = false;
    PopupBuilder::SetShown(buttonX, false);
    enableClose = false;
    AdMediationMgr::CheckReloadRewardVideo();
    WatchRewardNextAction = std::move(nextAction);
    location = showLocation;
    SingletonPopup::Show();
    if (engine::GameObject* holder = listRewardHolder.get()) OfferMgr::Show(offer, holder, false, nullptr);
    engine::spawn(AllowCloseLater(engine::Handle<PopupWatchAdReward>(this), showing_));
}

// The showing's number is passed by value, so the coroutine keeps the one it was started with. If
// showing 1 is replaced by showing 2 during the wait, the numbers differ and the timer of 1 leaves
// the buttons of 2 locked until their own wait ends.
engine::Task<void> PopupWatchAdReward::AllowCloseLater(engine::Handle<PopupWatchAdReward> self,
                                                       int32_t showing) {
    const float wait = MyFirebase::GetRemoteConfigFloat(MyFirebase::AD_CLOSE_WAIT, 1.5f);
    co_await engine::delay(wait, engine::TimeKind::Real);
    PopupWatchAdReward* popup = self.get();
    if (popup == nullptr || popup->showing_ != showing) co_return;
    PopupBuilder::SetShown(popup->buttonX, true);
    popup->enableClose = true;
}

// Unlike a popup that stays open for another try, this one closes on either answer, so adPending_
// is not lowered here; the next Show does that.
void PopupWatchAdReward::ClickAd() {
    if (adPending_) return;
    adPending_ = true;
    const engine::Handle<PopupWatchAdReward> self(this);
    const int32_t showing = showing_;
    auto logData = std::make_shared<AnalyticsValues>();
    logData->set("location", location);
    // ShowAds gets the log values as a raw pointer. The callback captures the shared pointer
    // without using it, which keeps the values alive for as long as the callback exists.
    TkAdUtils::ShowAds(
        WatchAdRewardUtils::kAdPlacement,
        [self, showing, logData](bool watched) {
            PopupWatchAdReward* popup = self.get();
            if (popup == nullptr || popup->showing_ != showing) return;
            // The field is emptied before the action runs, so the action cannot run twice.
            // Emptying it afterwards would wipe the new action if this one had called Show again.
            std::function<void(bool)> next = std::move(popup->WatchRewardNextAction);
            popup->WatchRewardNextAction = nullptr;
            if (next) next(watched);
            // The next action may have shown the popup again for another offer.
            if (PopupWatchAdReward* live = self.get(); live != nullptr && live->showing_ == showing)
                live->RemovePopup();
        },
        logData.get());
}

// Answers false, as no ad was earned. Raising showing_ makes a pending ad's late answer fall on a
// number that no longer matches. There is no test of enableClose, because the X is hidden until
// that flag is set.
void PopupWatchAdReward::ClickHide() {
    std::function<void(bool)> next = std::move(WatchRewardNextAction);
    WatchRewardNextAction = nullptr;
    ++showing_;
    if (next) next(false);
    RemovePopup();
}

// The dimmer can be tapped from the start, so the flag is tested here: a tap in the first moments,
// 1.5 s by default, does nothing.
void PopupWatchAdReward::ClickOutside() {
    if (!enableClose) return;
    WatchRewardNextAction = nullptr;
    ++showing_;
    RemovePopup();
}

namespace {

// When there is no popup to show, the caller is told false at once instead of waiting for an
// answer that would not come. The action is moved only in the first branch, so it is still intact
// in the second.
void askWithPopup(const std::string& location, std::shared_ptr<OfferData> offer,
                  std::function<void(bool)> next) {
    if (PopupWatchAdReward* popup = PopupWatchAdReward::getInstance())
        popup->Show(location, offer, std::move(next));
    else if (next)
        next(false);
}

// Runs at static initialization and connects askWithPopup to the hook in WatchAdRewardUtils;
// nothing else in this file calls the function.
const UpCallInstall installAsk(WatchAdRewardUtils::ShowAskPopup, &askWithPopup);

}  // namespace
