// The step rows of the growth fund popup and their cells.
#include "game/liveops/screens/GrowthFundRewardItem.h"

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// The result refers into the fund row, so it is valid only as long as that row lives. Free, and
// any value outside the named kinds, ends at the free track. The list may be absent or empty, and
// callers test for both.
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
    return fund.reward_free;
}

// A handle whose object is gone, or that was never filled, is passed over, so callers can switch
// parts without testing them.
void setShown(const engine::Handle<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* object = part.get()) object->setActive(shown);
}

// Without game data the level is 0, so a step that asks for level 1 or more counts as not reached.
int32_t playerLevel() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->level : 0;
}

// The image starts hidden, so a mark that should be visible whenever its parent is has to be
// activated by the caller. It takes no raycasts, which lets a tap on the icon reach the control
// beneath it.
engine::GameObject* mark(const char* name, engine::GameObject* parent, const char* sprite, Color color,
                         engine::Vec2 position, engine::Vec2 size) {
    engine::ui::Image* image =
        engine::ui::createImage(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size), sprite);
    image->setColor(color);
    image->setRaycastTarget(false);
    image->setPreserveAspect(true);
    image->gameObject().setActive(false);
    return &image->gameObject();
}

}  // namespace

// Builds the cell with its claimed cover, lock and notice all hidden; UpdateUI later decides which
// of them show. A tap on the item goes through OnClickClaim to the onClickClaim handler, and a tap
// on the lock through OnClickLock to onClickLock. The cell still works as a frame when no
// ItemReward could be created, because later uses test the handle.
GrowthFundReward* GrowthFundReward::Create(const char* name, engine::GameObject* parent,
                                           engine::Vec2 position) {
    engine::ui::Image* face = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 0.5f}, position, {kSize, kSize}), "Images/UI/btn_gray");
    face->setType(engine::ui::Image::Type::Sliced);
    engine::GameObject* root = &face->gameObject();
    auto* cell = root->addComponent<GrowthFundReward>();
    cell->imgBtn = face;
    if (ItemReward* item = ItemReward::Create(root)) {
        item->gameObject().transform().setLocalScale({0.78f, 0.78f, 1.0f});
        cell->itemReward = item;
        // The callback holds a handle instead of the raw pointer, so a tap that arrives after the
        // cell is destroyed does nothing.
        const engine::Handle<GrowthFundReward> self(cell);
        item->OnClickAction = [self](ItemReward*) {
            if (GrowthFundReward* live = self.get()) live->OnClickClaim();
        };
    }
    cell->notiClaim = mark("notiClaim", root, MyUtils::kNoticeClaimablePath, Color::white(),
                           {kSize / 2 - 14.0f, kSize / 2 - 14.0f}, {26.0f, 26.0f});
    engine::ui::Image* claimed =
        engine::ui::createImage("objClaim", root, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    claimed->setType(engine::ui::Image::Type::Sliced);
    claimed->setColor(Color::fromRgba8(0, 0, 0, 140));
    claimed->setRaycastTarget(false);
    // The check mark is switched on once and for good; from then on its visibility follows the
    // cover, which is the part that gets toggled.
    mark("check", &claimed->gameObject(), "Images/UI/Icon/check", Color::white(), {}, {64.0f, 64.0f})
        ->setActive(true);
    claimed->gameObject().setActive(false);
    cell->objClaim = &claimed->gameObject();
    engine::ui::Button* lock = engine::ui::createButton("objLock", root, ElementOptions::stretch());
    // The dimming goes on the button's own image, the one that receives the tap, so unlike the
    // claimed cover it keeps its raycasts.
    if (auto* dim = lock->gameObject().getComponent<engine::ui::Image>()) {
        dim->setSprite(PopupBuilder::kBoxSprite);
        dim->setType(engine::ui::Image::Type::Sliced);
        dim->setColor(Color::fromRgba8(0, 0, 0, 110));
    }
    mark("lock", &lock->gameObject(), "Images/UI/Icon/lock", Color::white(),
         {kSize / 2 - 24.0f, -kSize / 2 + 24.0f}, {36.0f, 36.0f})
        ->setActive(true);
    PopupBuilder::OnClick(lock, cell, &GrowthFundReward::OnClickLock);
    lock->gameObject().setActive(false);
    cell->objLock = &lock->gameObject();
    return cell;
}

// The cell displays only the first reward of the track's list. UpdateUI runs even for a null row
// or an empty track, so marks from a previous row do not stay on a reused cell.
void GrowthFundReward::SetGfReward(const std::shared_ptr<DBGrowthFund>& fund, GrowthFundType type) {
    dbGrowthFund = fund;
    rewardType = type;
    if (fund) {
        const auto& list = trackOf(*fund, type);
        if (list && !list->empty()) {
            // The widget is given a clone, not the row's own entry. The data must be set before
            // SetBtnColor, which picks the button sprite from the rarity held by the item.
            if (ItemReward* item = itemReward.get()) item->SetData(list->front().Clone());
            SetBtnColor();
        }
    }
    UpdateUI();
}

// Everything is hidden first and then switched on as needed, so the result does not depend on what
// the cell showed before. A claimed reward returns early and therefore shows neither lock nor
// notice.
void GrowthFundReward::UpdateUI() {
    setShown(objClaim, false);
    setShown(objLock, false);
    setShown(notiClaim, false);
    if (!dbGrowthFund) return;
    if (GrowthFundUtils::IsClaim(*dbGrowthFund, rewardType)) {
        setShown(objClaim, true);
        return;
    }
    // For a step of level 10, a player at level 8 sees all unclaimed tracks locked. At level 10
    // the free track opens, while a paid track also needs its fund to be purchased.
    const bool below = playerLevel() < dbGrowthFund->level;
    if (rewardType == GrowthFundType::Free)
        setShown(objLock, below);
    else
        setShown(objLock, !GrowthFundUtils::IsPurchasedGF(rewardType) || below);
    setShown(notiClaim, GrowthFundUtils::CanClaim(*dbGrowthFund, rewardType));
}

// The track is passed along so that one handler can serve all three cells of a row. With no
// handler set the tap is ignored.
void GrowthFundReward::OnClickClaim() {
    if (onClickClaim) onClickClaim(rewardType);
}

void GrowthFundReward::OnClickLock() {
    if (onClickLock) onClickLock();
}

// Reads the rarity from the item widget, so it has an effect only once the widget exists and holds
// its data. Rarities without a case of their own keep the gray sprite.
void GrowthFundReward::SetBtnColor() {
    ItemReward* item = itemReward.get();
    engine::ui::Image* button = imgBtn.get();
    if (item == nullptr || button == nullptr) return;
    const char* sprite = "Images/UI/btn_gray";
    switch (item->data.rarity) {
        case ItemRarity::Mythic:
            sprite = "Images/UI/btn_red";
            break;
        case ItemRarity::Legendary:
            sprite = "Images/UI/btn_yellow";
            break;
        case ItemRarity::Epic:
            sprite = "Images/UI/btn_purple";
            break;
        case ItemRarity::Rare:
            sprite = "Images/UI/btn_blue";
            break;
        case ItemRarity::UnCommon:
            sprite = "Images/UI/btn_green";
            break;
        default:
            break;
    }
    button->setSprite(sprite);
}

// Builds the row without a parent and returns its root, so the caller decides where it goes. The
// handles to the cells, marker and label are stored in the row component, and SetGF fills them
// with a step's data later.
engine::GameObject* GrowthFundRewardItem::BuildTemplate() {
    engine::ui::Image* bg = engine::ui::createImage("GrowthFundRewardItem", nullptr,
                                                    ElementOptions::at({0.5f, 1.0f}, {}, {kWidth, kHeight}),
                                                    PopupBuilder::kBoxSprite);
    // The root is fully transparent and takes no raycasts: it gives the row its size and leaves
    // the visible surfaces to the holders.
    bg->setColor(Color::fromRgba8(0, 0, 0, 0));
    bg->setRaycastTarget(false);
    engine::GameObject* root = &bg->gameObject();
    // The preferred size tells a parent layout group how large the row should be.
    auto* layout = root->addComponent<engine::ui::LayoutElement>();
    layout->setPreferredWidth(kWidth);
    layout->setPreferredHeight(kHeight);
    auto* row = root->addComponent<GrowthFundRewardItem>();
    // Each holder is the tinted column behind one track's cell. The three centres lie 155 apart
    // (-110, 45, 200) and the columns are 150 wide, which leaves a gap of 5 between neighbours; a
    // change to one number has to keep that spacing.
    const auto holder = [&](const char* name, float x, Color tint) {
        engine::ui::Image* cellBg = engine::ui::createImage(
            name, root, ElementOptions::at({0.5f, 0.5f}, {x, 0.0f}, {150.0f, kHeight - 14.0f}),
            PopupBuilder::kBoxSprite);
        cellBg->setType(engine::ui::Image::Type::Sliced);
        cellBg->setColor(tint);
        cellBg->setRaycastTarget(false);
        return &cellBg->gameObject();
    };
    row->itemFree = holder("itemFree", -110.0f, Color::fromRgba8(64, 84, 120));
    row->itemFund1 = holder("itemFund1", 45.0f, Color::fromRgba8(60, 110, 70));
    row->itemFund2 = holder("itemFund2", 200.0f, Color::fromRgba8(120, 84, 40));
    row->boxRewardFree = GrowthFundReward::Create("boxRewardFree", row->itemFree.get(), {});
    row->boxRewardFund1 = GrowthFundReward::Create("boxRewardFund1", row->itemFund1.get(), {});
    row->boxRewardFund2 = GrowthFundReward::Create("boxRewardFund2", row->itemFund2.get(), {});
    engine::ui::Image* marker = engine::ui::createImage(
        "imgGFLevel", root, ElementOptions::at({0.5f, 0.5f}, {-235.0f, 0.0f}, {84.0f, 84.0f}),
        kUncheckedSprite);
    marker->setPreserveAspect(true);
    marker->setRaycastTarget(false);
    row->imgGFLevel = marker;
    engine::ui::Text* level =
        PopupBuilder::Label("growthLevel", root, {-235.0f, -2.0f}, {90.0f, 36.0f}, 26.0f);
    level->setColor(Color::white());
    level->setBold(true);
    level->setOutline(Color::fromRgba8(0, 0, 0), 2.0f);
    row->growthLevel = level;
    return root;
}

// Can be called again on the same row, either with another step or to refresh the current one
// after a claim, since UpdateUI sets the cells and claim flags anew.
void GrowthFundRewardItem::SetGF(const std::shared_ptr<DBGrowthFund>& dbGrowth) {
    _dbGrowth = dbGrowth;
    UpdateUI();
}

void GrowthFundRewardItem::UpdateUI() {
    // The flags are cleared before anything else, so a null step, or a track that has no rewards
    // here, cannot keep a claim right from the previous step. ClickReward relies on this.
    canClaimFree = canClaimFund1 = canClaimFund2 = false;
    if (!_dbGrowth) return;
    reward_index = _dbGrowth->fundId;
    if (engine::ui::Text* label = growthLevel.get()) label->setText(std::to_string(_dbGrowth->level));
    const engine::Handle<GrowthFundRewardItem> self(this);
    // Handles one track: shows or hides its holder, fills the cell and writes the claim flag
    // through the reference. An empty track returns before the flag is written, so it stays false.
    const auto cell = [&](const engine::Handle<engine::GameObject>& holder,
                          const engine::Handle<GrowthFundReward>& box, GrowthFundType type, bool& canClaim) {
        // A track without rewards on this step has no cell there.
        const auto& list = trackOf(*_dbGrowth, type);
        const bool has = list && !list->empty();
        setShown(holder, has);
        if (!has) return;
        if (GrowthFundReward* reward = box.get()) {
            reward->SetGfReward(_dbGrowth, type);
            // Assigning replaces the handler of an earlier refresh, so repeated updates do not
            // make one tap claim twice. The handle covers the case of a row destroyed before its
            // cell reports a tap.
            reward->onClickClaim = [self](GrowthFundType track) {
                if (GrowthFundRewardItem* live = self.get()) live->ClickReward(track);
            };
        }
        canClaim = GrowthFundUtils::CanClaim(*_dbGrowth, type);
    };
    cell(itemFree, boxRewardFree, GrowthFundType::Free, canClaimFree);
    cell(itemFund1, boxRewardFund1, GrowthFundType::Fund1, canClaimFund1);
    cell(itemFund2, boxRewardFund2, GrowthFundType::Fund2, canClaimFund2);
    // The marker tells whether the step itself is reached, apart from any track's claim state. An
    // unreached step gets its own sprite and is dimmed to 80 percent.
    if (engine::ui::Image* marker = imgGFLevel.get()) {
        const bool reached = GrowthFundUtils::OnEnableReward(*_dbGrowth);
        marker->setSprite(reached ? sprCheckedLevel : sprUncheckedLevel);
        marker->setColor(reached ? Color::white() : Color{0.8f, 0.8f, 0.8f, 1.0f});
    }
}

// Decides by the flags of the last UpdateUI and does not ask GrowthFundUtils again, so the row has
// to be refreshed when a claim, purchase or level changes. A tap on a reward that cannot be
// claimed ends here without reaching ClaimRewardAction.
void GrowthFundRewardItem::ClickReward(GrowthFundType type) {
    bool canClaim = false;
    if (type == GrowthFundType::Free) canClaim = canClaimFree;
    if (type == GrowthFundType::Fund1) canClaim = canClaimFund1;
    if (type == GrowthFundType::Fund2) canClaim = canClaimFund2;
    if (canClaim && ClaimRewardAction) ClaimRewardAction(_dbGrowth, type);
}
