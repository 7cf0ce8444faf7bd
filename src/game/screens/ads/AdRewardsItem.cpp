// The ad-rewards track's row widget.
#include "game/screens/ads/AdRewardsItem.h"

#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/DataAdRewards.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/QuestRowParts.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// The three buttons and the check mark share this x position, because UpdateUI shows at most one
// of them at a time.
constexpr float kButtonX = 190.0f;

std::string rowText(const char* code, const char* english) {
    return LanguageUtils::GetLocalizeString(code, english, LanguageCategory::AdRewards);
}

using engine::ui::setShown;

// Answers 1 when no game data is loaded, so the track then shows its first step as claimable and
// the later ones as locked.
int32_t currentStep() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return 1;
    return gameData->data->GetAdRewards()->current_level;
}

}  // namespace

// Builds the parts for all states once, and UpdateUI later only switches them on and off. Siblings
// draw in the order they are created, so moving a block here changes what the dim panel covers.
AdRewardsItem* AdRewardsItem::Create(engine::GameObject* parent) {
    engine::ui::Image* background = QuestRowParts::Row("AdRewardsItem", parent);
    engine::GameObject* row = &background->gameObject();
    auto* item = row->addComponent<AdRewardsItem>();

    engine::ui::Image* badge = engine::ui::createImage(
        "StepBadge", row, ElementOptions::at({0.5f, 0.5f}, {-225.0f, 0.0f}, {84.0f, 84.0f}),
        PopupBuilder::kBoxSprite);
    badge->setType(engine::ui::Image::Type::Sliced);
    badge->setColor(Color::fromRgba8(70, 92, 160));
    badge->setRaycastTarget(false);
    engine::ui::Text* level =
        PopupBuilder::Label("TxtLevel", &badge->gameObject(), {0.0f, 0.0f}, {80.0f, 80.0f}, 40.0f);
    level->setColor(Color::white());
    level->setBold(true);
    level->setOutline(Color::fromRgba8(20, 24, 40), 2.0f);
    item->txtLevel = level;

    // The icon can be missing. The row then works without it, and SetReward checks the handle
    // before using it.
    if (ItemReward* icon = ItemReward::Create(row)) {
        engine::ui::ensureRect(icon->gameObject()).setAnchoredPosition({-70.0f, 0.0f});
        icon->gameObject().transform().setLocalScale({0.72f, 0.72f, 1.0f});
        item->itemReward = icon;
    }

    // Drawn over the step badge and the reward, under the buttons: a claimed or later step looks dimmed.
    engine::ui::Image* lock =
        engine::ui::createImage("LockPanel", row, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    lock->setType(engine::ui::Image::Type::Sliced);
    lock->setColor(Color::fromRgba8(20, 20, 30, 120));
    lock->setRaycastTarget(false);
    item->lockPanel = &lock->gameObject();

    engine::ui::Button* claim = QuestRowParts::RowButton("BtnClaim", row, rowText("ad_reward_claim", "CLAIM"),
                                                         QuestRowParts::kSpriteBtnActive, kButtonX);
    // The badge is a child of the claim button, so it can be seen only while that button is shown,
    // even when its own flag is on.
    item->noti = QuestRowParts::NoticeBadge(&claim->gameObject(), 58.0f, 26.0f);
    engine::ui::Image* adIcon = engine::ui::createImage(
        "IconAd", &claim->gameObject(), ElementOptions::at({0.5f, 0.5f}, {-88.0f, 0.0f}, {36.0f, 36.0f}),
        "Images/UI/Icon/advertise");
    adIcon->setRaycastTarget(false);
    // The listener holds a handle, not the raw pointer, so a tap that arrives after the row is
    // destroyed does nothing.
    const engine::Handle<AdRewardsItem> self(item);
    claim->onClick().addListener([self] {
        if (AdRewardsItem* live = self.get()) live->OnClickClaim();
    });
    item->btnClaim = claim;
    engine::ui::Button* later =
        QuestRowParts::RowButton("BtnUnavailable", row, rowText("ad_reward_locked", "LOCKED"),
                                 QuestRowParts::kSpriteBtnInactive, kButtonX);
    // It looks like a button but only labels the state, so it takes no taps.
    later->setInteractable(false);
    item->btnUnavailable = later;
    engine::ui::Button* claimed =
        QuestRowParts::RowButton("BtnClaimed", row, rowText("ad_reward_claimed", "CLAIMED"),
                                 QuestRowParts::kSpriteBtnInactive, kButtonX);
    claimed->setInteractable(false);
    item->btnClaimed = claimed;
    engine::ui::Image* check = engine::ui::createImage(
        "CheckIcon", row, ElementOptions::at({0.5f, 0.5f}, {kButtonX, 0.0f}, {72.0f, 72.0f}),
        QuestRowParts::kSpriteCheckMark);
    check->setRaycastTarget(false);
    item->checkIcon = &check->gameObject();

    // A new row belongs to no step yet, so only the badge and the reward icon remain visible until
    // SetReward and UpdateUI have run.
    for (engine::GameObject* part : {item->noti.get(), item->checkIcon.get(), item->lockPanel.get(),
                                     &claim->gameObject(), &later->gameObject(), &claimed->gameObject()})
        setShown(part, false);
    return item;
}

// Shares ownership of the row and fills the parts that do not depend on progress. It does not
// touch the claim state, so UpdateUI has to be called after it. A null row is stored too, and
// UpdateUI then leaves all state parts hidden.
void AdRewardsItem::SetReward(std::shared_ptr<DBAdRewards> row) {
    reward = std::move(row);
    if (!reward) return;
    PopupBuilder::SetText(txtLevel, std::to_string(reward->goal));
    ItemReward* icon = itemReward.get();
    if (icon == nullptr || reward->rewards.empty()) return;
    // The icon is given a clone, so whatever it does to its data stays out of the shared row. Only
    // the first reward is shown; with an empty list the method has already returned.
    icon->SetData(reward->rewards.front().Clone());
}

// Hides every state part first and then shows those of the current state, so nothing is left over
// when the row gets another step or the track moves on.
void AdRewardsItem::UpdateUI() {
    for (engine::GameObject* part : {noti.get(), checkIcon.get(), lockPanel.get()})
        setShown(part, false);
    for (const auto& button : {btnClaim, btnClaimed, btnUnavailable})
        PopupBuilder::SetShown(button, false);
    if (!reward) return;
    // With the current step at 3, goals 1 and 2 get the check mark and the dim panel, goal 3 the
    // claim button with its notice, and goal 4 and above the dim panel with the locked button.
    const int32_t step = currentStep();
    if (reward->goal < step) {
        setShown(checkIcon.get(), true);
        setShown(lockPanel.get(), true);
    } else if (reward->goal == step) {
        PopupBuilder::SetShown(btnClaim, true);
        setShown(noti.get(), true);
    } else {
        setShown(lockPanel.get(), true);
        PopupBuilder::SetShown(btnUnavailable, true);
    }
}

// The row does not change its own state here. The claim is left to the callback, and a tap is
// ignored while either the callback or the row is missing.
void AdRewardsItem::OnClickClaim() {
    if (onClickClaim && reward) onClickClaim(reward);
}
