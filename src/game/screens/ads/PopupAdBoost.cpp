// The ad boost popup and its template.
#include "game/screens/ads/PopupAdBoost.h"

#include <string>
#include <utility>

#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/PopupPerk.h"
#include "game/battle/skills/UIApplyPerkInGame.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBGameData.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/ads/ItemAdBoost.h"
#include "game/screens/ads/UIApplyAdBoost.h"
#include "game/server/TaskCreator.h"
#include "game/services/GameTracking.h"
#include "game/services/TkGameLog.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/GuideText.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"

using engine::Color;
using engine::ui::ElementOptions;

namespace {

// Offers a boost that the caller has already chosen, reveals it for a watched ad and grants it on
// a claim. Control runs from Show to ClickSpin, through the ad's callback to OnWatchAdComplete,
// and on to the reel, whose start and end callbacks switch the buttons. ClickClaim then pays out,
// and both it and ClickCancel leave through Hide, which undoes the hero freeze set by Show. The
// flags adPending_ and claimed_ keep a repeated tap from starting a second ad or paying twice.
engine::Task<void> showBannerLater(std::shared_ptr<DBAdBoost> adBoost, int32_t worldIndex) {
    // The popup is already closed when this wait ends. The coroutine therefore takes the row and
    // world by value and uses nothing of the popup.
    co_await engine::delay(0.1f, engine::TimeKind::Game);
    if (UIApplyAdBoost* banner = UIApplyAdBoost::getInstance())
        banner->Show(adBoost, worldIndex, PopupAdBoost::kBannerSeconds);
}

}  // namespace

engine::GameObject* PopupAdBoost::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupAdBoost", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupAdBoost>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {580.0f, 720.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 320.0f}, {440.0f, 50.0f}, 32.0f);
    title->setText(LanguageUtils::GetLocalizeString("ad_boost", "AD BOOST", LanguageCategory::Default));
    title->setBold(true);
    engine::ui::Text* message =
        PopupBuilder::Label("TxtMessage", body, {0.0f, 255.0f}, {500.0f, 60.0f}, 22.0f);
    message->setText(LanguageUtils::GetLocalizeString("ad_boost_msg", "Watch an ad to spin for a boost!",
                                                      LanguageCategory::Default));
    message->setWrap(true);
    for (engine::ui::Text* text : {title, message})
        text->setColor(Color::fromRgba8(236, 238, 246));

    engine::GameObject* reelHolder = engine::ui::createElement(
        "Reel", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 110.0f}, {200.0f, 200.0f}));
    // Built with a cover, unlike the items of the list below, because this one hides its boost
    // until the ad has been watched.
    popup->itemAdBoost = ItemAdBoost::Build("itemAdBoost", reelHolder, true);

    engine::ui::Button* spin = PopupBuilder::CaptionButton("btnSpin", body, {0.0f, -50.0f}, {260.0f, 80.0f},
                                                           Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(spin)->setText(
        LanguageUtils::GetLocalizeString("spin", "SPIN", LanguageCategory::Default));
    PopupBuilder::OnClick(spin, popup, &PopupAdBoost::ClickSpin);
    popup->btnSpin = spin;
    engine::ui::Button* claim = PopupBuilder::CaptionButton("btnClaim", body, {0.0f, -50.0f}, {260.0f, 80.0f},
                                                            Color::fromRgba8(232, 164, 40));
    PopupBuilder::CaptionOf(claim)->setText(
        LanguageUtils::GetLocalizeString("claim", "CLAIM", LanguageCategory::Default));
    PopupBuilder::OnClick(claim, popup, &PopupAdBoost::ClickClaim);
    claim->gameObject().setActive(false);  // in the spin button's place once the reel stops
    popup->btnClaim = claim;
    engine::ui::Button* close =
        PopupBuilder::CloseButton(body, {250.0f, 320.0f}, {56.0f, 56.0f}, "m_BtnClose");
    PopupBuilder::OnClick(close, popup, &PopupAdBoost::ClickCancel);
    popup->m_BtnClose = close;

    engine::GameObject* list = engine::ui::createElement(
        "m_PanelListItems", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -235.0f}, {540.0f, 200.0f}));
    auto* grid = list->addComponent<engine::ui::GridLayoutGroup>();
    // The cell matches an item's full size, picture and name. Three columns take 3 x 150 + 2 x 24
    // = 498 of the panel's 540 units; a fourth would need 672.
    grid->setCellSize({ItemAdBoost::kCellSize, ItemAdBoost::kCellSize + 40.0f});
    grid->setSpacing({24.0f, 12.0f});
    grid->setChildAlignment(engine::ui::Alignment::UpperCenter);
    popup->m_PanelListItems = list;
    root->setActive(false);
    return root;
}

void PopupAdBoost::Show(int32_t worldIndex, const std::shared_ptr<DBAdBoost>& adBoost,
                        std::function<void()> onHide) {
    SingletonPopup::Show();
    _adBoost = adBoost;
    _worldIndex = worldIndex;
    // The flags are reset here because the same popup object may be shown again after an earlier
    // claim or ad.
    claimed_ = false;
    adPending_ = false;
    const engine::Handle<PopupAdBoost> self(this);
    if (ItemAdBoost* reel = itemAdBoost.get()) {
        // Must be set before SetAdBoost, which calls UpdateUI at once; otherwise the boost would
        // be visible before the spin.
        reel->m_UnknowBoost = true;
        reel->SetAdBoost(adBoost, worldIndex);
        // The reel stores these callbacks, so they hold a handle and do nothing once the popup is
        // gone.
        reel->m_OnSpinStart = [self](ItemAdBoost* item) {
            if (PopupAdBoost* live = self.get()) live->OnSpinStart(item);
        };
        reel->m_OnSpinEnd = [self](ItemAdBoost* item) {
            if (PopupAdBoost* live = self.get()) live->OnSpinEnd(item);
        };
    }
    PopupBuilder::SetShown(btnSpin, true);
    PopupBuilder::SetShown(btnClaim, false);
    PopupBuilder::SetShown(m_BtnClose, true);
    m_OnHide = std::move(onHide);
    // This flag and the freeze below stay on until Hide clears them, so closing the popup has to
    // go through Hide.
    InGameManager::IS_SHOWING_POPUP_PERK = true;
    PopupPerk::SetHeroFrozen(true);
    LoadListAdBoostItem(worldIndex);
    TkGameLog::LogEvent("ad_boost_show");
    if (GuideText* guide = GuideText::getInstance()) guide->ForceHideGuideText();
    if (UIApplyPerkInGame* banner = UIApplyPerkInGame::Instance()) banner->ForceHide();
}

void PopupAdBoost::LoadListAdBoostItem(int32_t worldIndex) {
    engine::GameObject* panel = m_PanelListItems.get();
    if (panel == nullptr) return;
    // The list is rebuilt on each showing; without this the items of the last one would pile up in
    // the grid.
    for (ItemAdBoost* item : panel->getComponentsInChildren<ItemAdBoost>(true))
        engine::destroy(&item->gameObject());
    m_ListItemAdBoost.clear();
    for (const auto& row : DBHelper::GetListAdBoost()) {
        if (!row) continue;
        ItemAdBoost* item = ItemAdBoost::Build("ItemAdBoost", panel, false);
        item->SetAdBoost(row, worldIndex);
        // Keeps a handle, not ownership: the item belongs to its game object under the panel.
        m_ListItemAdBoost.emplace_back(item);
    }
}

void PopupAdBoost::OnSpinStart(ItemAdBoost* /*item*/) {
    PopupBuilder::SetShown(btnSpin, false);
    PopupBuilder::SetShown(btnClaim, false);
}

// The claim button takes the spin button's place only now, so the boost can't be claimed while the
// reel is still turning.
void PopupAdBoost::OnSpinEnd(ItemAdBoost* /*item*/) {
    PopupBuilder::SetShown(btnSpin, false);
    PopupBuilder::SetShown(btnClaim, true);
}

void PopupAdBoost::ClickSpin() {
    if (adPending_) return;
    // Set before the ad is requested and cleared by its callback, so taps in between are ignored.
    adPending_ = true;
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlaySoundClick();
    TkGameLog::LogEvent("ad_boost");
    const engine::Handle<PopupAdBoost> self(this);
    TkAdUtils::ShowAds(kAdPlacement, [self](bool watched) {
        SimpleLog::Log(std::string("Watch adboost ") + (watched ? "True" : "False"));
        if (PopupAdBoost* live = self.get()) {
            // Cleared whether or not the ad was watched. After an unwatched one the spin button is
            // still shown, and the player can try again.
            live->adPending_ = false;
            if (watched) live->OnWatchAdComplete();
        }
        // Outside the check on the popup, so the loading screen is taken down even if the popup
        // has gone during the ad.
        PopupLoading::Hide();
    });
}

void PopupAdBoost::OnWatchAdComplete() {
    // Hidden at once, without waiting for OnSpinStart: the reel starts 0.01 s later, and
    // adPending_ no longer blocks a tap.
    PopupBuilder::SetShown(btnSpin, false);
    // From here the popup can't be cancelled, so a spin earned by an ad leads to the claim button.
    PopupBuilder::SetShown(m_BtnClose, false);
    if (ItemAdBoost* reel = itemAdBoost.get()) {
        // Cleared before UpdateUI, which then lifts the cover; AnimSpin comes last and scrolls to
        // the boost already set.
        reel->m_UnknowBoost = false;
        reel->UpdateUI();
        reel->AnimSpin();
    }
    if (const auto gameData = DBHelper::GetGameData())
        GameTracking::TrackRewardAds(gameData.get(), kAdPlacement);
}

void PopupAdBoost::ClickClaim() {
    // Without a boost there is nothing to pay, and the popup stays open.
    if (claimed_ || !_adBoost) return;
    claimed_ = true;
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlaySoundBuy();
    const int32_t value = _adBoost->GetValue(_worldIndex);
    // A life boost is added straight to the saved revives: 2 revives and a value of 1 make 3.
    // Other stats change no game data here and go on to the banner.
    if (_adBoost->stat == "life") {
        if (const auto gameData = DBHelper::GetGameData()) {
            gameData->revive += value;
            DBHelper::SaveGameData(gameData, false);
            TaskCreator::AddTaskUpdateGameData();
        }
    }
    // Started before Hide, while _adBoost and _worldIndex can still be read from the popup.
    engine::spawn(showBannerLater(_adBoost, _worldIndex));
    Hide();
}

// Grants nothing, yet the onHide callback still runs as it does after a claim. It takes no
// argument, so it isn't told which of the two happened.
void PopupAdBoost::ClickCancel() {
    TkGameLog::LogEvent("ad_boost_cancel");
    Hide();
}

void PopupAdBoost::Hide() {
    // Moved to a local first, because the popup is removed before the callback runs. Clearing the
    // member keeps a second Hide from calling it again.
    std::function<void()> onHide = std::move(m_OnHide);
    m_OnHide = nullptr;
    SingletonPopup::Hide();
    SingletonPopup::RemovePopup();
    // Runs while the hero is still frozen and the popup flag still set; both are released after it
    // returns. Nothing from here on touches a member, since the popup has been removed.
    if (onHide) onHide();
    PopupPerk::SetHeroFrozen(false);
    InGameManager::IS_SHOWING_POPUP_PERK = false;
}
