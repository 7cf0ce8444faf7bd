// The evolve tab and its star rows.
#include "game/screens/hero/HeroEvolveInfo.h"

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsText.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/hero/HeroMaterialLevelUp.h"
#include "game/screens/hero/PopupUnlockHero2.h"
#include "game/server/ErrorCode.h"
#include "game/server/ErrorMgr.h"
#include "game/ui/MyUtilsObjects.h"

namespace UI::Equipment {

using engine::ui::ElementOptions;

// Shows how far a hero has been evolved and runs the next evolve step through the offline rules.
// LoadData is the way in: it stores the hero, rebuilds the star rows from the row template, then
// takes a fresh status that drives the shard count, the lock mark and the button. ClickEvolve
// works from that stored status, so a status must have been taken before a tap can do something.
// After a success it goes back through LoadData with the hero read again from the database helper.
engine::GameObject* ItemStarInfo::BuildTemplate() {
    engine::GameObject* root =
        engine::ui::createElement("ItemStarInfo", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {480, 52}));
    auto* item = root->addComponent<ItemStarInfo>();
    engine::ui::Image* back = engine::ui::createImage("BG", root, ElementOptions::stretch());
    back->setColor(engine::Color::fromRgba8(44, 50, 76));
    back->setRaycastTarget(false);
    engine::GameObject* stars = engine::ui::createElement(
        "Star", root,
        ElementOptions::at({0.0f, 0.5f}, {100.0f, 0.0f}, {5 * Star::kStarSize, Star::kStarSize}));
    // Without forced expansion the stars keep their own width and gather at the left edge, so rows
    // with different star counts line up.
    auto* layout = stars->addComponent<engine::ui::HorizontalLayoutGroup>();
    layout->setChildForceExpandWidth(false);
    layout->setChildAlignment(engine::ui::Alignment::MiddleLeft);
    auto* row = stars->addComponent<Star>();
    row->HIDE_INACTIVE_STAR = true;
    item->star = row;
    engine::ui::Text* info = engine::ui::createText(
        "TxtInfo", root, "", ElementOptions::at({0.5f, 0.5f}, {90.0f, 0.0f}, {260, 30}));
    info->setFontSize(18.0f);
    info->setColor(engine::Color::white());
    info->setRaycastTarget(false);
    item->txtInfo = info;
    engine::ui::Image* lock =
        engine::ui::createImage("IconLock", root, ElementOptions::at({1.0f, 0.5f}, {-30.0f, 0.0f}, {28, 28}));
    lock->setColor(engine::Color::fromRgba8(150, 150, 160));
    lock->setRaycastTarget(false);
    item->iconLock = &lock->gameObject();
    return root;
}

// The index is a star count starting at 1, not a zero-based position. Both widgets are reached
// through handles and skipped when gone, so a row without its lock still shows its stars.
void ItemStarInfo::SetData(int32_t index, bool isUnlock) {
    if (engine::GameObject* lock = iconLock.get()) lock->setActive(!isUnlock);
    if (Star* row = star.get()) row->ChangeStar(index);
}

void HeroEvolveInfo::LoadData(const std::shared_ptr<HeroModel>& heroModel) {
    _heroModel = heroModel;
    UpdateStars();
    UpdateHeroStatus();
}

// Old rows are destroyed before new ones are made, so a repeated load does not stack a second set
// of five. With no holder or no hero nothing is touched; with no resources the list stays empty.
void HeroEvolveInfo::UpdateStars() {
    engine::GameObject* holder = listUpgradeStatHolder.get();
    if (holder == nullptr || !_heroModel) return;
    for (engine::Transform* child : holder->transform().children())
        engine::destroy(&child->gameObject());
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return;
    for (int32_t i = 0; i < 5; ++i) {
        engine::GameObject* made = resources->instantiate(prefab_StarInfo, &holder->transform());
        // Row i shows i + 1 stars and is open while i is below the promotion. At promotion 2, the
        // rows with one and two stars are open and those with three, four and five show the lock.
        if (ItemStarInfo* row = made != nullptr ? made->getComponent<ItemStarInfo>() : nullptr)
            row->SetData(i + 1, i < _heroModel->m_Promotion);
    }
}

void HeroEvolveInfo::UpdateHeroStatus() {
    if (!_heroModel) return;
    _heroEvolveStatus = OfflineLogic::CheckEvolveStatus(*_heroModel);
    const HeroEvolveStatus& status = *_heroEvolveStatus;
    if (IconShard* icon = iconShard.get()) icon->SetHero(_heroModel);
    if (engine::ui::Text* count = shardCount.get()) {
        // The colour helper formats just the held amount; the requirement follows as plain text.
        // With 12 of 20 shards it gets 12 and false, and "/20" is appended.
        std::string text =
            MyUtils::FormatPriceColor(status.current_shard, status.current_shard >= status.need_shard);
        text += "/";
        text += std::to_string(status.need_shard);
        count->setText(text);
    }
    if (engine::GameObject* lock = iconLock.get()) lock->setActive(status.isLock);
    // A hero not owned is unlocked on the level-up tab; a hero at five stars has nothing left to evolve.
    const bool offered = !status.isLock && status.error_code != ErrorCode::HERO_EVOLVE_REACH_MAX;
    // A hero short of shards still gets the button; the notice mark alone follows can_evolve. A
    // tap then reaches ClickEvolve, which tells the player the reason.
    if (engine::GameObject* button = btnEvolve.get()) {
        button->setActive(offered);
        MyUtils::ShowNoticeOnObject(button, status.can_evolve, NoticeType::Notice);
    }
}

void HeroEvolveInfo::ClickEvolve() {
    if (!_heroEvolveStatus || !_heroModel || !canClickEvolve) return;
    // Blocks a second evolve if a callback below calls back into this method. The branches run on
    // to the end instead of returning, because the flag has to be set again there.
    canClickEvolve = false;
    // Local copies keep the uid and status steady: LoadData replaces both members before this
    // method is finished.
    const HeroEvolveStatus status = *_heroEvolveStatus;
    const std::shared_ptr<HeroModel> hero = _heroModel;
    if (status.can_evolve) {
        const auto reply = OfflineLogic::Evolve(status, *hero);
        if (reply && reply->success == 1) {
            if (PopupUnlockHero2* reveal = PopupUnlockHero2::getInstance())
                reveal->Show(PopupUnlockHero2::PopupType::EvolveHero, nullptr,
                             DBHelper::GetDBPlayerHeroById(hero->m_PlayerHeroUId));
            HeroMaterialLevelUp::Announce(hero->m_PlayerHeroUId);
            // The tab shows the hero as it now stands: one more star, the next requirement.
            if (auto fresh = DBHelper::GetHeroFromPlayerHeroId(hero->m_PlayerHeroUId)) LoadData(fresh);
            // Called after the reload, so when the hero was found again the listener meets a tab
            // that already holds the new status.
            if (m_OnHeroEvolve) m_OnHeroEvolve();
        } else {
            ErrorMgr::ShowError(reply);
        }
    } else {
        HeroMaterialLevelUp::ToastRefusal(status.error_code);
    }
    canClickEvolve = true;
}

}  // namespace UI::Equipment
