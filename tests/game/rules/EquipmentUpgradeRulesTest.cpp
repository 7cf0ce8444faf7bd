// Covers the item upgrades through the server facade (one level and to the maximum, priced and capped from
// the stored item) and the level-down that refunds and deletes the item, each committing its row and its
// price together.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/JsonForm.h"
#include "game/database/MyUtilsGear.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/RewardPayloads.h"
#include "game/gear/EquipmentProgress.h"
#include "game/gear/EquipmentUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/rules/CommitFaults.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/server/APIHelper.h"
#include "game/server/DeleteEquipmentData.h"
#include "game/server/ErrorCode.h"
#include "game/server/RewardResponses.h"
#include "game/server/tasks/PlayerGearLookups.h"
#include "game/services/SentAssetChanges.h"

namespace {

// The fixture keeps the same item twice: as the row item-1 at level 5 in the database and as the
// model handed to the facade. A test takes a requirement from the model, passes both to APIHelper,
// and then compares the stored row, the gold and material in the game data and the queued upload
// tasks. Gold and material start at 650 and 70, enough for three levels but not for a fourth.
class EquipmentUpgradeRulesTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // Levels 5 to 8 cost 100, 200, 300, 400 gold and 10, 20, 30, 40 material; other levels the default.
        RecordList<DBEquipmentUpgrade> rows;
        for (int32_t level = 5; level <= 8; ++level) {
            auto row = std::make_shared<DBEquipmentUpgrade>();
            row->id = level;
            row->level = level;
            row->price = (level - 4) * 100;
            row->material = (level - 4) * 10;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
        auto item = std::make_shared<DBPlayerEquipmentItem>();
        item->uid = "item-1";
        item->playerUid = "p1";
        item->level = 5;
        item->rarity = static_cast<int32_t>(ItemRarity::UnCommon);
        item->e_name_code = "iron_sword";
        DBHelper::AddNewItem(item);
        // The model has to agree with the row just saved in uid, level and rarity, because the
        // requirement is worked out from the model while the results are read from the row. Tests
        // that move the level change the model by hand.
        model.m_Uid = "item-1";
        model.m_Level = 5;
        model.m_Type = EquipmentType::weapon;
        model.m_Rarity = ItemRarity::UnCommon;
        gameData->gold = 650;
        holdWeaponMaterial(70);
    }

    // Sets an absolute count by adding the difference to what is held. Lowering 70 to 5 therefore
    // adds -65, so a test can call this in both directions without knowing the current count.
    void holdWeaponMaterial(int32_t count) {
        MyUtils::AddMaterial(*gameData, "weapon", count - MyUtils::GetMaterial(*gameData, "weapon"));
    }

    // The price row handed over is the one of level 5, whatever level the model has at that
    // moment. A test that starts from another level has to build its requirement itself, as the
    // one with two upgrades from level 1 does.
    UpgradeEquipmentRequire requirement() const {
        return EquipmentUtils::GetUpgradeValue(gameData.get(), model,
                                               DBHelper::GetEquipmentUpgradeByLevel(5));
    }

    // The item as the file holds it (not the record cache); null when the row is gone.
    static std::shared_ptr<DBPlayerEquipmentItem> storedItem() {
        for (const auto& row : DBService::getInstance().GetList<DBPlayerEquipmentItem>())
            if (row->uid == "item-1") return row;
        return nullptr;
    }

    // Gives the queued tasks as pairs of task name and payload, with an absent value turned into
    // empty text. Comparing the whole vector checks the number of tasks and their order as well as
    // their contents.
    static std::vector<std::pair<std::string, std::string>> queued() {
        std::vector<std::pair<std::string, std::string>> tasks;
        for (const auto& task : DBService::getInstance().GetList<DBUpdateTask>())
            tasks.emplace_back(task->name_code.value_or(""), task->data.value_or(""));
        return tasks;
    }

    EquipmentModel model;
};

TEST_F(EquipmentUpgradeRulesTest, AnUpgradeToTheMaximumRaisesTheRowByItsLevelsAndSpendsTheirSums) {
    const UpgradeEquipmentRequire require = requirement();
    ASSERT_TRUE(require.can_upgrade);
    // Three levels cost 100 + 200 + 300 = 600 gold and 10 + 20 + 30 = 60 material. A fourth would
    // bring the sums to 1000 and 100, beyond the 650 and 70 held, so the maximum is 5 to 8.
    ASSERT_EQ(require.maxlevelup, 3);
    ASSERT_EQ(require.max_need_gold, 600);
    ASSERT_EQ(require.max_need_material, 60);

    const auto reply = APIHelper::DoUpgradeMaxEquipment(require, model);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->success, 1);
    EXPECT_EQ(reply->error_code, 0);
    // The level is read twice, through the DBHelper lookup and from the rows of the database, so a
    // change that reached just one of them would show up here.
    EXPECT_EQ(DBHelper::GetDBPlayerEquipmentFromDB("item-1")->level, 8);
    ASSERT_TRUE(storedItem());
    EXPECT_EQ(storedItem()->level, 8);
    EXPECT_EQ(gameData->gold, 50);
    EXPECT_EQ(MyUtils::GetMaterial(*gameData, "weapon"), 10);
    // The game-data task carries no payload, while the item task names the item by its uid. Three
    // levels bought in one call still queue a single pair of tasks.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"task_update_game_data", ""}, {"task_add_player_equipment_item", "item-1"}};
    EXPECT_EQ(queued(), expected);
    // The spending is reported once per currency with the summed amount's call, not once for each
    // of the three levels.
    EXPECT_EQ(sentassets::CountOf("materials_weapon", "upgrade_max_equipment", "sink"), 1);
    EXPECT_EQ(sentassets::CountOf("gold", "upgrade_max_equipment", "sink"), 1);
}

TEST_F(EquipmentUpgradeRulesTest, AOneLevelUpgradePaysItsPriceRowAndRecordsTheAchievement) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::DailyMission);
    // The requirement would allow three levels, but this call buys one: it pays the row of level
    // 5, so 650 - 100 = 550 gold and 70 - 10 = 60 material remain.
    const auto reply = APIHelper::DoUpgradeEquipment(requirement(), model);
    EXPECT_EQ(reply->success, 1);
    EXPECT_EQ(storedItem()->level, 6);
    EXPECT_EQ(gameData->gold, 550);
    EXPECT_EQ(MyUtils::GetMaterial(*gameData, "weapon"), 60);
    // The expected point equals the level reached, 6, although a single upgrade was made.
    EXPECT_EQ(gameData->data->GetGameAchievementPoint("EquipmentLevel"), 6);
    EXPECT_EQ(queued().size(), 2u);
    EXPECT_EQ(sentassets::CountOf("materials_weapon", "upgrade_equipment", "sink"), 1);
}

TEST_F(EquipmentUpgradeRulesTest, ARequirementThatCannotUpgradeAnswersItsCodeAndChangesNothing) {
    struct Case {
        double gold;
        int32_t material;
        int32_t level;
        // The code expected in the reply. A shortage of material alone gives 0 here, so a refused
        // upgrade has to be recognised by success and not by a non-zero code. The amounts 99 and 9
        // are one below the price of level 5.
        int32_t error;
    } cases[] = {
        {99, 70, 5, ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD},
        {650, 9, 5, 0},  // only the material is short
        {650, 70, 20, ErrorCode::EQUIPMENT_LEVEL_LIMIT},
    };
    for (const Case& c : cases) {
        gameData->gold = c.gold;
        holdWeaponMaterial(c.material);
        // Just the model moves to level 20; the stored row stays at 5, which is why the level
        // check after the calls expects 5 in all three cases.
        model.m_Level = c.level;
        const UpgradeEquipmentRequire require = requirement();
        ASSERT_FALSE(require.can_upgrade) << c.error;
        // The snapshot is taken after the case has set its gold and material, and it covers the
        // whole game data, so a change to a field that no line here names would still be noticed.
        const auto before = JsonForm::ToText(*gameData);
        // Both calls run while the list is being built, before the first pass of the loop body.
        // The checks after the loop therefore cover the two refusals together.
        for (const auto& reply : {APIHelper::DoUpgradeEquipment(require, model),
                                  APIHelper::DoUpgradeMaxEquipment(require, model)}) {
            EXPECT_EQ(reply->success, 0);
            EXPECT_EQ(reply->error_code, c.error);
        }
        EXPECT_EQ(JsonForm::ToText(*gameData), before);
        EXPECT_EQ(storedItem()->level, 5);
    }
    EXPECT_TRUE(queued().empty());
}

TEST_F(EquipmentUpgradeRulesTest, AnUpgradeOfAnItemWithoutARowIsRefusedWithoutPaying) {
    // The requirement is taken while the model still names an existing item, so it permits the
    // upgrade. The refusal then comes from the missing row, and the unchanged gold shows that
    // payment does not go ahead without one.
    const UpgradeEquipmentRequire require = requirement();
    model.m_Uid = "no-such-item";
    const auto reply = APIHelper::DoUpgradeEquipment(require, model);
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(reply->error_code, ErrorCode::SERVER_ERROR);
    EXPECT_EQ(gameData->gold, 650);
    EXPECT_TRUE(queued().empty());
}

TEST_F(EquipmentUpgradeRulesTest, ALevelDownRefundsDeletesTheRowAndQueuesItsDeletion) {
    // The refund adds up the price rows below the model's level. At 6 that includes the row of
    // level 5; at 5 it would cover levels 1 to 4, which have no rows, and there would be nothing
    // to see.
    model.m_Level = 6;
    gameData->gold = 0;
    // Starting from 5 and not from zero separates adding from overwriting: the refund of 10 must
    // give 15.
    holdWeaponMaterial(5);
    const auto reply = APIHelper::DoLevelDown(model);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    // The row of level 5; levels 1 to 4 have no row and refund nothing.
    EXPECT_EQ(reply->data->gold, 100);
    // The size is asserted first, so the pointer returned for the weapon entry is not dereferenced
    // on an empty map, and a refund of some other material kind would fail the test.
    ASSERT_EQ(reply->data->material.size(), 1u);
    EXPECT_EQ(*reply->data->material.get("weapon"), 10);
    EXPECT_EQ(gameData->gold, 100);
    EXPECT_EQ(MyUtils::GetMaterial(*gameData, "weapon"), 15) << "the reported material is added";
    EXPECT_FALSE(DBHelper::GetDBPlayerEquipmentFromDB("item-1"));
    EXPECT_FALSE(storedItem());
    // The deletion task carries a list of uids as JSON. The expected text comes from the same
    // serialiser, so the test fixes the content and not the layout of the text.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"task_update_game_data", ""},
        {"task_delete_player_equipment_item", JsonForm::ToText(DeleteEquipmentData{{"item-1"}})}};
    EXPECT_EQ(queued(), expected);
    EXPECT_EQ(sentassets::CountOf("gold", "leveldown", "earn"), 1);
    EXPECT_EQ(sentassets::CountOf("materials_weapon", "leveldown", "earn"), 1);

    // The item is gone: the same level-down again refunds nothing.
    const auto again = APIHelper::DoLevelDown(model);
    EXPECT_EQ(again->success, 0);
    EXPECT_EQ(again->error_code, ErrorCode::SERVER_ERROR);
    EXPECT_EQ(gameData->gold, 100);
    EXPECT_EQ(queued(), expected);

    // An item at level 1 has no level below it to refund. The level-down must still succeed with
    // zero gold and an empty material map, which sets it apart from the refusal of an item that is
    // gone.
    auto bareItem = std::make_shared<DBPlayerEquipmentItem>();
    bareItem->uid = "item-2";
    bareItem->playerUid = "p1";
    bareItem->level = 1;
    DBHelper::AddNewItem(bareItem);
    model.m_Level = 1;
    model.m_Uid = "item-2";
    const auto bare = APIHelper::DoLevelDown(model);
    EXPECT_EQ(bare->success, 1);
    EXPECT_EQ(bare->data->gold, 0);
    EXPECT_TRUE(bare->data->material.empty()) << "no material below 1";
}

TEST_F(EquipmentUpgradeRulesTest, TwoUpgradesFromLevelOneAndALevelDownLeaveGoldAndMaterialWhereTheyBegan) {
    // Rows of levels 1 to 3: 100, 200, 300 gold and 10, 20, 30 material. The upgrade from level k pays the
    // row of level k, so the two upgrades pay rows 1 and 2; the level-down at level 3 refunds those two
    // rows and not the row of level 3.
    RecordList<DBEquipmentUpgrade> rows;
    for (int32_t level = 1; level <= 3; ++level) {
        auto row = std::make_shared<DBEquipmentUpgrade>();
        row->id = level;
        row->level = level;
        row->price = level * 100;
        row->material = level * 10;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
    // The record is copied before its level is changed, so the object that the lookup returned is
    // not edited in place. Saving the copy under the same uid puts the stored item at level 1.
    auto item = std::make_shared<DBPlayerEquipmentItem>(*DBHelper::GetDBPlayerEquipmentFromDB("item-1"));
    item->level = 1;
    DBHelper::AddNewItem(item);
    model.m_Level = 1;
    for (int32_t step = 0; step < 2; ++step) {
        // The price row is looked up from the model's current level, since requirement() would
        // supply the row of level 5.
        const UpgradeEquipmentRequire require = EquipmentUtils::GetUpgradeValue(
            gameData.get(), model, DBHelper::GetEquipmentUpgradeByLevel(model.m_Level));
        ASSERT_EQ(APIHelper::DoUpgradeEquipment(require, model)->success, 1) << step;
        // The model must follow the stored row, or the second requirement would be priced from
        // level 1 again.
        ++model.m_Level;
    }
    ASSERT_EQ(storedItem()->level, 3);
    EXPECT_EQ(gameData->gold, 650 - 100 - 200);
    EXPECT_EQ(MyUtils::GetMaterial(*gameData, "weapon"), 70 - 10 - 20);

    const auto reply = APIHelper::DoLevelDown(model);
    ASSERT_EQ(reply->success, 1);
    // The refund is 100 + 200. Had the row of level 3 been included it would be 600, and the gold
    // would end at 950 instead of the 650 it began with.
    EXPECT_EQ(reply->data->gold, 300);
    EXPECT_EQ(gameData->gold, 650);
    EXPECT_EQ(MyUtils::GetMaterial(*gameData, "weapon"), 70);
}

TEST_F(EquipmentUpgradeRulesTest, TheRowAndItsPriceReachTheFileTogetherWithoutTheGameDataWrite) {
    // With the separate game-data write held back, the new gold and material can reach the file
    // only in the commit that also writes the item's level. Reopening the database then shows what
    // that commit contained.
    rulestest::holdGameDataWrites();
    ASSERT_EQ(APIHelper::DoUpgradeEquipment(requirement(), model)->success, 1);
    openDatabase();  // as a process killed before the coalesced write
    EXPECT_EQ(storedItem()->level, 6);
    EXPECT_EQ(DBHelper::GetGameData()->gold, 550);
    EXPECT_EQ(MyUtils::GetMaterial(*DBHelper::GetGameData(), "weapon"), 60);

    model.m_Level = 6;
    // Reopening loads the game data into a new object, so the fixture's pointer is renewed before
    // the level-down changes and saves the balance.
    gameData = DBHelper::GetGameData();
    ASSERT_EQ(APIHelper::DoLevelDown(model)->success, 1);
    openDatabase();
    EXPECT_FALSE(storedItem());
    // The row of level 5: the upgrade just paid it back.
    EXPECT_EQ(DBHelper::GetGameData()->gold, 550 + 100);
}

TEST_F(EquipmentUpgradeRulesTest, ARequirementUsedTwiceBuysItsLevelsOnce) {
    // After a one-level upgrade 550 gold and 60 material are left, more than the next level's 200
    // and 20. The refusal of the second call in that case therefore cannot come from a lack of
    // funds.
    struct Case {
        const char* name;
        bool toMaximum;
        int32_t level;  // after the first call
        double gold;
        int32_t material;
    } cases[] = {{"one level", false, 6, 550, 60}, {"to the maximum", true, 8, 50, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = DBHelper::GetDBPlayerEquipmentFromDB("item-1");
        // The previous case left the row at a higher level, so a copy at level 5 is saved again.
        // Without it the second case would start from level 6.
        auto reset = std::make_shared<DBPlayerEquipmentItem>(*row);
        reset->level = 5;
        DBHelper::AddNewItem(reset);
        gameData->gold = 650;
        holdWeaponMaterial(70);
        // One requirement serves both calls, and the model stays at level 5 as well, so the second
        // call repeats the first exactly while the stored row has moved on.
        const UpgradeEquipmentRequire require = requirement();
        for (int call = 0; call < 2; ++call) {
            const auto reply = c.toMaximum ? APIHelper::DoUpgradeMaxEquipment(require, model)
                                           : APIHelper::DoUpgradeEquipment(require, model);
            EXPECT_EQ(reply->success, call == 0 ? 1 : 0) << call;
        }
        EXPECT_EQ(storedItem()->level, c.level);
        EXPECT_EQ(gameData->gold, c.gold);
        EXPECT_EQ(MyUtils::GetMaterial(*gameData, "weapon"), c.material);
    }
}

TEST_F(EquipmentUpgradeRulesTest, AnUpgradeChecksTheGoldAndMaterialHeldNow) {
    struct Case {
        const char* name;
        double gold;
        int32_t material;
        int32_t error;
    } cases[] = {{"gold spent since", 99, 70, ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD},
                 {"material spent since", 650, 9, ErrorCode::EQUIPMENT_NOT_ENOUGH_MATERIAL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The requirement is taken with full funds, and the gold or material is lowered
        // afterwards. It still says that the upgrade is possible, so the refusal has to come from
        // a check made during the call.
        const UpgradeEquipmentRequire require = requirement();
        ASSERT_TRUE(require.can_upgrade);
        gameData->gold = c.gold;
        holdWeaponMaterial(c.material);
        const auto reply = APIHelper::DoUpgradeEquipment(require, model);
        EXPECT_EQ(reply->success, 0);
        // At this stage a shortage of material has a code of its own, unlike the 0 answered when
        // the requirement itself already refused.
        EXPECT_EQ(reply->error_code, c.error);
        EXPECT_EQ(gameData->gold, c.gold);
        EXPECT_EQ(MyUtils::GetMaterial(*gameData, "weapon"), c.material);
        EXPECT_EQ(storedItem()->level, 5);
        // The funds are restored for the next case. With 99 gold left over, its requirement would
        // not permit an upgrade and the assertion at the top of the loop would stop the test.
        gameData->gold = 650;
        holdWeaponMaterial(70);
    }
    EXPECT_TRUE(queued().empty());
}

}  // namespace
