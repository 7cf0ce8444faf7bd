// A horizontal reward track of the battle pass that sells the tokens missing to a level for rubies: a header
// row, then one level row per reward row of the season, reused across loads, scrolled to the first row
// still to reach.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/screens/liveops/BPRewardItem.h"

class PanelBPReward : public engine::Component {
public:
    static constexpr const char* kHeaderPath = "Prefabs/UI/BattlePass/BPHeader";
    static constexpr double kMoveSeconds = 0.2;
    static constexpr float kMoveOffset = 250.0f;

    engine::Handle<engine::GameObject> rewardList;
    engine::Template itemTemplate{BPRewardItem::kTemplatePath, &BPRewardItem::BuildTemplate};
    engine::Template headerTemplate{kHeaderPath, &BuildHeader};
    int32_t currentSeason = 0;
    bool firstTime = true;
    std::vector<engine::Handle<BPRewardItem>> listExistingItems;
    engine::Handle<BPRewardItem> itemToMove;

    static engine::GameObject* BuildHeader();
    // A panel under `parent` with its horizontal list.
    static PanelBPReward* Create(engine::GameObject* parent, engine::Vec2 size);

    void LoadReward(int32_t season);
    // Asks to confirm the price of the tokens missing to `tokenNext`, then buys them. A row whose missing
    // tokens are 0 or less (the last row, a row passed) offers nothing.
    void ClickByPass(BPRewardItem* item, int32_t index, int32_t tokenNext,
                     const std::shared_ptr<DBBattlePassReward>& reward);
    void ClickClaim(BPRewardItem* item, const std::shared_ptr<DBBattlePassReward>& reward, BPRewardType type,
                    int32_t time_frame);
    void MoveListReward(BPRewardItem* item);

private:
    engine::Task<void> byPass(int32_t index, int32_t tokenNext, std::shared_ptr<DBBattlePassReward> reward);
    engine::Task<void> claim(engine::Handle<BPRewardItem> item, std::shared_ptr<DBBattlePassReward> reward,
                             BPRewardType type);
};
