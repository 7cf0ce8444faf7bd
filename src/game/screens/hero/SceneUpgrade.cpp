// The talent screen, its draw and its scene.
#include "game/screens/hero/SceneUpgrade.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/GameEvent.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/UserData.h"
#include "game/quests/GameAchievementUltis.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/SceneConfig.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/hero/PopupUpgradeTalent.h"
#include "game/server/ErrorMgr.h"
#include "game/server/tasks/PlayerGearLookups.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/ScreenCalls.h"

namespace {

// Builds the talent screen and carries a draw from the button press to the result popup. onEnable
// subscribes to two notifications, loads the talent rows and calls UpdateStatus, which reads the
// current price and state into _upgradeStatus and sets the button, prices and hint from it.
// ClickUpgrade starts DoUpgradeDraw, which hands that status to OfflineLogic::DoUpgrade, lights
// rows at random and then reveals the drawn talent. A press clears canClick; the end of the
// routine or an UpdateStatus sets it again.
constexpr size_t kLitRows = 10;
// In seconds: ten lit rows take 10 x 0.2 = 2 seconds.
constexpr double kLightStep = 0.2;
// This delay and the next both count from the end of the lighting, not from each other: the row
// opens after 1 second and the popup follows 2 seconds later.
constexpr double kOpenDelay = 1.0;
constexpr double kRefreshDelay = 3.0;

engine::Color priceColor(bool ok) {
    return ok ? engine::Color::white() : engine::Color::fromRgba8(255, 0, 0);
}

// The currency header folds away while a draw plays.
void showHeader(bool show) {
    if (show)
        ScreenCalls::HeaderShows.callIfAny();
    else
        ScreenCalls::HeaderHides.callIfAny();
}

void playBuySound() {
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlaySoundBuy();
}

}  // namespace

void SceneUpgrade::Register(engine::SceneManager& scenes) {
    scenes.registerScene(SceneConfig::SCENE_UPGRADE, [] { Build(); });
}

SceneUpgrade* SceneUpgrade::Build() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::ui::Canvas* canvas = engine::ui::createCanvas("SceneUpgrade", {.sortingOrder = 10});
    engine::GameObject* root = &canvas->gameObject();
    // Kept off while it is built, so that onEnable does not run before the holder, labels and
    // button it fills have been assigned.
    root->setActive(false);
    auto* scene = root->addComponent<SceneUpgrade>();
    engine::ui::Image* bg = engine::ui::createImage("BG", root, ElementOptions::stretch());
    bg->setColor(Color::fromRgba8(30, 34, 52));
    bg->setRaycastTarget(false);

    // Under the currency header: the count, then the talents, then the prices and the button.
    engine::GameObject* list = engine::ui::createElement(
        "ListUpgradeHolder", root, ElementOptions::at({0.5f, 1.0f}, {0, -200}, {600, 520}));
    auto* grid = list->addComponent<engine::ui::GridLayoutGroup>();
    // Four cells fit across the 600-wide holder, 4 x 130 + 3 x 16 = 568, while five would need
    // 714. Three rows take 3 x 160 + 2 x 16 = 512 of its 520 height.
    grid->setCellSize({130.0f, 160.0f});
    grid->setSpacing({16.0f, 16.0f});
    grid->setChildAlignment(engine::ui::Alignment::UpperCenter);
    scene->listUpgradeHolder = list;

    scene->txtCount =
        engine::ui::createText("TxtCount", root, "", ElementOptions::at({0.5f, 1.0f}, {0, -150}, {560, 50}));
    scene->txtCount->setFontSize(30.0f);
    scene->txtCount->setColor(Color::white());
    scene->txtCount->setAlignment(engine::ui::Alignment::MiddleCenter);
    // Each price: its currency's icon with the amount beside it.
    const auto price = [root](const char* name, engine::Vec2 at, const char* sprite) {
        engine::ui::Image* icon =
            engine::ui::createImage(name, root, ElementOptions::at({0.5f, 0.0f}, at, {48, 48}), sprite);
        icon->setPreserveAspect(true);
        icon->setRaycastTarget(false);
        ElementOptions beside = ElementOptions::at({1.0f, 0.5f}, {8, 0}, {150, 48});
        // The anchor is the icon's right edge and the pivot the text's left edge, so the amount
        // starts 8 units beside the icon and grows away from it.
        beside.pivot = {0.0f, 0.5f};
        engine::ui::Text* amount = engine::ui::createText("Amount", &icon->gameObject(), "", beside);
        amount->setFontSize(28.0f);
        amount->setBold(true);
        amount->setAlignment(engine::ui::Alignment::MiddleLeft);
        return std::pair{icon, amount};
    };
    const auto [gold, goldAmount] = price("ItemGoldPrice", {-110, 330}, "Images/UI/gold");
    goldAmount->gameObject().setName("TxtGoldRequire");
    scene->txtGoldRequire = goldAmount;
    const auto [rune, runeAmount] = price("ItemRunePrice", {60, 330}, "");
    rune->setColor(Color::fromRgba8(120, 90, 170));  // no rune picture: a plain mark
    runeAmount->gameObject().setName("TxtRuneRequire");
    scene->txtRuneRequire = runeAmount;
    // The amount is a child of this icon, so switching this one object hides or shows the whole
    // rune price.
    scene->m_ItemRunePrice = &rune->gameObject();

    engine::ui::Button* draw =
        engine::ui::createButton("BtnUpgrade", root, ElementOptions::at({0.5f, 0.0f}, {0, 220}, {300, 100}),
                                 LanguageUtils::GetLocalizeShort("upgrade", LanguageCategory::Default));
    if (engine::ui::Text* caption = draw->gameObject().getComponentInChildren<engine::ui::Text>(true)) {
        caption->setFontSize(32.0f);
        caption->setBold(true);
        caption->setColor(Color::fromRgba8(40, 30, 10));  // dark on the yellow and the grey faces
        caption->setAlignment(engine::ui::Alignment::MiddleCenter);
    }
    engine::ui::createElement("icon_notice", &draw->gameObject(),
                              ElementOptions::at({1, 1}, {-10, -10}, {28, 28}))
        ->setActive(false);
    scene->btnUpgrade = draw->gameObject().getComponent<engine::ui::Image>();
    // The listener holds a handle instead of a raw pointer and does nothing once the screen is
    // gone.
    engine::Handle<SceneUpgrade> self(scene);
    draw->onClick().addListener([self] {
        if (SceneUpgrade* live = self.get()) live->ClickUpgrade();
    });
    // Placed where the button is: UpdateStatus shows either this hint or the button, not both.
    scene->txtNotEnoughLevel = engine::ui::createText("TxtNotEnoughLevel", root, "",
                                                      ElementOptions::at({0.5f, 0.0f}, {0, 220}, {560, 60}));
    scene->txtNotEnoughLevel->setFontSize(26.0f);
    scene->txtNotEnoughLevel->setColor(Color::white());
    scene->txtNotEnoughLevel->setAlignment(engine::ui::Alignment::MiddleCenter);
    // Runs onEnable, which fills the finished tree.
    root->setActive(true);
    return scene;
}

void SceneUpgrade::onEnable() {
    engine::Handle<SceneUpgrade> self(this);
    shopClose_ = engine::notifications().AddObserver(std::string(GameConstants::GameEvent::EVENT_SHOP_CLOSE),
                                                     [self](const engine::Notification&) {
                                                         if (SceneUpgrade* live = self.get())
                                                             live->OnShopClose();
                                                     });
    buyMoreGold_ = engine::notifications().AddObserver(
        std::string(GameConstants::GameEvent::EVENT_BUY_MORE_GOLD), [self](const engine::Notification&) {
            if (SceneUpgrade* live = self.get()) live->OnBuyMoreGold();
        });
    // Rows come first because UpdateStatus ends with a layout rebuild that has to include them.
    LoadUpgrades();
    UpdateStatus();
}

void SceneUpgrade::onDisable() {
    // onEnable subscribes anew each time, so a hidden screen does not react to shop events.
    shopClose_.reset();
    buyMoreGold_.reset();
}

void SceneUpgrade::OnShopClose() {
    SimpleLog::Log("On Shop Close");
    UpdateStatus();
}

// More gold can change the price's colour and whether a draw is possible, so the whole status is
// read again.
void SceneUpgrade::OnBuyMoreGold() {
    SimpleLog::Log("On Buy More Gold");
    UpdateStatus();
}

// Rebuilds the rows from scratch. The old handles are dropped together with their objects, and
// without a holder the list just ends up empty.
void SceneUpgrade::LoadUpgrades() {
    engine::GameObject* holder = listUpgradeHolder.get();
    if (holder != nullptr) MyUtils::RemoveAllChildrenObject(holder);
    listItemUpgrade.clear();
    if (holder == nullptr) return;
    const engine::Template rowTemplate =
        itemUpgrade_Pref.value_or(engine::Template(ItemUpgrade::kTemplatePath, &ItemUpgrade::BuildTemplate));
    engine::Handle<SceneUpgrade> self(this);
    for (const auto& talent : DBHelper::GetUniqueUpgrades()) {
        // The name is the key for the player's row and for rowOf, so a talent without one gets no
        // row.
        if (!talent || !talent->upgrade_name) continue;
        engine::GameObject* object = rowTemplate.instantiate(&holder->transform());
        ItemUpgrade* row = object != nullptr ? object->getComponent<ItemUpgrade>() : nullptr;
        if (row == nullptr) continue;
        // Talents the player does not own yet are still listed, as empty rows under their name.
        if (const auto owned = DBHelper::GetPlayerUpgrade(*talent->upgrade_name))
            row->SetUpgrade(owned);
        else
            row->SetEmpty(*talent->upgrade_name);
        row->ShowInfo(false);
        row->clickUpgrade = [self](std::shared_ptr<DBPlayerUpgrade> tapped) {
            if (SceneUpgrade* live = self.get()) live->ClickUpgradeItem(tapped);
        };
        listItemUpgrade.emplace_back(row);
    }
}

void SceneUpgrade::UpdateStatus() {
    _upgradeStatus = OfflineLogic::CheckUpgradeStatus();
    const auto gameData = DBHelper::GetGameData();
    // Missing player data counts as zero gold and zero runes, so any positive price turns red.
    const double gold = gameData ? gameData->gold : 0.0;
    const int32_t runes = gameData && gameData->data ? gameData->data->rune : 0;
    if (engine::ui::Text* price = txtGoldRequire.get()) {
        price->setText(AbbrevationUtils::AbbreviateNumber(_upgradeStatus.price_gold, 0, 4, 3));
        price->setColor(priceColor(gold >= _upgradeStatus.price_gold));
    }
    if (engine::GameObject* runePrice = m_ItemRunePrice.get())
        runePrice->setActive(_upgradeStatus.require_rune);
    if (_upgradeStatus.require_rune)
        if (engine::ui::Text* price = txtRuneRequire.get()) {
            price->setText(std::to_string(_upgradeStatus.price_rune));
            price->setColor(priceColor(runes >= _upgradeStatus.price_rune));
        }
    engine::ui::Image* button = btnUpgrade.get();
    engine::GameObject* buttonObject = button != nullptr ? &button->gameObject() : nullptr;
    // Button and hint both start hidden, and the switch below turns on the one that fits the
    // status.
    if (buttonObject != nullptr) buttonObject->setActive(false);
    if (engine::ui::Text* hint = txtNotEnoughLevel.get()) hint->gameObject().setActive(false);
    const auto face = [button](const char* sprite) {
        if (button != nullptr) button->setSprite(sprite);
    };
    switch (_upgradeStatus.error_code) {
        // Too little gold keeps the button visible and yellow. A press can still go through to
        // DoUpgrade when nextUpgrade is set, and a failed reply is then shown as an error.
        case ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD:
            if (buttonObject != nullptr) buttonObject->setActive(true);
            face("Images/UI/btn_yellow");
            break;
        // Here the code stands for a player level that is too low: the button stays hidden and the
        // hint names the next level, so level 7 gives "Reach level 8 to upgrade."
        case ErrorCode::HERO_LEVEL_MAX:
            face("Images/UI/btn_gray");
            if (engine::ui::Text* hint = txtNotEnoughLevel.get()) {
                const int32_t level = gameData ? gameData->level : 0;
                std::string text = LanguageUtils::GetLocalizeString(
                    "reach_level", "Reach level {0} to upgrade.", LanguageCategory::Default);
                // A translation without the {0} mark is shown unchanged.
                if (const auto at = text.find("{0}"); at != std::string::npos)
                    text.replace(at, 3, std::to_string(level + 1));
                hint->setText(text);
                hint->gameObject().setActive(true);
            }
            break;
        default:
            if (buttonObject != nullptr) buttonObject->setActive(true);
            face(_upgradeStatus.can_upgrade ? "Images/UI/btn_yellow" : "Images/UI/btn_gray");
            break;
    }
    // On a visible button the notice goes with the yellow face: a possible draw, or one that lacks
    // only gold.
    MyUtils::ShowNoticeOnObject(
        buttonObject,
        _upgradeStatus.can_upgrade || _upgradeStatus.error_code == ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD,
        NoticeType::Notice);
    canClick = true;
    if (engine::ui::Text* count = txtCount.get()) {
        std::string text = LanguageUtils::GetLocalizeString("upgrade_count", "Upgrade {0} times", "Talent");
        if (const auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(UserData::GetUpgradeNumber() + 1));
        count->setText(text);
    }
    // Done last, after every text and visibility change above that can affect sizes.
    if (auto* rect = gameObject().getComponent<engine::ui::RectTransform>())
        MyUtils::ForceRebuildLayoutImmediate(*rect);
}

// Opens the info of the tapped talent and closes the others. Rows are matched by talent name, and
// a null tap matches none, which closes them all.
void SceneUpgrade::ClickUpgradeItem(const std::shared_ptr<DBPlayerUpgrade>& playerUpgrade) {
    SimpleLog::Log("Click upgrade");
    for (const auto& handle : listItemUpgrade) {
        ItemUpgrade* row = handle.get();
        if (row == nullptr) continue;
        const bool same = playerUpgrade && row->_playerUpgrade &&
                          row->_playerUpgrade->upgrade_name == playerUpgrade->upgrade_name;
        row->ShowInfo(same);
    }
}

void SceneUpgrade::ClickUpgrade() {
    if (!canClick) return;
    // Nothing left to draw (no price row or no talent to give): the press does nothing.
    if (!_upgradeStatus.can_upgrade && !_upgradeStatus.nextUpgrade) return;
    // Cleared before the routine starts. A failed draw never waits, so it may finish inside
    // startRoutine and set canClick again; clearing it afterwards would leave the button dead.
    canClick = false;
    startRoutine(DoUpgradeDraw());
}

// Matches by name because the record from a draw need not be the object the row holds. Null when
// the record or its name is missing or no live row fits.
ItemUpgrade* SceneUpgrade::rowOf(const std::shared_ptr<DBPlayerUpgrade>& row) const {
    if (!row) return nullptr;
    for (const auto& handle : listItemUpgrade)
        if (ItemUpgrade* live = handle.get();
            live != nullptr && row->upgrade_name && live->GetNameCode() == *row->upgrade_name)
            return live;
    return nullptr;
}

engine::Task<void> SceneUpgrade::DoUpgradeDraw() {
    // Undone by the matching call at the end, which the failed and the successful branch both
    // reach.
    ScreenOpens::HomeBlocksTabMenu.callIfAny(true);
    // The outcome is settled here, before any row lights up; the lighting is only for show.
    const auto reply = OfflineLogic::DoUpgrade(_upgradeStatus);
    // No reply, or a success value other than 1, goes to the error display. A successful reply
    // without a drawn row skips the show and falls through to the unlocking below.
    if (!reply || reply->success != 1) {
        ErrorMgr::ShowError(reply);
    } else if (const auto drawn = reply->data ? reply->data->player_upgrade : nullptr) {
        showHeader(false);
        if (engine::ui::Image* button = btnUpgrade.get()) button->gameObject().setActive(false);
        engine::Task<void> animation = DoAnimateUpgrade();
        co_await animation;
        DoConfirmUpgrade(drawn);
        // The delayed calls run after this routine has ended, so they reach the screen through a
        // handle and check that it still exists.
        engine::Handle<SceneUpgrade> self(this);
        callDelayed(kOpenDelay, engine::TimeKind::Real, [self, drawn] {
            if (SceneUpgrade* live = self.get()) live->DoOpenUpgrade(drawn);
        });
        callDelayed(kRefreshDelay, engine::TimeKind::Real, [self, drawn] {
            SceneUpgrade* live = self.get();
            if (live == nullptr) return;
            // Brings back the button hidden before the lighting, now with the price and state for
            // the next draw.
            live->UpdateStatus();
            showHeader(true);
            if (PopupUpgradeTalent* popup = PopupUpgradeTalent::getInstance()) popup->Show(drawn);
        });
        const int32_t n = UserData::GetUpgradeNumber();
        GameAchievementUltis::RecordSetGameAchievement(GameAchievementVariable::UpgradeTalent, n + 1);
        SimpleLog::Log("track talent");
        TkGameLog::SetFirebaseUserProperty("talent_upgraded", std::to_string(n + 1));
        TkGameLog::LogEvent(TkGameLogCode::talent_upgrade);
    }
    ScreenOpens::HomeBlocksTabMenu.callIfAny(false);
    ScreenCalls::HomeChecksNotices.callIfAny();
    // After a failed draw this makes the visible button work again. After a successful one the
    // button is still hidden, and the delayed UpdateStatus shows it.
    canClick = true;
}

engine::Task<void> SceneUpgrade::DoAnimateUpgrade() {
    // Left over from the previous draw; without this, rows lit then could not be picked now.
    lit_.clear();
    std::vector<engine::Handle<ItemUpgrade>> rows;
    // A copy of the live rows keeps the indices stable across the waits, even if listItemUpgrade
    // is rebuilt meanwhile.
    for (const auto& row : listItemUpgrade)
        if (row) rows.push_back(row);
    // Each talent is lit at most once, so fewer than ten talents light each of them once.
    const size_t steps = std::min(kLitRows, rows.size());
    engine::Random& draws = engine::random().cosmetic();
    for (size_t step = 0; step < steps; ++step) {
        // Collects the rows not lit yet, so no pick is wasted on a repeat. With 12 rows and 3 lit
        // it holds 9 indices and Below(9) picks from 0 to 8. It cannot be empty, since steps never
        // exceeds the number of rows.
        std::vector<size_t> free;
        for (size_t i = 0; i < rows.size(); ++i)
            if (std::find(lit_.begin(), lit_.end(), rows[i]) == lit_.end()) free.push_back(i);
        const engine::Handle<ItemUpgrade> picked = rows[free[static_cast<size_t>(draws.Below(free.size()))]];
        lit_.push_back(picked);
        // A row may have been destroyed during an earlier wait; it then takes its turn without
        // lighting.
        if (ItemUpgrade* live = picked.get()) live->DoAnimate();
        co_await engine::delay(kLightStep, engine::TimeKind::Real);
    }
    playBuySound();
}

void SceneUpgrade::DoConfirmUpgrade(const std::shared_ptr<DBPlayerUpgrade>& row) {
    if (ItemUpgrade* item = rowOf(row)) item->ShowAnimConfirm();
}

// The row gets its new data before the animation starts, so the effect plays over the new level.
// Level 1 means the talent was just gained and plays the unlock; higher levels play the level-up.
// Without a matching row there is neither effect nor sound.
void SceneUpgrade::DoOpenUpgrade(const std::shared_ptr<DBPlayerUpgrade>& row) {
    ItemUpgrade* item = rowOf(row);
    if (item == nullptr) return;
    item->SetUpgrade(row);
    if (row->level == 1)
        item->ShowAnimUnlock();
    else
        item->ShowAnimLevelUp();
    playBuySound();
}
