// The growth fund popup: one row per step with its Free, Fund1 and Fund2 rewards, a bar up to the steps
// the player's level has reached, and the two funds' buy buttons. Claims and purchases go through the
// fund's rules; a fund's purchase goes through the store first.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/GiftTables.h"
#include "game/liveops/GrowthFundUtils.h"
#include "game/screens/liveops/GrowthFundRewardItem.h"
#include "game/ui/SingletonPopup.h"

class PopupGrowthFund : public SingletonPopup<PopupGrowthFund> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/GrowthFund/PopupGrowthFund";
    static constexpr const char* kObjectName = "PopupGrowthFund";
    // Height of a step row, and of the bar per reached step.
    static constexpr float kStepHeight = 175.0f;
    static constexpr double kRowSeconds = 0.05;
    static PopupGrowthFund* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();
    // Shows the popup, building it first behind the loading overlay when there is none.
    static void ShowPopupGrowth();

    engine::Handle<engine::ui::Text> txtFund1Title, txtFund2Title, txtFund1Price, txtFund2Price;
    engine::Handle<engine::ui::Button> btnBuyFund1, btnBuyFund2;
    engine::Handle<engine::GameObject> rewardHolder;
    engine::Template gfRewardItem_Pref{GrowthFundRewardItem::kTemplatePath,
                                       &GrowthFundRewardItem::BuildTemplate};
    std::vector<engine::Handle<GrowthFundRewardItem>> listGfRewardItem;
    engine::Handle<engine::ui::Image> bpProgressBar;
    engine::Handle<engine::GameObject> rewardContent;
    bool _initialized = false;

    void Show() override;
    void Hide() override { SingletonPopup::Hide(); }
    void InitPopup();
    // Builds the rows once, one per 0.05 s, or rebinds the built ones; sets both prices.
    void GenListBPReward();
    void UpdateGFStatus();
    void UpdateReward();
    void UpdateProgressBar();
    void OnUpdateGrowthFund() { UpdateGFStatus(); }
    void ClickClaim(const std::shared_ptr<DBGrowthFund>& dbGrowthFund, GrowthFundType type);
    void OnClickPurchaseFund1();
    void OnClickPurchaseFund2();
    bool IsPurchasing() const { return purchasing_; }
    bool IsBuilding() const { return building_ != 0; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void ClickPurchaseFund(GrowthFundType type);
    engine::Task<void> BuildRows(uint64_t build);
    engine::Task<void> ClaimReward(std::shared_ptr<DBGrowthFund> dbGrowthFund, GrowthFundType type);
    engine::Task<void> PurchaseFund(GrowthFundType type);
    void bindRow(GrowthFundRewardItem& row, const std::shared_ptr<DBGrowthFund>& step);

    engine::Subscription growthFundUpdates_;
    uint64_t building_ = 0;  // the running build's number; 0 when none runs
    uint64_t builds_ = 0;
    bool purchasing_ = false;
};
