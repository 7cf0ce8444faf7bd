// One summon card of the shop's Summon tab: pulls shards of its type for rubies (11 or 35), for an ad, or
// 35 at a time in an automatic loop, and shows the type's summon level with its points toward the next.
// The level and points live in the progress record; every refresh reads them again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameFeature.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/models/SummonType.h"
#include "game/screens/shop/UIShopSummon.h"

namespace DataServices::API::Response {
struct BaseRewardResponse;
}

namespace UI::Shop {

class ShopSummonItem : public engine::Component {
public:
    static constexpr int32_t kTopLevel = 10;
    static constexpr int32_t kDefaultPrice11 = 500;
    static constexpr int32_t kDefaultPrice35 = 1500;
    static constexpr int32_t kDefaultAdsItemCount = 11;
    // Real seconds between two passes of the automatic loop.
    static constexpr double kAutoSummonPause = 3.0;

    // A card of `type` unlocked by `feature`, laid out under `parent`.
    static ShopSummonItem* Create(engine::GameObject* parent, SummonType type, GameFeature feature);

    engine::Handle<UIShopSummon> uiShopSummon;
    SummonType m_SummonType = SummonType::Gear;
    GameFeature m_GameFeature = GameFeature::SummonGear;
    int32_t m_Level = 1;
    int32_t m_SummonPoint = 0;
    int32_t m_SummonPointGoal = 0;
    int32_t summon11Price = kDefaultPrice11;
    int32_t summon35Price = kDefaultPrice35;
    int32_t summonAdsDailyCount = DBHelper::kDefaultSummonAdsDailyCount;
    int32_t summonAdsItemCount = kDefaultAdsItemCount;
    bool IS_AUTO_SUMMON = false;

    engine::Handle<engine::ui::Text> txtTitle;
    engine::Handle<engine::ui::Text> txtLevel;
    engine::Handle<engine::ui::Text> txtPoint;
    engine::Handle<engine::ui::Text> txtAdsTitle;
    engine::Handle<engine::ui::Text> txtAdsRemain;
    engine::Handle<engine::ui::Image> progressBar;
    engine::Handle<engine::GameObject> maxMarker;
    engine::Handle<engine::ui::Button> btnSummonAds;
    engine::Handle<engine::ui::Button> btnSummon11;
    engine::Handle<engine::ui::Button> btnSummon35;
    engine::Handle<engine::ui::Button> btnAutoSummon;
    engine::Handle<engine::ui::Button> btnRarityChance;
    engine::Handle<engine::GameObject> levelUpPanel;
    engine::Handle<engine::ui::Text> txtLevelUpMove;
    engine::Handle<engine::ui::Text> txtLevelUpDesc;
    engine::Handle<engine::GameObject> lockPanel;

    // The type's key in the progress record's summon maps.
    std::string TypeName() const;

    // Level, points and goal from the progress record, the ad-pull title, then UpdateUI.
    void UpdateData();
    void UpdateUI();
    // The remaining ads, which pulls the rubies allow, and the ruby flying box when the 35 pull is out of
    // reach.
    void UpdateButton();
    void SetLock(bool is_locked);
    // A tap on the lock panel, which lies over the card while its feature is locked: the feature's unlock
    // requirement; a lock whose feature has opened since the last refresh goes.
    void OnClickLock();

    void OnClickSummon11();
    void OnClickSummon35();
    // Watches a rewarded ad, then pulls its shards for free; nothing when today's ads are used up.
    void OnClickSummonAds();
    void OnClickAutoSummon();
    void OnClickCancelAutoSummon();

    // One pull through the rules; shows the shards in the reward popup, whose repeat buttons come back
    // here. A Helmet card pulls nothing. True when the rules granted.
    bool DoSummon(const std::string& summon_by, int32_t count, int32_t price);
    bool DoAutoSummon(const std::string& summon_by, int32_t count, int32_t price);
    // The free pull of a watched ad through the rules, which check and count the day's ads; shown like
    // DoSummon, its shard count kept for the ad-pull title. True when the rules granted.
    bool DoSummonByAd();
    // Adds the pull's points: at most one level per pull, none past kTopLevel; saves and refreshes.
    void OnSummonSuccess(int32_t summon_count);
    // The "LEVEL UP a -> b" banner sliding through the card.
    void ShowLevelUpPanel(int32_t level);

    // The points needed to leave `level` for the next one: 0 at the top level.
    static int32_t GoalOf(SummonType type, int32_t level);
    // The level gain of `summon_count` points on the stored level and points of `type`, stored in the
    // cached record (the caller saves).
    static void AddSummonPoints(SummonType type, int32_t summon_count);
    // The rule's pull of `type`; none for Helmet.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> Pull(SummonType type,
                                                                                 int32_t level, int32_t count,
                                                                                 int32_t price);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void setUp();
    bool pull(const std::string& summon_by, int32_t count, int32_t price, bool automatic);
    // Shows a granted pull of `count` draws and adds its points; false for a refused one.
    bool reveal(const std::string& summon_by, int32_t count, bool automatic,
                const std::shared_ptr<DataServices::API::Response::BaseRewardResponse>& reply);
    engine::Task<void> autoSummonLoop();
    // Ends the loop and gives the reward popup its normal buttons back.
    void endAutoSummon();

    bool setUp_ = false;
    int32_t rarityLevel_ = 1;
    engine::RoutineId autoLoop_ = 0;
};

}  // namespace UI::Shop
