// The level-up tab and its promotion row template.
#include "game/screens/hero/HeroUpgradeInfo.h"

#include <tuple>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsText.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroRoster.h"
#include "game/quests/AchievementUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/hero/HeroMaterialLevelUp.h"
#include "game/screens/hero/PopupUnlockHero2.h"
#include "game/server/ErrorCode.h"
#include "game/server/ErrorMgr.h"
#include "game/server/GearResponses.h"
#include "game/ui/ItemPromoInfo.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupMessage.h"

namespace UI::Equipment {

namespace {

using engine::ui::ElementOptions;

using engine::ui::setShown;

}  // namespace

// Shows a hero's level-up state and carries out levelling and unlocking. LoadData stores the hero,
// lists its promotions and takes a status; UpdateHeroStatus then arranges the widgets either for a
// hero still to be unlocked or for one that can gain levels. ClickLevelUp takes a new status
// before it acts, while ClickUnlock relies on the stored one and starts a coroutine that waits for
// the reveal popup. Both announce the changed hero to other screens when they succeed.
engine::GameObject* HeroUpgradeInfo::BuildPromoRow() {
    engine::GameObject* root =
        engine::ui::createElement("ItemPromoInfo", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {480, 40}));
    auto* row = root->addComponent<ItemPromoInfo>();
    engine::ui::Image* back = engine::ui::createImage("BG", root, ElementOptions::stretch());
    back->setColor(engine::Color::fromRgba8(44, 50, 76));
    back->setRaycastTarget(false);
    // Builds the two labels with one body; target is the address of the row's handle, so assigning
    // through it links the new text to the row.
    for (auto [target, name, x] :
         {std::tuple{&row->txtName, "TxtName", -120.0f}, {&row->txtLevel, "TxtLevel", 60.0f}}) {
        engine::ui::Text* text =
            engine::ui::createText(name, root, "", ElementOptions::at({0.5f, 0.5f}, {x, 0.0f}, {160, 30}));
        text->setFontSize(18.0f);
        text->setColor(engine::Color::white());
        text->setRaycastTarget(false);
        *target = text;
    }
    engine::ui::Text* all = engine::ui::createText(
        "AllHero", root, "ALL", ElementOptions::at({1.0f, 0.5f}, {-80.0f, 0.0f}, {50, 26}));
    all->setFontSize(14.0f);
    all->setColor(engine::Color::fromRgba8(255, 210, 70));
    row->allHero = &all->gameObject();
    engine::ui::Image* lock =
        engine::ui::createImage("ImgLock", root, ElementOptions::at({1.0f, 0.5f}, {-26.0f, 0.0f}, {26, 26}));
    lock->setColor(engine::Color::fromRgba8(150, 150, 160));
    lock->setRaycastTarget(false);
    row->imgLock = lock;
    return root;
}

void HeroUpgradeInfo::LoadData(const std::shared_ptr<HeroModel>& heroModel) {
    // A null hero is ignored as a whole: the tab keeps the former hero, rows and status.
    if (!heroModel) return;
    SimpleLog::Log("Hero upgrade info load data", heroModel->m_Name);
    _heroModel = heroModel;
    LoadStatHero(*heroModel);
    UpdateHeroStatus();
}

// Clears the old rows before it looks for resources, so if none are available the list ends up
// empty instead of showing another hero's promotions.
void HeroUpgradeInfo::LoadStatHero(const HeroModel& heroModel) {
    engine::GameObject* holder = listUpgradeStatHolder.get();
    if (holder == nullptr) return;
    for (engine::Transform* child : holder->transform().children())
        engine::destroy(&child->gameObject());
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return;
    for (const auto& promo : DBHelper::GetListHeroPromos(heroModel.m_NameCode)) {
        if (!promo) continue;
        engine::GameObject* made = resources->instantiate(prefabItemPromoInfo, &holder->transform());
        // The flag is true while the hero's level is at or below the promotion's level. For a
        // promotion at level 10, a hero at level 10 still passes true and one at level 11 passes
        // false.
        if (ItemPromoInfo* row = made != nullptr ? made->getComponent<ItemPromoInfo>() : nullptr)
            row->SetPromo(*promo, heroModel.m_Level < promo->level + 1);
    }
}

void HeroUpgradeInfo::UpdateHeroStatus() {
    if (!_heroModel) return;
    _heroLevelUpStatus = OfflineLogic::CheckLevelUpStatus(*_heroModel);
    const HeroLevelUpStatus& status = *_heroLevelUpStatus;
    SimpleLog::Log("Hero status ", static_cast<int32_t>(status.hero_status));
    // Here Unlock means that the hero has yet to be unlocked: the levelling widgets give way to
    // the unlock button and the shard count.
    if (status.hero_status == HeroStatus::Unlock) {
        setShown(txtRainbowElement.get(), false);
        setShown(btnUpgrade.get(), false);
        setShown(fillBar.get(), false);
        setShown(imgElement.get(), false);
        setShown(btnUnlock.get(), true);
        if (IconShard* icon = iconShard.get()) icon->SetHero(_heroModel);
        if (engine::ui::Text* count = shardCount.get()) {
            // Held shards are coloured by whether they cover the requirement; 30 of 50 passes 30
            // and false, then "/50" is added uncoloured.
            std::string text =
                MyUtils::FormatPriceColor(status.current_shard, status.current_shard >= status.shard_require);
            text += "/";
            text += std::to_string(status.shard_require);
            count->setText(text);
        }
        return;
    }
    // For other states the widgets are left as they stand; neither button is switched.
    if (status.hero_status != HeroStatus::LevelUp) return;
    setShown(btnUpgrade.get(), true);
    setShown(fillBar.get(), true);
    setShown(imgElement.get(), true);
    setShown(btnUnlock.get(), false);
    // The mark follows can_upgrade, but the button itself stays up, so a tap on a refused level-up
    // can still explain the refusal.
    if (engine::ui::Button* button = btnUpgrade.get())
        MyUtils::ShowNoticeOnObject(&button->gameObject(), status.can_upgrade, NoticeType::Notice);
    // Below the level cap the bar keeps what it showed before.
    if (status.require_exp > 0) return;
    FillBar* bar = fillBar.get();
    if (bar == nullptr) return;
    if (status.medal_require < 1) {
        bar->SetValue(status.current_shard, status.require_exp);
        return;
    }
    const auto gameData = DBHelper::GetGameData();
    // Missing game data counts as no medals, so the bar still gets a value: 0 of 5 when 5 are
    // required.
    const int32_t medals = gameData && gameData->data ? gameData->data->medal : 0;
    bar->SetValue(medals, status.medal_require);
    if (engine::ui::Image* icon = imgElement.get())
        icon->setSprite(GameUtilsLoaders::LoadMedalIcon().value_or(std::string()));
}

void HeroUpgradeInfo::ClickLevelUp() {
    if (!_heroModel) return;
    // The status is taken afresh because materials or level may have changed since the tab was
    // loaded.
    _heroLevelUpStatus = OfflineLogic::CheckLevelUpStatus(*_heroModel);
    const HeroLevelUpStatus status = *_heroLevelUpStatus;
    SimpleLog::Log("Hero status ", static_cast<int32_t>(status.hero_status));
    // This check comes before the flag is cleared, so the early return cannot leave the button
    // blocked.
    if (status.hero_status != HeroStatus::LevelUp || !canClickLevelUp) return;
    canClickLevelUp = false;
    // The hero check never answers HERO_LEVEL_UP_NOT_ENOUGH_GOLD, and no gold amount is known to ask for:
    // every refusal of the status reads as its error text.
    if (HeroMaterialLevelUp::Tap(status, *_heroModel)) {
        // Tap has already shown the reason when it returns null, so this branch handles success
        // alone. The medal requirement comes from the status taken before the level-up, which
        // tells whether this step was a promotion.
        if (status.medal_require > 0) AchievementUtils::RecordAchievement("CharacterPromote", 1);
        HeroMaterialLevelUp::Announce(_heroModel->m_PlayerHeroUId);
        if (m_OnHeroUpgrade) m_OnHeroUpgrade();
    }
    canClickLevelUp = true;
}

// Does nothing unless the last status said the hero is still to be unlocked, so UpdateHeroStatus
// must have run before.
void HeroUpgradeInfo::ClickUnlock() {
    if (!_heroLevelUpStatus || _heroLevelUpStatus->hero_status != HeroStatus::Unlock) return;
    startRoutine(Unlock());
}

// Repeats the caller's check and adds the hero, so the body stands on its own whenever it starts
// running.
engine::Task<void> HeroUpgradeInfo::Unlock() {
    if (!_heroLevelUpStatus || !_heroModel || _heroLevelUpStatus->hero_status != HeroStatus::Unlock)
        co_return;
    // Copies and a shared pointer keep these values steady, even if the tab takes another hero or
    // status while the coroutine is waiting.
    const HeroLevelUpStatus status = *_heroLevelUpStatus;
    const std::shared_ptr<HeroModel> hero = _heroModel;
    if (!status.can_upgrade) {
        const std::string text = ErrorMgr::getErrorCodeString(status.error_code);
        // Too few shards gets a message box with a title and an OK button; other refusals pass as
        // a short toast.
        if (status.error_code == ErrorCode::HERO_NOT_ENOUGH_SHARD) {
            if (PopupMessage* box = PopupMessage::getInstance())
                box->ShowWithMsg(text,
                                 LanguageUtils::GetLocalizeString("not_enough_shard", "Not Enough Shard",
                                                                  LanguageCategory::Default),
                                 "OK", nullptr, false);
        } else {
            HeroMaterialLevelUp::ToastRefusal(status.error_code);
        }
        co_return;
    }
    const auto reply = OfflineLogic::UnlockHero(status, *hero);
    // Success alone is not enough: the steps below need the created player hero, so a reply
    // without it is handled as an error.
    if (!reply || reply->success != 1 || !reply->data || !reply->data->player_hero) {
        ErrorMgr::ShowError(reply);
        co_return;
    }
    const std::shared_ptr<DBPlayerHero> created = reply->data->player_hero;
    // Announced before the reveal is awaited, so the other screens hear of the new hero while the
    // popup is still to come.
    HeroMaterialLevelUp::Announce(created->uid.value_or(""));
    RecordList<DBPlayerHero> shown{created};
    engine::Task<bool> reveal =
        PopupUnlockHero2::ShowAsync(PopupUnlockHero2::PopupType::UnlockHero, std::move(shown), 0.0f, 0.0f);
    // The rest waits for the reveal to end, so the equipment scene does not switch heroes during
    // it.
    co_await reveal;
    // Looks the hero up by the new uid, since the model held from before describes it as not yet
    // owned. If the lookup finds nothing, no selection is made.
    if (auto owned = DBHelper::GetHeroFromPlayerHeroId(created->uid.value_or("")))
        ScreenOpens::SceneEquipmentSelectsHero.callIfAny(owned);
}

// Ruby and Ads lead to another level-up attempt, and ClickLevelUp takes a new status, so the
// changed balance counts. Other results leave the tab alone.
void HeroUpgradeInfo::BuyGoldResultCallback(BuyGoldResult result) {
    if (result == BuyGoldResult::Ruby || result == BuyGoldResult::Ads) ClickLevelUp();
}

}  // namespace UI::Equipment
