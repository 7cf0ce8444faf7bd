// The result screen of a run: a win or lose figure, then one after the other the chapter caption, the
// result (victory or the time survived), the battle figures and the reward list, and finally the buttons
// to collect and go home or to double the run's gold reward with a rewarded ad. Its animations run in real
// time, unaffected by the battle's time scale. Story and gold-rush runs show it with Show, boss raids
// with ShowBossRaid.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/database/records/OfferData.h"
#include "game/server/ReplyTypes.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/SingletonPopup.h"

class RoomModel;

class UIMissionComplete : public SingletonPopup<UIMissionComplete> {
public:
    using BaseRewardResponse = DataServices::API::Response::BaseRewardResponse;
    static constexpr const char* kTemplatePath = "Prefabs/UI/Missions/UIMissionComplete";
    static constexpr const char* kWinSkeleton = "UIMissionCompleteWin";
    static constexpr const char* kLoseSkeleton = "UIMissionCompleteLose";
    static constexpr const char* kDoubleGoldPlacement = "clear_gold_x2";
    // Real-time seconds of the appear figure, and of each step of the result sequence.
    static constexpr float kAppearSeconds = 1.0f;
    static constexpr float kStepSeconds = 0.5f;

    // The live screen, else a new one from its template (registered on first use when missing).
    static UIMissionComplete* getInstance();
    static engine::GameObject* BuildTemplate();

    std::shared_ptr<OfferData> reward;
    std::shared_ptr<RoomModel> _mission;
    std::shared_ptr<BaseRewardResponse> m_RewardResponse;
    engine::Handle<engine::ui::Button> btnContinue;
    engine::Handle<engine::ui::Button> btnDoubleGold;
    engine::Handle<engine::GameObject> listRewardHolder;
    engine::Handle<engine::GameObject> rewardHolder;
    engine::Handle<engine::SkeletonGraphic> m_WinPanel;
    engine::Handle<engine::SkeletonGraphic> m_LosePanel;
    engine::Handle<engine::ui::Text> txtChapter, txtResult, txtBestTime, txtKillCount, txtGoldCount;
    engine::Handle<engine::GameObject> m_BestTime, m_BattleResult, m_KillCountContainer, m_GoldCountContainer;
    // What a tap on the screen does while the result sequence plays (the skip).
    std::function<void()> OnClick;
    bool _isWin = false;
    float timeSurvived = 0;
    int32_t currentRound = 1;
    bool canClickReward = true;
    int32_t goldEarned = 0;
    double goldReward = 0;
    engine::Handle<ItemReward> goldItem;
    engine::TweenHandle animationSequence;

    // A story or gold-rush run's result.
    using SingletonPopup::Show;
    void Show(bool isWin, float timeSurvived, int32_t killCount, int32_t goldCount, int32_t currentRound,
              std::shared_ptr<RoomModel> roomModel, std::shared_ptr<BaseRewardResponse> rewardResponse,
              std::shared_ptr<OfferData> reward);
    // A boss raid's result: the time survived and the bosses killed; the gold figures stay as they were.
    void ShowBossRaid(bool isWin, float timeSurvived, int32_t killCount, int32_t currentRound,
                      std::shared_ptr<RoomModel> roomModel,
                      std::shared_ptr<BaseRewardResponse> rewardResponse, std::shared_ptr<OfferData> reward);

    void ResetUI();
    // Shows the panel and plays "appear" once; OnAppearComplete follows after 1 s of real time.
    void ShowAnimWin();
    void ShowAnimLose();
    void OnAppearComplete();
    void PlayResultTween();
    // Ends the sequence at once in its end state, with the rewards and buttons shown.
    void ShowAll();
    // The reward's items in the list; the first gold item is kept as goldItem.
    void ShowReward();
    void ShowBtnReceive();

    // The screen tap: the skip while the sequence plays, nothing after it.
    void OnClickContinue();
    // Starts DoReceiveReward.
    void OnClickReceiveReward();
    // Once per showing: the flying reward effect (when the reward has items), then the screen goes and
    // the player goes home.
    engine::Task<void> DoReceiveReward();
    // The rewarded ad "clear_gold_x2": a watched one shows twice the gold and grants the reward's gold once
    // more, once per showing. Nothing in a boss raid, while an ad is pending, or once taken.
    void OnClickDoubleGold();
    void ClickItemAction(ItemReward* item);
    // GoHome, then the end-of-run interstitial check; `nextAction` is not used.
    void FinishAction(OpenNextAction nextAction);
    // Clears the run's mission data, closes the perk popups, restores the time scale and opens home.
    void GoHome();
    // The interstitial "storymode_complete" every Nth won run for a player who never bought anything;
    // otherwise onFinish(false).
    void CheckShowInter(std::function<void(bool)> onFinish);

    bool IsBossRaid() const { return m_IsBossRaid; }
    bool IsDoubleGoldPending() const { return m_DoubleGoldPending; }

private:
    // Steps 1 and 2 of both showings.
    void BeginShow(bool isWin, float timeSurvived, int32_t currentRound, std::shared_ptr<RoomModel> roomModel,
                   std::shared_ptr<BaseRewardResponse> rewardResponse);
    void PlayAppear(engine::SkeletonGraphic* panel);
    void LogRunEnd();
    void OnDoubleGoldAnswer(bool watched);
    engine::SkeletonGraphic* ShownPanel() const;
    bool ShowsGoldFigures() const;

    bool m_IsBossRaid = false;
    bool m_DoubleGoldPending = false;
    bool m_DoubleGoldTaken = false;
    // Which showing a delayed appear step belongs to.
    int32_t m_ShowId = 0;
};
