// The beginner 7-day challenge popup: seven day tabs, the quests of the selected day with their claim and
// go-to controls, the receive-all control, the points against 70 with the milestone chests, and the time
// left. It is destroyed on every close, so each opening builds it afresh.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/models/Challenge7DaysModels.h"
#include "game/database/models/ChallengeQuestType.h"
#include "game/database/records/Challenge7DaysConfig.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/OfferData.h"
#include "game/screens/quests/QuestMarkRow.h"
#include "game/ui/ItemReward.h"
#include "game/ui/LockIcon.h"
#include "game/ui/SingletonPopup.h"

// Declares a popup and the three kinds of component it holds: quest rows, day tabs and milestone
// chests. The components keep no pointer to the popup; they report clicks through std::function
// fields that whoever creates them must fill in. The popup has methods with matching arguments: a
// day for a tab, an int for a chest, and a quest type or the quest itself for a row. The selected
// day, the two configurations and the handles to the components live on the popup.
class ChallengeQuestItem : public QuestMarkRow {
public:
    static ChallengeQuestItem* Create(engine::GameObject* parent);

    void UpdateUI(const Challenge7DaysModel& quest_model);
    // The one-quest claim: the count effect plays whether or not the claim goes through.
    void ClickClaim() override;
    void OnClickGoTo() override;
    void LogTrackingClaimReward();

    // Held by value, so a later change to the model this came from does not reach the row by
    // itself.
    Challenge7DaysModel quest;
    engine::Handle<engine::ui::Image> progressBar;
    // Empty until the creator assigns it. Calling an empty std::function throws
    // std::bad_function_call, so each of these callbacks must be set or tested before it is
    // called.
    std::function<void()> onClickClaim;
    std::function<void(const Challenge7DaysModel&)> onLogTrackingClaimReward;
    std::function<void(ChallengeQuestType)> onClickGoto;

protected:
    engine::GameObject* BuildBar(engine::GameObject* row) override;
};

class ChallengeDayTab : public engine::Component {
public:
    // Zero is CanClaim, not Lock, so a zero-initialised status would read as claimable. That is
    // why m_DayStatus names Lock explicitly as its starting value.
    enum class ChallengeDayStatus : int32_t { Lock = -1, CanClaim = 0, ClaimedAll = 1, RemainQuest = 2 };

    static ChallengeDayTab* Create(engine::GameObject* parent, int32_t position, engine::Vec2 at);

    void SetDay(int32_t value, bool unlocked);
    void SetActive(bool is_active);
    void UpdateDayStatus(ChallengeDayStatus status);
    void OnClick();

    int32_t day = 0;
    ChallengeDayStatus m_DayStatus = ChallengeDayStatus::Lock;
    engine::Handle<engine::ui::Text> txtDay;
    engine::Handle<engine::GameObject> imgLock;
    engine::Handle<engine::GameObject> tabSelected;
    engine::Handle<engine::GameObject> tabUnSelected;
    std::function<void(int32_t)> onClick;
};

class RewardMilestone : public engine::Component {
public:
    static RewardMilestone* Create(engine::GameObject* parent, int32_t position, engine::Vec2 at);

    // Shows the chest's first reward (none: no icon, and its information shows nothing).
    void SetReward(const std::optional<ItemRewardDataConfig>& rewardConfig);
    void UpdateUI();
    void ShowHightlight(bool is_show);
    void OnClickClaimReward();
    void ShowRewardInfo();

    std::string c_uid;
    int32_t id = 0;
    int32_t goal_token = 0;
    bool show_reward = false;
    bool is_claimed = false;
    engine::Handle<engine::ui::Text> txtTokenGoal;
    engine::Handle<LockIcon> lockIcon;
    std::optional<ItemRewardDataConfig> reward;
    engine::Handle<ItemReward> itemReward;
    std::shared_ptr<OfferData> offerData;
    engine::Handle<engine::GameObject> hightlight;
    std::function<void(int32_t)> onClick;
};

class PopupChallenge7Days : public SingletonPopup<PopupChallenge7Days> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupChallenge7Days/PopupChallenge7Days";
    static constexpr const char* kObjectName = "PopupChallenge7Days";
    static constexpr int32_t kMaxPoints = 70;

    // Hides the two-argument base function of the same name, hence the qualified call. Callers
    // need to know neither the template path nor the object name.
    static PopupChallenge7Days* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, kObjectName);
    }
    static engine::GameObject* BuildTemplate();

    void Show() override;
    // Refreshes the home button, then destroys the popup.
    void ClickClose();

    void UpdateUI();
    void UpdateProgress();
    void UpdateProgressTab();
    void UpdateDayTab();
    void ShowListChallengeQuest(int32_t day);
    void ClearChallengeQuestItems();
    void OnClickDayTab(int32_t day);
    ChallengeDayTab::ChallengeDayStatus GetDayStatus(int32_t day) const;
    void OnClickReceiveAll();
    void OnClickClaimChallengeReward(int32_t index);
    void LogTrackingClaimReward(const Challenge7DaysModel& quest);
    void LogTrackingClaimChest(int32_t index);
    std::shared_ptr<OfferData> GetRewardOffer(const Challenge7DaysRewardModel& rewardModel) const;
    void OnClickGoto(ChallengeQuestType quest_type);
    void CheckTimeChallenge();
    // This overload has the shape of a notification callback, and the one without parameters can
    // be called directly. As the name is overloaded, taking its address needs a target type that
    // selects one of the two.
    void OnUpdateBeginnerChallenge(const IngameNotificationCenter::Values* data);
    void OnUpdateBeginnerChallenge();

    // Tester actions: only while the player is a tester.
    void AddChallengePoint();
    // Moves the challenge's start so today is day n (1 to 7).
    void SetLoginDay(int32_t n);
    // The day is fixed in the name, so each of these can be bound where a handler passes no
    // arguments; SetLoginDay itself needs its day supplied.
    void SetLoginDay1() { SetLoginDay(1); }
    void SetLoginDay2() { SetLoginDay(2); }
    void SetLoginDay3() { SetLoginDay(3); }
    void SetLoginDay4() { SetLoginDay(4); }
    void SetLoginDay5() { SetLoginDay(5); }
    void SetLoginDay6() { SetLoginDay(6); }
    void SetLoginDay7() { SetLoginDay(7); }

    // True for each opening, because a close destroys the popup and the next one starts from these
    // initial values.
    bool first_load = true;
    // Days count from 1, as in SetLoginDay, so a fresh popup starts on the first day and 0 is not
    // a day.
    int32_t current_day_tab = 1;
    engine::Handle<engine::ui::Text> txtQuestCompleteToken;
    engine::Handle<engine::ui::Text> txtTimeRemain;
    std::vector<engine::Handle<ChallengeDayTab>> listDayTabs;
    std::vector<engine::Handle<RewardMilestone>> listRewardMilestones;
    std::shared_ptr<Challenge7DaysConfig> challengeConfig;
    std::shared_ptr<Challenge7DaysRewardConfig> challengeRewardConfig;
    engine::Handle<engine::GameObject> challengeQuestHolder;
    std::vector<engine::Handle<ChallengeQuestItem>> list_quest;
    engine::Handle<engine::ui::Image> challengeProgressBar;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // A handle does not keep the centre alive, so it has to be tested before use, for example when
    // the observer is taken off during teardown.
    engine::Handle<IngameNotificationCenter> bus_;
    IngameNotificationCenter::Observer observer_;
};
