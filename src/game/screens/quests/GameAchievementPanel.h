// The achievement panel of the quest popup: one row per achievement counter, showing its lowest tier not
// yet claimed (its last tier, done, once all are claimed).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/database/RecordList.h"
#include "game/database/records/QuestTables.h"
#include "game/quests/GameAchievementUltis.h"
#include "game/ui/QuestRowParts.h"
#include "game/ui/ItemReward.h"

class GameAchievementItem : public QuestClaimRow {
public:
    static GameAchievementItem* Create(engine::GameObject* parent);

    void UpdateUI(const std::shared_ptr<DBGameAchievement>& row);
    void ClickClaim() override;
    void OnClickGoTo() override;

    std::shared_ptr<DBGameAchievement> quest;
    GameAchievementVariable questVariable = GameAchievementVariable::Login;
    engine::Handle<ItemReward> itemReward;
    std::function<void(const std::string& questId)> onClickClaim;
    std::function<void(GameAchievementVariable)> onClickGoto;
};

class GameAchievementPanel : public engine::Component {
public:
    void UpdateUI();
    void OnClickClaim(const std::string& questId);
    void OnClickGoto(GameAchievementVariable variable);
    void LogTrackClaim(const std::string& quest_id);

    void LoadListAchievementFirstTime();
    void ReloadListAchievement();
    void ClearListAchievement();
    void SortListAchievement();

    // The popup's object (its PopupDailyQuest hides it after a go-to).
    engine::Handle<engine::GameObject> popupDaily;
    RecordList<DBGameAchievement> listDBGameAchievement;
    std::vector<engine::Handle<GameAchievementItem>> listAchievementItem;
    std::vector<std::string> listVariable;
    engine::Handle<engine::GameObject> achievementHolder;
    bool first_time = true;
};
