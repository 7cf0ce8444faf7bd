// The flying box's popup, its claim and its template.
#include "game/screens/ads/PopupFlyingBox.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/MyUtilsLayout.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/ErrorCode.h"
#include "game/server/RewardResponses.h"
#include "game/services/GameTracking.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"

using engine::Color;
using engine::ui::ElementOptions;

// Creates the parts with the texts that never change. The box picture, description, icon and count
// depend on the kind of box and are filled by UpdateUI before each show.
engine::GameObject* PopupFlyingBox::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupFlyingBox", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupFlyingBox>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 560.0f})->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 230.0f}, {400.0f, 50.0f}, 32.0f);
    title->setText(
        LanguageUtils::GetLocalizeString("flying_box_title", "FLYING BOX", LanguageCategory::Home));
    title->setBold(true);
    title->setColor(Color::fromRgba8(236, 238, 246));
    popup->animFlyingBox = engine::ui::createImage(
        "animFlyingBox", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 110.0f}, {150.0f, 150.0f}));
    popup->txtDescription =
        PopupBuilder::Label("txtDescription", body, {0.0f, 10.0f}, {460.0f, 50.0f}, 22.0f);
    popup->txtDescription->setColor(Color::fromRgba8(236, 238, 246));
    popup->txtDescription->setWrap(true);

    engine::GameObject* holder = engine::ui::createElement(
        "rewardHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -65.0f}, {300.0f, 60.0f}));
    // The group places the icon and the count side by side, 10 apart and centred, which is why
    // both are created at position zero.
    auto* row = holder->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setSpacing(10.0f);
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    popup->rewardHolder = holder;
    popup->imgRewardIcon = engine::ui::createImage("imgRewardIcon", holder,
                                                   ElementOptions::at({0.5f, 0.5f}, {0, 0}, {56.0f, 56.0f}));
    popup->txtCount = PopupBuilder::Label("txtCount", holder, {0, 0}, {180.0f, 56.0f}, 30.0f);
    popup->txtCount->setColor(Color::fromRgba8(255, 214, 90));
    popup->txtCount->setBold(true);
    // The paid item the count effect flies from; not drawn.
    ItemReward* item = ItemReward::Create(body);
    // If the item can't be created the handle stays empty, and Claim still pays but plays no count
    // effect.
    if (item != nullptr) {
        item->gameObject().setActive(false);
        popup->itemReward = item;
    }

    engine::ui::Button* watch = PopupBuilder::CaptionButton("BtnWatchAd", body, {0.0f, -180.0f},
                                                            {260.0f, 80.0f}, Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(watch)->setText(
        LanguageUtils::GetLocalizeString("watch_ad", "WATCH AD", LanguageCategory::Default));
    PopupBuilder::OnClick(watch, popup, &PopupFlyingBox::OnClickWatchAd);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {225.0f, 245.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupFlyingBox::Hide);
    root->setActive(false);
    return root;
}

// The entry point for a box. The kind is stored before UpdateUI reads it, the claim lock is
// cleared for the new showing, and the raised counter cancels a hide still waiting from the
// previous one.
void PopupFlyingBox::ShowFlyingBox(FlyingBoxType kind) {
    type = kind;
    claiming_ = false;
    ++shows_;
    UpdateUI();
    SingletonPopup::Show();
    if (AnimShowUI* anim = animShowUI.get()) anim->StartAnim(true);
}

// The kind picks both the description key, "flying_box_desc_" plus its name, and the icon with its
// count. Renaming an enum value therefore also changes the text key that is looked up.
void PopupFlyingBox::UpdateUI() {
    const std::string kind = EnumToString(type);
    PopupBuilder::SetText(txtDescription,
                          LanguageUtils::GetLocalizeShort("flying_box_desc_" + kind, LanguageCategory::Home));
    std::string icon;
    std::string count;
    switch (type) {
        case FlyingBoxType::Ruby:
            icon = sprRuby;
            count = FlyingBoxUtils::GetRubyRewardAmountString();
            break;
        case FlyingBoxType::Gold:
            icon = sprGold;
            count = FlyingBoxUtils::GetGoldRewardAmountString();
            break;
        // This kind pays no amount, so a fixed text takes the place of the count.
        case FlyingBoxType::Cooldown:
            icon = sprCooldown;
            count = kCooldownText;
            break;
    }
    if (engine::ui::Image* image = imgRewardIcon.get()) image->setSprite(icon);
    PopupBuilder::SetText(txtCount, count);
    SetSkin(type);
    // The icon and count have just changed and ShowFlyingBox has not yet shown the popup at this
    // point, so the row is laid out again a moment later.
    callDelayed(0.01, engine::TimeKind::Game, [this] {
        engine::GameObject* holder = rewardHolder.get();
        if (auto* rect = holder != nullptr ? holder->getComponent<engine::ui::RectTransform>() : nullptr)
            MyUtils::ForceRebuildLayoutImmediate(*rect);
    });
}

// The sprite path is built from flybox_skin_name, so a new kind needs an entry there as well as a
// case in UpdateUI.
void PopupFlyingBox::SetSkin(FlyingBoxType kind) {
    if (engine::ui::Image* box = animFlyingBox.get())
        box->setSprite(fmt::format("Images/FlyingBox/box_{}", flybox_skin_name[kind]));
}

// The flag blocks a second tap while the ad runs. After a watched ad it stays set until the
// delayed end of Hide, so a tap during the closing animation can't start another ad.
void PopupFlyingBox::OnClickWatchAd() {
    if (claiming_) return;
    claiming_ = true;
    engine::spawn(Claim(engine::Handle<PopupFlyingBox>(this), type));
}

// Runs from the ad through payment, tracking and saving to the hide. The handle and the kind are
// taken by value because the coroutine outlasts the call that spawned it: the popup may be
// destroyed while the ad plays, so the handle is resolved after the wait, and the payment follows
// the kind that was tapped.
engine::Task<void> PopupFlyingBox::Claim(engine::Handle<PopupFlyingBox> self, FlyingBoxType kind) {
    const std::string kindName = EnumToString(kind);
    const bool watched = co_await TkAdUtils::ShowAdsAsync(fmt::format("flying_box_{}", kindName));
    PopupFlyingBox* popup = self.get();
    if (popup == nullptr) co_return;
    // An ad that was not watched pays nothing and releases the lock, so the button works again
    // with the popup still open.
    if (!watched) {
        popup->claiming_ = false;
        co_return;
    }
    ItemReward* item = popup->itemReward.get();
    // The hidden item gets the reward type first, then serves as the starting point of the effect.
    // This is display only: the payment has already been made when it is called.
    const auto countFrom = [item](CountFXManager::CountType countType, RewardType rewardType) {
        if (item == nullptr) return;
        ItemRewardData data;
        data.type = rewardType;
        item->SetData(data);
        if (CountFXManager* fx = CountFXManager::getInstance())
            fx->StartCountFX(item->gameObject().getComponent<engine::ui::RectTransform>(), countType, 30);
    };
    switch (kind) {
        case FlyingBoxType::Ruby: {
            const auto reply = OfflineLogic::GetFlyingBoxRubyReward();
            if (reply && reply->success == 1) countFrom(CountFXManager::CountType::Ruby, RewardType::ruby);
            break;
        }
        case FlyingBoxType::Gold: {
            const auto reply = OfflineLogic::GetFlyingBoxGoldReward();
            // Nothing to pay (no amount stored): no gold flies in.
            if (reply && reply->success == 1)
                countFrom(CountFXManager::CountType::Gold, RewardType::gold);
            else
                engine::log::warn("Flying gold box paid nothing (error {})", reply ? reply->error_code : -1);
            break;
        }
        case FlyingBoxType::Cooldown:
            // No currency flies in for this kind, so the item is reset to empty data and no effect
            // is started.
            if (item != nullptr) item->SetData(ItemRewardData{});
            OfflineLogic::GetFlyingBoxCooldownReward();
            break;
    }
    // Reached for each kind once the ad was watched, even when a box paid nothing, so the ad
    // itself is still tracked.
    if (const auto gameData = DBHelper::GetGameData()) {
        GameTracking::TrackRewardAds(gameData.get(), fmt::format("flying_box_ad_{}", kindName));
        DBHelper::SaveGameData(gameData, false);
    }
    ScreenCalls::HeaderUpdatesIfAny.callIfAny();
    // Resolved again rather than reusing the earlier pointer, since the calls in between could
    // have led to the popup's removal.
    if (PopupFlyingBox* live = self.get()) live->Hide();
}

// Closes after the animation, unless ShowFlyingBox raised the counter within the 0.1 s. In that
// case the new showing keeps its lock, and the first-time flags are left as they are.
void PopupFlyingBox::Hide() {
    if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
    const int32_t shown = shows_;
    const FlyingBoxType kind = type;
    callDelayed(0.1, engine::TimeKind::Real, [this, shown, kind] {
        if (shows_ != shown) return;
        SingletonPopup::Hide();
        claiming_ = false;
        const auto gameData = DBHelper::GetGameData();
        if (!gameData || !gameData->data) return;
        DBUserProperty& data = *gameData->data;
        // The flag is cleared by closing the popup, whether or not an ad was watched. Each kind
        // clears just its own: closing a Ruby box leaves the Gold flag set, and Cooldown has none.
        // The data is saved in each case.
        if (kind == FlyingBoxType::Ruby && data.flying_box_ruby_first_time != 0)
            data.flying_box_ruby_first_time = 0;
        if (kind == FlyingBoxType::Gold && data.flying_box_gold_first_time != 0)
            data.flying_box_gold_first_time = 0;
        DBHelper::SaveGameData(gameData, false);
    });
}

namespace {

// A popup that does not exist yet counts as not shown.
bool popupShown() {
    PopupFlyingBox* popup = PopupFlyingBox::Instance();
    return popup != nullptr && popup->gameObject().activeSelf();
}

// Constructed during static initialization, this puts the check into the FlyingBoxUtils hook, so
// that code can ask about the popup without naming its class.
const UpCallInstall installShown(FlyingBoxUtils::PopupShown, &popupShown);

}  // namespace
