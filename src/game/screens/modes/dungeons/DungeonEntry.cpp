// The shared dungeon entry and the generic entry component.
#include "game/screens/modes/dungeons/DungeonEntry.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/EnumNames.h"
#include "game/core/MyUtilsLayout.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/player/GameUtils.h"
#include "game/screens/modes/dungeons/DungeonEntryLayout.h"
#include "game/screens/modes/dungeons/DungeonPopups.h"
#include "game/screens/modes/dungeons/DungeonScreenCalls.h"
#include "game/screens/modes/dungeons/UIDungeon.h"
#include "game/services/GameTracking.h"

namespace {

// Keeps an entry's level, key count and buttons in step with the saved data, and turns a watched
// ad into a key and a run. Showing an entry reads the mode's limits once, sets the level to the
// player's best and redraws; each arrow tap moves the level and redraws again. Entering and a
// watched ad meet in StartBattle, which opens the challenge lobby or starts the dungeon fight. The
// ad path outlasts a single call, so it works through handles, an alive check and a shared pending
// flag.
constexpr float kRelayoutDelay = 0.01f;

void setButtonLook(const engine::Handle<engine::ui::Image>& image, const SpritePath& sprite) {
    if (engine::ui::Image* face = image.get()) face->setSprite(sprite.value_or(std::string()));
}

using engine::ui::setShown;

void setArrow(const engine::Handle<engine::ui::Button>& button,
              const engine::Handle<engine::ui::Image>& image, bool enabled) {
    if (engine::ui::Image* face = image.get()) face->setAlpha(enabled ? 1.0f : 0.5f);
    if (engine::ui::Button* live = button.get()) live->setInteractable(enabled);
}

// Clears the pending mark however the ad flow ends (watched, failed, thrown, or dropped with its owner).
class AdPendingMark {
public:
    // Shares ownership of the flag with the entry, so the destructor still writes to live memory
    // if the entry is destroyed while its ad is showing. Copying is disabled because the end of a
    // copy would clear the mark too early.
    explicit AdPendingMark(std::shared_ptr<bool> pending) : pending_(std::move(pending)) { *pending_ = true; }
    ~AdPendingMark() { *pending_ = false; }
    AdPendingMark(const AdPendingMark&) = delete;
    AdPendingMark& operator=(const AdPendingMark&) = delete;

private:
    std::shared_ptr<bool> pending_;
};

}  // namespace

// ---- shared entry ----

std::string DungeonEntryFields::AdPlacement(GameMode mode) {
    return "dungeon_ads_" + EnumToString(mode);
}

// Can go below zero if the limit is lowered after ads were watched, so callers compare with 0 by
// order, not equality. Without game data the full allowance is returned.
int32_t DungeonEntryFields::AdsLeft(GameMode mode, int32_t maxAds) {
    const auto gameData = DBHelper::GetGameData();
    const int32_t watched = gameData && gameData->data ? gameData->data->GetDungeonAdsTime(mode) : 0;
    return maxAds - watched;
}

bool DungeonEntryFields::HasKey(GameMode mode) {
    return DBHelper::GetKey(EnumToString(mode)) >= 1;
}

void DungeonEntryFields::ReadRowOnce(GameMode mode) {
    if (rowRead_) return;
    // Set before the lookup, so a missing row is not looked for again and this entry keeps the
    // defaults. Those give 5 ads, replacing the member's initial 2.
    rowRead_ = true;
    const auto row = DBHelper::GetDBDungeon(EnumToString(mode));
    max_key = row ? row->daily_key : 2;
    max_ads = row ? row->ads_key : 5;
    max_level = row ? row->max_level : 1;
}

void DungeonEntryFields::ShowEntry(GameMode mode, int32_t bestLevel, const std::string& rewardText,
                                   engine::Component& owner) {
    if (engine::ui::Text* label = txtLevel.get()) label->setText(std::to_string(level));
    if (engine::ui::Text* label = txtReward.get()) label->setText(rewardText);
    // Must be refreshed before UpdateButton, which chooses between the enter and ad buttons from
    // this stored count.
    current_key = DBHelper::GetKey(EnumToString(mode));
    if (engine::ui::Text* label = txtKeys.get()) label->setText(fmt::format("{}/{}", current_key, max_key));
    if (engine::GameObject* marker = maskHighestLevel.get()) marker->setActive(level == bestLevel);
    UpdateButton(mode, bestLevel, owner);
}

void DungeonEntryFields::UpdateButton(GameMode mode, int32_t bestLevel, engine::Component& owner) {
    setShown(btnEnter, false);
    setShown(btnAds, false);
    // With no key the ad button appears even when no ad is left; only its look changes, and
    // WatchAdThenStart turns the tap away.
    if (current_key < 1) {
        setShown(btnAds, true);
        setButtonLook(imgBtnAds, GameUtils::LoadButtonOrange(AdsLeft(mode, max_ads) > 0));
    } else {
        setShown(btnEnter, true);
        setButtonLook(imgBtnEnter, GameUtils::LoadButtonGreen(true));
    }
    // The same bounds as in StepLevel, so an enabled arrow always has a level to move to. With
    // best level 7 and cap 5, the next arrow works at level 4 and is off at 5.
    setArrow(btnNextLevel, imgBtnNextLevel, level < bestLevel && level < max_level);
    setArrow(btnPrevLevel, imgBtnPrevLevel, level > 1);
    // The callback captures a copy of the handle, not the entry, and skips the rebuild if the
    // group is gone by then.
    const engine::Handle<engine::GameObject> group = adPlayGroup;
    owner.callDelayed(kRelayoutDelay, engine::TimeKind::Game, [group] {
        if (engine::GameObject* live = group.get())
            MyUtils::ForceRebuildLayoutImmediate(engine::ui::ensureRect(*live));
    });
}

// The bounds test the current level, not the target, so steps must be 1 or -1: with both bounds at
// 5, a step of 3 from level 4 would land on 7.
bool DungeonEntryFields::StepLevel(int32_t step, int32_t bestLevel) {
    const int32_t next = level + step;
    if (step > 0 && !(level < bestLevel && level < max_level)) return false;
    if (step < 0 && level <= 1) return false;
    level = next;
    return true;
}

// The arguments are taken by value because the coroutine outlives the call that made it. After the
// ad is awaited it reads no member of the entry, which may be gone by then; keep it that way.
engine::Task<void> DungeonEntryFields::WatchAdThenStart(GameMode mode, engine::AliveCheck owner,
                                                        std::function<void()> onWatched) {
    if (*adPending_ || AdsLeft(mode, max_ads) <= 0) co_return;
    const AdPendingMark pending(adPending_);
    const std::string placement = AdPlacement(mode);
    engine::Task<bool> ad = TkAdUtils::ShowAdsAsync(placement);
    const bool watched = co_await std::move(ad);
    if (!watched) co_return;
    // Fetched after the ad, so the key is added to the data as it stands now and not to a copy
    // from before the wait.
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) {
        engine::log::warn("DungeonEntry: no game data after the {} ad; no key is added", placement);
        co_return;
    }
    DBUserProperty& progress = *gameData->data;
    // With 0 keys and 1 of 5 ads watched, this leaves 1 key and 2 ads watched, so 3 remain.
    progress.SetDungeonKey(mode, progress.GetDungeonKey(mode) + 1);
    progress.SetDungeonAdsTime(mode, progress.GetDungeonAdsTime(mode) + 1);
    GameTracking::TrackRewardAds(gameData.get(), placement);
    DBHelper::SaveGameData(gameData, false);
    if (UIDungeon* hub = UIDungeon::Live()) hub->UpdateUI();
    // Checked only after the save, so a player whose popup has closed keeps the key but no run
    // starts. An empty check counts as alive.
    if (owner && !owner()) co_return;
    if (onWatched) onWatched();
}

// ---- generic entry component ----

PopupDungeonEntry* PopupDungeonEntry::Build(engine::GameObject* parent, GameMode mode) {
    engine::GameObject* root =
        engine::ui::createElement("PopupDungeonEntry", parent, engine::ui::ElementOptions::stretch());
    auto* entry = root->addComponent<PopupDungeonEntry>();
    entry->gameMode = mode;
    const engine::Handle<PopupDungeonEntry> self(entry);
    // Wraps a method so that a tap looks the entry up through its handle and does nothing once it
    // is destroyed.
    const auto click = [self](void (PopupDungeonEntry::*method)()) {
        return [self, method] {
            if (PopupDungeonEntry* live = self.get()) (live->*method)();
        };
    };
    DungeonEntryLayout::Clicks clicks;
    clicks.prev = click(&PopupDungeonEntry::OnClickPrevLevel);
    clicks.next = click(&PopupDungeonEntry::OnClickNextLevel);
    clicks.enter = click(&PopupDungeonEntry::OnClickEnter);
    clicks.ads = click(&PopupDungeonEntry::OnClickAds);
    clicks.guide = click(&PopupDungeonEntry::OnClickShowGuide);
    // The banner first, so the guide button in its corner draws over it and takes the taps.
    entry->imgBanner = DungeonEntryLayout::Banner(root, mode);
    DungeonEntryLayout::Build(*entry, root, mode, clicks);
    return entry;
}

void PopupDungeonEntry::Show() {
    // The limits must be in place before UpdateUI, which uses them for the key text and the
    // arrows. Each showing returns the level to the best one, dropping an earlier choice.
    ReadRowOnce(gameMode);
    level = GetBestLevel();
    UpdateUI();
}

int32_t PopupDungeonEntry::GetBestLevel() const {
    switch (gameMode) {
        case GameMode::BossRaid:
        case GameMode::GoldRush:
        case GameMode::FallenWarrior:
        case GameMode::TyrantDragon:
        case GameMode::DungeonChallengeBalrog:
            return DBHelper::GetDungeonBestLevel(gameMode);
        default:
            // For other modes a best level of 1 keeps both arrows off, since the level also starts
            // at 1.
            return 1;
    }
}

// Depends on the chosen `level` as well as the mode, so it has to be called again after each level
// change, as UpdateUI does.
double PopupDungeonEntry::GetRewardCount(GameMode mode) {
    switch (mode) {
        case GameMode::BossRaid:
            return DBHelper::GetBossRaidReward(level);
        case GameMode::GoldRush:
            return DBHelper::GetGoldRushReward(level);
        case GameMode::FallenWarrior:
            return DBHelper::GetFallenWarriorReward(level);
        case GameMode::TyrantDragon:
            return DBHelper::GetTyrantDragonMaterialRewardByLevel(level);
        default:
            return 0;
    }
}

void PopupDungeonEntry::UpdateUI() {
    std::string rewardText;
    // The challenge mode shows its level instead of an amount, and `reward` is left untouched:
    // GetRewardCount has no case for it and would give 0.
    if (gameMode == GameMode::DungeonChallengeBalrog) {
        rewardText = fmt::format("Lv. {}", level);
    } else {
        reward = GetRewardCount(gameMode);
        rewardText = AbbrevationUtils::AbbreviateNumber(reward, 0, 4, 3);
    }
    ShowEntry(gameMode, GetBestLevel(), rewardText, *this);
}

void PopupDungeonEntry::OnClickNextLevel() {
    if (StepLevel(1, GetBestLevel())) UpdateUI();
}

void PopupDungeonEntry::OnClickPrevLevel() {
    if (StepLevel(-1, GetBestLevel())) UpdateUI();
}

void PopupDungeonEntry::OnClickEnter() {
    // Asks the store again instead of trusting current_key, which dates from the last redraw. No
    // key is taken in this method.
    if (!HasKey(gameMode)) return;
    if (onClickEnter) onClickEnter(level);
    StartBattle();
    if (onHide) onHide();
}

void PopupDungeonEntry::StartBattle() {
    if (gameMode == GameMode::DungeonChallengeBalrog) {
        // False stands both for no lobby to call and for a lobby that did not open, and either is
        // logged. The challenge mode returns here without starting a fight itself.
        if (!DungeonScreenCalls::ChallengeBalrogLobbyShows.callOr(false, level))
            engine::log::warn("PopupDungeonEntry: no challenge lobby; level {} is not opened", level);
        return;
    }
    if (InGameBase* root = InGameBase::instance.get()) root->StartBattleDungeon(gameMode, level, {});
}

void PopupDungeonEntry::OnClickAds() {
    const engine::Handle<PopupDungeonEntry> self(this);
    // The alive check goes both to the ad flow, which tests it before the callback, and to the
    // spawned task. The callback still goes through the handle, and it calls StartBattle directly
    // because the flow has just added the key.
    engine::spawn(WatchAdThenStart(gameMode, aliveCheck(),
                                   [self] {
                                       if (PopupDungeonEntry* live = self.get()) {
                                           live->StartBattle();
                                           live->Hide();
                                       }
                                   }),
                  aliveCheck());
}

void PopupDungeonEntry::Hide() {
    if (onHide) onHide();
}

void PopupDungeonEntry::OnClickShowGuide() {
    if (PopupDungeonInformation* guide = PopupDungeonInformation::getInstance()) guide->Show(gameMode);
}
