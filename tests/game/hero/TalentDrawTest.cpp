// Covers the talent draws: the accessors, the draw status and the draw rule, the talent screen (status
// display, the draw with its animation and result popup, row taps) and the talent row.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/UiDriver.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/UpgradeUtils.h"
#include "game/home/HomeSceneFixture.h"
#include "game/player/UserData.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/hero/ItemUpgrade.h"
#include "game/screens/hero/PopupUpgradeTalent.h"
#include "game/screens/hero/SceneUpgrade.h"
#include "game/server/tasks/PlayerGearLookups.h"

namespace {

// Fixture for the talent draws. A test fills the talent and price tables with talents(), adjusts
// single prices with priceRow() and the stored count with setDrawCount(), then either asks
// OfflineLogic directly or opens the screen. Tables have to be filled before openScreen(), since
// the screen builds its rows from them.
class TalentDrawTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // Far above the default price of 100, so gold refuses a draw just where a test lowers it.
        gameData->gold = 1e6;
    }
    // `count` talents T0.. with `levels` levels each (the first listed in table order), and one price row
    // per draw number below `draws`, at 100 gold and player level 1 unless set below.
    void talents(int count, int levels = 3, int draws = 30) {
        // Ids run on across talents: with two levels each, T0 takes ids 1 and 2, and T1 takes 3
        // and 4.
        RecordList<DBUpgrade> rows;
        for (int t = 0; t < count; ++t)
            for (int level = 1; level <= levels; ++level) {
                auto row = std::make_shared<DBUpgrade>();
                row->id = static_cast<int32_t>(rows.size()) + 1;
                row->upgrade_name = std::string("T").append(std::to_string(t));
                row->level = level;
                rows.push_back(row);
            }
        DBHelper::SaveConfigs(rows);
        RecordList<DBUpgradePrice> prices;
        // Numbers start at 0 while ids start at 1. With `draws` = 1 there is a row for draw 0 and
        // none for draw 1.
        for (int n = 0; n < draws; ++n) {
            auto price = std::make_shared<DBUpgradePrice>();
            price->id = n + 1;
            price->number = n;
            price->price = 100;
            price->unlock_level = 1;
            price->force = "";
            prices.push_back(price);
        }
        DBHelper::SaveConfigs(prices);
    }
    // Edits the row the accessor hands out, in place and without saving it, so talents() must have
    // run first. Leaving out `force` clears a talent forced earlier. The assertion on a missing
    // row leaves this helper but does not end the calling test.
    void priceRow(int32_t number, int32_t price, int32_t unlockLevel, std::string force = "") {
        auto row = DBHelper::GetUpgradePrice(number);
        ASSERT_TRUE(row) << number;
        row->price = price;
        row->unlock_level = unlockLevel;
        row->force = std::move(force);
    }
    // The stored count is the number of the last draw made, -1 before the first; the next draw is
    // one higher, so storing 9 sets up draw 10.
    void setDrawCount(int32_t count) {
        DBHelper::SetUserProperty(UserData::UPGRADE_NUMBER, std::to_string(count));
    }
    // Loads the talent scene and returns its component, or null if no object carries one, which
    // callers assert against.
    SceneUpgrade* openScreen() {
        engine.scenes().loadSceneAsync(SceneConfig::SCENE_UPGRADE);
        // The load is asynchronous, so some frames have to pass before the scene's objects can be
        // found.
        run(0.1);
        SceneUpgrade* scene = nullptr;
        engine::World::current()->forEachObject([&](const engine::GameObject& object) {
            scene = object.getComponent<SceneUpgrade>();
            // `scene` is overwritten at each object visited, so the walk must stop at the first
            // hit; going on would set it back to null.
            return scene == nullptr;
        });
        return scene;
    }
    // Compares rows by address, so a row lit twice counts once. A result equal to the list's size
    // means no row was repeated.
    static size_t distinct(const std::vector<engine::Handle<ItemUpgrade>>& rows) {
        std::set<const ItemUpgrade*> seen;
        for (const auto& row : rows)
            seen.insert(row.get());
        return seen.size();
    }
    // A button without the dot object counts the same as one whose dot is hidden.
    static bool noticeShown(const engine::GameObject& button) {
        const engine::Transform* dot = button.transform().find("icon_notice");
        return dot != nullptr && dot->gameObject().activeSelf();
    }

    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(TalentDrawTest, AccessorsReadTheTalentAndPriceTables) {
    talents(3, 2, 5);
    // Three talents of two levels give six rows, of which the unique list keeps one per talent.
    EXPECT_EQ(DBHelper::GetListUpgrades().size(), 6u);
    EXPECT_EQ(DBHelper::GetUniqueUpgrades().size(), 3u);
    EXPECT_EQ(DBHelper::GetUpgradeAt("T1", 2)->id, 4);
    EXPECT_EQ(DBHelper::GetDBUpgrade(std::string("T1"), 2), DBHelper::GetUpgradeAt("T1", 2));
    EXPECT_FALSE(DBHelper::GetUpgradeAt("t1", 2));  // letter case counts
    EXPECT_FALSE(DBHelper::GetDBUpgrade(std::nullopt, 1));
    EXPECT_EQ(DBHelper::GetUpgradePrice(0)->number, 0);
    // Looks up the row after the given number, so the -1 of a player who has not drawn yet leads
    // to draw 0.
    EXPECT_EQ(DBHelper::GetNextUpgradePrice(-1), DBHelper::GetUpgradePrice(0));
    // Five rows are numbered 0 to 4, so 5 is the first number past the end.
    EXPECT_FALSE(DBHelper::GetUpgradePrice(5));
    EXPECT_TRUE(DBHelper::GetListPlayerUpgrades().empty());
}

TEST_F(TalentDrawTest, TheStatusNumbersDrawsFromZeroAndAsksForARuneOnEveryFifthFromTheTenth) {
    talents(3);
    // Without runes, each draw that asks for one is refused, which makes the rune rule visible in
    // the error code too.
    gameData->data->rune = 0;
    struct Case {
        // Covers both sides of the rule: draw 5 is a fifth but comes before the tenth, draw 14
        // lies past it but is no fifth, and 10, 15 and 20 ask for the rune. A stored count below
        // -1 still leads to draw 0.
        int32_t storedCount;
        int32_t number;
        bool rune;
    } cases[] = {{-1, 0, false}, {-5, 0, false},  {4, 5, false},  {8, 9, false},
                 {9, 10, true},  {13, 14, false}, {14, 15, true}, {19, 20, true}};
    for (const Case& c : cases) {
        setDrawCount(c.storedCount);
        const UpgradeStatus status = OfflineLogic::CheckUpgradeStatus();
        EXPECT_EQ(status.number, c.number) << c.storedCount;
        EXPECT_EQ(status.require_rune, c.rune) << c.storedCount;
        EXPECT_EQ(status.price_rune, 1);
        EXPECT_EQ(status.error_code, c.rune ? ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_MATERIAL : 0)
            << c.storedCount;
        EXPECT_EQ(status.can_upgrade, !c.rune) << c.storedCount;
        EXPECT_TRUE(status.nextUpgrade);
    }
    gameData->data->rune = 1;
    setDrawCount(9);
    EXPECT_TRUE(OfflineLogic::CheckUpgradeStatus().can_upgrade);

    // The first refusal that applies: player level, then rune, then gold.
    setDrawCount(-1);
    // Level 2 is below the 3 required and 10 gold is below 500, so two refusals apply at once and
    // the level has to be the one reported.
    priceRow(0, 500, 3);
    gameData->level = 2;
    gameData->gold = 10;
    EXPECT_EQ(OfflineLogic::CheckUpgradeStatus().error_code, ErrorCode::HERO_LEVEL_MAX);
    gameData->level = 3;
    const UpgradeStatus poor = OfflineLogic::CheckUpgradeStatus();
    EXPECT_EQ(poor.error_code, ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD);
    EXPECT_EQ(poor.price_gold, 500);
    EXPECT_FALSE(UpgradeUtils::CanUpgrade());
    // The notice does not depend on gold: it shows although the draw cannot be paid.
    EXPECT_TRUE(UpgradeUtils::ShouldShowNotiUpgrade());
    const auto refused = OfflineLogic::DoUpgrade(poor);
    EXPECT_EQ(refused->success, 0);
    EXPECT_EQ(refused->error_code, ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD);
    // The reply carries the shortfall, 500 - 10 = 490, not the full price.
    EXPECT_EQ(refused->gold_need, 490);
    // A refused draw leaves the count alone, so the same draw number is asked for next time.
    EXPECT_EQ(UserData::GetUpgradeNumber(), -1);
}

TEST_F(TalentDrawTest, ADrawPaysRaisesItsTalentAndAForcedDrawGivesItsTalent) {
    talents(3);
    // Draws 0 and 1 force the same talent, so the second has to raise the existing row to level 2
    // instead of adding another.
    priceRow(0, 100, 1, "T2");
    priceRow(1, 100, 1, "T2");
    // Draw 10 gets its own price and no forced talent, so any of the three may come out.
    priceRow(10, 300, 1);
    gameData->data->rune = 2;
    const double gold = gameData->gold;
    auto reply = OfflineLogic::DoUpgrade(OfflineLogic::CheckUpgradeStatus());
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(reply->data->player_upgrade->upgrade_name, "T2");
    EXPECT_EQ(reply->data->player_upgrade->level, 1);
    EXPECT_EQ(reply->data->player_upgrade->playerUid, DBHelper::GetPlayerId());
    EXPECT_DOUBLE_EQ(gameData->gold, gold - 100);
    EXPECT_EQ(UserData::GetUpgradeNumber(), 0);
    reply = OfflineLogic::DoUpgrade(OfflineLogic::CheckUpgradeStatus());
    EXPECT_EQ(reply->data->player_upgrade->level, 2);
    EXPECT_EQ(DBHelper::GetPlayerUpgrade("T2")->level, 2);
    EXPECT_EQ(DBHelper::GetListPlayerUpgrades().size(), 1u);

    // Draw 10 also takes a rune.
    setDrawCount(9);
    ASSERT_EQ(OfflineLogic::DoUpgrade(OfflineLogic::CheckUpgradeStatus())->success, 1);
    EXPECT_EQ(gameData->data->rune, 1);
    // Draws 0 and 1 cost 100 each and draw 10 costs 300, together 500.
    EXPECT_DOUBLE_EQ(gameData->gold, gold - 500);

    // The row is on disk after a restart.
    DBHelper::SaveGameData(gameData, true);
    openDatabase();
    // Draw 10 was not forced and may have raised T2 once more, so its level is 2 or 3.
    EXPECT_EQ(DBHelper::GetPlayerUpgrade("T2")->level >= 2, true);
    EXPECT_EQ(UserData::GetUpgradeNumber(), 10);
}

TEST_F(TalentDrawTest, ATalentAtItsLastLevelIsNeverDrawnAgainAndAllMaxedCannotDraw) {
    // One level per talent means that owning T0 and T1 at level 1 already puts them at their last
    // level.
    talents(3, 1);
    RecordList<DBPlayerUpgrade> owned;
    for (const char* name : {"T0", "T1"}) {
        auto row = std::make_shared<DBPlayerUpgrade>();
        row->uid = std::string("uid-") + name;
        row->upgrade_name = name;
        row->level = 1;
        owned.push_back(row);
    }
    DBHelper::AddNewItems(owned);
    // The status itself picks the talent, so asking repeatedly samples the choice without paying
    // or changing the count.
    for (int i = 0; i < 30; ++i) {
        const UpgradeStatus status = OfflineLogic::CheckUpgradeStatus();
        ASSERT_TRUE(status.nextUpgrade);
        EXPECT_EQ(status.nextUpgrade->upgrade_name, "T2");
    }
    // A forced talent at its last level gives nothing.
    priceRow(0, 100, 1, "T0");
    EXPECT_FALSE(OfflineLogic::CheckUpgradeStatus().nextUpgrade);
    // Lifts the force from T0 so that draw 0 can give T2, the last talent with a level left.
    priceRow(0, 100, 1);
    ASSERT_EQ(OfflineLogic::DoUpgrade(OfflineLogic::CheckUpgradeStatus())->success, 1);
    const UpgradeStatus none = OfflineLogic::CheckUpgradeStatus();
    EXPECT_FALSE(none.can_upgrade);
    EXPECT_FALSE(none.nextUpgrade);
    // With everything at its last level the error code stays 0, so callers have to look at
    // can_upgrade and not at the code alone.
    EXPECT_EQ(none.error_code, 0);
    const double gold = gameData->gold;
    EXPECT_EQ(OfflineLogic::DoUpgrade(none)->success, 0);
    EXPECT_DOUBLE_EQ(gameData->gold, gold);
}

TEST_F(TalentDrawTest, TheScreenShowsTheLevelHintOrTheButtonWithItsFaceAndDot) {
    talents(10);
    priceRow(0, 100, 2);
    SceneUpgrade* scene = openScreen();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->listItemUpgrade.size(), 10u);
    engine::GameObject& button = scene->btnUpgrade->gameObject();
    // Below the required level the button is hidden and the hint takes its place.
    EXPECT_FALSE(button.activeSelf());
    EXPECT_EQ(scene->btnUpgrade->sprite(), "Images/UI/btn_gray");
    EXPECT_TRUE(scene->txtNotEnoughLevel->gameObject().activeSelf());
    EXPECT_EQ(scene->txtNotEnoughLevel->text(), "Reach level 2 to upgrade.");
    // The text shows the stored count plus one: -1 reads as 0 times, and after the first draw 0
    // reads as 1.
    EXPECT_EQ(scene->txtCount->text(), "Upgrade 0 times");

    gameData->level = 2;
    // Half the price: lacking gold neither greys the button nor removes its dot, unlike lacking
    // the level.
    gameData->gold = 50;
    scene->UpdateStatus();
    EXPECT_TRUE(button.activeSelf());
    EXPECT_EQ(scene->btnUpgrade->sprite(), "Images/UI/btn_yellow");
    EXPECT_TRUE(noticeShown(button));
    EXPECT_EQ(scene->txtGoldRequire->text(), "100");
    EXPECT_FALSE(scene->m_ItemRunePrice->activeSelf());

    gameData->gold = 1e6;
    scene->UpdateStatus();
    EXPECT_EQ(scene->btnUpgrade->sprite(), "Images/UI/btn_yellow");
    EXPECT_TRUE(noticeShown(button));
}

TEST_F(TalentDrawTest, ADrawLightsTenTalentsOpensTheDrawnOneAndShowsItInThePopup) {
    talents(12);
    // Forcing T3 fixes which row is drawn, so the test can follow the row at index 3 through the
    // animation.
    priceRow(0, 100, 1, "T3");
    SceneUpgrade* scene = openScreen();
    ASSERT_NE(scene, nullptr);
    scene->ClickUpgrade();
    EXPECT_FALSE(scene->canClick);
    EXPECT_FALSE(scene->btnUpgrade->gameObject().activeSelf());
    scene->ClickUpgrade();  // a second press while the first draw runs does nothing
    // By now the lighting has ended and the draw is booked: the count has moved and canClick is
    // back, though the drawn row still shows its confirm animation.
    run(2.1);
    const auto lit = scene->LastLitRows();
    EXPECT_EQ(lit.size(), 10u);
    EXPECT_EQ(distinct(lit), 10u);
    EXPECT_TRUE(scene->canClick);
    EXPECT_EQ(UserData::GetUpgradeNumber(), 0);
    ItemUpgrade* drawn = scene->listItemUpgrade[3].get();
    EXPECT_EQ(drawn->m_AnimSelect->state().getCurrent(0).animationName(), "Confirm");
    // About three seconds in, the drawn row takes its new level and plays its unlock.
    run(1.0);
    EXPECT_EQ(drawn->txtLevel->text(), "1");
    EXPECT_EQ(drawn->m_AnimUnlock->state().getCurrent(0).animationName(), "Unlock");
    EXPECT_FALSE(drawn->layoutLock->activeSelf());
    // The popup comes last, about five seconds after the press, and by then the button is visible
    // again.
    run(2.1);
    PopupUpgradeTalent* popup = PopupUpgradeTalent::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->m_UpgradeConfig->upgrade_name, "T3");
    EXPECT_EQ(popup->m_LbName->text(), "T3");
    EXPECT_TRUE(scene->btnUpgrade->gameObject().activeSelf());
    EXPECT_EQ(scene->txtCount->text(), "Upgrade 1 times");
    popup->Hide();
    run(0.1);
    EXPECT_EQ(PopupUpgradeTalent::Instance(), nullptr);
}

TEST_F(TalentDrawTest, WithSevenTalentsTheDrawLightsEachOnce) {
    talents(7);
    SceneUpgrade* scene = openScreen();
    ASSERT_NE(scene, nullptr);
    scene->ClickUpgrade();
    // Seven rows take less time to light than ten, so a shorter wait is enough here.
    run(1.6);
    const auto lit = scene->LastLitRows();
    EXPECT_EQ(lit.size(), 7u);
    EXPECT_EQ(distinct(lit), 7u);
    EXPECT_TRUE(scene->canClick);
    run(3.5);
    EXPECT_NE(PopupUpgradeTalent::Instance(), nullptr);
}

TEST_F(TalentDrawTest, ADrawNumberWithoutAPriceRowCannotDrawAndAPressDoesNothing) {
    // A single price row covers draw 0, and the stored count 0 makes draw 1 the next, which has no
    // price.
    talents(10, 3, 1);
    setDrawCount(0);
    SceneUpgrade* scene = openScreen();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->_upgradeStatus.can_upgrade);
    // The button stays visible in grey here; it is a missing level that hides it.
    EXPECT_TRUE(scene->btnUpgrade->gameObject().activeSelf());
    EXPECT_EQ(scene->btnUpgrade->sprite(), "Images/UI/btn_gray");
    EXPECT_FALSE(noticeShown(scene->btnUpgrade->gameObject()));
    const double gold = gameData->gold;
    scene->ClickUpgrade();
    run(4.0);
    EXPECT_TRUE(scene->canClick);
    EXPECT_DOUBLE_EQ(gameData->gold, gold);
    EXPECT_EQ(PopupUpgradeTalent::Instance(), nullptr);
    // The press is ignored silently, without a message popup.
    EXPECT_EQ(driver.find("PopupMessage"), nullptr);
}

TEST_F(TalentDrawTest, ATappedOwnedTalentOpensItsInfoAndALockedOneClosesAll) {
    talents(4);
    auto owned = std::make_shared<DBPlayerUpgrade>();
    owned->uid = "uid-T1";
    owned->upgrade_name = "T1";
    owned->level = 2;
    DBHelper::AddNewItem(owned);
    SceneUpgrade* scene = openScreen();
    ASSERT_NE(scene, nullptr);
    ItemUpgrade* t0 = scene->listItemUpgrade[0].get();
    ItemUpgrade* t1 = scene->listItemUpgrade[1].get();
    EXPECT_TRUE(t0->layoutLock->activeSelf());
    EXPECT_EQ(t0->txtLevel->text(), "0");
    EXPECT_EQ(t1->txtLevel->text(), "2");
    t1->OnClick();
    EXPECT_TRUE(t1->popupInfo->activeSelf());
    EXPECT_FALSE(t0->popupInfo->activeSelf());
    // Tapping the locked row closes T1's info and opens none of its own.
    t0->OnClick();
    EXPECT_FALSE(t1->popupInfo->activeSelf());
    EXPECT_FALSE(t0->popupInfo->activeSelf());
}

TEST_F(TalentDrawTest, StartAndRerollPerkShowMaxAndTheirOwnershipIsKnown) {
    // The row template is built on its own, without the screen, and given its talents directly.
    engine::GameObject* object = ItemUpgrade::BuildTemplate();
    ItemUpgrade* item = object->getComponent<ItemUpgrade>();
    for (const char* name : {"StartPerk", "RerollPerk"}) {
        auto row = std::make_shared<DBPlayerUpgrade>();
        row->uid = std::string("uid-") + name;
        row->upgrade_name = name;
        row->level = 1;
        // These rows are handed to the item but not stored, so the player still owns neither perk
        // when ownership is checked below.
        item->SetUpgrade(row);
        EXPECT_EQ(item->txtLevel->text(), "MAX") << name;
    }
    EXPECT_FALSE(UpgradeUtils::HasStartPerk());
    auto start = std::make_shared<DBPlayerUpgrade>();
    start->uid = "uid-start";
    start->upgrade_name = "StartPerk";
    start->level = 1;
    DBHelper::AddNewItem(start);
    EXPECT_TRUE(UpgradeUtils::HasStartPerk());
    EXPECT_FALSE(UpgradeUtils::HasRerollPerk());
}

}  // namespace
