// A gold stat upgrade row and its template.
#include "game/screens/hero/MainUpgradeItem.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/tasks/Awaitables.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/FlyingBoxUtils.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/NumberHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/DBHelperMainUpgrade.h"
#include "game/hero/HeroStatTexts.h"
#include "game/quests/Challenge7DaysUtils.h"
#include "game/quests/QuestQueueUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/hero/MainUpgradeController.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/Toast.h"

namespace {

// Binds one stat to one row and carries a press through to the purchase and its effects. The row
// caches level, price, value and cap, filled by LoadData and renewed by DoUpgrade, and every
// redraw and affordability check works from that cache against the gold in the game data. Taps and
// hold steps both pass CanUpgrade before DoUpgrade, which asks OfflineLogic for the levels, then
// refreshes the stat model, tells the panel, plays the animation, posts the event and records
// quests. Header updates repeat just the affordability check, without reloading the cache.
constexpr const char* kLevelUpSkeleton = "UpgradeLevelUp";

using engine::ui::setText;

// The toast and the sound are checked separately, so the click still sounds when there is no toast
// to show.
void showToastNotEnoughGold() {
    if (Toast* toast = Toast::getInstance()) toast->showToast("Not enough gold", 1.0f, ToastType::Info);
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlaySoundClick();
}

// Null while no GameDataManager is running, so callers must check. The pointer reaches into the
// running manager, so fetch it anew for each use instead of keeping it.
HeroMainStatModel* statModel() {
    GameDataManager* run = GameDataManager::GetRunning();
    return run != nullptr ? &run->m_HeroMainStat : nullptr;
}

std::string priceText(double price) {
    if (price < 10000) return fmt::format("{:.0f}", std::trunc(price));
    return NumberHelper::ToStringScientific(price, 0, true);
}

// Either member may be empty, and CheckQuestQueue skips an empty one.
struct QuestTypes {
    std::optional<QuestQueueType> quest;
    std::optional<ChallengeQuestType> challenge;
};

// Double and triple shot have a quest but no challenge. A stat without a case here gets neither,
// so its upgrades record nothing.
QuestTypes questTypesOf(HeroMainStat stat) {
    switch (stat) {
        case HeroMainStat::ATK:
            return {QuestQueueType::EnhanceATK, ChallengeQuestType::ENHANCE_ATK};
        case HeroMainStat::HP:
            return {QuestQueueType::EnhanceHP, ChallengeQuestType::ENHANCE_HP};
        case HeroMainStat::HPRecovery:
            return {QuestQueueType::EnhanceHPReco, ChallengeQuestType::ENHANCE_HP_RECOVERY};
        case HeroMainStat::ASPD:
            return {QuestQueueType::EnhanceASPD, ChallengeQuestType::ENHANCE_ASPD};
        case HeroMainStat::CritDmg:
            return {QuestQueueType::EnhanceCriticalHitDamage,
                    ChallengeQuestType::ENHANCE_CRITICAL_HIT_DAMAGE};
        case HeroMainStat::CritChance:
            return {QuestQueueType::EnhanceCriticalHitChance,
                    ChallengeQuestType::ENHANCE_CRITICAL_HIT_CHANCE};
        case HeroMainStat::DoubleShotChance:
            return {QuestQueueType::EnhanceDoubleShot, std::nullopt};
        case HeroMainStat::TripleShotChance:
            return {QuestQueueType::EnhanceTripleShot, std::nullopt};
        default:
            return {};
    }
}

}  // namespace

// Stores a handle on the item for each widget the row writes to later. Texts start empty until
// SetStatUpgrade fills them, and the link to the panel is not set here.
engine::GameObject* MainUpgradeItem::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    // One cell of the panel's two columns: the stat's picture, its name over its level and value, and the
    // price on the upgrade button at the right.
    engine::GameObject* root = engine::ui::createElement(
        "MainUpgradeItem", nullptr, ElementOptions::at({0.5f, 1.0f}, {}, {kCellWidth, kCellHeight}));
    auto* item = root->addComponent<MainUpgradeItem>();
    engine::ui::Image* bg =
        engine::ui::createImage("BG", root, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    bg->setType(engine::ui::Image::Type::Sliced);
    bg->setColor(Color::fromRgba8(44, 50, 74));
    bg->setRaycastTarget(false);
    item->bgLevelup = engine::ui::createImage("BgLevelup", root, ElementOptions::stretch());
    // Alpha 0 keeps the flash invisible at rest; AnimBgLevelup jumps it to 1 and fades it back.
    item->bgLevelup->setColor(Color::fromRgba8(255, 236, 140, 0));
    item->bgLevelup->setRaycastTarget(false);
    item->imgStat = engine::ui::createImage("ImgStat", root, ElementOptions::at({0, 0.5f}, {6, 0}, {50, 50}));
    item->imgStat->setPreserveAspect(true);
    item->txtStatName =
        engine::ui::createText("TxtStatName", root, "", ElementOptions::at({0, 1}, {62, -4}, {132, 28}));
    item->txtLevel =
        engine::ui::createText("TxtLevel", root, "", ElementOptions::at({0, 0}, {62, 4}, {62, 26}));
    item->txtStatValue =
        engine::ui::createText("TxtStatValue", root, "", ElementOptions::at({0, 0}, {126, 4}, {68, 26}));
    engine::ui::Button* button =
        engine::ui::createButton("BtnUpgrade", root, ElementOptions::at({1, 0.5f}, {-5, 0}, {100, 54}), "");
    item->imgBtnUpgrade = button->gameObject().getComponent<engine::ui::Image>();
    item->imgBtnUpgrade->setSprite("Images/UI/btn_green");
    engine::ui::createElement("icon_notice", &button->gameObject(),
                              ElementOptions::at({1, 1}, {-4, -4}, {20, 20}))
        ->setActive(false);
    item->txtPrice = engine::ui::createText("TxtPrice", &button->gameObject(), "", ElementOptions::stretch());
    // Sits on the same object as the plain Button and raises the click, hold and release events
    // that awake subscribes to.
    auto* hold = button->gameObject().addComponent<HoldUpgradeButton>();
    hold->holdClickDelayDuration = 0.1f;
    hold->butttonTransform = &engine::ui::ensureRect(button->gameObject());
    item->btnUpgrade = hold;
    // Has the same anchor, offset and size as the upgrade button, so it takes the button's place
    // once active. UpdateUI toggles only this object and leaves the button active.
    engine::ui::Image* max =
        engine::ui::createImage("BtnMax", root, ElementOptions::at({1, 0.5f}, {-5, 0}, {100, 54}));
    max->setColor(Color::fromRgba8(96, 96, 104));
    engine::ui::Text* maxLabel =
        engine::ui::createText("TxtMax", &max->gameObject(), "MAX", ElementOptions::stretch());
    maxLabel->setColor(Color::white());
    maxLabel->setFontSize(24.0f);
    maxLabel->setBold(true);
    maxLabel->setAlignment(engine::ui::Alignment::MiddleCenter);
    max->gameObject().setActive(false);
    item->btnMax = &max->gameObject();
    for (const auto& [label, size] :
         {std::pair{item->txtStatName.get(), 20.0f}, std::pair{item->txtLevel.get(), 17.0f},
          std::pair{item->txtStatValue.get(), 18.0f}, std::pair{item->txtPrice.get(), 24.0f}}) {
        label->setColor(Color::white());
        label->setFontSize(size);
        label->setAlignment(label == item->txtPrice.get() ? engine::ui::Alignment::MiddleCenter
                                                          : engine::ui::Alignment::MiddleLeft);
        // Each on its own line: a long name ("Attack Speed"), a level of many digits or a value that
        // needs more digits to read apart from the one before narrows to its box.
        label->setWrap(false);
        label->setBestFit(12.0f);
    }
    // Must follow the loop, which sets 12 for all four labels. The name may shrink from 20 to 16
    // at the smallest.
    item->txtStatName->setBestFit(16.0f);
    item->txtStatValue->setBold(true);
    // White on green, red on grey: the dark edge keeps both readable.
    item->txtPrice->setBold(true);
    item->txtPrice->setOutline(Color::fromRgba8(20, 24, 20), 2.0f);
    // Off except during a hold: OnHoldUpgrade turns it on and the release listener turns it off.
    engine::GameObject* fx = engine::ui::createElement("StatFX", root, ElementOptions::stretch());
    fx->setActive(false);
    item->statFX = fx;
    engine::GameObject* anim = engine::ui::createElement("AnimLevelUp", root, ElementOptions::stretch());
    auto* skeleton = anim->addComponent<engine::SkeletonGraphic>(kLevelUpSkeleton);
    // Unscaled time keeps the level-up animation at its own pace when the game is slowed or
    // paused, in step with the tweens below that ignore the time scale.
    skeleton->setUseUnscaledTime(true);
    anim->setActive(false);
    item->animLevelUp = skeleton;
    return root;
}

// Reads the multiplier before looking for the button, so it is loaded even when the row has none.
// The listener ids are kept because onDestroy needs them to unsubscribe.
void MainUpgradeItem::awake() {
    flyingBoxGoldMultiplier = DBHelper::GetConfigFloat("flying_box_Gold_multiplier", 1000.0f);
    HoldUpgradeButton* button = btnUpgrade.get();
    if (button == nullptr) return;
    // The listeners hold a handle instead of a raw this, so an event that arrives after the row is
    // gone finds null and does nothing.
    engine::Handle<MainUpgradeItem> self(this);
    clickListener_ = button->OnClicked.addListener([self] {
        if (MainUpgradeItem* row = self.get()) row->OnClickUpgrade();
    });
    holdListener_ = button->OnHoldClicked.addListener([self](int32_t levels) {
        if (MainUpgradeItem* row = self.get()) row->OnHoldUpgrade(levels);
    });
    releaseListener_ = button->OnReleased.addListener([self] {
        MainUpgradeItem* row = self.get();
        // A missing row and a missing effect both end up as null here, so one test covers both.
        if (engine::GameObject* fx = row != nullptr ? row->statFX.get() : nullptr) fx->setActive(false);
    });
}

void MainUpgradeItem::onDestroy() {
    if (HoldUpgradeButton* button = btnUpgrade.get()) {
        button->OnClicked.removeListener(clickListener_);
        button->OnHoldClicked.removeListener(holdListener_);
        button->OnReleased.removeListener(releaseListener_);
    }
}

// LoadData has to run before UpdateUI, which draws the cached fields and does not fetch them
// itself.
void MainUpgradeItem::SetStatUpgrade(HeroMainStat stat) {
    statUpgrade = stat;
    // Forgets the previous stat's value and extra digits. Otherwise the new stat's first value
    // would be compared with another stat's and could gain digits it does not need.
    shownValue_.reset();
    valueDigits_ = 0;
    if (engine::ui::Image* icon = imgStat.get())
        icon->setSprite(
            GameUtilsLoaders::LoadHeroMainStatIcon(stat).value_or("Images/UI/MainStat/icon_stat_ATK"));
    LoadData();
    setText(txtStatName, LanguageUtils::GetLocalizeShort(EnumToString(stat), LanguageCategory::Stats));
    UpdateUI();
}

// Falls back to level 1 without game data and to value 0 without a running game. The price belongs
// to the level after the current one: at level 7 it is the price of level 8.
void MainUpgradeItem::LoadData() {
    const auto gameData = DBHelper::GetGameData();
    level = gameData && gameData->data ? gameData->data->GetMainUpgradeLevel(statUpgrade) : 1;
    price = DBHelper::GetMainUpgradePriceByLevel(statUpgrade, level + 1);
    HeroMainStatModel* model = statModel();
    value = model != nullptr ? model->GetHeroMainStat(statUpgrade) : 0.0;
    max_level = DBHelper::GetMainUpgradeMaxLevel(statUpgrade);
}

// Reports what the last UpdateUI drew, not a fresh comparison of level and max_level.
bool MainUpgradeItem::IsMaxShown() const {
    const engine::GameObject* max = btnMax.get();
    return max != nullptr && max->activeSelf();
}

// Not a pure redraw: the CanUpgrade call at the end also arms the gold flying box when the price
// is above the gold held.
void MainUpgradeItem::UpdateUI() {
    setText(txtLevel, fmt::format("Lv {0}", level));
    showValue();
    if (engine::GameObject* max = btnMax.get()) max->setActive(false);
    // A max_level below 1 means no cap. With a cap of 100, level 99 goes on to draw its price,
    // while level 100 shows the badge and returns, leaving the price text as it was and skipping
    // CanUpgrade.
    if (max_level >= 1 && level >= max_level) {
        if (engine::GameObject* max = btnMax.get()) max->setActive(true);
        return;
    }
    setText(txtPrice, priceText(price));
    applyAffordability(CanUpgrade());
}

// The first draw after SetStatUpgrade has nothing to compare with and uses no extra digits. Later
// draws pass valueDigits_ back in, so the count carries over from one level to the next.
void MainUpgradeItem::showValue() {
    // A level whose value would read like the one before shows the digits that tell them apart, from then on.
    if (shownValue_ && *shownValue_ != value)
        valueDigits_ = MainStatDigitsToTellApart(statUpgrade, *shownValue_, value, valueDigits_);
    shownValue_ = value;
    setText(txtStatValue, MainStatValueText(statUpgrade, value, valueDigits_));
}

// Changes looks only. The button still takes presses when the price is too high, which is how such
// a tap reaches the toast.
void MainUpgradeItem::applyAffordability(bool ok) {
    if (engine::ui::Text* label = txtPrice.get())
        label->setColor(ok ? engine::Color::white() : engine::Color::fromRgba8(255, 0, 0));
    if (engine::ui::Image* face = imgBtnUpgrade.get())
        face->setSprite(GameUtilsLoaders::LoadButtonGreen(ok).value_or(ok ? "Images/UI/btn_green"
                                                                          : "Images/UI/btn_gray"));
}

bool MainUpgradeItem::CanUpgrade() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? CanUpgrade(*gameData) : false;
}

// Beware of calling this as a plain query: a price above the gold changes the game data and may
// bring up a flying box. A price equal to the gold counts as affordable.
bool MainUpgradeItem::CanUpgrade(DBGameData& gameData) {
    if (price <= gameData.gold) return max_level < 1 || level < max_level;
    if (gameData.data) {
        gameData.data->flying_box_show_gold_next = 1;
        const double reward = price * static_cast<double>(flyingBoxGoldMultiplier);
        // With a price of 50 and a multiplier of 1000 the reward is 50000: a stored 20000 is
        // raised to it, a stored 80000 stays.
        if (gameData.data->flying_box_gold_reward < reward) gameData.data->flying_box_gold_reward = reward;
        // The save takes the cached pointer, so it runs only when the caller's object is that same
        // cached one. For any other object it would save data without the changes just made.
        if (const auto cached = DBHelper::GetGameData(); cached && cached.get() == &gameData)
            DBHelper::SaveGameData(cached, false);
    }
    // The reward stays armed even if no home fight answers or the battle is not looping normal
    // waves; only the attempt to show the box depends on them.
    InGameBase* root = ScreenOpens::HomeFight.callOr(nullptr);
    BattleController* battle = root != nullptr ? root->GetBattleController() : nullptr;
    if (battle != nullptr && battle->m_LoopNormalWave)
        FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Gold);
    return false;
}

// A refusal caused by the cap stays silent; the toast appears only when gold is short.
void MainUpgradeItem::OnClickUpgrade() {
    if (CanUpgrade()) {
        DoUpgrade(1);
        return;
    }
    const auto gameData = DBHelper::GetGameData();
    if (gameData && price > gameData->gold) showToastNotEnoughGold();
}

// Runs once per hold step, with the level count chosen by the button. Any refusal, for gold or for
// the cap, asks the button to release, so the hold does not go on repeating a purchase that cannot
// succeed.
void MainUpgradeItem::OnHoldUpgrade(int32_t levels) {
    if (engine::GameObject* fx = statFX.get(); fx != nullptr && !fx->activeSelf()) fx->setActive(true);
    if (CanUpgrade()) {
        DoUpgrade(levels);
        return;
    }
    const auto gameData = DBHelper::GetGameData();
    if (gameData && price > gameData->gold) showToastNotEnoughGold();
    if (HoldUpgradeButton* button = btnUpgrade.get()) button->ForceRelease();
}

// CanUpgrade has checked just the next level, so the requested count goes to OfflineLogic along
// with the cap, and the level reached is read from the reply instead of being added up here.
void MainUpgradeItem::DoUpgrade(int32_t levels) {
    const auto reply = OfflineLogic::UpgradeMainStat(statUpgrade, level, levels, max_level);
    if (reply && reply->success >= 1) {
        // Set first, because the price, the attack speed value and the quest records below all
        // derive from it.
        level = reply->current_level;
        price = DBHelper::GetMainUpgradePriceByLevel(statUpgrade, level + 1);
        if (HeroMainStatModel* model = statModel()) {
            // The model has to recompute the stat before its value is read.
            model->UpdateStat(std::vector<HeroMainStat>{statUpgrade});
            // Attack speed is worked out from the level, 0.01 for each level above the first:
            // level 1 gives 1.00 and level 26 gives 1.25. Other stats come from the model.
            value = statUpgrade == HeroMainStat::ASPD
                        ? static_cast<double>(1.0f + static_cast<float>(level - 1) * 0.01f)
                        : model->GetHeroMainStat(statUpgrade);
        }
        // The cast gives null for an unset panel or another component type, and the purchase then
        // carries on without telling a panel.
        if (auto* panel = dynamic_cast<MainUpgradeController*>(mainUpgradeController.get()))
            panel->OnUpgradeMainStat(this);
        ShowAnimLevelUp();
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_UPGRADE_MAINSTAT);
        CheckQuestQueue();
    }
    // Comes after level, price and value are renewed, so showValue can compare the new value with
    // the one still on screen.
    UpdateUI();
    ScreenCalls::HeaderUpdates.callIfAny();
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlaySoundEnhance();
}

// Stops the routines of the previous purchase first, so quick hold steps do not stack them. An id
// of 0 means no routine, which is also what an inactive or disabled row gets.
void MainUpgradeItem::ShowAnimLevelUp() {
    if (IEScaleTextValue != 0) stopRoutine(IEScaleTextValue);
    if (IEAnimBgLevelup != 0) stopRoutine(IEAnimBgLevelup);
    IEScaleTextValue = isActiveAndEnabled() ? startRoutine(ScaleTextValue()) : 0;
    IEAnimBgLevelup = isActiveAndEnabled() ? startRoutine(AnimBgLevelup()) : 0;
    if (engine::SkeletonGraphic* anim = animLevelUp.get()) {
        anim->gameObject().setActive(true);
        // Drops whatever is still on the track, so a quick second purchase starts the animation
        // cleanly instead of blending out of the first.
        anim->state().clearTrack(0);
        anim->state().setAnimation(0, "Level_Up", false);
    }
}

// Ends any earlier tween before jumping to 1.15, so repeated purchases restart the pop instead of
// fighting over the scale. The tween runs by itself; the wait matches its 0.15 seconds of real
// time.
engine::Task<void> MainUpgradeItem::ScaleTextValue() {
    if (engine::ui::Text* label = txtStatValue.get()) {
        engine::GameObject& object = label->gameObject();
        engine::DOKill(object);
        object.transform().setLocalScale({1.15f, 1.15f, 1.0f});
        engine::DOScale(object, 1.0f, 0.15f).setIgnoreTimeScale();
    }
    co_await engine::delay(0.15, engine::TimeKind::Real);
}

// The scale settles in 0.15 seconds, as long as the routine waits, but the fade takes 0.5 and so
// goes on after the routine has ended.
engine::Task<void> MainUpgradeItem::AnimBgLevelup() {
    if (engine::ui::Image* flash = bgLevelup.get()) {
        engine::GameObject& object = flash->gameObject();
        engine::DOKill(object);
        flash->setAlpha(1.0f);
        object.transform().setLocalScale({1.01f, 1.01f, 1.0f});
        engine::DOScale(object, 1.0f, 0.15f).setIgnoreTimeScale();
        engine::ui::DOFade(*flash, 0.0f, 0.5f).setIgnoreTimeScale();
    }
    co_await engine::delay(0.15, engine::TimeKind::Real);
}

// Relies on level already holding the new value. Buying five levels from 10 records 15, the level
// reached, not 5.
void MainUpgradeItem::CheckQuestQueue() {
    const QuestTypes types = questTypesOf(statUpgrade);
    if (types.quest) QuestQueueUtils::RecordSetQuestQueue(*types.quest, level);
    if (types.challenge) Challenge7DaysUtils::RecordChallengeQuest(*types.challenge, level);
}

// Checks against the game data passed in, not the cached copy. Inactive rows and rows at their cap
// are skipped, as the latter have no price to colour.
void MainUpgradeItem::OnUIHeaderUpdate(DBGameData& gameData) {
    if (!isActiveAndEnabled()) return;
    if (max_level >= 1 && level >= max_level) return;
    applyAffordability(CanUpgrade(gameData));
}
