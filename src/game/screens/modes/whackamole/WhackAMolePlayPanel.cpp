// The whack-a-mole play panel.
#include "game/screens/modes/whackamole/WhackAMolePlayPanel.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/time/Clock.h"
#include "game/account/MyLocalNotificationManager.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/LanguageCategory.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/NoticeType.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/minievents/MiniEventManager.h"
#include "game/modes/minievents/MiniEventUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/services/TkGameLog.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/Toast.h"

namespace {

// Draws the token count, score total and play button, and starts a round paid for by a token or by
// a watched ad. Nothing about the balance is cached: each redraw, press and payment asks
// playState() again for pointers into the stored game data. A press goes through OnClickPlayButton
// to PlayWithToken or PlayByAd; both change the data, save it, log the play, start the field and
// redraw, in that order. The play button and its icons come from the same IsAdPlay test as the
// press, so what the button shows matches what it spends.
constexpr const char* kDailyAdPlaysKey = "cf_mini_event_daily_play_ads";
// The reminder's own delay key, with the lower-case name code; the refill interval is a different key.
constexpr const char* kReminderKey = "last_mini_event_whackamole_reload_token_time";
constexpr int32_t kReminderDefaultSeconds = 1800;
constexpr int32_t kDailyAdPlaysDefault = 5;

struct PlayState {
    // The two raw pointers below point into records owned by this data, so keep the whole
    // PlayState for as long as they are used.
    std::shared_ptr<DBGameData> gameData;
    MiniEventData* event = nullptr;
    WhackAMoleData* whack = nullptr;
};

// The game data with the event's state and the game's record; empty parts read as absent.
PlayState playState() {
    PlayState state;
    state.gameData = DBHelper::GetGameData();
    // Both pointers stay null here; callers test them and show zeros or give up the play.
    if (!state.gameData || !state.gameData->data) return state;
    DBUserProperty& data = *state.gameData->data;
    if (data.mini_event_data)
        if (const auto found = data.mini_event_data->get(WhackAMolePlayPanel::kEventName); found && *found)
            state.event = found->get();
    // The whack-a-mole record is created on first read, even for a plain redraw, while a missing
    // event record stays null. Nothing is saved here; the new record is stored with the next save
    // of the game data.
    if (!data.mini_event_whackamole_data)
        data.mini_event_whackamole_data = std::make_shared<WhackAMoleData>();
    state.whack = data.mini_event_whackamole_data.get();
    return state;
}

void toast(const std::string& code, const std::string& english) {
    if (Toast* shown = Toast::getInstance())
        shown->showToast(LanguageUtils::GetLocalizeString(code, english, LanguageCategory::MiniEvent),
                         WhackAMolePlayPanel::kToastSeconds, ToastType::Info);
}

}  // namespace

bool WhackAMolePlayPanel::IsPlaying() const {
    // A panel whose field is gone counts as not playing.
    const MoleHolePlayField* field = moleHolePlayField.get();
    return field != nullptr && field->isPlaying;
}

void WhackAMolePlayPanel::start() {
    UpdateUI();
}

void WhackAMolePlayPanel::onEnable() {
    // One-time wiring. Running it on each enable would add another game-over listener each time.
    if (_firstLoad) {
        _eventName = kEventName;
        _dbMiniEventRewards = DBHelper::GetListMiniEventRewards(_eventName);
        if (MoleHolePlayField* field = moleHolePlayField.get()) {
            field->SetupMoleField();
            // The listener holds a handle instead of `this`, so a game over that arrives after the
            // panel is gone finds null and does nothing.
            const engine::Handle<WhackAMolePlayPanel> self(this);
            field->ONGameOver.addListener([self] {
                if (WhackAMolePlayPanel* live = self.get()) live->UpdateUI();
            });
        }
        if (MiniEventRewardProgressBar* bar = miniEventRewardProgressBar.get()) {
            bar->type = MiniEventType::WhackAMole;
            bar->SetupProgressBar(_dbMiniEventRewards);
        }
        _firstLoad = false;
    }
    // Runs on each enable, and before the redraw, because UpdateButton decides from the field's
    // isPlaying whether the play and close buttons show.
    if (MoleHolePlayField* field = moleHolePlayField.get()) field->ClearUnFinishGameIfExits();
    UpdateUI();
}

void WhackAMolePlayPanel::UpdateUI() {
    const PlayState state = playState();
    PopupBuilder::SetText(txtTokenCount,
                          std::to_string(state.event != nullptr ? state.event->mini_event_token : 0));
    PopupBuilder::SetText(txtTotalPoint,
                          std::to_string(state.whack != nullptr ? state.whack->total_point : 0));
    if (MiniEventRewardProgressBar* bar = miniEventRewardProgressBar.get()) bar->UpdateUI();
    UpdateButton();
}

void WhackAMolePlayPanel::UpdateButton() {
    const PlayState state = playState();
    const int32_t tokens = state.event != nullptr ? state.event->mini_event_token : 0;
    const int32_t adPlays = state.event != nullptr ? state.event->mini_event_ad_play : 0;
    // With a limit of 5, no tokens and 4 ad plays used give an ad play. At 5 used this is false,
    // so the token icon returns and a press ends in the toast.
    const bool byAd =
        IsAdPlay(tokens, adPlays, DBHelper::GetConfigInt(kDailyAdPlaysKey, kDailyAdPlaysDefault));
    const bool playing = IsPlaying();
    PopupBuilder::SetShown(btnPlay, !playing);
    PopupBuilder::SetShown(btnClose, !playing);
    if (engine::GameObject* ad = iconWatchAd.get()) ad->setActive(byAd);
    if (engine::GameObject* token = iconToken.get()) token->setActive(!byAd);
    if (engine::ui::Image* face = imgBtnRoll.get()) face->setSprite(byAd ? sprBtnEmerald : sprBtnGreen);
    // The icon swap above changes what the holder lays out, so the rebuild has to follow it.
    if (engine::ui::RectTransform* holder = playPriceHolder.get())
        MyUtils::ForceRebuildLayoutImmediate(*holder);
    // Only tokens raise the notice; an available ad play does not.
    if (engine::ui::Button* play = btnPlay.get())
        MyUtils::ShowNoticeOnObject(&play->gameObject(), tokens >= 1, NoticeType::Notice);
}

void WhackAMolePlayPanel::OnClickPlayButton() {
    // UpdateButton hides the button during a round, but the handler checks for itself and does not
    // rely on the last redraw.
    if (IsPlaying()) return;
    const PlayState state = playState();
    const int32_t tokens = state.event != nullptr ? state.event->mini_event_token : 0;
    const int32_t adPlays = state.event != nullptr ? state.event->mini_event_ad_play : 0;
    if (IsAdPlay(tokens, adPlays, DBHelper::GetConfigInt(kDailyAdPlaysKey, kDailyAdPlaysDefault))) {
        // One ad at a time: a second press while it is pending would pay a second play.
        if (adPending_) return;
        // Set before the task is spawned, so there is no gap in which another press gets through;
        // PlayByAd clears it once the ad has ended.
        adPending_ = true;
        engine::spawn(PlayByAd(), aliveCheck());
    } else if (tokens > 0) {
        PlayWithToken();
    } else {
        // Reached only with no tokens and the day's ad plays used up.
        toast("whack_a_mole_no_more_tokens", "No more tokens left!");
    }
}

// Call this after the play count is raised and before the round starts: total_play then includes
// this play, while progress_point is still the total without its score.
void WhackAMolePlayPanel::LogPlay(int32_t before, int32_t after) const {
    const PlayState state = playState();
    AnalyticsValues values;
    values.set("whackamole_before_token", before);
    values.set("whackamole_after_token", after);
    values.set("total_play", state.whack != nullptr ? state.whack->total_play_time : 0);
    values.set("progress_point", state.whack != nullptr ? state.whack->total_point : 0);
    TkGameLog::LogEvent(kPlayEvent, values);
}

void WhackAMolePlayPanel::PlayWithToken() {
    const PlayState state = playState();
    if (state.event == nullptr || state.whack == nullptr) return;
    // The play count and the token are both changed before SaveGameData, so one save covers the
    // two.
    state.whack->total_play_time += 1;
    DBHelper::DecreaseMiniEventToken(state.gameData, MiniEventType::WhackAMole, 1, kEventName);
    DBHelper::SaveGameData(state.gameData, false);
    // Read after the decrease, so this is the new balance, and tokens + 1 below is the balance
    // before the play.
    const int32_t tokens = state.event->mini_event_token;
    // True only when this play took the balance down from exactly full. With a maximum of 5, going
    // from 5 to 4 stamps the time and starts the refill; going from 4 to 3 must leave the running
    // interval alone, or each play would push the next token back.
    if (MiniEventUtils::GetMaxToken(MiniEventType::WhackAMole) == tokens + 1) {
        MiniEventUtils::SaveLastMiniEventReloadTokenTime(MiniEventType::WhackAMole, engine::Clock::Now());
        if (MiniEventManager* manager = MiniEventManager::getInstance())
            manager->StartRefillMiniEventTokenIfPossible(MiniEventType::WhackAMole);
    }
    LogPlay(tokens + 1, tokens);
    // The field starts before UpdateUI, so that the redraw reads isPlaying after the start.
    if (MoleHolePlayField* field = moleHolePlayField.get()) field->OnClickStartGame();
    UpdateUI();
    // The token is spent and the round is running by now, so a failed reminder is only logged and
    // does not disturb the play.
    try {
        // The key holds seconds and is divided down to whole minutes: the default 1800 gives 30,
        // and a remainder is dropped.
        MyLocalNotificationManager::SendNoti_MiniGame(
            MiniEventType::WhackAMole, DBHelper::GetConfigInt(kReminderKey, kReminderDefaultSeconds) / 60);
    } catch (const std::exception& error) {
        SimpleLog::LogError("Whack-a-mole: the reminder was not scheduled:", error.what());
    }
}

engine::Task<void> WhackAMolePlayPanel::PlayByAd() {
    engine::Task<bool> ad = TkAdUtils::ShowAdsAsync(kAdPlacement);
    const bool watched = co_await std::move(ad);
    // Cleared before any early return, so an unwatched ad does not block the next press.
    adPending_ = false;
    // A round may have begun while the ad was up; then no ad play is counted and no second round
    // starts.
    if (!watched || IsPlaying()) co_return;
    // Fetched after the wait, not handed over from the press, because the game data can change
    // while the ad is shown.
    const PlayState state = playState();
    if (state.event == nullptr || state.whack == nullptr) co_return;
    // Only an ad watched to this point uses up one of the day's ad plays.
    state.event->mini_event_ad_play += 1;
    state.whack->total_play_time += 1;
    DBHelper::SaveGameData(state.gameData, false);
    // The same number twice, as an ad play leaves the token balance alone. For that reason there
    // is no refill to start here either.
    LogPlay(state.event->mini_event_token, state.event->mini_event_token);
    if (MoleHolePlayField* field = moleHolePlayField.get()) field->OnClickStartGame();
    UpdateUI();
}
