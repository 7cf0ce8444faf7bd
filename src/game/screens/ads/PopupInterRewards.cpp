// The interstitial's ruby gift and its template.
#include "game/screens/ads/PopupInterRewards.h"

#include <exception>
#include <utility>

#include "engine/log/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/GameEvent.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/RewardResponses.h"
#include "game/services/MyFirebase.h"
#include "game/shop/OfferMgr.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"

using engine::Color;

// Offers a small ruby gift after an interstitial and hands control back to the ad flow when the
// player is done with it. The hooks installed at the end lead into CanShow and ShowReward;
// ShowReward stores the caller's action and has LoadReward build the offer. From there
// ClickReceive grants the offer through Receive, or Close leaves without it. Both paths take
// actionNext out of its field before running it, so the first to finish is the one that answers. A
// refused grant keeps the action for a later tap.
engine::GameObject* PopupInterRewards::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupInterRewards", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupInterRewards>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 460.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 180.0f}, {420.0f, 50.0f}, 32.0f);
    title->setText(LanguageUtils::GetLocalizeString("gift", "GIFT", LanguageCategory::Default));
    title->setBold(true);
    engine::ui::Text* message =
        PopupBuilder::Label("TxtMessage", body, {0.0f, 100.0f}, {460.0f, 60.0f}, 24.0f);
    message->setText(LanguageUtils::GetLocalizeString(
        "inter_reward_msg", "Thanks for watching! A gift for you:", LanguageCategory::Default));
    message->setWrap(true);
    for (engine::ui::Text* text : {title, message})
        text->setColor(Color::fromRgba8(236, 238, 246));

    engine::GameObject* holder = engine::ui::createElement(
        "rewardHolder", body,
        engine::ui::ElementOptions::at({0.5f, 0.5f}, {0.0f, -10.0f}, {440.0f, ItemReward::kSize}));
    auto* grid = holder->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({ItemReward::kSize, ItemReward::kSize});
    grid->setSpacing({8.0f, 8.0f});
    grid->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    popup->rewardHolder = holder;

    engine::ui::Button* receive = PopupBuilder::CaptionButton("BtnReceive", body, {0.0f, -160.0f},
                                                              {240.0f, 80.0f}, Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(receive)->setText(
        LanguageUtils::GetLocalizeString("claim", "CLAIM", LanguageCategory::Default));
    PopupBuilder::OnClick(receive, popup, &PopupInterRewards::ClickReceive);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {220.0f, 190.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupInterRewards::Close);
    root->setActive(false);
    return root;
}

// One remote value is both switch and amount: 5 offers five rubies, while 0 or a negative number
// turns the gift off.
bool PopupInterRewards::CanShow() {
    return MyFirebase::GetRemoteConfigInt(MyFirebase::RUBY_INTER_REWARD, 5) > 0;
}

// receiving_ is cleared because a successful grant leaves it set and the popup can be shown again.
// The new action is stored before the popup appears, so either button finds it.
void PopupInterRewards::ShowReward(const std::string& location, std::function<void(bool)> next) {
    // A popup still showing for an earlier interstitial hands that one its answer first.
    if (std::function<void(bool)> earlier = std::move(actionNext)) earlier(true);
    _location = location;
    actionNext = std::move(next);
    receiving_ = false;
    Show();
    LoadReward();
}

// The same offer object is laid out here and granted later by Receive, so the player gets the
// amount on display even if the remote value changes in between.
void PopupInterRewards::LoadReward() {
    auto offer = std::make_shared<OfferData>();
    offer->ruby = MyFirebase::GetRemoteConfigInt(MyFirebase::RUBY_INTER_REWARD, 5);
    _offerData = offer;
    OfferMgr::Show(offer, rewardHolder.get(), false, nullptr);
}

// Without an offer the tap acts as a close, so the caller still gets its answer. receiving_ keeps
// a second tap from granting the same offer twice.
void PopupInterRewards::ClickReceive() {
    if (!_offerData) {
        Close();
        return;
    }
    if (receiving_) return;
    receiving_ = true;
    engine::spawn(Receive(engine::Handle<PopupInterRewards>(this)));
}

// Relies on ClickReceive having checked _offerData, which is dereferenced here without another
// test. The grant comes before the first wait, so the pointer taken at the top is good up to
// RemovePopup and is not used after it.
engine::Task<void> PopupInterRewards::Receive(engine::Handle<PopupInterRewards> self) {
    PopupInterRewards* popup = self.get();
    if (popup == nullptr) co_return;
    std::shared_ptr<DataServices::API::Response::BaseRewardResponse> reply;
    // An exception becomes a missing reply, so a throwing grant ends like a refused one: popup
    // open, receiving_ cleared, action kept.
    try {
        reply = OfflineLogic::ReceiveInterReward(*popup->_offerData, popup->_location);
    } catch (const std::exception& e) {
        engine::log::error("Interstitial gift not granted: {}", e.what());
    }
    if (!reply || reply->success != 1) {
        // Left open: the player can still close it.
        popup->receiving_ = false;
        co_return;
    }
    // Emptied before the popup goes, so a Close during the reward display would find nothing to
    // run. The local waits in the coroutine and runs last, after the display, the money event and
    // the header update.
    std::function<void(bool)> next = std::move(popup->actionNext);
    popup->actionNext = nullptr;
    popup->RemovePopup();
    const RewardShower shower(reply->data, true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_MONEY);
    ScreenCalls::HeaderUpdates.callIfAny();
    if (next) next(true);
}

// The action is moved to a local first and run after the removal, so it can show this popup again
// without that showing being removed here.
void PopupInterRewards::Close() {
    std::function<void(bool)> next = std::move(actionNext);
    actionNext = nullptr;
    RemovePopup();
    if (next) next(true);
}

namespace {

bool canShowGift() {
    return PopupInterRewards::CanShow();
}

void showGift(const std::string& place, std::function<void(bool)> next) {
    PopupInterRewards::getInstance()->ShowReward(place, std::move(next));
}

// These objects look unused, but constructing them at static initialization is what connects the
// two functions above to the hooks in TkAdUtils.
const UpCallInstall installCanShow(TkAdUtils::InterRewardCanShow, &canShowGift);
const UpCallInstall installShow(TkAdUtils::InterRewardShow, &showGift);

}  // namespace
