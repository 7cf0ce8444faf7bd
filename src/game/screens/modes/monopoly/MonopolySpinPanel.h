// The dice board: 20 slots in a ring, the die, the hero figure walking over them and the reward track. A
// roll (paid by a token, or by a rewarded ad once the tokens are gone) decides and stores everything at once
// (the die, the points, the slot, the grants), then pushes its animation steps on a stack that the board
// plays last pushed first; the roll button skips to the end while they play.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/RecordList.h"
#include "game/database/models/MiniEventKinds.h"
#include "game/database/records/MiniEventTables.h"
#include "game/screens/modes/minievents/MiniEventRewardProgressBar.h"
#include "game/screens/modes/monopoly/MonopolySlot.h"

struct BaseRewardData;
struct DBGameData;
struct OfferData;
class HeroModel;

class MonopolySpinPanel : public engine::Component {
public:
    static constexpr int32_t MONOPOLY_SLOT_COUNT = 20;
    static constexpr const char* kJackpotRateKey = "monopoly_jackpot_rate";
    static constexpr float kDefaultJackpotRate = 0.01f;
    static constexpr const char* kSpecialRateKey = "monopoly_special_rate";
    static constexpr const char* kDefaultSpecialRate = "0.5|0.5";
    static constexpr float kDefaultForwardRate = 0.5f;
    static constexpr const char* kReminderKey = "last_mini_event_monopoly_reload_token_time";
    static constexpr int32_t kDefaultReminderSeconds = 1800;
    static constexpr const char* kRewardSource = "monopoly_slot_reward";
    static constexpr const char* kAdPlacement = "monopoly_roll_ad";
    // Bad board data must not hang a roll: the re-rolls that avoid a jackpot and a chain of special steps
    // both end here.
    static constexpr int32_t kMaxLandingRolls = 100;
    static constexpr int32_t kMaxSpecialSteps = 20;
    static constexpr float kToastSeconds = 2.0f;
    static constexpr float kStepToastSeconds = 1.5f;
    static constexpr double kStepToastWait = 0.5;
    static constexpr double kSkipDelay = 0.01;
    static constexpr const char* kHeroFigurePath = "Prefabs/UI/Character/Heroes/";
    static constexpr const char* kDiceSkeleton = "MonopolyDice";
    static constexpr const char* kBtnGreenSprite = "Images/UI/btn_green";
    static constexpr const char* kBtnEmeraldSprite = "Images/UI/btn_emerald";

    enum class SpinMoveDirection : int32_t { Forward = 0, Backward = 1 };

    // The board as its popup shows it, under `parent`.
    static MonopolySpinPanel* Build(engine::GameObject* parent);
    // The board position of a slot (its centre, from the board's centre).
    static engine::Vec2 SlotPosition(int32_t slotNumber);

    // ---- rules ----
    bool isPlayingAnimation = false;
    bool _firstLoad = true;
    std::string _eventName = "mini_event_monopoly";
    int32_t _currentSlot = 0;
    RecordList<DBMiniEventMonopolySpin> _dbMiniEventMonopolySpins;
    RecordList<DBMiniEventReward> _dbMiniEventRewards;
    std::vector<std::shared_ptr<BaseRewardData>> _listSlotRewardData;
    std::vector<engine::Handle<MonopolySlot>> monopolySlots;
    engine::Handle<MiniEventRewardProgressBar> miniEventRewardProgressBar;
    std::vector<std::function<void()>> actionStack;  // the back is the top

    // Builds the board from the slot and reward rows; hides the board (false) when there are fewer than
    // 20 rows or slots, or a row is missing.
    bool LoadConfig();
    // While animating: the skip. Otherwise a token roll, an ad roll while ads are left today, or the toast.
    void OnClickRollDice();
    void DoRollDice();
    // Shows the rewarded ad; a watched one is one roll. A press while it is pending does nothing.
    void DoRollDiceByAd();
    // The die and the slot a roll from `fromSlot` ends on (the jackpot check; see the source).
    std::pair<int32_t, int32_t> ChooseLanding(int32_t fromSlot) const;
    // Records the landing, claims the slot (the special step claims further slots first), then pushes the
    // move step and the toast step, and saves.
    void ClaimSlot(const std::shared_ptr<DBGameData>& gameData, int32_t slotNumber,
                   SpinMoveDirection direction, const std::string& toastText);
    void ClaimSlot(int32_t slotNumber, SpinMoveDirection direction, const std::string& toastText);
    // One step forward or back from the stored slot, by the first special rate.
    void ClaimSpecialSlot();
    // Grants a bundle with a displayable item, stores it with its rows and uploads; null otherwise.
    std::shared_ptr<BaseRewardData> GetRewards(const OfferData& offerData, MonopolySlotType slotType,
                                               int32_t slotNumber);
    // 10 tokens, no analytics; saved and shown.
    void AddSpinTurn();
    // Whether the next roll is paid by an ad: no tokens and ads left today.
    static bool IsNextRollByAd();
    bool IsAdPending() const { return adPending_; }

    // ---- presentation ----
    engine::Handle<engine::ui::Text> txtTotalDicePoint, txtTokenCount, txtSpin, txtSkip;
    engine::Handle<engine::GameObject> playerGO, iconWatchAd, iconToken, rollPriceHolder, btnRoll;
    engine::Handle<engine::SkeletonAnimation> diceAnim, playerAnim;
    engine::Handle<engine::ui::Image> imgBtnRoll;
    std::string sprBtnGreen = kBtnGreenSprite;
    std::string sprBtnEmerald = kBtnEmeraldSprite;
    std::shared_ptr<HeroModel> _currentHeroModel;
    float moveToNextSlotDuration = 0.3f;
    double showRewardDelay = 0.1;

    void UpdateUI();
    void UpdateButton();
    // The figure turned 180 degrees about the vertical axis on slots 0 to 9.
    void UpdateFaceDirection();
    void SetPlayAnimationState(bool isPlaying);
    // The die rolls `face`, then the steps play.
    void PlayRollAnimation(int32_t face);
    void PlayNextAnimationIfPossible();
    void MoveToSlot(int32_t slotNumber, SpinMoveDirection direction, std::function<void()> onDone);
    // One frame of the walk toward the next (previous) slot; `timeElapsed` is the step's unscaled time.
    void MoveToNextSlot(float& timeElapsed, float duration);
    void MoveToPreviousSlot(float& timeElapsed, float duration);
    void ShowToastAndWaitForSecond(const std::string& toastText, double time);
    // Shows one grant and, once its display closes, drops it from the pending list.
    void ShowRewards(const std::shared_ptr<BaseRewardData>& data);
    // Shows these grants added into one, and drops them from the pending list once it closes.
    void ShowRewards(std::vector<std::shared_ptr<BaseRewardData>> listData);
    // Ends the steps at once: the hero on the stored slot, every pending grant in one display.
    void SkipMovement();
    // A figure of the current hero (kept when it is the same hero).
    void ReloadPlayer();
    void OnRefillMiniEventToken();
    // Puts the hero on a slot at once.
    void PlaceHero(int32_t slotNumber);

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    void moveTowards(int32_t neighbour, float& timeElapsed, float duration);
    engine::Task<void> rollAnimation(int32_t face);
    engine::Task<void> moveRoutine(int32_t slotNumber, SpinMoveDirection direction,
                                   std::function<void()> onDone);
    engine::Task<void> toastRoutine(std::string toastText, double time);
    engine::Task<void> adRoll();
    void applyAdRoll();
    // The start of a roll's claims, and its end: aborted when a grant could not be stored.
    void beginClaims();
    bool claimsAborted() const { return rollAborted_; }
    void startSteps(int32_t face);
    MonopolySlotType slotTypeAt(int32_t slotNumber) const;
    void logPlay(int32_t dice, int32_t beforeSlot, int32_t target, int32_t beforeTokens, int32_t afterTokens,
                 int32_t totalPoints) const;
    void scheduleReminder() const;

    bool adPending_ = false;
    bool rollAborted_ = false;
    int32_t specialSteps_ = 0;
    IngameNotificationCenter::Observer refillObserver_;
    bool observing_ = false;
};
