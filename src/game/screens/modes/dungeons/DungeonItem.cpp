// A row of the dungeon hub.
#include "game/screens/modes/dungeons/DungeonItem.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/ui/HandleWrites.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/EnumNames.h"
#include "game/core/MyUtilsLayout.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/modes/dungeons/DungeonEntry.h"

namespace {

// In seconds: just long enough to put the relayout after the UpdateUI call that asks for it.
constexpr float kDungeonRelayoutDelay = 0.01f;

using engine::ui::setShown;

// A missing sprite path is passed on as an empty name, and a handle whose image is gone is
// skipped.
void setLook(const engine::Handle<engine::ui::Image>& button, const SpritePath& sprite) {
    if (engine::ui::Image* face = button.get()) face->setSprite(sprite.value_or(std::string()));
}

}  // namespace

// A new dungeon mode needs its own case here, or its row is locked and unlocked together with boss
// raid.
GameFeature DungeonItem::GateOf(GameMode mode) {
    switch (mode) {
        case GameMode::BossRaid:
            return GameFeature::BossRaid;
        case GameMode::GoldRush:
            return GameFeature::GoldRush;
        case GameMode::FallenWarrior:
            return GameFeature::FallenWarrior;
        case GameMode::TyrantDragon:
            return GameFeature::TyrantDragon;
        case GameMode::DungeonChallengeBalrog:
            return GameFeature::DungeonChallengeBalrog;
        default:
            return GameFeature::BossRaid;
    }
}

// Does nothing when an earlier UpdateUI has already loaded the row.
void DungeonItem::awake() {
    ReadRow();
}

// Derived from m_GameMode once, so the mode has to be set before the row starts; a later change of
// mode doesn't reach gameFeature.
void DungeonItem::start() {
    gameFeature = GateOf(m_GameMode);
}

// A row once found is kept for good, even if m_GameMode changes afterwards. When the lookup finds
// nothing, the next call tries again.
void DungeonItem::ReadRow() {
    if (dbDungeon) return;
    dbDungeon = DBHelper::GetDBDungeon(EnumToString(m_GameMode));
    ads_key = dbDungeon ? dbDungeon->ads_key : 5;
    daily_key = dbDungeon ? dbDungeon->daily_key : 2;
}

// Also refreshes key_count and current_ads_key, which the click handlers test. Call it after
// anything that changes keys or watched ads, or taps are judged by old counts.
void DungeonItem::UpdateUI() {
    // The hub refreshes its rows as it is shown, before the rows themselves wake.
    ReadRow();
    const std::string mode = EnumToString(m_GameMode);
    key_count = DBHelper::GetKey(mode);
    if (engine::ui::Text* label = m_txtKey.get()) label->setText(fmt::format("{}/{}", key_count, daily_key));
    current_ads_key = DungeonEntryFields::AdsLeft(m_GameMode, ads_key);
    // Both buttons go off first, so exactly one is on after the branch below, whichever was shown
    // before.
    setShown(btnEnter, false);
    setShown(btnAds, false);
    // The ad button appears even with no ads left, but in its other look, and OnClickWatchAd then
    // ignores the tap. With 3 of 5 ads left the caption reads "Watch Ads (3/5)" when the text
    // falls back to English.
    if (key_count < 1) {
        setShown(btnAds, true);
        setLook(btnAds, GameUtils::LoadButtonOrange(current_ads_key > 0));
        if (engine::ui::Text* label = m_txtAds.get())
            label->setText(fmt::format(
                "{0} ({1}/{2})",
                LanguageUtils::GetLocalizeString("watch_ad", "Watch Ads", LanguageCategory::Default),
                current_ads_key, ads_key));
    } else {
        setShown(btnEnter, true);
        setLook(btnEnter, GameUtils::LoadButtonGreen(true));
    }
    if (engine::GameObject* cover = lockPanel.get())
        cover->setActive(!GameFeaturesUtils::IsUnlockedFeature(gameFeature));
    // The buttons have just been switched, so the group is laid out again a moment later. The
    // callback holds a handle because the group may be destroyed before it runs.
    const engine::Handle<engine::GameObject> group = adPlayGroup;
    callDelayed(kDungeonRelayoutDelay, engine::TimeKind::Game, [group] {
        if (engine::GameObject* live = group.get())
            MyUtils::ForceRebuildLayoutImmediate(engine::ui::ensureRect(*live));
    });
}

// Both counts start at 0, so before the first UpdateUI neither this nor OnClickWatchAd passes a
// tap on.
void DungeonItem::OnClickEnter() {
    if (key_count >= 1 && onClickEnter) onClickEnter(m_GameMode);
}

void DungeonItem::OnClickWatchAd() {
    if (current_ads_key >= 1 && onClickAds) onClickAds(m_GameMode);
}

void DungeonItem::OnClickLock() {
    ScreenOpens::FeatureUnlockRequireShows.callIfAny(gameFeature);
}

engine::Task<void> DungeonItem::WatchAdsAsync() {
    const std::string placement = DungeonEntryFields::AdPlacement(m_GameMode);
    engine::Task<bool> ad = TkAdUtils::ShowAdsAsync(placement);
    // An ad that wasn't watched to its reward ends here, before any count has changed.
    const bool watched = co_await std::move(ad);
    if (!watched) co_return;
    // Fetched after the ad and not before it, so the counts below start from the data as it is
    // now.
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) co_return;
    DBUserProperty& progress = *gameData->data;
    // One ad moves both counters by one: with 0 keys and 2 watched ads the mode goes to 1 key and
    // 3 watched ads.
    progress.SetDungeonKey(m_GameMode, progress.GetDungeonKey(m_GameMode) + 1);
    progress.SetDungeonAdsTime(m_GameMode, progress.GetDungeonAdsTime(m_GameMode) + 1);
    DBHelper::SaveGameData(gameData, false);
    // Called directly and not through OnClickWatchAd, whose check would use the ad count from
    // before this ad.
    if (onClickAds) onClickAds(m_GameMode);
    UpdateUI();
}
