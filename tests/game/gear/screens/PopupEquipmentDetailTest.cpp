// Covers the per-item gear detail and scrap popups over a real save: the level, rarity and title look, the
// cost lines, the upgrade with its sound and reload event and the three refusals in their order, the answers
// of the open operations (a later open answering the earlier one, the buy-gold road), the scrap preview,
// and the built-in maximum-stat rows; with a screenshot of the detail popup.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Screenshot.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEvent.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/gear/EquipmentLookups.h"
#include "game/gear/EquipmentUtils.h"
#include "game/gear/HelmetModel.h"
#include "game/gear/screens/GearItemFixture.h"
#include "game/player/GameUtils.h"
#include "game/screens/gear/ItemStat.h"
#include "game/screens/gear/PopupEquipmentDetail.h"
#include "game/screens/gear/PopupEquipmentScrap.h"
#include "game/screens/shop/PopupBuyGold.h"
#include "game/screens/shop/PopupNotEnoughResource.h"
#include "game/server/ErrorCode.h"
#include "game/server/ErrorMgr.h"
#include "game/server/tasks/PlayerGearLookups.h"
#include "game/services/TkGameLog.h"
#include "game/ui/ItemUtils.h"
#include "game/ui/Toast.h"
#include "platform/analytics/Analytics.h"

namespace {

// Each test stores a gear item in the save, opens a popup on it, acts through the popup's methods
// or the UI driver, then checks labels, saved data and the answer. OpenAsync runs as a scheduler
// task, so the answer arrives in a shared optional that stays empty while the opener waits. The
// detail popup is a single instance reached through Instance(): a later open takes it over and
// settles the earlier wait. Changing the save does not redraw an open popup; a notification or a
// refresh call does. The closing tests check the scrap preview, stat tables, helmet model and stat
// label.
class PopupEquipmentDetailTest : public geartest::GearItemFixture {
protected:
    // Destroys a popup that a test left open before the base fixture is taken down. Both instances
    // are read before the first destroy, and a null one is skipped, because many tests end with
    // the popup already removed.
    void TearDown() override {
        for (engine::Component* popup : std::initializer_list<engine::Component*>{
                 PopupEquipmentDetail::Instance(), PopupEquipmentScrap::Instance()})
            if (popup != nullptr) engine::destroy(&popup->gameObject());
        GearItemFixture::TearDown();
    }

    // Hides the fixture's addItem and fixes the gear code to sword_0. The argument order differs
    // too: here the level comes before the rarity.
    static std::shared_ptr<EquipmentModel> addItem(const std::string& uid, int32_t level, ItemRarity rarity) {
        return GearItemFixture::addItem(uid, "sword_0", rarity, level);
    }
    // Sets the exact amounts held rather than adding to them, then saves. The material is stored
    // per gear type, and the default "weapon" is the key that sword_0 is paid from. An open popup
    // keeps its old cost lines until something makes it read the save again.
    static void hold(double gold, int32_t material, const char* type = "weapon") {
        auto data = DBHelper::GetGameData();
        data->gold = gold;
        data->data->material->set(type, material);
        DBHelper::SaveGameData(data, true);
    }
    // The price rows of the given (level, gold, material), replacing the table.
    static void priceRows(std::initializer_list<std::array<int32_t, 3>> rows) {
        // The level serves as the row id as well, so two rows for one level in the same call would
        // share an id.
        RecordList<DBEquipmentUpgrade> table;
        for (const auto& [level, price, material] : rows) {
            auto row = std::make_shared<DBEquipmentUpgrade>();
            row->id = level;
            row->level = level;
            row->price = price;
            row->material = material;
            table.push_back(row);
        }
        DBHelper::SaveConfigs(table);
    }

    // Starts OpenAsync; its answer lands in the returned slot.
    std::shared_ptr<std::optional<PopupEquipmentAction>> open(const std::shared_ptr<EquipmentModel>& model,
                                                              bool isEquipped = false) {
        // Shared between the test and the task, so the answer can still be read once the popup is
        // gone. The coroutine lambda captures nothing and takes the task and the slot by value:
        // its parameters live in the coroutine frame, while captures would die with the temporary
        // lambda at the end of the spawn statement.
        auto out = std::make_shared<std::optional<PopupEquipmentAction>>();
        engine.scheduler().spawn(
            [](engine::Task<PopupEquipmentAction> task,
               std::shared_ptr<std::optional<PopupEquipmentAction>> slot) -> engine::Task<void> {
                *slot = co_await std::move(task);
            }(PopupEquipmentDetail::OpenAsync(model, isEquipped), out));
        run(0.1);
        return out;
    }
    // Dereferences without a check, so a test may call it only while a detail popup exists. After
    // a button that closes the popup, use Instance() instead.
    static PopupEquipmentDetail& popup() { return *PopupEquipmentDetail::Instance(); }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    static bool toasting() {
        Toast* toast = Toast::getInstance();
        return toast != nullptr && toast->IsShowing();
    }
    // Looks at the whole parent chain, so a part that is switched on inside a hidden popup counts
    // as not shown.
    static bool shown(engine::Component* part) {
        return part != nullptr && part->gameObject().activeInHierarchy();
    }
    static bool shown(engine::GameObject* part) { return part != nullptr && part->activeInHierarchy(); }
    engine::ui::UiDriver driver{engine, input, kFrame};
};

// The second number on the level line is the rarity's cap: 40, 50, 60 and 70 from Epic to Exotic.
// The popups are not closed between cases, so this also shows that an open popup takes on the look
// of the next item, including the outline that changes from black to yellow at Mythic.
TEST_F(PopupEquipmentDetailTest, TheLevelLineRarityLookAndTitleFollowTheItem) {
    struct Case {
        ItemRarity rarity;
        int32_t level;
        const char* levelLine;
        const char* title;
        engine::Color outline;
    };
    const engine::Color yellow = engine::Color::fromRgba8(255, 235, 4);
    const Case cases[] = {
        {ItemRarity::Epic, 12, "Level: 12/40", "Images/UI/Header_Purple", engine::Color::black()},
        {ItemRarity::Legendary, 3, "Level: 3/50", "Images/UI/Header_Yellow", engine::Color::black()},
        {ItemRarity::Mythic, 1, "Level: 1/60", "Images/UI/Header_Red", yellow},
        {ItemRarity::Exotic, 70, "Level: 70/70", "Images/UI/Header_White", yellow},
    };
    for (const Case& c : cases) {
        // One uid per rarity, so that each case stores its own item and the new-item flag checked
        // below has not been cleared by the case before.
        const std::string uid = "item-" + std::to_string(static_cast<int32_t>(c.rarity));
        auto model = addItem(uid, c.level, c.rarity);
        ASSERT_NE(model, nullptr);
        open(model);
        ASSERT_NE(PopupEquipmentDetail::Instance(), nullptr);
        EXPECT_EQ(text(popup().txtLevel), c.levelLine);
        EXPECT_EQ(text(popup().txtRarity), EnumToString(c.rarity));
        EXPECT_EQ(popup().txtRarity->color(), GameUtils::GetColorOfRarity(c.rarity));
        EXPECT_EQ(popup().txtRarity->outlineColor(), c.outline) << c.levelLine;
        EXPECT_EQ(popup().TitleBg->sprite(), c.title) << c.levelLine;
        EXPECT_EQ(DBHelper::GetDBPlayerEquipmentFromDB(uid)->onNew, 0) << "shown once: no longer new";
        EXPECT_TRUE(shown(popup().btnEquip.get()));
        EXPECT_FALSE(shown(popup().btnUnEquip.get()));
    }
    open(addItem("worn", 2, ItemRarity::Rare), true);
    EXPECT_FALSE(shown(popup().btnEquip.get()));
    EXPECT_TRUE(shown(popup().btnUnEquip.get()));
}

// A held amount turns red only when it is below the need: 999 of 1000 and 30 of 40 are red, while
// 40 of 40 is plain, so an exact match pays. The new amounts appear after the event is posted, not
// when the save changes.
TEST_F(PopupEquipmentDetailTest, TheCostLinesAreRedWhereShortAndFollowAGoldPurchase) {
    priceRows({{12, 1000, 40}});
    hold(999, 30);
    open(addItem("epic", 12, ItemRarity::Epic));
    EXPECT_EQ(text(popup().txtMaterial), "<color=red>30</color>/40");
    EXPECT_EQ(text(popup().txtUpgradeRequire), "<color=red>999</color>/1000");
    hold(1500, 40);
    engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_BUY_MORE_GOLD);
    EXPECT_EQ(text(popup().txtMaterial), "40/40");
    EXPECT_EQ(text(popup().txtUpgradeRequire), "1500/1000");
    // The shop closing refreshes the lines as a gold purchase does. The half coin checks that a
    // fraction of gold is printed and not rounded away.
    hold(2500.5, 41);
    engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_SHOP_CLOSE);
    EXPECT_EQ(text(popup().txtUpgradeRequire), "2500.5/1000");
}

// No price rows are stored here, so default prices apply: level times 1200 gold and level times 50
// material. Going from level 1 to 2 costs 1200 and 50, which leaves 18800 gold and 350 material
// for the upgrade-to-maximum step.
TEST_F(PopupEquipmentDetailTest, AnAffordableUpgradeRaisesTheStoredLevelSpendsAndAnnouncesTheItem) {
    hold(20000, 400);
    open(addItem("blade", 1, ItemRarity::Rare));
    std::vector<std::string> reloaded;
    int materialPosts = 0;
    // The observers write to locals by reference, so the subscriptions are declared after those
    // locals and are destroyed before them.
    engine::Subscription onItem = engine::notifications().AddObserver(
        std::string(GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT_ID),
        [&](const engine::Notification& note) { reloaded.push_back(note.data.get("uid", "<none>")); });
    engine::Subscription onMaterial =
        engine::notifications().AddObserver(std::string(GameConstants::GameEvent::EVENT_RELOAD_MATERIAL),
                                            [&](const engine::Notification&) { ++materialPosts; });
    popup().ClickUpgrade();
    run(0.05);
    EXPECT_EQ(reloaded, std::vector<std::string>{"blade"});
    EXPECT_EQ(materialPosts, 1);
    EXPECT_EQ(playingUpgradeSound(), 1);
    EXPECT_EQ(text(popup().txtLevel), "Level: 2/30");

    // As many levels as are paid at once: levels 2 and 3 cost 2,400 + 3,600 gold and 100 + 150 material by
    // default, and the 100 material left does not pay for level 4.
    popup().ClickUpgradeMax();
    EXPECT_EQ(text(popup().txtLevel), "Level: 4/30");
    // One "item_upgrade" per upgrade, with the level reached.
    ASSERT_TRUE(TkGameLog::WaitUntilSent(5.0));
    std::vector<std::string> events;
    for (const auto& event : platform::analyticsStandIn().events()) {
        if (event.name != "item_upgrade") continue;
        std::map<std::string, std::string> values;
        for (const auto& parameter : event.parameters)
            values[parameter.name] = std::visit(
                [](const auto& value) {
                    // The branch must be chosen at compile time: std::to_string has no overload
                    // for a string, so a plain if would not compile. Both branches return
                    // std::string, as std::visit needs one result type.
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                        return value;
                    else
                        return std::to_string(value);
                },
                parameter.value);
        events.push_back(values["upgrade_type"] + " " + values["item_name"] + " " + values["item_level"] +
                         " " + values["item_rarity"]);
    }
    // The upgrade by two levels logs a single event with the final level 4, not one for level 3 as
    // well. The last number is the rarity, 2 for Rare.
    EXPECT_EQ(events, (std::vector<std::string>{"level_up sword_0 2 2", "level_up sword_0 4 2"}));

    // Lets the delayed write of the game data finish before the database is opened again, so the
    // checks below read stored values: level 4, 20000 - 7200 = 12800 gold and 400 - 300 = 100
    // material.
    run(DBHelper::GetGameDataWriteDelay() + 0.5);
    openDatabase();
    EXPECT_EQ(DBHelper::GetDBPlayerEquipmentFromDB("blade")->level, 4);
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->gold, 20000 - 1200 - 2400 - 3600);
    EXPECT_EQ(*DBHelper::GetGameData()->data->material->get("weapon"), 400 - 50 - 100 - 150);
}

// A Rare item at its cap of 30 fails two rules when no material is held, and the shortage must
// win. The default need is 30 * 50 = 1500 material. Gold of 1e9 far exceeds the price, so the gold
// offer cannot get in the way of either refusal.
TEST_F(PopupEquipmentDetailTest, RefusalsGoMaterialFirstThenLevelLimitWhileGoldShortOpensTheGoldOffer) {
    // At the cap with the material short: the shortage popup, not the level-limit toast.
    hold(1e9, 0);
    open(addItem("capped", 30, ItemRarity::Rare));
    popup().ClickUpgrade();
    run(0.1);
    ASSERT_NE(PopupNotEnoughResource::Instance(), nullptr);
    EXPECT_TRUE(shown(PopupNotEnoughResource::Instance()));
    EXPECT_EQ(PopupNotEnoughResource::Instance()->m_RewardType, RewardType::material);
    EXPECT_EQ(PopupNotEnoughResource::Instance()->m_AmountNeed, 30 * 50);
    EXPECT_FALSE(toasting());
    PopupNotEnoughResource::Instance()->Hide();
    // With the material held: the toast, and the level stays.
    hold(1e9, 1000000);
    // The save was changed without an event, so the popup is told to read the amounts again.
    // Without this its cost lines would still show the empty stock.
    popup().SetUpgradeValue();
    popup().ClickUpgrade();
    run(0.1);
    EXPECT_TRUE(toasting());
    EXPECT_EQ(text(Toast::getInstance()->txt),
              ErrorMgr::getErrorCodeString(ErrorCode::EQUIPMENT_LEVEL_LIMIT));
    EXPECT_EQ(DBHelper::GetDBPlayerEquipmentFromDB("capped")->level, 30);
}

// Level 4 costs 4800 gold and 200 material, so 100 gold and 1000 material leave gold as the one
// thing missing. Opening the offer does not answer the opener. Cancelling keeps the wait alive
// until the detail popup is closed, whereas choosing the shop ends it at once; both roads answer
// None.
TEST_F(PopupEquipmentDetailTest, ShortOfGoldTheGoldOfferOpensAndACancelKeepsTheDetailWhileTheShopRemovesIt) {
    struct Case {
        const char* name;
        void (PopupBuyGold::*answer)();
        bool detailStays;
    };
    const Case cases[] = {
        {"closed: the top-up is cancelled", &PopupBuyGold::ClickCloseButton, true},
        {"the shop is chosen", &PopupBuyGold::ClickShop, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold(100, 1000);
        auto answer =
            open(addItem(std::string("poor-") + (c.detailStays ? "cancel" : "shop"), 4, ItemRarity::Rare));
        popup().ClickUpgrade();
        run(0.1);
        PopupBuyGold* offer = PopupBuyGold::Instance();
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(shown(offer));
        // The offer asks for the shortfall and not the full price: 4800 - 100 = 4700.
        EXPECT_EQ(offer->gold_need, 4 * 1200 - 100);
        EXPECT_FALSE(answer->has_value());
        (offer->*c.answer)();
        run(0.1);
        if (c.detailStays) {
            ASSERT_NE(PopupEquipmentDetail::Instance(), nullptr);
            EXPECT_TRUE(shown(PopupEquipmentDetail::Instance()));
            EXPECT_FALSE(answer->has_value()) << "the opener still waits";
            popup().ClickClose();
            run(0.1);
        }
        EXPECT_EQ(PopupEquipmentDetail::Instance(), nullptr) << "removed and forgotten";
        ASSERT_TRUE(answer->has_value());
        EXPECT_EQ(**answer, PopupEquipmentAction::None);
    }
}

// An opener must never be left waiting: when a second item is opened, the first wait ends with
// None while the second stays pending. After that each way out gives its own answer: Scrap, Equip,
// UnEquip, and None for the back key.
TEST_F(PopupEquipmentDetailTest, EachOpenerHearsOneAnswerAndALaterOpenAnswersTheEarlierWithNone) {
    auto first = open(addItem("one", 1, ItemRarity::Common));
    auto second = open(addItem("two", 1, ItemRarity::Common));
    ASSERT_TRUE(first->has_value());
    EXPECT_EQ(**first, PopupEquipmentAction::None);
    EXPECT_FALSE(second->has_value());
    popup().ClickScrap();
    run(0.1);
    ASSERT_TRUE(second->has_value());
    EXPECT_EQ(**second, PopupEquipmentAction::Scrap);
    EXPECT_EQ(PopupEquipmentDetail::Instance(), nullptr);

    auto equip = open(addItem("three", 1, ItemRarity::Common));
    driver.click("btnEquip");
    run(0.1);
    // Falling back to None is enough here because the expected answer differs from it, so a
    // missing answer fails. Where None itself is expected, has_value() has to be asserted first,
    // as it is for the back key below.
    EXPECT_EQ(equip->value_or(PopupEquipmentAction::None), PopupEquipmentAction::Equip);
    auto unequip = open(DBHelper::GetPlayerEquipmentItemByUid("three"), true);
    driver.click("btnUnEquip");
    run(0.1);
    EXPECT_EQ(unequip->value_or(PopupEquipmentAction::None), PopupEquipmentAction::UnEquip);
    auto back = open(DBHelper::GetPlayerEquipmentItemByUid("three"));
    driver.pressKey(engine::Key::Escape);
    run(0.1);
    ASSERT_TRUE(back->has_value());
    EXPECT_EQ(**back, PopupEquipmentAction::None);
    EXPECT_EQ(PopupEquipmentDetail::Instance(), nullptr);
}

TEST_F(PopupEquipmentDetailTest, TheScreenshotShowsTheItemItsCostsAndButtons) {
    priceRows({{12, 1000, 40}});
    hold(5000, 30);
    open(addItem("shot", 12, ItemRarity::Epic));
    run(0.2);
    for (const char* part : {"txtName", "txtLevel", "txtMaterial", "btnUpgrade", "btnMaxlevel", "btnScrap",
                             "btnEquip", "BtnClose"})
        EXPECT_NE(driver.find(part), nullptr) << part;
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "popup-equipment-detail.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
}

// ---- the scrap preview ----

class PopupEquipmentScrapTest : public PopupEquipmentDetailTest {
protected:
    // Stores a single box for rarity 2, the number of Rare, so the roll has one possible item.
    // With min 5 and max 6 the tests expect exactly 5 rubies, so the upper bound is not reached
    // and the result does not vary.
    void SetUp() override {
        PopupEquipmentDetailTest::SetUp();
        auto box = std::make_shared<DBGachaBox>();
        box->id = 1;
        box->boxId = "ScrapRewardRarity2";
        box->item = "Ruby";
        box->min = 5;
        box->max = 6;
        box->weight = 100;
        DBHelper::SaveConfigs(RecordList<DBGachaBox>{box});
    }
    std::shared_ptr<std::optional<bool>> openScrap(const std::shared_ptr<EquipmentModel>& model) {
        auto out = std::make_shared<std::optional<bool>>();
        engine.scheduler().spawn(
            [](engine::Task<bool> task, std::shared_ptr<std::optional<bool>> slot) -> engine::Task<void> {
                *slot = co_await std::move(task);
            }(PopupEquipmentScrap::OpenAsync(model), out));
        run(0.1);
        return out;
    }
};

// A level 1 item has had no upgrade paid for, so its preview holds the rolled rubies alone. At
// level 3 the prices of levels 1 and 2 come back on top: 3000 gold and 100 material, filed under
// the item's type.
TEST_F(PopupEquipmentScrapTest, TheRolledBoxAloneAtLevelOneAndTheLevelRefundAddedAbove) {
    auto first = openScrap(addItem("fresh", 1, ItemRarity::Rare));
    PopupEquipmentScrap* scrap = PopupEquipmentScrap::Instance();
    ASSERT_NE(scrap, nullptr);
    EXPECT_EQ(text(scrap->txtReceive), "x30");
    ASSERT_NE(scrap->shownReward(), nullptr);
    EXPECT_EQ(scrap->shownReward()->ruby, 5);
    EXPECT_EQ(scrap->shownReward()->gold, 0);
    EXPECT_TRUE(scrap->shownReward()->material.empty());

    priceRows({{1, 1000, 40}, {2, 2000, 60}});
    auto used = addItem("used", 3, ItemRarity::Rare);
    auto second = openScrap(used);
    // The second open reused the same popup, which is why the scrap pointer from the first open is
    // still used below. The earlier opener hears false, the same answer as a cancel.
    ASSERT_TRUE(first->has_value());
    EXPECT_FALSE(**first) << "taken over by the later open";
    const LevelDownEquipmentRequire refund = EquipmentUtils::GetLevelDownValue(*used);
    EXPECT_EQ(refund.total_gold, 1000 + 2000);
    EXPECT_EQ(refund.total_material, 40 + 60);
    EXPECT_EQ(scrap->shownReward()->ruby, 5);
    EXPECT_EQ(scrap->shownReward()->gold, refund.total_gold);
    ASSERT_NE(scrap->shownReward()->material.get("weapon"), nullptr);
    EXPECT_EQ(*scrap->shownReward()->material.get("weapon"), refund.total_material);
    driver.click("btnScrap");
    run(0.1);
    EXPECT_EQ(second->value_or(false), true);
    EXPECT_EQ(PopupEquipmentScrap::Instance(), nullptr);

    auto closed = openScrap(used);
    driver.pressKey(engine::Key::Escape);
    run(0.1);
    ASSERT_TRUE(closed->has_value());
    EXPECT_FALSE(**closed);
}

// ---- the maximum-stat rows, the stat text and the helmet record ----

using GearItemRecordsTest = hometest::HomeSceneFixture;

// The mixed-case "Weapon" and "Reload" must find lower-case rows. A class without a row, such as 4
// for gear hp, gives 0 rather than an error. The checks by index pin the table's order, so
// inserting a row shifts them.
TEST_F(GearItemRecordsTest, MaximumStatRowsMatchByLowerCasedKindAndKeyAndClass) {
    const std::vector<MaxStat>& rows = ItemUtils::GetMaxStats();
    ASSERT_EQ(rows.size(), 40u);
    EXPECT_EQ(rows.front().type, "gear");
    EXPECT_EQ(rows.front().key, "hp");
    EXPECT_EQ(rows[6].hero_class, 1);
    EXPECT_EQ(rows[24].type, "weapon");
    EXPECT_EQ(rows.back().key, "range");
    EXPECT_EQ(rows.back().hero_class, 3);
    EXPECT_FLOAT_EQ(ItemUtils::GetMaxStat("Weapon", 1, "Reload"), 3.0f);
    EXPECT_FLOAT_EQ(ItemUtils::GetMaxStat("gear", 0, "max_bullet"), 150.0f);
    EXPECT_FLOAT_EQ(ItemUtils::GetMaxStat("gear", 4, "hp"), 0.0f);
}

// Rarity 2 picks the rare formula. At level 4 it adds 4 * 2 = 8 to base * 10, and the expected 18
// means that base counts as 1. The result is returned and also kept in main_stat_value.
TEST_F(GearItemRecordsTest, TheHelmetRecordOrdersAndComputesItsMainStat) {
    auto stat = std::make_shared<DBEquipmentStat>();
    stat->id = 1;
    stat->type = "helmet";
    stat->level = 1;
    stat->values = EquipmentStatData{};
    stat->values->rare = "base*10+level*rarity";
    DBHelper::SaveConfigs(RecordList<DBEquipmentStat>{stat});
    HelmetModel helmet;
    helmet.m_Level = 4;
    helmet.m_Rarity = 2;
    EXPECT_FLOAT_EQ(helmet.CalcMainStat(), 18.0f);
    EXPECT_FLOAT_EQ(helmet.main_stat_value, 18.0f);
    EXPECT_EQ(helmet.GetTypeString(), "helmet");
    EXPECT_EQ(helmet.GetSlotOrder(), 3);
    EXPECT_EQ(helmet.GetSortValue(EquipmentSortType::ERarity), 2);
    EXPECT_EQ(helmet.GetSortValue(EquipmentSortType::ESlot), static_cast<int32_t>(EquipmentType::helmet));
    // The slot order follows m_Type and not the C++ class, so the same HelmetModel now sorts as a
    // weapon. The type stays changed for the last calculation, which finds no row because only a
    // helmet row was saved.
    helmet.m_Type = EquipmentType::weapon;
    EXPECT_EQ(helmet.GetSlotOrder(), 1);
    helmet.m_Rarity = -3;
    helmet.Normalize();
    EXPECT_EQ(helmet.m_Rarity, 0);
    EXPECT_FLOAT_EQ(helmet.CalcMainStat(), 0.0f) << "no weapon stat row";

    engine::GameObject* row = engine.world().createObject("ItemStat");
    auto* item = row->addComponent<ItemStat>();
    // Called before txtStat is set: a missing label must be tolerated, not dereferenced.
    item->SetCustomText("no text widget");
    engine::ui::Text* label = engine::ui::createText("txtStat", row, "", {});
    item->txtStat = label;
    item->SetCustomText("ATK +12");
    EXPECT_EQ(label->text(), "ATK +12");
}

}  // namespace
