// The weekly panel of the quest popup: the cycle's countdown, the token bar with its chests, and one row
// per weekly quest.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/RecordList.h"
#include "game/database/records/QuestTables.h"
#include "game/quests/WeeklyQuestUtils.h"
#include "game/ui/QuestRowParts.h"

class WeeklyQuestItem : public QuestClaimRow {
public:
    static WeeklyQuestItem* Create(engine::GameObject* parent);

    void UpdateUI(const std::shared_ptr<DBWeeklyQuest>& row);
    void ClickClaim() override;
    void OnClickGoTo() override;

    std::shared_ptr<DBWeeklyQuest> quest;
    WeeklyQuestVariable questVariable = WeeklyQuestVariable::Login;
    engine::Handle<engine::ui::Text> txtMedalReward;
    std::function<void(const std::string& questId)> onClickClaim;
    std::function<void(WeeklyQuestVariable)> onClickGoto;
};

// One chest of the token bar.
class QuestChest : public engine::Component {
public:
    static QuestChest* Create(const std::string& name, engine::GameObject* parent, engine::Vec2 position);

    void SetChest(bool isCompleted, int32_t goalPoint, bool isClaimed);
    void UpdateUI();
    // Sends the chest's quest id only when it is complete and not claimed.
    void OnClickClaim();
    void ShowToolTip() {}

    std::string questId;
    std::string chestClose;
    std::string chestOpen;
    engine::Handle<engine::ui::Image> imgChest;
    engine::Handle<engine::GameObject> hightlight;
    engine::Handle<engine::ui::Text> point;
    std::function<void(const std::string& questId)> onClick;
    int32_t goal_point = 0;
    bool is_completed = false;
    bool is_claimed = false;
};

class WeeklyQuestPanel : public engine::Component {
public:
    void UpdateUI();
    // The countdown text; runs again every second of real time while the panel is enabled.
    void CheckTimeWeeklyQuest();
    void LoadProgress();
    void OnClaimQuest(const std::string& questId);
    void OnClaimChest(const std::string& questId);
    void OnClickGoto(WeeklyQuestVariable variable);
    void LogTrackClaim(const std::string& quest_id);

    void LoadQuestFirstTime();
    void UpdateListQuest();
    void ClearListQuest();
    void SortListQuest();

    // The popup's object (its PopupDailyQuest hides it after a go-to).
    engine::Handle<engine::GameObject> popupDaily;
    engine::Handle<engine::ui::Image> progressBar;
    engine::Handle<engine::ui::Text> weekly_quest_token;
    std::vector<engine::Handle<QuestChest>> listChest;
    engine::Handle<engine::ui::Text> timer;
    engine::Handle<engine::GameObject> questsHolder;
    std::vector<engine::Handle<WeeklyQuestItem>> listQuest;
    RecordList<DBWeeklyQuest> listDBWeeklyQuest;
    RecordList<DBWeeklyQuest> listDBWeeklyQuestChest;
    bool first_load = true;

protected:
    void awake() override;
    void onEnable() override;

private:
    // The countdown's repeat belongs to one enabling of the panel.
    int32_t timerRun_ = 0;
};
