// The step rows of the growth fund popup and their cells.
#include "game/screens/liveops/GrowthFundRewardItem.h"

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/HandleWrites.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/screens/liveops/RewardCellParts.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;

// Shows one growth fund step as a row with a cell for each of three tracks and a level marker.
// SetGF stores the record and UpdateUI passes it to the cells, hiding those whose track has no
// reward. UpdateUI also records per track whether a claim is possible. A click goes from the
// cell's onClickClaim to the row's ClickReward, which checks that recorded flag before calling
// ClaimRewardAction, so the row must be updated after the record or the player's level changes.
const std::optional<std::vector<ItemRewardDataConfig>>& trackOf(const DBGrowthFund& fund,
                                                                GrowthFundType type) {
    switch (type) {
        case GrowthFundType::Fund1:
            return fund.reward_fund1;
        case GrowthFundType::Fund2:
            return fund.reward_fund2;
        case GrowthFundType::Free:
            break;
    }
    // Free lands here by way of its break. The returned reference points into the fund, so it is
    // valid only while that record is alive.
    return fund.reward_free;
}

using engine::ui::setShown;

int32_t playerLevel() {
    const auto gameData = DBHelper::GetGameData();
    // Without game data the level counts as 0, which puts every step with a level above 0 out of
    // reach.
    return gameData ? gameData->level : 0;
}

}  // namespace

GrowthFundReward* GrowthFundReward::Create(const char* name, engine::GameObject* parent,
                                           engine::Vec2 position) {
    engine::ui::Image* face = RewardCellParts::Face(name, parent, position, kSize);
    engine::GameObject* root = &face->gameObject();
    auto* cell = root->addComponent<GrowthFundReward>();
    cell->imgBtn = face;
    // The click callback is stored in a child widget, so it holds a handle and checks it instead
    // of trusting the cell to be there.
    const engine::Handle<GrowthFundReward> self(cell);
    cell->itemReward = RewardCellParts::Reward(root, [self] {
        if (GrowthFundReward* live = self.get()) live->OnClickClaim();
    });
    const RewardCellParts::StateMarks marks = RewardCellParts::AddStateMarks(root, kSize);
    cell->notiClaim = marks.notiClaim;
    cell->objClaim = marks.objClaim;
    cell->objLock = &marks.lock->gameObject();
    PopupBuilder::OnClick(marks.lock, cell, &GrowthFundReward::OnClickLock);
    return cell;
}

// The record and track are stored before anything is drawn because UpdateUI reads them from the
// members. A null fund still reaches UpdateUI, which then clears the marks.
void GrowthFundReward::SetGfReward(const std::shared_ptr<DBGrowthFund>& fund, GrowthFundType type) {
    dbGrowthFund = fund;
    rewardType = type;
    if (fund) {
        const auto& list = trackOf(*fund, type);
        if (list && !list->empty()) {
            // Only the first reward of the track is shown. The cell gets a clone, so what it does
            // with its data leaves the record's own list unchanged.
            if (ItemReward* item = itemReward.get()) item->SetData(list->front().Clone());
            // Has to follow SetData, since the button sprite is chosen from the rarity of the item
            // just set.
            SetBtnColor();
        }
    }
    UpdateUI();
}

void GrowthFundReward::UpdateUI() {
    // All three marks go off first, so the early returns below cannot leave one over from an
    // earlier state or record.
    setShown(objClaim, false);
    setShown(objLock, false);
    setShown(notiClaim, false);
    if (!dbGrowthFund) return;
    // A claimed reward shows the claimed mark alone; the lock and the notification mark are not
    // considered any more.
    if (GrowthFundUtils::IsClaim(*dbGrowthFund, rewardType)) {
        setShown(objClaim, true);
        return;
    }
    // For a step at level 10, a player at level 8 sees all unclaimed tracks locked. At level 10
    // the free track opens, while a fund track stays locked until that fund is purchased.
    const bool below = playerLevel() < dbGrowthFund->level;
    if (rewardType == GrowthFundType::Free)
        setShown(objLock, below);
    else
        setShown(objLock, !GrowthFundUtils::IsPurchasedGF(rewardType) || below);
    setShown(notiClaim, GrowthFundUtils::CanClaim(*dbGrowthFund, rewardType));
}

void GrowthFundReward::OnClickClaim() {
    if (onClickClaim) onClickClaim(rewardType);
}

void GrowthFundReward::OnClickLock() {
    if (onClickLock) onClickLock();
}

void GrowthFundReward::SetBtnColor() {
    ItemReward* item = itemReward.get();
    engine::ui::Image* button = imgBtn.get();
    if (item != nullptr && button != nullptr)
        button->setSprite(RewardCellParts::ButtonSprite(item->data.rarity));
}

engine::GameObject* GrowthFundRewardItem::BuildTemplate() {
    engine::GameObject* root = RewardCellParts::RowRoot("GrowthFundRewardItem", kWidth, kHeight);
    auto* row = root->addComponent<GrowthFundRewardItem>();
    const auto holder = [&](const char* name, float x, Color tint) {
        return RewardCellParts::Holder(name, root, x, 150.0f, kHeight - 14.0f, tint);
    };
    row->itemFree = holder("itemFree", -110.0f, Color::fromRgba8(64, 84, 120));
    row->itemFund1 = holder("itemFund1", 45.0f, Color::fromRgba8(60, 110, 70));
    row->itemFund2 = holder("itemFund2", 200.0f, Color::fromRgba8(120, 84, 40));
    row->boxRewardFree = GrowthFundReward::Create("boxRewardFree", row->itemFree.get(), {});
    row->boxRewardFund1 = GrowthFundReward::Create("boxRewardFund1", row->itemFund1.get(), {});
    row->boxRewardFund2 = GrowthFundReward::Create("boxRewardFund2", row->itemFund2.get(), {});
    // The marker starts unchecked; UpdateUI swaps the sprite once a record is set.
    const RewardCellParts::LevelMarker level =
        RewardCellParts::AddLevelMarker(root, "imgGFLevel", "growthLevel", -235.0f, 84.0f, kUncheckedSprite);
    row->imgGFLevel = level.marker;
    row->growthLevel = level.label;
    return root;
}

void GrowthFundRewardItem::SetGF(const std::shared_ptr<DBGrowthFund>& dbGrowth) {
    _dbGrowth = dbGrowth;
    UpdateUI();
}

void GrowthFundRewardItem::UpdateUI() {
    // Cleared before any return, so a row without a record, or a track without rewards, cannot
    // pass the check in ClickReward.
    canClaimFree = canClaimFund1 = canClaimFund2 = false;
    if (!_dbGrowth) return;
    reward_index = _dbGrowth->fundId;
    if (engine::ui::Text* label = growthLevel.get()) label->setText(std::to_string(_dbGrowth->level));
    const engine::Handle<GrowthFundRewardItem> self(this);
    const auto cell = [&](const engine::Handle<engine::GameObject>& holder,
                          const engine::Handle<GrowthFundReward>& box, GrowthFundType type, bool& canClaim) {
        // A track without rewards on this step has no cell there.
        const auto& list = trackOf(*_dbGrowth, type);
        // A track counts as empty both when the list is absent and when it has no entries.
        const bool has = list && !list->empty();
        setShown(holder, has);
        if (!has) return;
        if (GrowthFundReward* reward = box.get()) {
            reward->SetGfReward(_dbGrowth, type);
            // Assigned again on each update. The cell reports its own track, which lets one
            // handler serve all three cells.
            reward->onClickClaim = [self](GrowthFundType track) {
                if (GrowthFundRewardItem* live = self.get()) live->ClickReward(track);
            };
        }
        // Reached only for tracks with rewards, and written through the reference to the row's
        // flag for this track.
        canClaim = GrowthFundUtils::CanClaim(*_dbGrowth, type);
    };
    cell(itemFree, boxRewardFree, GrowthFundType::Free, canClaimFree);
    cell(itemFund1, boxRewardFund1, GrowthFundType::Fund1, canClaimFund1);
    cell(itemFund2, boxRewardFund2, GrowthFundType::Fund2, canClaimFund2);
    if (engine::ui::Image* marker = imgGFLevel.get()) {
        const bool reached = GrowthFundUtils::OnEnableReward(*_dbGrowth);
        marker->setSprite(reached ? sprCheckedLevel : sprUncheckedLevel);
        // An unreached level is also dimmed to 80% brightness, so both sprite and tint have to be
        // set in either case for a reused row.
        marker->setColor(reached ? Color::white() : Color{0.8f, 0.8f, 0.8f, 1.0f});
    }
}

// Uses the flags from the last UpdateUI instead of asking the claim rule again. A track matching
// none of the three leaves canClaim false, and the click is dropped.
void GrowthFundRewardItem::ClickReward(GrowthFundType type) {
    bool canClaim = false;
    if (type == GrowthFundType::Free) canClaim = canClaimFree;
    if (type == GrowthFundType::Fund1) canClaim = canClaimFund1;
    if (type == GrowthFundType::Fund2) canClaim = canClaimFund2;
    if (canClaim && ClaimRewardAction) ClaimRewardAction(_dbGrowth, type);
}
