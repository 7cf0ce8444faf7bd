// The special-event hub's cards: tokens, countdown, notice and the play through the server clock.
#include "game/screens/modes/minievents/MiniEventButton.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/time/DateTime.h"
#include "game/core/GameEvent.h"
#include "game/core/LanguageCategory.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/MyUtilsTime.h"
#include "game/core/NoticeType.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/minievents/MiniEventUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/SceneConfig.h"
#include "game/screens/modes/monopoly/PopupMonopoly.h"
#include "game/screens/modes/whackamole/PopupWhackAMole.h"
#include "game/server/MyTimeManager.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/OnlineOnlyCaption.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/ScreenCalls.h"

namespace {

constexpr const char* kLoading = "Loading";
constexpr const char* kTickerCall = "mini_event_card_ticker";
// Why a game does not open without the server's clock.
constexpr const char* kServerClockReason = "server_clock_mini_event";
constexpr const char* kServerClockReasonEnglish =
    "This game refills its tokens on the game server's clock. Connect to the internet to play it.";

// Finds the saved state of one event, or null when any step on the way is missing: the game data,
// its progress, the event map or the entry. The pointer is a borrowed one into the game data,
// meant to be used within the call and not stored.
const MiniEventData* eventState(MiniEventType type) {
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->mini_event_data) return nullptr;
    const auto* entry = gameData->data->mini_event_data->get(MiniEventNameCode(type));
    return entry != nullptr ? entry->get() : nullptr;
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. With "{x} of {x}" and "5", the first hit is at 0, the search resumes at 1 and
// the result is "5 of 5". `from` must not be empty, or the loop would never end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// eventName is the code the event is saved under, and it also forms the key of the play caption in
// UpdateTime.
MiniEventButton::MiniEventButton(MiniEventType eventType)
    : type(eventType), eventName(MiniEventNameCode(eventType)) {}

void MiniEventButton::awake() {
    // Read once on waking and then used as the right-hand number of the token label.
    _maxRefillToken = MiniEventUtils::GetMaxToken(type);
}

void MiniEventButton::onEnable() {
    UpdateUI();
    UpdateTime();
    const engine::Handle<MiniEventButton> self(this);
    // Cancelled first so that a second enabling cannot leave two tickers running under this name.
    cancelDelayed(kTickerCall);
    callRepeating(
        1.0, 1.0, engine::TimeKind::Real,
        [self] {
            if (MiniEventButton* live = self.get()) live->UpdateTime();
        },
        kTickerCall);
    // The flag keeps it to one observer per card, and onDisable removes one only if it was added.
    if (!observing_) {
        refillObserver_ = IngameNotificationCenter::DefaultCenter().AddObserver(
            GameConstants::GameEvent::EVENT_UPDATE_MINI_EVENT_REFILL_TOKEN,
            [self](const IngameNotificationCenter::Values* data) {
                if (MiniEventButton* live = self.get()) live->OnRefillMiniEventToken(data);
            });
        observing_ = true;
    }
}

void MiniEventButton::onDisable() {
    cancelDelayed(kTickerCall);
    if (observing_) {
        IngameNotificationCenter::DefaultCenter().RemoveObserver(
            GameConstants::GameEvent::EVENT_UPDATE_MINI_EVENT_REFILL_TOKEN, refillObserver_);
        observing_ = false;
    }
}

void MiniEventButton::UpdateUI() {
    const MiniEventData* state = eventState(type);
    // A card without saved state shows no notice and keeps its token text as built. With state,
    // either a chest to claim or a token to spend is enough for the notice.
    const bool notice = state != nullptr &&
                        (MiniEventUtils::CanClainAnyRewardChest(type) || MiniEventUtils::HasAnyToken(type));
    if (state != nullptr)
        if (engine::ui::Text* text = txtToken.get())
            text->setText(fmt::format("{}/{}", state->mini_event_token, _maxRefillToken));
    MyUtils::ShowNoticeOnObject(playButton.get(), notice, NoticeType::Notice);
}

void MiniEventButton::UpdateTime() {
    engine::ui::Text* text = txtTimeLeft.get();
    if (text == nullptr) return;
    const int32_t seconds = MiniEventUtils::GetNextTokenRefillInSeconds(type);
    // The depleted and full results are markers, not durations, so both have to be ruled out
    // before the value is formatted as a time.
    if (seconds == MiniEventUtils::kRefillDepleted) {
        text->setText(
            LanguageUtils::GetLocalizeShort("mini_event_daily_token_depleted", LanguageCategory::MiniEvent));
    } else if (seconds == MiniEventUtils::kRefillFull) {
        text->setText(LanguageUtils::GetLocalizeShort(eventName + "_play", LanguageCategory::MiniEvent));
    } else {
        const std::string pattern =
            LanguageUtils::GetLocalizeShort("mini_event_daily_token_regenerate", LanguageCategory::MiniEvent);
        text->setText(replaceAll(pattern, "{x}", MyUtils::FormatTimeSeconds(seconds)));
    }
}

void MiniEventButton::OnRefillMiniEventToken(const IngameNotificationCenter::Values* /*data*/) {
    UpdateUI();
}

// Opens the game at once if the clock is already synchronised. Otherwise it tells the player why
// when there is no internet, or asks for the server time and decides in the callback.
void MiniEventButton::PlayWhenServerTimeKnown() {
    // One tap opens one game: taps while the clock is being asked for change nothing.
    if (waitingServerTime_) return;
    MyTimeManager* clock = MyTimeManager::getInstance();
    if (clock->m_IsSyncTimeWithServer) {
        OpenGame();
        return;
    }
    if (!MyUtils::CheckInternet()) {
        OnlineOnlyCaption::ShowWhy(kServerClockReason, kServerClockReasonEnglish);
        return;
    }
    // Set before the request, because the callback clears it: if the answer came back during the
    // call, setting it afterwards would leave the card blocked.
    waitingServerTime_ = true;
    PopupLoading::Show(kLoading);
    const engine::Handle<MiniEventButton> self(this);
    clock->LoadServerTime([self](bool ok, engine::DateTime /*now*/) {
        // The loading popup is closed before the card is looked up, so it goes away even if the
        // card was destroyed during the wait.
        PopupLoading::Hide();
        MiniEventButton* live = self.get();
        if (live == nullptr) return;
        live->waitingServerTime_ = false;
        // Opened only once the clock reads synchronised, as the home screen's entry does.
        if (ok && MyTimeManager::getInstance()->m_IsSyncTimeWithServer)
            live->OpenGame();
        else
            OnlineOnlyCaption::ShowWhy(kServerClockReason, kServerClockReasonEnglish);
    });
}

// ONClickPlay is optional and runs after the popup has been asked to show; the same holds for
// OpenWhackAMole.
void MiniEventMonopoly::OpenMonopoly() {
    TkGameLog::LogEvent(TkGameLogCode::mini_event_monopoly_open);
    PopupMonopoly::ShowPopup();
    if (ONClickPlay) ONClickPlay();
}

void MiniEventWhackAMole::OpenWhackAMole() {
    TkGameLog::LogEvent(TkGameLogCode::mini_event_whack_a_mole_open);
    PopupWhackAMole::ShowPopup();
    if (ONClickPlay) ONClickPlay();
}

// This game loads its own scene instead of showing a popup. The header is told to hide first, if
// anyone has installed that call, and ONClickPlay is not run here.
void MiniEventPunBall::OpenPunBall() {
    TkGameLog::LogEvent(TkGameLogCode::mini_event_pun_ball_open);
    ScreenCalls::HeaderHides.callIfAny();
    SceneConfig::getInstance()->LoadSceneAsyncSimple(SceneConfig::SCENE_PUN_BALL, nullptr);
}
