// The daily panel of the quest popup: one row per daily and bonus quest with its progress, its reward and
// one of four buttons (go to, claim, watch an ad for the bonus quest, claimed). It refreshes on the quest
// update, only the rows of the counter named in the update when one is named.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/RecordList.h"
#include "game/database/records/QuestTables.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/screens/quests/QuestMarkRow.h"

class DailyQuestItem : public QuestMarkRow {
public:
    static constexpr const char* kWatchAdsPlacement = "daily_quest_watch_ads_claim";

    // A row widget under `parent`, as the row template builds it.
    static DailyQuestItem* Create(engine::GameObject* parent);

    // Shows `row`: records its completion, its description, progress and reward, and its button.
    void UpdateUI(const std::shared_ptr<DBDailyQuest>& row);
    DailyQuestVariable QuestVariable() const { return questVariable; }

    // The claim button: the count effects fly from the reward, then the panel claims.
    void ClickClaim() override;
    void OnClickGoTo() override;
    // The watch-ad button of the bonus quest: a watched ad claims it; a tap while an ad runs does nothing.
    void OnClickWatchAdsClaim();
    bool IsWatchingAd() const { return watchingAd_; }

    void ShowBtnWatchAds(bool interactable);

    std::shared_ptr<DBDailyQuest> quest;
    DailyQuestVariable questVariable = DailyQuestVariable::Login;
    engine::Handle<engine::ui::Button> btnWatchAds;
    engine::Handle<engine::ui::Slider> progressBar;
    std::function<void(const std::string& questId)> onClickClaim;
    std::function<void(DailyQuestVariable)> onClickGoto;

protected:
    engine::GameObject* BuildBar(engine::GameObject* row) override;
    void BuildMoreButtons(engine::GameObject* row, float x) override;

private:
    static engine::Task<void> GetBonusQuestAds(engine::Handle<DailyQuestItem> self);

    bool watchingAd_ = false;
};

class DailyQuestPanel : public engine::Component {
public:
    // Builds the list the first time, redraws it in place later; sorts it.
    void UpdateUI();
    void OnClaimQuest(const std::string& questId);
    void OnClickGoto(DailyQuestVariable variable);
    // The observer of the quest update: nothing while the panel is not shown; with no data a full
    // refresh; with a non-empty "quest_type" only the rows of that counter, unsorted.
    void OnUpdateDailyQuest(const IngameNotificationCenter::Values* bundle);
    void OnUpdateDailyQuest();
    void LogTrackClaim(const std::string& quest_id);

    void LoadQuestFirstTime();
    void UpdateListQuest();
    void ClearListQuest();
    void SortListQuest();

    // The popup's object (its PopupDailyQuest hides it after a go-to).
    engine::Handle<engine::GameObject> popupDaily;
    engine::Handle<engine::GameObject> questsHolder;
    std::vector<engine::Handle<DailyQuestItem>> listQuest;
    RecordList<DBDailyQuest> listDBDailyQuest;
    bool first_load = true;

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Handle<IngameNotificationCenter> bus_;
    IngameNotificationCenter::Observer observer_;
};
