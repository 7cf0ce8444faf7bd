// The season event popup: a Missions tab of repeating quests and a Spin tab with the wheel of fortune, the
// spin-progress chest and the day's spins, with the event and daily countdowns.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/TableMapper.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/SeasonEventQuestType.h"
#include "game/ui/ItemReward.h"
#include "game/ui/SingletonPopup.h"

struct BaseRewardData;

// A slot of the wheel: the first reward of its row as an icon (or the random-material mark) and a count.
class SeasonEventSpinRewardItem : public engine::Component {
public:
    // Distance of the slot's picture from the wheel's centre.
    static constexpr float kRadius = 165.0f;
    static SeasonEventSpinRewardItem* Create(engine::GameObject* parent);

    void SetReward(const std::shared_ptr<DBSeasonEventItem>& dataReward);

    std::shared_ptr<DBSeasonEventItem> dataItem;
    int32_t reward_index = 0;
    engine::Handle<engine::ui::Image> iconReward;
    engine::Handle<engine::GameObject> materialRandom;
    engine::Handle<engine::ui::Text> rewardCount;
};

// A quest row: its next goal, the progress towards it, the first reward, and a claim, go-to or done mark.
class SeasonEventQuestItem : public engine::Component {
public:
    static constexpr float kWidth = 560.0f;
    static constexpr float kHeight = 130.0f;
    static SeasonEventQuestItem* Create(engine::GameObject* parent);

    void SetQuest(const std::shared_ptr<DBSeasonEventQuest>& quest_model);
    void UpdateUI();
    void ShowBtnCheck();
    void ShowBtnClaim(bool active);
    void ShowBtnGoTo();
    void ClickClaim();
    void OnClickGoTo();

    bool is_complete = false;
    bool is_claimed = false;
    std::shared_ptr<DBSeasonEventQuest> quest;
    SeasonEventQuestType questVariable = SeasonEventQuestType::Login;
    engine::Handle<engine::ui::Button> btnClaim;
    engine::Handle<engine::ui::Button> btnGoTo;
    engine::Handle<engine::GameObject> btnDoneCheck;
    engine::Handle<engine::GameObject> icon_notice;
    std::string spriteBtnActive;
    std::string spriteBtnInactive;
    engine::Handle<ItemReward> itemReward;
    engine::Handle<engine::ui::Text> txtQuestDesc;
    engine::Handle<engine::ui::Text> txtProgress;
    engine::Handle<engine::ui::Image> imgProgressBar;
    std::function<void(SeasonEventQuestType, int32_t)> onClickClaim;
    std::function<void(SeasonEventQuestType)> onClickGoto;
    int32_t next_goal = 0;
    int32_t quest_current_point = 0;
    std::string desc;
};

class PopupSeasonEventSpin : public SingletonPopup<PopupSeasonEventSpin> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SeasonEvent/PopupSeasonEventSpin";
    static constexpr const char* kObjectName = "PopupSeasonEventSpin";
    // The wheel's skeleton ("spin_run" once per spin, then "spin_idle") and the spin button's.
    static constexpr const char* kSpinnerSkeleton = "SeasonEventSpinner";
    static constexpr const char* kSpinButtonSkeleton = "SeasonEventSpinButton";
    enum class EventTab : int32_t { Missions = 0, Spin = 1 };

    static PopupSeasonEventSpin* getInstance();
    static engine::GameObject* BuildTemplate();

    void Show() override;
    // Refused while a spin runs.
    void Hide() override;
    void InitPopup();
    void LoadConfig();
    void ShowPanelSpin();
    void ShowPanelMissions();
    void OnClickTabSpin();
    void OnClickTabMissions();
    void LoadSpinReward();
    void LoadSeasonEventQuests();
    void UpdateUISpin();
    void UpdateUIMissions();
    void OnClickSpin();
    void Spin();
    void RunAnimSpin(int32_t index);
    void OnSpinEnd();
    void OnClickClaimChest();
    void OnClickClaimQuest(SeasonEventQuestType quest_type, int32_t point);
    void OnClickQuestGoto(SeasonEventQuestType quest_type);
    void CheckChancesReset();
    void CheckEventRemainTime();
    // Tester action: 100 tokens, saved.
    void TestAddEvenToken();
    // The wheel's angle after the turn to slot `index` of `count` slots, `rounds` whole turns first.
    static float SpinAngle(int32_t rounds, int32_t index, int32_t count);
    // A spin, a claim or its reward display is running: taps are ignored.
    bool IsBusy() const { return isSpinning || claiming_; }

    EventTab currentTab = EventTab::Spin;
    std::shared_ptr<DBSeasonEventConfig> season;
    RecordList<DBSeasonEventQuest> listDBQuest;
    RecordList<DBSeasonEventItem> listEventItem;
    engine::Handle<engine::ui::Text> txtTitle, txtDesc, txtTimeRemain, txtTokenCount;
    engine::Handle<engine::ui::Image> spinFillbar;
    engine::Handle<engine::ui::Text> txtSpinProgress;
    engine::Handle<engine::SkeletonGraphic> animSpiner, animBtnSpin;
    engine::Handle<engine::GameObject> txtClaimedChest;
    engine::Handle<engine::ui::Text> txtChancesCount, txtChancesTime;
    engine::Handle<engine::GameObject> maskTabMissions, maskTabSpin, lockMissions, lockSpin;
    engine::Handle<engine::GameObject> panelMissions, panelSpin;
    engine::Handle<engine::GameObject> spinWheel;
    engine::Handle<engine::GameObject> questHolder;
    engine::Handle<engine::GameObject> tabSpin, tabMission;
    engine::Handle<engine::ui::Button> btnClaimChest, btnSpin, btnTester;
    std::vector<engine::Handle<SeasonEventQuestItem>> listQuestItem;
    std::vector<engine::Handle<SeasonEventSpinRewardItem>> listSpinItem;
    int32_t spin_reward_goal = 100;
    int32_t max_daily_spin = 100;
    bool isSpinning = false;
    float spinTime = 4.0f;
    int32_t spinRound = 5;
    int32_t current_reward_index = 0;
    bool firstLoadPanelQuest = true;
    bool firstLoadPanelSpin = true;

protected:
    void onEnable() override;

private:
    // Shows a grant through the reward display; taps stay ignored until it closes.
    void showGrant(std::shared_ptr<const BaseRewardData> data);
    static engine::Task<void> ShowGrantTask(engine::Handle<PopupSeasonEventSpin> self,
                                            std::shared_ptr<const BaseRewardData> data);
    void setTabLook(bool spin);
    void refreshTabNotices();

    std::shared_ptr<const BaseRewardData> pendingGrant_;
    bool claiming_ = false;
    // Bumped on each enable so the countdowns of an earlier showing stop.
    uint64_t countdownRun_ = 0;
};
