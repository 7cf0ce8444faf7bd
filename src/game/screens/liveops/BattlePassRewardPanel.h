// The reward tab of the battle pass popup: one level row per reward row of the running season, built one
// row per 0.05 s of real time and reused across builds; claims go through the battle-pass claim rule.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/screens/liveops/BPRewardItem.h"

class PopupBattlePass;

class BattlePassRewardPanel : public engine::Component {
public:
    static constexpr double kRowSeconds = 0.05;

    engine::Handle<engine::GameObject> rewardHolder;
    engine::Template bpRewardItem_Pref{BPRewardItem::kTemplatePath, &BPRewardItem::BuildTemplate};
    std::vector<engine::Handle<BPRewardItem>> listBpRewardItems;
    // The popup's object; popup() gives the popup.
    engine::Handle<engine::GameObject> popupBattlePass;
    int32_t currentSeason = 0;
    bool initialize = false;
    // True while the rows are being built.
    bool building = false;

    void Init();
    void UpdateItemList();
    void ClickClaim(const std::shared_ptr<DBBattlePassReward>& reward, BPRewardType type);
    void UpdateBPStatus();
    PopupBattlePass* popup() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Task<void> buildList();
    engine::Task<void> claim(engine::Handle<BPRewardItem> item, std::shared_ptr<DBBattlePassReward> reward,
                             BPRewardType type);
    // Item `i`, made from the template when there is none yet; null without a holder.
    BPRewardItem* itemAt(size_t i);
    void setRow(BPRewardItem& item, const RecordList<DBBattlePassReward>& rows, size_t i, bool bought);
    IngameNotificationCenter::Observer observer_;
};
