// The home ruby offer's popup and its template.
#include "game/screens/ads/PopupHomeAdsRuby.h"

#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/HomeAdRuby.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/GameEvent.h"
#include "game/core/MyUtilsFormula.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/server/APIHelper.h"
#include "game/server/RewardResponses.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"

using engine::Color;
using engine::ui::ElementOptions;

// Offers rubies for one rewarded ad and claims them through APIHelper once the ad is earned. Show
// fixes the amount from the player's level, ClickWatch starts Watch, the ad's answer goes through
// WatchAdResult, and Claim asks for the grant, shows the reward and removes the popup. busy_ is
// raised by the tap and covers both the ad and the claim, so one showing cannot run two at a time.
// The coroutines hold a handle instead of a pointer, since the popup may be gone when they resume.
engine::GameObject* PopupHomeAdsRuby::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupHomeAdsRuby", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupHomeAdsRuby>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 480.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 190.0f}, {420.0f, 50.0f}, 32.0f);
    title->setText(
        LanguageUtils::GetLocalizeString("home_ads_ruby_title", "FREE RUBIES", LanguageCategory::Home));
    title->setBold(true);
    title->setColor(Color::fromRgba8(255, 255, 255));
    engine::ui::Text* message =
        PopupBuilder::Label("TxtMessage", body, {0.0f, 105.0f}, {460.0f, 60.0f}, 24.0f);
    message->setText(LanguageUtils::GetLocalizeString("home_ads_ruby_msg", "Watch an ad to get free rubies!",
                                                      LanguageCategory::Home));
    message->setWrap(true);
    message->setColor(Color::fromRgba8(236, 238, 246));

    engine::ui::Image* icon = engine::ui::createImage(
        "IconRuby", body, ElementOptions::at({0.5f, 0.5f}, {-85.0f, 0.0f}, {96.0f, 96.0f}),
        "Images/UI/icon_ruby");
    icon->setRaycastTarget(false);
    icon->setPreserveAspect(true);
    engine::ui::Text* ruby = PopupBuilder::Label("txtRuby", body, {60.0f, 0.0f}, {160.0f, 70.0f}, 48.0f);
    ruby->setBold(true);
    ruby->setColor(Color::fromRgba8(255, 255, 255));
    ruby->setOutline(Color::fromRgba8(120, 20, 60), 2.5f);
    ruby->setAlignment(engine::ui::Alignment::MiddleLeft);
    popup->txtRuby = ruby;

    engine::ui::Button* watch = PopupBuilder::CaptionButton("BtnWatch", body, {0.0f, -150.0f},
                                                            {260.0f, 80.0f}, Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(watch)->setText(
        LanguageUtils::GetLocalizeString("watch_ad", "WATCH AD", LanguageCategory::Default));
    PopupBuilder::OnClick(watch, popup, &PopupHomeAdsRuby::ClickWatch);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {220.0f, 200.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupHomeAdsRuby::ClickClose);
    root->setActive(false);
    return root;
}

int32_t PopupHomeAdsRuby::RubyForLevel(int32_t level) {
    return HomeAdRuby::ForLevel(level);
}

// Without game data the level counts as 1, so the formula still gets a level. The label and the
// later claim both read rubyCanClaim, which keeps the number shown and the number asked for the
// same. Clearing busy_ lets the popup take a tap again after a paid claim, which leaves the flag
// set.
void PopupHomeAdsRuby::Show() {
    SingletonPopup::Show();
    busy_ = false;
    const auto gameData = DBHelper::GetGameData();
    rubyCanClaim = RubyForLevel(gameData ? gameData->level : 1);
    PopupBuilder::SetText(txtRuby, std::to_string(rubyCanClaim));
    TkGameLog::LogEvent(TkGameLogCode::show_home_ads_ruby);
}

// The flag goes up before the coroutine starts, so a second tap returns at the first line. An ad
// not earned or a refused claim lowers it again.
void PopupHomeAdsRuby::ClickWatch() {
    if (busy_) return;
    busy_ = true;
    engine::spawn(Watch(engine::Handle<PopupHomeAdsRuby>(this)));
}

engine::Task<void> PopupHomeAdsRuby::Watch(engine::Handle<PopupHomeAdsRuby> self) {
    engine::Task<bool> ad = TkAdUtils::ShowAdsAsync(kAdPlacement);
    // Logged before the answer is awaited, so the event counts ads asked for, including those that
    // end unearned.
    TkGameLog::LogEvent(TkGameLogCode::watch_home_ads_ruby);
    const bool watched = co_await std::move(ad);
    if (PopupHomeAdsRuby* popup = self.get()) popup->WatchAdResult(watched);
}

void PopupHomeAdsRuby::WatchAdResult(bool watched) {
    if (!watched) {
        busy_ = false;
        return;
    }
    // busy_ stays true here, so taps on the watch button do nothing while the claim runs. The
    // amount goes by value: Claim asks for what was on offer at this moment, even if Show later
    // works out another.
    engine::spawn(Claim(engine::Handle<PopupHomeAdsRuby>(this), rubyCanClaim));
}

engine::Task<void> PopupHomeAdsRuby::Claim(engine::Handle<PopupHomeAdsRuby> self, int32_t ruby) {
    engine::CompletionSource<std::shared_ptr<DataServices::API::Response::WatchAdsRubyResponse>> answer;
    engine::Task<std::shared_ptr<DataServices::API::Response::WatchAdsRubyResponse>> answered = answer.task();
    // Turns the callback into something the coroutine can await: the lambda holds its own copy of
    // the completion source, and setting the result there finishes the task taken from it above.
    APIHelper::WatchAdsRuby(
        ruby, [answer](bool, int32_t,
                       std::shared_ptr<DataServices::API::Response::WatchAdsRubyResponse> reply) mutable {
            answer.setResult(std::move(reply));
        });
    const std::shared_ptr<DataServices::API::Response::WatchAdsRubyResponse> reply =
        co_await std::move(answered);
    // Only the reply decides, as the callback's first two arguments are ignored. A missing reply
    // (logged as error -1) and a success other than 1 both count as a refusal, after which another
    // try takes another ad.
    if (!reply || reply->success != 1) {
        engine::log::error("Home ruby offer: the rubies were not granted (error {})",
                           reply ? reply->error_code : -1);
        if (PopupHomeAdsRuby* popup = self.get()) popup->busy_ = false;
        co_return;
    }
    // Nothing from here to the lookup below needs the popup, so the reward is shown even if the
    // player closed it during the claim. The shower is a local of the coroutine and so lives on
    // while its task is awaited.
    const RewardShower shower(reply->data, true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
    ScreenCalls::HeaderUpdates.callIfAny();
    ScreenOpens::HomeTracksRubyAdsOpen.callIfAny();
    PopupHomeAdsRuby* popup = self.get();
    // Posted even when the popup is gone, then with a null pointer; only the removal needs a live
    // popup.
    engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_UPDATE_RUBY_ADS_BTN, popup);
    if (popup != nullptr) popup->RemovePopup();
}

void PopupHomeAdsRuby::ClickClose() {
    RemovePopup();
}
