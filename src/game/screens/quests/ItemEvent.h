// The card of one event stage: its name, the enemies' element, the stamina cost, the open window, the
// attempts left (or the refill offer), the chosen difficulty with the rewards it can drop and the optional
// hero-shard run, and the stage achievements of that difficulty. Its owner sets the play and recharge
// actions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/RecordList.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/SideModeTables.h"
#include "game/screens/widgets/HeroShard.h"
#include "game/ui/ItemReward.h"

// One stage achievement on the card: "Room" and its goal, its reward and a check once completed.
class EventAchievementItem : public engine::Component {
public:
    static EventAchievementItem* Create(engine::GameObject* parent);

    std::shared_ptr<DBAchievement> achievement;
    engine::Handle<engine::ui::Text> txtTitle;
    engine::Handle<ItemReward> itemReward;
    engine::Handle<engine::GameObject> check;
};

// The hero-shard run on the card: the hero's shard, "MAX " and the run's maximum, a check once reached.
class EventShardRunItem : public engine::Component {
public:
    static EventShardRunItem* Create(engine::GameObject* parent);

    engine::Handle<HeroShard> heroShard;
    engine::Handle<engine::ui::Text> txtMax;
    engine::Handle<engine::GameObject> check;
};

class ItemEvent : public engine::Component {
public:
    static constexpr float kWidth = 620.0f;
    static constexpr float kHeight = 640.0f;
    // Seconds between finding reached achievements and granting them.
    static constexpr float kClaimDelay = 0.5f;

    static ItemEvent* Create(engine::GameObject* parent);

    // Runs the daily reset, then fills the whole card from the row.
    void SetEvent(std::shared_ptr<DBEvent> dbEvent);

    // ---- buttons ----
    void ClickPlay();
    // The next difficulty (wrapping to Easy after the event's last), stored and shown.
    void ClickEventDifficult();
    void ClickRecharge();
    // Grants the reached stage achievements 0.5 s later.
    void CheckAchivement();
    void DoCheckAchivement();

    // ---- parts ----
    void UpdateHeroType();
    void UpdateTimeStart();
    void UpdateDailyCap();
    void UpdateEventDiff();
    void OnUpdateStamina();

    std::function<void(const std::shared_ptr<DBEvent>&, int32_t)> OnPlay;
    std::function<void(const std::shared_ptr<DBEvent>&)> OnRecharge;

    std::shared_ptr<DBEvent> m_DBEvent;
    int32_t eventDifficult = 0;
    std::vector<engine::Handle<EventAchievementItem>> listAchievementItems;

    engine::Handle<engine::ui::Text> txtName, txtDesc, txtDifficult, txtHeroType, txtStamina, txtDailyCap,
        txtTime, txtRechargeLeft, txtRechargePrice;
    engine::Handle<engine::ui::Image> imgElement;
    engine::Handle<engine::GameObject> elementLayout, bottomPanel, lockCover, bgLock, rechargePanel,
        maxTriesLayout, playLayout, rewardsHolder, achievementsHolder, achievementLayout, shardRunLayout;
    engine::Handle<engine::ui::Button> btnPlay, btnDifficult, btnRecharge;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void showShardRun();
    void rebuildAchievements();

    engine::Subscription staminaSubscription_;
};
