// The season event's token purchase dialog and its template.
#include "game/screens/liveops/PopupSeasonEventSpinBuyToken.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/liveops/PopupSeasonEventSpin.h"
#include "game/server/RewardResponses.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ProgressSlider.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Sells season event tokens for rubies in a dialog that builds its own template. The slider and
// the plus and minus buttons change currentBuyCount, and UpdateUI then bounds the count again and
// redraws slider, count, price and button from it. Show reads the price and limit through
// InitPopup on the first opening, before UpdateUI needs them. A purchase goes through
// OfflineLogic, refreshes the header and the spin popup, and holds buying_ while ShowGrantTask
// displays the reward.
const Color kBuyTokenText = Color::fromRgba8(236, 238, 246);

int32_t rubiesHeld() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? static_cast<int32_t>(std::clamp(std::floor(gameData->ruby), 0.0, 2147483647.0)) : 0;
}

}  // namespace

PopupSeasonEventSpinBuyToken* PopupSeasonEventSpinBuyToken::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

// The price text and the picture that turns yellow or grey are not widgets of their own: they are
// the buy button's caption and image, picked up after the button is made. The root is left
// inactive, so showing is up to Show.
engine::GameObject* PopupSeasonEventSpinBuyToken::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupSeasonEventSpinBuyToken>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 560.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("txtTitle", body, {0.0f, 235.0f}, {440.0f, 56.0f}, 32.0f);
    title->setColor(kBuyTokenText);
    title->setBold(true);
    popup->txtTitle = title;
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {245.0f, 240.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, static_cast<SingletonPopup*>(popup), &SingletonPopup::Hide);
    engine::ui::Text* desc = PopupBuilder::Label("txtDesc", body, {0.0f, 150.0f}, {480.0f, 60.0f}, 24.0f);
    desc->setColor(kBuyTokenText);
    popup->txtDesc = desc;
    engine::ui::Image* token = engine::ui::createImage(
        "imgToken", body, ElementOptions::at({0.5f, 0.5f}, {-40.0f, 60.0f}, {72.0f, 72.0f}));
    token->setSprite("Images/UI/season_event_token");
    token->setRaycastTarget(false);
    popup->imgToken = token;
    engine::ui::Text* count =
        PopupBuilder::Label("txtBuyCount", body, {40.0f, 60.0f}, {120.0f, 60.0f}, 34.0f);
    count->setColor(kBuyTokenText);
    count->setBold(true);
    popup->txtBuyCount = count;
    const ProgressSlider bar =
        ProgressSlider::Build("slider", body, {0.0f, -30.0f}, {320.0f, 30.0f}, Color::fromRgba8(24, 26, 40),
                              Color::fromRgba8(255, 214, 92));
    // The bar takes input here, and whole steps mean the cast to int32_t in OnSliderChange drops
    // no fraction.
    bar.slider->setInteractable(true);
    bar.slider->setWholeNumbers(true);
    popup->slider = bar.slider;
    // The listener holds a handle instead of the raw pointer, so a slider event that arrives after
    // the popup is gone does nothing.
    const engine::Handle<PopupSeasonEventSpinBuyToken> self(popup);
    bar.slider->onValueChanged().addListener([self](float) {
        if (PopupSeasonEventSpinBuyToken* live = self.get()) live->OnSliderChange();
    });
    engine::ui::Button* minus = PopupBuilder::CaptionButton("btnSub", body, {-205.0f, -30.0f}, {60.0f, 60.0f},
                                                            Color::fromRgba8(74, 120, 210));
    PopupBuilder::CaptionOf(minus)->setText("-");
    PopupBuilder::OnClick(minus, popup, &PopupSeasonEventSpinBuyToken::OnClickSubToken);
    engine::ui::Button* plus = PopupBuilder::CaptionButton("btnAdd", body, {205.0f, -30.0f}, {60.0f, 60.0f},
                                                           Color::fromRgba8(74, 120, 210));
    PopupBuilder::CaptionOf(plus)->setText("+");
    PopupBuilder::OnClick(plus, popup, &PopupSeasonEventSpinBuyToken::OnClickAddToken);
    engine::ui::Button* buy =
        PopupBuilder::CaptionButton("btnBuy", body, {0.0f, -170.0f}, {260.0f, 84.0f}, Color::white());
    popup->imgBtnBuy = buy->gameObject().getComponent<engine::ui::Image>();
    popup->txtPrice = PopupBuilder::CaptionOf(buy);
    PopupBuilder::OnClick(buy, popup, &PopupSeasonEventSpinBuyToken::OnClickBuy);
    engine::ui::Image* ruby = engine::ui::createImage(
        "imgRuby", &buy->gameObject(), ElementOptions::at({0.5f, 0.5f}, {-90.0f, 0.0f}, {44.0f, 44.0f}));
    ruby->setSprite("Images/UI/icon_ruby");
    ruby->setRaycastTarget(false);
    root->setActive(false);
    return root;
}

// Texts, price and limit are read once and then kept for the life of this popup. UpdateUI runs on
// every opening because the ruby balance may have changed in between; a count left from the last
// opening is kept if it still fits.
void PopupSeasonEventSpinBuyToken::Show() {
    SingletonPopup::Show();
    if (first_load) {
        first_load = false;
        InitPopup();
    }
    UpdateUI();
}

void PopupSeasonEventSpinBuyToken::InitPopup() {
    PopupBuilder::SetText(
        txtTitle, LanguageUtils::GetLocalizeString("season_event_purchase_token_title", "Purchase Spin",
                                                   LanguageCategory::SeasonEvent));
    PopupBuilder::SetText(txtDesc, LanguageUtils::GetLocalizeString("season_event_purchase_token_desc",
                                                                    "Use Gems to buy Summer Pearl?",
                                                                    LanguageCategory::SeasonEvent));
    tokenPrice = DBHelper::GetConfigInt("season_event_token_price", 100);
    // Set without notifying: the listener would run UpdateUI before buy_limit is read below.
    if (engine::ui::Slider* bar = slider.get()) bar->setValueWithoutNotify(1.0f);
    currentBuyCount = 1;
    buy_limit = DBHelper::GetConfigInt("buy_season_event_token_limit", 100);
}

void PopupSeasonEventSpinBuyToken::UpdateUI() {
    // A price below 1 buys nothing: the count stays at one and the button grey.
    maxBuy = tokenPrice > 0 ? rubiesHeld() / tokenPrice : 0;
    // The picture follows the unadjusted maximum, so this must stay ahead of the lines that raise
    // maxBuy to at least 1. An empty sprite path leaves the current picture in place.
    if (engine::ui::Image* image = imgBtnBuy.get())
        if (const SpritePath sprite = GameUtilsLoaders::LoadButtonYellow(maxBuy > 0))
            image->setSprite(*sprite);
    // The upper bound never falls below 1, which keeps the clamp and the slider range valid. With
    // a price of 100 and a limit of 5, 950 rubies give 9 and then 5; 40 rubies give 0, a grey
    // button, and then 1 with a price text of 100.
    maxBuy = std::min(std::max(maxBuy, 1), std::max(buy_limit, 1));
    currentBuyCount = std::clamp(currentBuyCount, 1, maxBuy);
    if (engine::ui::Slider* bar = slider.get()) {
        bar->setRange(1.0f, static_cast<float>(maxBuy));
        // A notifying set would call OnSliderChange, which calls UpdateUI again.
        bar->setValueWithoutNotify(static_cast<float>(currentBuyCount));
    }
    PopupBuilder::SetText(txtBuyCount, std::to_string(currentBuyCount));
    PopupBuilder::SetText(txtPrice, std::to_string(static_cast<int64_t>(tokenPrice) * currentBuyCount));
}

void PopupSeasonEventSpinBuyToken::OnClickAddToken() {
    // maxBuy dates from the last UpdateUI. If rubies were spent since, the UpdateUI below lowers
    // the maximum and pulls the count back.
    if (currentBuyCount >= maxBuy) return;
    ++currentBuyCount;
    UpdateUI();
}

void PopupSeasonEventSpinBuyToken::OnClickSubToken() {
    if (currentBuyCount <= 1) return;
    --currentBuyCount;
    UpdateUI();
}

void PopupSeasonEventSpinBuyToken::OnSliderChange() {
    if (const engine::ui::Slider* bar = slider.get()) currentBuyCount = static_cast<int32_t>(bar->value());
    UpdateUI();
}

// Checks everything again on the click, since the grey button keeps its handler: with 40 rubies
// and one token at 100, the balance test ends it. A refused purchase leaves the count as it was.
void PopupSeasonEventSpinBuyToken::OnClickBuy() {
    if (buying_ || tokenPrice <= 0) return;
    // Widened before multiplying, so the product cannot overflow int32.
    if (rubiesHeld() < static_cast<int64_t>(tokenPrice) * currentBuyCount) return;
    const auto reply = OfflineLogic::BuySeasonEventToken(currentBuyCount, tokenPrice);
    if (!reply || reply->success != 1) return;
    currentBuyCount = 1;
    if (engine::ui::Slider* bar = slider.get()) bar->setValueWithoutNotify(1.0f);
    ScreenCalls::HeaderUpdatesIfAny.callIfAny();
    UpdateUI();
    if (PopupSeasonEventSpin* spin = PopupSeasonEventSpin::Instance()) spin->UpdateUISpin();
    if (!reply->data) return;
    // Set before the task is spawned, so that the task's reset of the flag always comes later.
    // Without reward data no task would clear it, hence the return above.
    buying_ = true;
    engine::spawn(ShowGrantTask(engine::Handle<PopupSeasonEventSpinBuyToken>(this), reply->data));
}

// Static and given a handle, because the popup may be destroyed while the reward is on screen. The
// shared pointer taken by value keeps the reward data alive across the wait.
engine::Task<void> PopupSeasonEventSpinBuyToken::ShowGrantTask(
    engine::Handle<PopupSeasonEventSpinBuyToken> self, std::shared_ptr<const BaseRewardData> data) {
    try {
        const RewardShower shower(data, true);
        engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
        co_await std::move(shown);
    } catch (const std::exception& e) {
        engine::log::error("Season event token display failed: {}", e.what());
    }
    if (PopupSeasonEventSpinBuyToken* live = self.get()) live->buying_ = false;
}
