// The level rows of the battle pass's reward track and their cells.
#include "game/screens/liveops/BPRewardItem.h"

#include <string>

#include "engine/render/Color.h"
#include "engine/resources/Template.h"
#include "engine/ui/HandleWrites.h"
#include "game/core/LanguageCategory.h"
#include "game/core/SimpleLog.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/liveops/RewardCellParts.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupTooltip.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;

// Builds and refreshes the level rows of a reward track, each with a Normal and a Premium cell.
// SetBP stores a row's data and UpdateUI passes it to both cells through SetBpReward, which picks
// the item and then the state marks. Taps travel the other way: a cell raises onClickCell, the
// row's ClickNormal or ClickPremium decides between tooltip and claim, and a claim leaves through
// ClaimRewardAction. The claim flags are worked out in the row's UpdateUI, so it has to run again
// before taps follow a changed claim state.
constexpr float kToastSeconds = 2.0f;

const std::optional<std::vector<ItemRewardDataConfig>>& trackList(const DBBattlePassReward& reward,
                                                                  BPRewardType type) {
    // Only Premium reads box_bp; a type other than that falls back to box_normal.
    return type == BPRewardType::Premium ? reward.box_bp : reward.box_normal;
}

bool hasItems(const std::optional<std::vector<ItemRewardDataConfig>>& list) {
    // A list that is not set and one that is set but empty both count as no reward.
    return list && !list->empty();
}

using engine::ui::setShown;

}  // namespace

BPReward* BPReward::Create(const char* name, engine::GameObject* parent, engine::Vec2 position) {
    engine::ui::Image* face = RewardCellParts::Face(name, parent, position, kSize);
    engine::GameObject* root = &face->gameObject();
    auto* cell = root->addComponent<BPReward>();
    cell->imgBtn = face;
    cell->highlight =
        RewardCellParts::Mark("highlight", root, PopupBuilder::kBoxSprite,
                              Color::fromRgba8(255, 214, 64, 150), {}, {kSize + 10.0f, kSize + 10.0f});
    if (auto* box = cell->highlight->getComponent<engine::ui::Image>())
        box->setType(engine::ui::Image::Type::Sliced);
    // The callback holds a handle, not the raw pointer, so a tap arriving after the cell is
    // destroyed does nothing.
    const engine::Handle<BPReward> self(cell);
    if (ItemReward* item = RewardCellParts::Reward(root, [self] {
            if (BPReward* live = self.get(); live != nullptr && live->onClickCell) live->onClickCell();
        })) {
        cell->itemReward = item;
        cell->imgReward = item->imageReward;
    }
    cell->imgYoyo = RewardCellParts::Mark("imgYoyo", root, "", Color::white(), {0.0f, 6.0f}, {86.0f, 86.0f})
                        ->getComponent<engine::ui::Image>();
    const RewardCellParts::StateMarks marks = RewardCellParts::AddStateMarks(root, kSize);
    cell->notiClaim = marks.notiClaim;
    cell->objClaim = marks.objClaim;
    cell->objLock = &marks.lock->gameObject();
    // A tap on the lock gets its own handler, which either explains the missing pass or hands the
    // tap on to onClickCell.
    PopupBuilder::OnClick(marks.lock, cell, &BPReward::OnClickLock);
    return cell;
}

void BPReward::SetBpReward(const std::shared_ptr<DBBattlePassReward>& reward, BPRewardType type,
                           int32_t reward_index) {
    dbReward = reward;
    rewardType = type;
    if (reward && (type == BPRewardType::Normal || type == BPRewardType::Premium)) {
        const auto& list = trackList(*reward, type);
        // With a list of one item, index 0 passes and index 1 hides the cell. The negative test
        // comes before the cast to size_t, which would turn -1 into a huge index. The early return
        // also skips the state marks, as there is nothing to mark.
        if (!list || reward_index < 0 || static_cast<size_t>(reward_index) >= list->size()) {
            gameObject().setActive(false);
            return;
        }
        ItemRewardDataConfig shown = (*list)[static_cast<size_t>(reward_index)].Clone();
        if (ItemReward* item = itemReward.get()) item->SetData(shown);
        // Reads the rarity from the reward item's data, so it has to follow SetData.
        SetBtnColor();
    }
    if (engine::ui::Image* yoyo = imgYoyo.get())
        if (engine::ui::Image* picture = imgReward.get()) yoyo->setSprite(picture->sprite());
    UpdateUI();
}

// Puts the cell into its plain state first, then adds marks, so nothing from an earlier reward or
// state remains. A claimed reward stops at the claimed mark and gets no lock, notice or highlight.
void BPReward::UpdateUI() {
    setShown(objClaim, false);
    setShown(objLock, false);
    setShown(notiClaim, false);
    setShown(highlight, false);
    if (engine::ui::Image* picture = imgReward.get()) picture->gameObject().setActive(true);
    if (engine::ui::Image* yoyo = imgYoyo.get()) yoyo->gameObject().setActive(false);
    if (!dbReward) return;
    if (BattlePassUtils::IsClaimReward(*dbReward, rewardType)) {
        setShown(objClaim, true);
        return;
    }
    const bool reached = BattlePassUtils::OnEnableReward(*dbReward);
    if (rewardType == BPRewardType::Normal) {
        setShown(notiClaim, BattlePassUtils::CanClaimNormal(*dbReward));
        setShown(objLock, !reached);
    } else if (rewardType == BPRewardType::Premium) {
        // Premium has two reasons for a lock: the pass is not bought, or the level is not reached.
        // On a reached level without the pass, the lock and the highlight below show together,
        // because the highlight depends on the level alone.
        setShown(objLock, !BattlePassUtils::IsPurchasedBP() || !reached);
        setShown(notiClaim, BattlePassUtils::CanClaimPremium(*dbReward));
    }
    if (reached) {
        setShown(highlight, true);
        // On a reached level imgYoyo stands in for the reward picture: it takes over the same
        // sprite, and the original is hidden so the two don't overlap.
        if (engine::ui::Image* yoyo = imgYoyo.get()) {
            if (engine::ui::Image* picture = imgReward.get()) yoyo->setSprite(picture->sprite());
            yoyo->gameObject().setActive(true);
        }
        if (engine::ui::Image* picture = imgReward.get()) picture->gameObject().setActive(false);
    }
}

void BPReward::update() {
    // The reward's icon loads after it is set: the reached picture follows it.
    engine::ui::Image* yoyo = imgYoyo.get();
    engine::ui::Image* picture = imgReward.get();
    // Works only while imgYoyo is showing, and sets the sprite only when the two differ, so an
    // icon that has already arrived costs one comparison a frame.
    if (yoyo != nullptr && picture != nullptr && yoyo->gameObject().activeSelf() &&
        yoyo->sprite() != picture->sprite())
        yoyo->setSprite(picture->sprite());
}

void BPReward::ShowInfo() {
    ItemReward* item = itemReward.get();
    if (item == nullptr) return;
    const std::string info = item->GetInfo();
    if (info.empty()) return;
    if (UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::getInstance())
        tooltip->ShowInfo(info, &gameObject());
}

// Without the pass the tap ends at the toast. With it the lock can only mean an unreached level,
// and the tap goes on to the row, which shows the tooltip when nothing can be claimed.
void BPReward::OnClickLock() {
    if (rewardType == BPRewardType::Premium && !BattlePassUtils::IsPurchasedBP()) {
        if (Toast* toast = Toast::getInstance())
            toast->showToast(LanguageUtils::GetLocalizeShort("noti_purchase_BP", LanguageCategory::Home),
                             kToastSeconds, ToastType::Info);
        return;
    }
    if (onClickCell) onClickCell();
}

void BPReward::SetBtnColor() {
    ItemReward* item = itemReward.get();
    engine::ui::Image* button = imgBtn.get();
    if (item != nullptr && button != nullptr)
        button->setSprite(RewardCellParts::ButtonSprite(item->data.rarity));
}

engine::GameObject* BPRewardItem::BuildTemplate() {
    engine::GameObject* root = RewardCellParts::RowRoot("BPRewardItem", kWidth, kHeight);
    auto* row = root->addComponent<BPRewardItem>();
    const auto holder = [&](const char* name, float x, Color tint) {
        return RewardCellParts::Holder(name, root, x, 200.0f, kHeight - 14.0f, tint);
    };
    row->itemNormal = holder("itemNormal", -170.0f, Color::fromRgba8(64, 84, 120));
    row->itemPremium = holder("itemPremium", 170.0f, Color::fromRgba8(120, 84, 40));
    row->boxRewardNormal = BPReward::Create("boxRewardNormal", row->itemNormal.get(), {});
    row->boxRewardPremium = BPReward::Create("boxRewardPremium", row->itemPremium.get(), {});
    // The cells' callbacks capture the row by handle, since they are stored in objects of their
    // own and must not rely on a raw row pointer.
    const engine::Handle<BPRewardItem> self(row);
    if (BPReward* cell = row->boxRewardNormal.get())
        cell->onClickCell = [self] {
            if (BPRewardItem* live = self.get()) live->ClickNormal();
        };
    if (BPReward* cell = row->boxRewardPremium.get())
        cell->onClickCell = [self] {
            if (BPRewardItem* live = self.get()) live->ClickPremium();
        };

    const RewardCellParts::LevelMarker level =
        RewardCellParts::AddLevelMarker(root, "imgBPLevel", "bpLevel", 0.0f, 76.0f, kUncheckSprite);
    row->imgBPLevel = level.marker;
    row->bpLevel = level.label;
    return root;
}

BPRewardItem* BPRewardItem::Create(engine::GameObject* parent) {
    const engine::Template pref(kTemplatePath, &BuildTemplate);
    engine::GameObject* object = pref.instantiate(parent != nullptr ? &parent->transform() : nullptr);
    // A failed instantiation gives null, so callers have to check the result before calling SetBP.
    return object != nullptr ? object->getComponent<BPRewardItem>() : nullptr;
}

void BPRewardItem::SetBP(const std::shared_ptr<DBBattlePassReward>& reward, int32_t index, int32_t tokenNext,
                         bool isPurchaseBP) {
    bpReward = reward;
    reward_index = index;
    token_next = tokenNext;
    isPurchasedBP = isPurchaseBP;
    UpdateUI();
}

void BPRewardItem::UpdateUI() {
    // The level number is written even without a reward; the null check below then leaves cells,
    // claim flags and marker as they were.
    if (engine::ui::Text* label = bpLevel.get()) label->setText(std::to_string(reward_index));
    if (!bpReward) return;
    const auto cell = [](const engine::Handle<engine::GameObject>& holder,
                         const engine::Handle<BPReward>& box, const std::shared_ptr<DBBattlePassReward>& row,
                         BPRewardType type) {
        const bool has = hasItems(trackList(*row, type));
        setShown(holder, has);
        if (!has) return;
        if (BPReward* reward = box.get()) {
            // SetBpReward can switch the cell itself off, and showing the holder would not undo
            // that, so a reused row activates the cell again before filling it.
            reward->gameObject().setActive(true);
            reward->SetBpReward(row, type, 0);
        }
    };
    cell(itemNormal, boxRewardNormal, bpReward, BPRewardType::Normal);
    // The list is tested as well as the claim rule, so a level with no item on this track never
    // raises a claim from its hidden cell.
    canClaimNormal = hasItems(bpReward->box_normal) && BattlePassUtils::CanClaimNormal(*bpReward);
    cell(itemPremium, boxRewardPremium, bpReward, BPRewardType::Premium);
    canClaimPremium = hasItems(bpReward->box_bp) && BattlePassUtils::CanClaimPremium(*bpReward);
    // The marker includes the current level: at level 5 the rows with index 5 and below are
    // checked, and row 6 is not.
    if (engine::ui::Image* marker = imgBPLevel.get())
        marker->setSprite(BattlePassUtils::GetCurrentBPLevel() >= reward_index ? sprCheckedLevel
                                                                               : sprUncheckLevel);
}

void BPRewardItem::ClickNormal() {
    if (!canClaimNormal) {
        if (BPReward* cell = boxRewardNormal.get()) cell->ShowInfo();
        return;
    }
    // Hands over the whole reward record with the track; the row changes no state itself and waits
    // for its owner to refresh it.
    if (ClaimRewardAction) ClaimRewardAction(bpReward, BPRewardType::Normal);
}

void BPRewardItem::ClickPremium() {
    if (!canClaimPremium) {
        if (BPReward* cell = boxRewardPremium.get()) cell->ShowInfo();
        return;
    }
    if (ClaimRewardAction) ClaimRewardAction(bpReward, BPRewardType::Premium);
}

void BPRewardItem::ClickByPass() {
    if (ClickPassItem) ClickPassItem(this, reward_index, token_next, bpReward);
}

void BPRewardItem::SetFollowingBPReward(BPRewardItem* following) {
    // Null clears the link. The row is kept as its game object, so a reader has to fetch the
    // BPRewardItem component from it.
    followingBPReward = following != nullptr ? &following->gameObject() : nullptr;
}
