// The patrol popups: PopupPatrol shows the accrued patrol and collects it; PopupPatrolBonus offers the
// hourly bonus for a rewarded ad. Both are single instances kept hidden between shows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/ui/ItemReward.h"
#include "game/ui/SingletonPopup.h"

class PopupPatrol : public SingletonPopup<PopupPatrol> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupPatrol/PopupPatrol";
    static constexpr const char* kObjectName = "PopupPatrol";
    // The live popup, else a new one from the template (registered here when the resources lack it).
    static PopupPatrol* getInstance();
    static engine::GameObject* BuildTemplate();

    // Nothing while the patrol pays no gold. The first show loads the accrued shards and starts the
    // per-second time line.
    void Show() override;
    void Hide() override;
    // Gold, speed, the shard list (drawing the shards that the minutes call for) and the bonus button.
    void UpdateUI();
    // Collects with accrued minutes; otherwise the toast "Patrol not ready!".
    void OnClickReceive();
    void OnClickOpenPatrolBonus();
    // The collection: the grant and the patrol's restart are stored before the reward display is awaited.
    engine::Task<void> CollectPatrol();

    // Tester controls (shown only to testers).
    void Test_ResetQuickPatrol();
    void Test_ResetPatrol();
    void Test_AddPatrol_1h();
    void Test_AddPatrol_5Minutes();
    void Test_AddPatrol_1Minutes();

    engine::Handle<engine::ui::Text> txtTime, txtGold, txtPatrolSpeed, txtBonusTimeRemain, txtGoldCount;
    engine::Handle<engine::ui::Button> btnObtainBonus;
    engine::Handle<engine::GameObject> m_RewardList, goldItemReward, testerControls;
    PatrolShards m_ListPatrolEquipment;
    std::vector<engine::Handle<ItemReward>> m_ItemRewardDataList;
    bool first_time = true;
    int32_t offlineMinutes = 0;

private:
    void Load();
    void UpdateBonusButton();
    void TimeLine();
    void RebuildRewardList();
    void testerMove(const std::function<void()>& move);
};

class PopupPatrolBonus : public SingletonPopup<PopupPatrolBonus> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupPatrol/PopupPatrolBonus";
    static constexpr const char* kObjectName = "PopupPatrolBonus";
    static PopupPatrolBonus* getInstance();
    static engine::GameObject* BuildTemplate();

    // The bonus pool becomes a copy of `list`. `level` above 0 is the minutes of the collection that just
    // happened: the bonus gold is then theirs until a bonus is collected; otherwise the minutes accrued now.
    void LoadBonusPatrol(const PatrolShards& list, int32_t level);
    // Nothing while the bonus pays no gold; otherwise the bonus gold and the bonus shards selected from the
    // pool.
    void Show() override;
    void Hide() override;
    void UpdateUI();
    // Starts the rewarded ad and does not wait for it.
    void OnClickWatchAds();
    // After a watched ad: grants the bonus, restarts the bonus time and counts the ad in one commit, then
    // shows the reward.
    engine::Task<void> CollectBonus();
    // The gold the popup shows and grants.
    double BonusGold() const;

    engine::Handle<engine::ui::Text> txtBonusGold, txtGoldCount;
    engine::Handle<engine::ui::Button> btnWatchAds;
    engine::Handle<engine::GameObject> m_RewardList, goldItemReward;
    float m_BonusRate = 1.0f / 3.0f;
    PatrolShards m_ListPatrolEquipment;  // the pool
    PatrolShards bonusReward;            // the bonus set
    std::vector<engine::Handle<ItemReward>> m_ItemRewardDataList;
    std::optional<int32_t> collectedMinutes;
    // Raised after a bonus is collected.
    std::function<void()> ONCompleteWatchAds;
};
