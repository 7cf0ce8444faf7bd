// The dice board's rules: the board build, the rolls, the landing and its claims, the slot grants.
#include "game/screens/modes/monopoly/MonopolySpinPanel.h"

#include <cmath>
#include <exception>
#include <optional>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "game/account/MyLocalNotificationManager.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/Constants.h"
#include "game/core/EconomyRandom.h"
#include "game/core/EnumNames.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/minievents/MiniEventManager.h"
#include "game/modes/minievents/MiniEventUtils.h"
#include "game/rules/GrantSaving.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/screens/modes/minievents/MiniEventRewardProgressBar.h"
#include "game/screens/modes/monopoly/MonopolySlot.h"
#include "game/screens/modes/monopoly/MonopolyTexts.h"
#include "game/screens/modes/monopoly/MonopolyUtils.h"
#include "game/server/GameConfigManager.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/Toast.h"

namespace {

constexpr MiniEventType kEvent = MiniEventType::Monopoly;
constexpr const char* kTokenLocation = "mini_event_monopoly";

// In C++ the remainder of a negative number is negative or zero, so the count is added before the
// second remainder. On a board of 20, for example, -1 gives (-1 + 20) % 20 = 19, and 20 gives 0.
int32_t wrapped(int32_t slot) {
    const int32_t count = MonopolySpinPanel::MONOPOLY_SLOT_COUNT;
    return ((slot % count) + count) % count;
}

// The board's stored state, made when a save lacks it.
MonopolyData* boardStateOf(const std::shared_ptr<DBGameData>& gameData) {
    if (!gameData || !gameData->data) return nullptr;
    auto& state = gameData->data->mini_event_monopoly_data;
    if (!state) state = std::make_shared<MonopolyData>();
    return state.get();
}

// Unlike boardStateOf, this creates nothing: null means the save has no token record for this
// event. The pointer refers into the game data, so changes made through it are changes to the
// save.
MiniEventData* tokenStateOf(const std::shared_ptr<DBGameData>& gameData) {
    if (!gameData || !gameData->data || !gameData->data->mini_event_data) return nullptr;
    auto* entry = gameData->data->mini_event_data->get(MiniEventNameCode(kEvent));
    return entry != nullptr ? entry->get() : nullptr;
}

void showToast(const std::string& text, float seconds) {
    if (Toast* toast = Toast::getInstance()) toast->showToast(text, seconds, ToastType::Info);
}

}  // namespace

// Pairs row k with slot k for the whole board. If a row or slot is missing, it logs the reason,
// hides the panel and returns false, so the caller must not go on to use the board.
bool MonopolySpinPanel::LoadConfig() {
    _firstLoad = false;
    _eventName = MiniEventNameCode(kEvent);
    _dbMiniEventMonopolySpins = DBHelper::GetListMonopolySpins();
    _dbMiniEventRewards = DBHelper::GetListMiniEventRewards(_eventName);
    // The stored position is wrapped before use, so a number outside the board still gives a valid
    // slot.
    if (const MonopolyData* state = boardStateOf(DBHelper::GetGameData()))
        _currentSlot = wrapped(state->current_slot);
    if (MiniEventRewardProgressBar* bar = miniEventRewardProgressBar.get()) {
        bar->type = kEvent;
        bar->SetupProgressBar(_dbMiniEventRewards);
    }
    std::string failure;
    // Both sizes are checked before the loop, which indexes the two lists without further checks.
    // Rows or slots beyond the count are ignored.
    if (_dbMiniEventMonopolySpins.size() < static_cast<size_t>(MONOPOLY_SLOT_COUNT))
        failure = fmt::format("{} slot rows", _dbMiniEventMonopolySpins.size());
    else if (monopolySlots.size() < static_cast<size_t>(MONOPOLY_SLOT_COUNT))
        failure = fmt::format("{} slots", monopolySlots.size());
    // The slots keep these callbacks, so they hold a handle and not `this`. Once the panel is
    // gone, a claim yields null and a special step does nothing.
    const engine::Handle<MonopolySpinPanel> self(this);
    for (int32_t k = 0; failure.empty() && k < MONOPOLY_SLOT_COUNT; ++k) {
        const auto& row = _dbMiniEventMonopolySpins[static_cast<size_t>(k)];
        MonopolySlot* slot = monopolySlots[static_cast<size_t>(k)].get();
        if (!row || slot == nullptr) {
            failure = fmt::format("no row or slot at position {}", k);
            break;
        }
        slot->SetSlot(
            *row,
            [self](const OfferData& offer, MonopolySlotType type, int32_t number) {
                MonopolySpinPanel* live = self.get();
                return live != nullptr ? live->GetRewards(offer, type, number) : nullptr;
            },
            [self] {
                if (MonopolySpinPanel* live = self.get()) live->ClaimSpecialSlot();
            });
    }
    if (failure.empty()) return true;
    engine::log::error("MonopolySpinPanel: the board cannot be built ({}); it is hidden", failure);
    if (Constants::SHOW_LOG) SimpleLog::LogError("MonopolySpinPanel.LoadConfig:", failure);
    gameObject().setActive(false);
    return false;
}

// A missing slot counts as None, so ChooseLanding takes it as a normal landing and not as a
// jackpot.
MonopolySlotType MonopolySpinPanel::slotTypeAt(int32_t slotNumber) const {
    const size_t at = static_cast<size_t>(wrapped(slotNumber));
    const MonopolySlot* slot = at < monopolySlots.size() ? monopolySlots[at].get() : nullptr;
    return slot != nullptr ? slot->slotType : MonopolySlotType::None;
}

// Uses the same test as OnClickRollDice, so what it reports matches what a tap would do. The two
// conditions must be changed together.
bool MonopolySpinPanel::IsNextRollByAd() {
    const MiniEventData* state = tokenStateOf(DBHelper::GetGameData());
    if (state == nullptr) return false;
    return state->mini_event_token <= 0 &&
           state->mini_event_ad_play < GameConfigManager::CF_MINI_EVENT_DAILY_PLAY_ADS;
}

// One button does several things, and the order of the checks matters. During the animation a tap
// only skips the movement, and while an ad is pending it is ignored, so neither case can start a
// second roll.
void MonopolySpinPanel::OnClickRollDice() {
    if (isPlayingAnimation) {
        SkipMovement();
        return;
    }
    if (adPending_) return;
    const MiniEventData* state = tokenStateOf(DBHelper::GetGameData());
    const int32_t tokens = state != nullptr ? state->mini_event_token : 0;
    const int32_t ads = state != nullptr ? state->mini_event_ad_play : 0;
    // Ads are offered only when no token is left. With 1 token and ads remaining the token is
    // spent; with 0 tokens and the day's ads used up, the toast is shown. A save with no token
    // record also ends at the toast.
    if (state != nullptr && tokens < 1 && ads < GameConfigManager::CF_MINI_EVENT_DAILY_PLAY_ADS) {
        DoRollDiceByAd();
    } else if (tokens > 0) {
        DoRollDice();
    } else {
        showToast(MonopolyTexts::NoMoreTokens(), kToastSeconds);
    }
}

std::pair<int32_t, int32_t> MonopolySpinPanel::ChooseLanding(int32_t fromSlot) const {
    // With probability `rate` the first roll stands wherever it ends; otherwise a roll never ends on a
    // jackpot, within kMaxLandingRolls rolls (the last one stands).
    const int32_t a = EconomyRandom::Stream().Range(1, 101);
    const float rate = DBHelper::GetConfigFloat(kJackpotRateKey, kDefaultJackpotRate);
    // With a rate of 0.25, a draw of 1 to 25 lets the roll land anywhere. This is not the chance
    // of a jackpot, since the dice must still end on one.
    const bool anyLanding = static_cast<float>(a) <= rate * 100.0f;
    int32_t dice = 1;
    int32_t target = wrapped(fromSlot + 1);
    for (int32_t attempt = 1; attempt <= kMaxLandingRolls; ++attempt) {
        dice = MonopolyUtils::GetRandomDiceNumber();
        target = wrapped(fromSlot + dice);
        if (anyLanding) break;
        if (slotTypeAt(target) != MonopolySlotType::Jackpot) break;
        // This only logs. The loop ends by itself after this pass, and dice and target keep the
        // values of the last roll.
        if (attempt == kMaxLandingRolls)
            engine::log::warn(
                "MonopolySpinPanel: {} rolls from slot {} all ended on a jackpot; the last stands",
                kMaxLandingRolls, fromSlot);
    }
    // The dice value is returned as rolled and the target wrapped. On a board of 20, a 4 from slot
    // 18 gives {4, 2}.
    return {dice, target};
}

// Must run before the first ClaimSlot of each roll. The claims of one roll nest and share both
// members, so without the reset an old failure or an old step count would carry over into the next
// roll.
void MonopolySpinPanel::beginClaims() {
    rollAborted_ = false;
    specialSteps_ = 0;
}

// Settles the whole roll before anything moves: the token, the points, the position and the grants
// are changed and saved first, and startSteps then plays the result. The animation decides
// nothing, so skipping it does not change the outcome.
void MonopolySpinPanel::DoRollDice() {
    const MiniEventData* held = tokenStateOf(DBHelper::GetGameData());
    if (held == nullptr || held->mini_event_token < 1 || !boardStateOf(DBHelper::GetGameData())) return;
    const auto gameData = rulereplies::currentGameData("mini_event_monopoly_roll");
    MonopolyData* board = boardStateOf(gameData);
    const MiniEventData* tokens = tokenStateOf(gameData);
    // Read before the decrease, because `tokens` points at the live record and would show the new
    // count afterwards.
    const int32_t before = tokens->mini_event_token;
    const int32_t fromSlot = wrapped(board->current_slot);
    const auto [dice, target] = ChooseLanding(fromSlot);
    // Counts the dice only. A 4 that lands on a Special slot adds 4, whichever way the special
    // step then goes.
    board->total_dice_point += dice;
    // The token is taken before the claims, so the save at the end of ClaimSlot already includes
    // it.
    DBHelper::DecreaseMiniEventToken(gameData, kEvent, 1, kTokenLocation);
    beginClaims();
    ClaimSlot(gameData, target, SpinMoveDirection::Forward, "");
    // If a grant could not be stored, the roll ends here, before the analytics, the refill
    // countdown, the steps and the reminder.
    if (claimsAborted()) {
        SkipMovement();
        return;
    }
    DBHelper::DropGameDataCopy();
    // Read again after the claims, because a claimed bundle may itself have changed the count. The
    // log call below gets before - 1 instead, which is the cost of the roll alone.
    const int32_t after = tokenStateOf(gameData) != nullptr ? tokenStateOf(gameData)->mini_event_token : 0;
    logPlay(dice, fromSlot, target, before, before - 1, board->total_dice_point);
    // With a cap of 10 this holds only when 9 are left. At 8 the countdown has already begun, and
    // saving a new time would push the next refill back.
    if (MiniEventUtils::GetMaxToken(kEvent) == after + 1) {
        // The count has just dropped below the cap: the refill countdown starts now.
        MiniEventUtils::SaveLastMiniEventReloadTokenTime(kEvent, engine::Clock::Now());
        if (MiniEventManager* manager = MiniEventManager::getInstance())
            manager->StartRefillMiniEventTokenIfPossible(kEvent);
    }
    // The kind of the slot the dice reached, which can differ from the slot where a special step
    // ended.
    const std::string landedType = EnumToString(slotTypeAt(target));
    TkGameLog::LogEvent(TkGameLogCode::monopoly_event,
                        AnalyticsValues{{"action", "roll"},
                                        {"score", dice},
                                        {"reward", landedType},
                                        {"cumulative_score", board->total_dice_point},
                                        {"roll_left", before - 1}});
    startSteps(dice);
    scheduleReminder();
}

// The flag is set before the task starts, so further taps are ignored until the ad has ended.
void MonopolySpinPanel::DoRollDiceByAd() {
    if (adPending_) return;
    adPending_ = true;
    engine::Task<void> roll = adRoll();
    // The coroutine uses members after its wait, and the panel may be gone by then, so spawn is
    // given the alive check.
    engine::spawn(std::move(roll), aliveCheck());
}

engine::Task<void> MonopolySpinPanel::adRoll() {
    engine::Task<bool> ad = TkAdUtils::ShowAdsAsync(kAdPlacement);
    const bool watched = co_await std::move(ad);
    // Cleared whether or not the ad was watched, so that an ad closed early can be tried again.
    adPending_ = false;
    if (watched) applyAdRoll();
}

// The same sequence as DoRollDice, paid for with an ad. No token is spent, so the log gets the
// same count before and after, and neither the refill countdown nor the reminder is started.
void MonopolySpinPanel::applyAdRoll() {
    if (tokenStateOf(DBHelper::GetGameData()) == nullptr || !boardStateOf(DBHelper::GetGameData())) return;
    const auto gameData = rulereplies::currentGameData("mini_event_monopoly_roll_ad");
    MonopolyData* board = boardStateOf(gameData);
    MiniEventData* tokens = tokenStateOf(gameData);
    const int32_t before = tokens->mini_event_token;
    const int32_t fromSlot = wrapped(board->current_slot);
    const auto [dice, target] = ChooseLanding(fromSlot);
    board->total_dice_point += dice;
    // Counted only for a watched ad, and before ClaimSlot, so that its save includes the new
    // count.
    tokens->mini_event_ad_play += 1;
    beginClaims();
    ClaimSlot(gameData, target, SpinMoveDirection::Forward, "");
    if (claimsAborted()) {
        SkipMovement();
        return;
    }
    DBHelper::DropGameDataCopy();
    logPlay(dice, fromSlot, target, before, before, board->total_dice_point);
    startSteps(dice);
}

// Sends each value as text, unlike the roll event in DoRollDice, which passes its numbers as
// numbers. The slot type is that of the dice target, before any special step.
void MonopolySpinPanel::logPlay(int32_t dice, int32_t beforeSlot, int32_t target, int32_t beforeTokens,
                                int32_t afterTokens, int32_t totalPoints) const {
    TkGameLog::LogEvent(TkGameLogCode::mini_event_monopoly_play,
                        AnalyticsValues{{"dice_number", std::to_string(dice)},
                                        {"before_roll_slot", std::to_string(beforeSlot)},
                                        {"after_roll_slot", std::to_string(target)},
                                        {"slot_type", EnumToString(slotTypeAt(target))},
                                        {"before_roll_token", std::to_string(beforeTokens)},
                                        {"after_roll_token", std::to_string(afterTokens)},
                                        {"total_dice_point", std::to_string(totalPoints)}});
}

// Runs after the roll has been saved and its steps started, so an exception is logged and goes no
// further.
void MonopolySpinPanel::scheduleReminder() const {
    try {
        // The setting is in seconds and the notification takes minutes. The division drops the
        // rest: 150 gives 2, and anything from 0 to 59 gives 0.
        const int32_t minutes = DBHelper::GetConfigInt(kReminderKey, kDefaultReminderSeconds) / 60;
        MyLocalNotificationManager::SendNoti_MiniGame(kEvent, minutes);
        if (Constants::SHOW_LOG) SimpleLog::Log("Send notification Monopoly!");
    } catch (const std::exception& e) {
        engine::log::error("MonopolySpinPanel: the reminder could not be scheduled: {}", e.what());
    }
}

// Claims one slot and queues its animation. A Special slot comes back here for its neighbour
// before the outer call has queued anything, so for slot 5 leading to slot 6 the actions of 6 are
// pushed first and those of 5 last. Taken from the back, they play 5 before 6. Within each pair
// the toast is pushed after the move, so it comes off first.
void MonopolySpinPanel::ClaimSlot(const std::shared_ptr<DBGameData>& gameData, int32_t slotNumber,
                                  SpinMoveDirection direction, const std::string& toastText) {
    MonopolyData* board = boardStateOf(gameData);
    if (board == nullptr) return;
    const int32_t slot = wrapped(slotNumber);
    // Must be set before OnClaimSlot, because ClaimSpecialSlot reads it to find the neighbour. A
    // nested claim overwrites it and it is not put back, so it ends as the last slot of the chain.
    board->current_slot = slot;
    MonopolySlot* claimed = static_cast<size_t>(slot) < monopolySlots.size()
                                ? monopolySlots[static_cast<size_t>(slot)].get()
                                : nullptr;
    std::shared_ptr<BaseRewardData> grant = claimed != nullptr ? claimed->OnClaimSlot() : nullptr;
    // A grant that could not be stored put the game data back as the roll found it: nothing more is shown.
    if (claimsAborted()) return;
    if (grant) _listSlotRewardData.push_back(grant);
    const engine::Handle<MonopolySpinPanel> self(this);
    // The closure shares ownership of the grant, so it is still there when the move has finished.
    // A slot without a grant passes null to ShowRewards.
    actionStack.push_back([self, slot, direction, grant] {
        if (MonopolySpinPanel* live = self.get())
            live->MoveToSlot(slot, direction, [self, grant] {
                if (MonopolySpinPanel* shown = self.get()) shown->ShowRewards(grant);
            });
    });
    actionStack.push_back([self, toastText] {
        if (MonopolySpinPanel* live = self.get()) live->ShowToastAndWaitForSecond(toastText, kStepToastWait);
    });
    // An aborted claim has returned before this point, at every level of the chain, so a roll that
    // was put back is not saved again here.
    DBHelper::SaveGameData(gameData, false);
}

void MonopolySpinPanel::ClaimSlot(int32_t slotNumber, SpinMoveDirection direction,
                                  const std::string& toastText) {
    ClaimSlot(DBHelper::GetGameData(), slotNumber, direction, toastText);
}

// Moves one slot forward or back from the current position and claims that slot as well, which may
// be Special again.
void MonopolySpinPanel::ClaimSpecialSlot() {
    // Two Special slots side by side could send the piece back and forth, and each step is a
    // nested call, so the chain needs a limit. With a limit of 3, the fourth step is refused and
    // the piece stays on that slot.
    if (++specialSteps_ > kMaxSpecialSteps) {
        engine::log::warn("MonopolySpinPanel: {} special steps in one roll; the chain stops here",
                          kMaxSpecialSteps);
        return;
    }
    const MonopolyData* board = boardStateOf(DBHelper::GetGameData());
    if (board == nullptr) return;
    const int32_t cur = wrapped(board->current_slot);
    const int32_t a = EconomyRandom::Stream().Range(1, 101);
    const std::optional<std::string> text = DBHelper::GetConfigString(kSpecialRateKey, kDefaultSpecialRate);
    if (!text) {
        if (Constants::SHOW_LOG) SimpleLog::LogError("MonopolySpinPanel: no special rates; no step");
        return;
    }
    // Only the first rate is read. It is the chance to go forward, and whatever remains goes
    // backward.
    const std::vector<std::string> rates = MonopolyUtils::SplitRates(*text);
    std::optional<float> forward = DBHelper::ParseConfigFloat(rates.front());
    if (!forward) {
        engine::log::warn("MonopolySpinPanel: special rate \"{}\" is no number; {} is used", rates.front(),
                          kDefaultForwardRate);
        forward = kDefaultForwardRate;
    }
    // Widening a float leaves a tiny error: 0.6f becomes about 0.60000002, and times 100 that is
    // just over 60. Rounding to three decimals gives 60 again, so a draw of 60 goes backward and 1
    // to 59 go forward.
    const double rounded = std::nearbyint(static_cast<double>(*forward) * 1000.0) / 1000.0;
    if (rounded * 100.0 > a)
        ClaimSlot(cur + 1, SpinMoveDirection::Forward, MonopolyTexts::LuckyForward());
    else
        ClaimSlot(cur - 1, SpinMoveDirection::Backward, MonopolyTexts::LuckyBackward());
}

// Called from a slot during ClaimSlot. Null has several causes: an empty bundle, no reward made,
// or a failed save. Only the last one aborts the roll.
std::shared_ptr<BaseRewardData> MonopolySpinPanel::GetRewards(const OfferData& offerData,
                                                              MonopolySlotType slotType, int32_t slotNumber) {
    if (offerData.CountItems() < 1) return nullptr;
    const OrderedMap<std::string, std::string> customData{{"slot_type", EnumToString(slotType)},
                                                          {"slot_number", std::to_string(slotNumber)}};
    const auto gameData = DBHelper::GetGameData();
    std::shared_ptr<BaseRewardData> grant =
        OfflineLogic::GetReward(offerData, gameData, kRewardSource, &customData);
    if (!grant) return nullptr;
    if (!rulereplies::saveGrant(kRewardSource, gameData, *grant)) {
        // Null alone would look like a slot that grants nothing, so the flag is what tells
        // ClaimSlot and the roll to stop.
        rollAborted_ = true;
        return nullptr;
    }
    // The header is refreshed only once the grant is stored, so it does not show a reward that was
    // put back.
    ScreenCalls::HeaderUpdatesIfAny.callIfAny();
    if (Constants::SHOW_LOG) SimpleLog::Log("Claimed reward");
    return grant;
}

// Adds ten tokens to the current count without regard to the cap, saves, and then redraws from the
// new value. It does nothing when the save has no token record.
void MonopolySpinPanel::AddSpinTurn() {
    const auto gameData = DBHelper::GetGameData();
    MiniEventData* tokens = tokenStateOf(gameData);
    if (tokens == nullptr) return;
    tokens->mini_event_token += 10;
    DBHelper::SaveGameData(gameData, false);
    UpdateUI();
}
