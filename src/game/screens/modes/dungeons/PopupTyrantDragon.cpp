/*
 * Builds the entry popup from code, fills it from saved progress and starts a level 1 battle,
 * either on a key or after an ad. The builder creates the widgets, hooks up their taps and stores
 * handles to them on the popup. Show loads the dungeon row first, and UpdateUI then writes the
 * texts and lets the shared entry helper settle the two buttons. OnClickEnter and the ad flow both
 * end in startRun, which starts the battle and hides the popup. RegisterTemplates has to come
 * before the first getInstance, since both go by the same template path.
 */
#include "game/screens/modes/dungeons/PopupTyrantDragon.h"

#include <fmt/format.h>

#include "engine/tasks/Scheduler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/modes/dungeons/DungeonEntryLayout.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::ui::ElementOptions;

// The listener keeps a handle, not the raw pointer, and resolves it on each tap, so a tap that
// arrives after the popup is destroyed does nothing. The action gets the live popup as its
// argument and needs no capture of its own.
template <class F>
void onTyrantTap(engine::ui::Button* button, PopupTyrantDragon* popup, F action) {
    const engine::Handle<PopupTyrantDragon> self(popup);
    button->onClick().addListener([self, action] {
        if (PopupTyrantDragon* live = self.get()) action(*live);
    });
}

engine::GameObject* buildTyrantDragonPopup() {
    engine::GameObject* root = PopupBuilder::Root("PopupTyrantDragon", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupTyrantDragon>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {580.0f, 700.0f})->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();
    DungeonEntryLayout::WhiteLabel("TxtTitle", body, {0.0f, 305.0f}, {420.0f, 56.0f}, 36.0f)
        ->setText(
            LanguageUtils::GetLocalizeShort(EnumToString(GameMode::TyrantDragon), LanguageCategory::Dungeon));
    PopupBuilder::OnClick(PopupBuilder::CloseButton(body, {242.0f, 305.0f}, {64.0f, 64.0f}), popup,
                          &PopupTyrantDragon::OnClickClose);
    DungeonEntryLayout::Banner(body, GameMode::TyrantDragon);
    engine::ui::Button* guide = DungeonEntryLayout::SpriteButton(
        "btnGuide", body, {-236.0f, 236.0f}, {64.0f, 64.0f}, "Images/UI/btn_blue", "?", 34.0f);
    onTyrantTap(guide, popup, [](PopupTyrantDragon& live) { live.OnClickShowGuide(); });

    popup->txtHighestScore =
        DungeonEntryLayout::WhiteLabel("txtHighestScore", body, {0.0f, 140.0f}, {520.0f, 52.0f}, 32.0f);
    DungeonEntryLayout::WhiteLabel("TxtBestChestCaption", body, {-60.0f, 70.0f}, {320.0f, 48.0f}, 28.0f)
        ->setText(LanguageUtils::GetLocalizeString("tyrant_dragon_best_chest",
                                                   "Best levels beaten:", LanguageCategory::Dungeon));
    popup->txtBestChest =
        DungeonEntryLayout::WhiteLabel("txtBestChest", body, {150.0f, 70.0f}, {100.0f, 48.0f}, 32.0f);
    popup->txtReward =
        DungeonEntryLayout::WhiteLabel("txtReward", body, {0.0f, -10.0f}, {400.0f, 56.0f}, 30.0f);
    engine::ui::createImage("imgKey", body,
                            ElementOptions::at({0.5f, 0.5f}, {-120.0f, -80.0f}, {52.0f, 52.0f}),
                            "Images/Pyrewisp/Common/key_gold")
        ->setRaycastTarget(false);
    popup->txtKeys = DungeonEntryLayout::WhiteLabel("txtKeys", body, {30.0f, -80.0f}, {240.0f, 56.0f}, 34.0f);

    // Both buttons share this group. Each is 280 wide in a group of 300, so there is room for one
    // at a time, and the layout centres whichever is active because inactive children take no
    // space.
    engine::GameObject* group = engine::ui::createElement(
        "adPlayGroup", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -200.0f}, {300.0f, 90.0f}));
    auto* layout = group->addComponent<engine::ui::HorizontalLayoutGroup>();
    layout->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    popup->adPlayGroup = group;
    engine::ui::Button* enter = DungeonEntryLayout::SpriteButton(
        "btnEnter", group, {}, {280.0f, 84.0f}, "Images/UI/btn_green",
        LanguageUtils::GetLocalizeString("enter", "Enter", LanguageCategory::Default));
    engine::ui::Button* ads = DungeonEntryLayout::SpriteButton(
        "btnAds", group, {}, {280.0f, 84.0f}, "Images/UI/btn_orange",
        LanguageUtils::GetLocalizeString("watch_ad", "Watch Ads", LanguageCategory::Default));
    // The ad button takes the enter button's place once the keys run out (one of them shows).
    ads->gameObject().setActive(false);
    // UpdateButton passes the popup itself to the shared helper, so these handles have to be set
    // here, before the first Show.
    popup->btnEnter = enter;
    popup->btnAds = ads;
    popup->imgBtnEnter = enter->gameObject().getComponent<engine::ui::Image>();
    popup->imgBtnAds = ads->gameObject().getComponent<engine::ui::Image>();
    popup->txtAds = PopupBuilder::CaptionOf(ads);
    onTyrantTap(enter, popup, [](PopupTyrantDragon& live) { live.OnClickEnter(); });
    onTyrantTap(ads, popup, [](PopupTyrantDragon& live) { live.OnClickAds(); });
    root->setActive(false);
    return root;
}

}  // namespace

PopupTyrantDragon* PopupTyrantDragon::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupTyrantDragon");
}

void PopupTyrantDragon::RegisterTemplates(engine::Resources& resources) {
    resources.registerTemplateOnce(kTemplatePath, [] { return buildTyrantDragonPopup(); });
}

std::string PopupTyrantDragon::HighestRecordText(double score) {
    return LanguageUtils::GetLocalizeString("tyrant_dragon_highest_record",
                                            "Highest record: ", LanguageCategory::Dungeon) +
           AbbrevationUtils::AbbreviateNumber(score, 2, 4, 3);
}

// dbDungeon is fetched on the first showing and kept; while it is still null, the next showing
// tries again. The row is read before UpdateUI, which prints the key limit.
void PopupTyrantDragon::Show() {
    DelayedHidePopup::Show();
    if (!dbDungeon) dbDungeon = DBHelper::GetDBDungeon(EnumToString(gameMode));
    ReadRowOnce(gameMode);
    UpdateUI();
}

// Missing game data or progress is shown as a score and level count of 0 rather than leaving old
// text. The key count is read afresh on each call, before the buttons are updated.
void PopupTyrantDragon::UpdateUI() {
    const auto gameData = DBHelper::GetGameData();
    const DBUserProperty* progress = gameData ? gameData->data.get() : nullptr;
    PopupBuilder::SetText(txtHighestScore,
                          HighestRecordText(progress ? progress->tyrant_dragon_highest_score : 0));
    PopupBuilder::SetText(txtBestChest,
                          std::to_string(progress ? progress->tyrant_dragon_best_chest_reward : 0));
    current_key = DBHelper::GetKey(EnumToString(gameMode));
    PopupBuilder::SetText(txtKeys, fmt::format("{}/{}", current_key, max_key));
    UpdateButton();
}

// The 1 is the level, the same one startRun passes to the battle.
void PopupTyrantDragon::UpdateButton() {
    DungeonEntryFields::UpdateButton(gameMode, 1, *this);
}

// Checks no key itself: OnClickEnter does so beforehand, and the ad flow calls this from its own
// callback. Without a live InGameBase no battle starts, but the popup still hides.
void PopupTyrantDragon::startRun() {
    if (InGameBase* root = InGameBase::instance.get()) root->StartBattleDungeon(gameMode, 1, {});
    Hide();
}

// The key is tested again at the tap, so the count drawn earlier does not decide whether a run may
// start.
void PopupTyrantDragon::OnClickEnter() {
    if (!HasKey(gameMode)) return;
    startRun();
}

// The ad can outlast the popup. The task is therefore given the alive check, and the callback
// resolves the handle again before it touches the popup.
void PopupTyrantDragon::OnClickAds() {
    const engine::Handle<PopupTyrantDragon> self(this);
    engine::spawn(WatchAdThenStart(gameMode, aliveCheck(),
                                   [self] {
                                       if (PopupTyrantDragon* live = self.get()) live->startRun();
                                   }),
                  aliveCheck());
}

void PopupTyrantDragon::OnClickShowGuide() {
    if (PopupDungeonInformation* guide = PopupDungeonInformation::getInstance()) guide->Show(gameMode);
}
