// The quick patrol popup and its template.
#include "game/screens/liveops/PopupQuickPatrol.h"

#include <string>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/player/UserData.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/PatrolRules.h"
#include "game/screens/widgets/GachaBoxItem.h"
#include "game/server/NoticeCalls.h"
#include "game/services/TkGameLog.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;

// Gives a patrol reward at once in exchange for stamina, rubies or a watched ad. Show reads the
// costs and the patrol configuration, fills the reward preview and calls UpdateUI, which draws
// costs, colours and remaining chances from the current game data. Each button first checks its
// chances, then asks PatrolRules::BuyQuickPatrol, and only a Granted answer leads on to the
// granted coroutine. That one redraws the popup, logs the claim, updates the header and shows the
// reward. The stamina and ruby buttons share one place, and the stamina type decides which is
// visible.
const Color kQuickPatrolRed = Color::fromRgba8(240, 70, 70);
const Color kQuickPatrolWhite = Color::fromRgba8(255, 255, 255);

// When there is no toast instance the message is dropped and the caller carries on.
void quickPatrolToast(const char* key, const char* text) {
    if (Toast* toast = Toast::getInstance())
        toast->showToast(LanguageUtils::GetLocalizeString(key, text, LanguageCategory::Default), 2.0f,
                         ToastType::Info);
}

// Switches the image's whole game object, not just the picture. The images passed here sit on the
// buttons themselves, so the button goes together with its caption, cost and chances labels.
void setImageShown(const engine::Handle<engine::ui::Image>& image, bool shown) {
    if (engine::ui::Image* live = image.get()) live->gameObject().setActive(shown);
}

void setImageColor(const engine::Handle<engine::ui::Image>& image, Color color) {
    if (engine::ui::Image* live = image.get()) live->setColor(color);
}

// A purchase button with its cost line and chances line; its image is the button's own.
engine::ui::Button* purchaseButton(engine::GameObject* body, const char* name, float x, const char* caption,
                                   engine::Handle<engine::ui::Text>* cost,
                                   engine::Handle<engine::ui::Text>& chances) {
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, body, {x, -150.0f}, {200.0f, 90.0f}, Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(button)->setText(caption);
    // The cost line is optional, hence a pointer: the ad button passes null and gets none. The
    // chances label is a reference because each of the buttons has one.
    if (cost != nullptr) {
        engine::ui::Text* label =
            PopupBuilder::Label("TxtCost", &button->gameObject(), {0.0f, -70.0f}, {200.0f, 36.0f}, 24.0f);
        *cost = label;
    }
    // Both labels are children of the button but lie outside it: the button is 90 high, so its
    // edges are at 45 and -45, while the chances line is centred at 65 and the cost line at -70.
    chances =
        PopupBuilder::Label("TxtTimeLeft", &button->gameObject(), {0.0f, 65.0f}, {200.0f, 32.0f}, 22.0f);
    return button;
}

}  // namespace

PopupQuickPatrol* PopupQuickPatrol::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

engine::GameObject* PopupQuickPatrol::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupQuickPatrol>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {580.0f, 620.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Title("TxtTitle", body, {0.0f, 265.0f}, {440.0f, 50.0f}, 34.0f);
    title->setText(
        LanguageUtils::GetLocalizeString("quick_patrol_title", "QUICK PATROL", LanguageCategory::Home));
    popup->txtTitle = title;
    engine::ui::Text* desc = PopupBuilder::Label("TxtDesc", body, {0.0f, 200.0f}, {500.0f, 60.0f}, 24.0f);
    desc->setColor(Color::fromRgba8(235, 238, 245));
    desc->setText(LanguageUtils::GetLocalizeString("quick_patrol_desc", "Get patrol rewards at once!",
                                                   LanguageCategory::Home));
    popup->txtDesc = desc;
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {255.0f, 265.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupQuickPatrol::ClickClose);
    // A default configuration stands in until Show reads the real one.
    popup->m_PatrolData = PatrolConfig{};
    if (GachaBoxItem* block = GachaBoxItem::Create(body, 500.0f)) {
        engine::ui::ensureRect(block->gameObject()).setAnchoredPosition({0.0f, 50.0f});
        popup->m_GachaBoxItem = block;
    }
    engine::ui::Button* stamina = purchaseButton(body, "BtnStamina", -140.0f, "Stamina",
                                                 &popup->txtStaminaCost, popup->txtQuickPatrolTime_Stamina);
    PopupBuilder::OnClick(stamina, popup, &PopupQuickPatrol::ClickBtnStamina);
    // Keeps the image on the button's own object, which lets UpdateUI both tint the button and
    // show or hide it through this one handle.
    popup->m_ImgReceive = stamina->gameObject().getComponent<engine::ui::Image>();
    engine::ui::Button* ruby =
        purchaseButton(body, "BtnRuby", -140.0f, "Ruby", &popup->txtRubyCost, popup->txtQuickPatrolTime_Ruby);
    PopupBuilder::OnClick(ruby, popup, &PopupQuickPatrol::ClickBtnRuby);
    popup->m_ImgRubyReceive = ruby->gameObject().getComponent<engine::ui::Image>();
    ruby->gameObject().setActive(false);  // in the stamina button's place when stamina is bought with rubies
    engine::ui::Button* ads =
        purchaseButton(body, "BtnAds", 140.0f, "Free", nullptr, popup->txtQuickPatrolTime_Ad);
    PopupBuilder::OnClick(ads, popup, &PopupQuickPatrol::ClickBtnAds);
    popup->m_ImgAdsReceive = ads->gameObject().getComponent<engine::ui::Image>();
    root->setActive(false);
    return root;
}

void PopupQuickPatrol::Show() {
    SingletonPopup::Show();
    // The costs are read at each showing and before UpdateUI, which prints them and compares them
    // with what the player has.
    staminaCost = DBHelper::GetConfigInt("quick_patrol_stamina", 10);
    rubyCost = DBHelper::GetConfigInt("quick_patrol_ruby", 150);
    maxQuickPatrol = DBHelper::GetConfigInt("max_quick_patrol_time", 3);
    m_PatrolData = PatrolUtils::GetPatrolConfig();
    // With no offer for this level the preview is not touched and keeps what it held before.
    if (const std::shared_ptr<OfferData> offer =
            m_PatrolData.GetPatrolReward(m_PatrolData.quick_patrol_level, true))
        if (GachaBoxItem* block = m_GachaBoxItem.get()) block->ShowOfferData(offer);
    UpdateUI();
}

void PopupQuickPatrol::UpdateUI() {
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    // Missing game data counts as 0 stamina and 0 rubies, so any positive cost is then drawn in
    // red and the popup still opens.
    const int32_t stamina = gameData && gameData->stamina ? gameData->stamina->value : 0;
    const double ruby = gameData ? gameData->ruby : 0;
    PopupBuilder::SetText(txtStaminaCost, std::to_string(staminaCost));
    PopupBuilder::SetText(txtRubyCost, std::to_string(rubyCost));
    // An exact match is enough: at a cost of 10, a player with 10 stamina sees white and one with
    // 9 sees red. The ruby line below follows the same rule.
    if (engine::ui::Text* text = txtStaminaCost.get())
        text->setColor(stamina < staminaCost ? kQuickPatrolRed : kQuickPatrolWhite);
    if (engine::ui::Text* text = txtRubyCost.get())
        text->setColor(ruby < rubyCost ? kQuickPatrolRed : kQuickPatrolWhite);
    // Type 2 shows the ruby button; any other type, or missing data, shows the stamina button. The
    // two calls below take opposite values because both buttons stand at the same position and
    // would otherwise overlap.
    const bool rubyKind = gameData && gameData->stamina && gameData->stamina->type == 2;
    setImageShown(m_ImgRubyReceive, rubyKind);
    setImageShown(m_ImgReceive, !rubyKind);
    const int32_t staminaLeft = DBHelper::GetQuickPatrolTimeLeft(QuickPatrolType::Stamina);
    const int32_t adLeft = DBHelper::GetQuickPatrolTimeLeft(QuickPatrolType::Ad);
    const Color chanceColor = staminaLeft > 0 ? m_SpriteBtnActive : m_SpriteBtnInactive;
    setImageColor(m_ImgReceive, chanceColor);
    setImageColor(m_ImgRubyReceive, chanceColor);
    setImageColor(m_ImgAdsReceive, adLeft > 0 ? m_SpriteBtnAdsActive : m_SpriteBtnInactive);
    // With no ad chances left this button disappears, whereas the stamina or ruby button stays
    // visible in the inactive colour and answers a tap with a toast.
    setImageShown(m_ImgAdsReceive, adLeft > 0);
    PopupBuilder::SetText(txtQuickPatrolTime_Stamina, "Time left: " + std::to_string(staminaLeft));
    PopupBuilder::SetText(txtQuickPatrolTime_Ruby, "Time left: " + std::to_string(staminaLeft));
    PopupBuilder::SetText(txtQuickPatrolTime_Ad, "Time left: " + std::to_string(adLeft));
}

void PopupQuickPatrol::ClickClose() {
    RemovePopup();
}

void PopupQuickPatrol::ClickBtnStamina() {
    // Checked before the rule is called, so that a player without chances gets a message and
    // nothing is bought.
    if (DBHelper::GetQuickPatrolTimeLeft(QuickPatrolType::Stamina) <= 0) {
        quickPatrolToast("quick_patrol_time_left_not_enough", "Quick earning chances used up");
        return;
    }
    PatrolRules::QuickPatrolResult result = PatrolRules::BuyQuickPatrol(QuickPatrolType::Stamina);
    if (result.answer != PatrolRules::QuickPatrolAnswer::Granted) return;
    // The purchase is already made at this point; what is spawned only redraws, logs and displays
    // it. It uses the popup's members, so it is started with the popup's alive check.
    engine::spawn(granted(QuickPatrolType::Stamina, std::move(result.grant)), aliveCheck());
}

void PopupQuickPatrol::ClickBtnRuby() {
    if (DBHelper::GetQuickPatrolTimeLeft(QuickPatrolType::Ruby) <= 0) {
        quickPatrolToast("quick_patrol_time_left_not_enough", "Quick earning chances used up");
        return;
    }
    PatrolRules::QuickPatrolResult result = PatrolRules::BuyQuickPatrol(QuickPatrolType::Ruby);
    // A shortage of rubies passes the needed amount to the ruby offers call and ends the tap
    // without a grant. Other refusals end silently at the check below.
    if (result.answer == PatrolRules::QuickPatrolAnswer::NotEnoughRuby) {
        NoticeCalls::OffersRuby.callIfAny(result.rubyNeed, false, nullptr);
        return;
    }
    if (result.answer != PatrolRules::QuickPatrolAnswer::Granted) return;
    engine::spawn(granted(QuickPatrolType::Ruby, std::move(result.grant)), aliveCheck());
}

void PopupQuickPatrol::ClickBtnAds() {
    // Turned away before the ad starts, so nobody watches one that could not be rewarded.
    if (DBHelper::GetQuickPatrolTimeLeft(QuickPatrolType::Ad) <= 0) {
        setImageColor(m_ImgAdsReceive, m_SpriteBtnInactive);
        quickPatrolToast("quick_patrol_ads_watched", "Watched");
        return;
    }
    PopupLoading::Show("Loading");
    TkGameLog::LogAdEvent("quick_patrol_ads", "patrolAds");
    // The ad's callback can arrive after the popup has been removed, so it captures a handle and
    // not this.
    const engine::Handle<PopupQuickPatrol> self(this);
    TkAdUtils::ShowAds("quick_patrol", [self](bool watched) {
        // Comes first in the callback so that the loading screen put up before the ad goes away
        // whether or not the ad was watched.
        PopupLoading::Hide();
        if (!watched) return;
        // Bought before the popup is looked up: a fully watched ad still earns its patrol when the
        // popup has gone, and only the redraw and the reward display are skipped. An unwatched ad
        // never gets this far and so uses no chance.
        PatrolRules::QuickPatrolResult result = PatrolRules::BuyQuickPatrol(QuickPatrolType::Ad);
        PopupQuickPatrol* live = self.get();
        if (result.answer != PatrolRules::QuickPatrolAnswer::Granted || live == nullptr) return;
        engine::spawn(live->granted(QuickPatrolType::Ad, std::move(result.grant)), live->aliveCheck());
    });
}

// Grants nothing, whatever the kind: BuyQuickPatrol has done that before this is called. What
// remains is to redraw the costs and chances it may have changed.
void PopupQuickPatrol::GetReward(QuickPatrolType /*kind*/) {
    UpdateUI();
}

engine::Task<void> PopupQuickPatrol::granted(QuickPatrolType kind, std::shared_ptr<BaseRewardData> grant) {
    // The popup and the header are brought up to date before the reward is shown, so they do not
    // display old values during the wait.
    GetReward(kind);
    logClick(kind);
    ScreenCalls::HeaderUpdates.callIfAny();
    // A null grant skips only the reward display; the redraw, the log and the header update have
    // already happened.
    if (grant) {
        // The shower is a local of the coroutine and so stays alive until the awaited display has
        // ended.
        const RewardShower shower(std::move(grant), true);
        engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
        co_await std::move(shown);
    }
}

// Called after the purchase, so the chances are read as they stand then. The level comes from the
// configuration loaded by the last Show and is not read again here.
void PopupQuickPatrol::logClick(QuickPatrolType kind) {
    const int32_t left = DBHelper::GetQuickPatrolTimeLeft(kind);
    TkGameLog::FirebaseLogEvent(
        "patrol_quick_claim_click",
        AnalyticsParams{{"chapter_id", std::to_string(UserData::GetBestWorld())},
                        {"level", std::to_string(m_PatrolData.quick_patrol_level)},
                        {"claim_by", QuickPatrolTypeName(kind)},
                        {"claim_count", std::to_string(DBHelper::GetMaxQuickPatrol(kind) - left + 1)},
                        {"totlal_claim_count", std::to_string(left)}});
}
