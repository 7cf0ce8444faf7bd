// Covers the gloves rules: the enhance status with its cost row and last-index rule, the enhance up to
// level 10 priced from the stored pair, the single and the all-pairs dismantle with their material,
// deletions and uploads, each committing its rows and its material together.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/gear/GlovesHelper.h"
#include "game/gear/GlovesUtils.h"
#include "game/rules/CommitFaults.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/server/DeleteEquipmentData.h"
#include "game/server/ErrorCode.h"
#include "game/services/SentAssetChanges.h"

namespace {

// The gameData object that the tests read and write comes from the base fixture; this class adds
// the price table, the glove kinds and the helpers. A typical test stores a pair with ownPair(),
// asks CheckUpgradeGloves() for a status, hands that status to an OfflineLogic call, and then
// compares the reply, the cached row, the stored row, the upload queue and the tracked material
// changes.
class GlovesRulesTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // Enhance level l costs 10(l+1) for common and 20(l+1) for uncommon pairs; a dismantle returns
        // 5(l+1) / 7(l+1). Rarities past uncommon read the uncommon entry.
        RecordList<DBGlovesUpgrade> costs;
        // Level 10 needs a row although no enhance starts there, because a pair at the top can
        // still be dismantled: its return comes from this row, 5 x 11 = 55 or 7 x 11 = 77. Ids
        // start at 1 while levels start at 0.
        for (int32_t level = 0; level <= 10; ++level) {
            auto row = std::make_shared<DBGlovesUpgrade>();
            row->id = level + 1;
            row->level = level;
            row->enhance_cost = std::vector<int32_t>{10 * (level + 1), 20 * (level + 1)};
            row->dismantle_cost = std::vector<int32_t>{5 * (level + 1), 7 * (level + 1)};
            costs.push_back(row);
        }
        DBHelper::SaveConfigs(costs);
        RecordList<DBGloves> kinds;
        // The rarity 4 kind is there for the last-index rule: the price lists hold entries 0 and
        // 1, so a gold pair is priced from entry 1.
        for (const auto& [code, rarity] : std::vector<std::pair<const char*, int32_t>>{
                 {"iron_gloves", 0}, {"silk_gloves", 1}, {"gold_gloves", 4}}) {
            auto kind = std::make_shared<DBGloves>();
            // The id comes from the list size before the push, so the kinds get ids 1, 2 and 3.
            kind->id = static_cast<int32_t>(kinds.size()) + 1;
            kind->namecode = code;
            kind->rarity = rarity;
            kinds.push_back(kind);
        }
        DBHelper::SaveConfigs(kinds);
    }

    // A stored pair.
    static std::shared_ptr<DBPlayerGloves> ownPair(int32_t enhanceLevel, int32_t rarity) {
        // Each pair has item level 3 and one ATK bonus, which the enhance test looks for again in
        // the reply. The enhance level is set before AddNewItem(), so the stored row has it from
        // the start.
        auto gloves = GlovesUtils::CreatePlayerGloves(3, rarity, {{std::string("ATK"), 2.5}});
        gloves->enhance_level = enhanceLevel;
        DBHelper::AddNewItem(gloves);
        return gloves;
    }

    // Returns the upload tasks as (name, data) in queue order, so a comparison with an expected
    // list checks the order and the number of tasks too. An absent name or data reads as an empty
    // string.
    static std::vector<std::pair<std::string, std::string>> queued() {
        std::vector<std::pair<std::string, std::string>> tasks;
        for (const auto& task : DBService::getInstance().GetList<DBUpdateTask>())
            tasks.emplace_back(task->name_code.value_or(""), task->data.value_or(""));
        return tasks;
    }

    // The stored gloves rows, read from the file rather than the record cache.
    static RecordList<DBPlayerGloves> storedRows() {
        return DBService::getInstance().GetList<DBPlayerGloves>();
    }
};

TEST_F(GlovesRulesTest, TheStatusReadsTheCostRowOfTheEnhanceLevel) {
    // An error of 0 means the enhance is allowed. Traced for level 4, rarity 1: the enhance costs
    // 20 x 5 = 100 and the dismantle returns 7 x 5 = 35. The second row holds 9 against a cost of
    // 10, one short. The last two rows hold 1000, so the refusal there can only come from the
    // level, and a pair at or past the top shows an enhance cost of 0.
    struct Case {
        int32_t enhanceLevel;
        int32_t rarity;
        int32_t material;
        int32_t enhanceCost;
        int32_t dismantleCost;
        int32_t error;
        bool can;
    } cases[] = {
        {0, 0, 10, 10, 5, 0, true},
        {0, 0, 9, 10, 5, ErrorCode::GLOVES_NOT_ENOUGH_MATERIAL, false},
        {4, 1, 100, 100, 35, 0, true},
        {4, 5, 99, 100, 35, ErrorCode::GLOVES_NOT_ENOUGH_MATERIAL, false},  // past the list: its last entry
        {10, 0, 1000, 0, 55, ErrorCode::GLOVES_MAX_ENHANCE_LEVEL, false},
        {12, 1, 1000, 0, 1, ErrorCode::GLOVES_MAX_ENHANCE_LEVEL, false},  // no cost row: 1
    };
    for (const Case& c : cases) {
        gameData->data->gloves_material = c.material;
        // The model is filled by hand and no pair is stored: the check needs just the level and
        // rarity of the model and the material held.
        GlovesModel model;
        model.m_EnhanceLevel = c.enhanceLevel;
        model.m_Rarity = static_cast<ItemRarity>(c.rarity);
        const auto status = OfflineLogic::CheckUpgradeGloves(model);
        ASSERT_TRUE(status);
        EXPECT_EQ(status->material_enhance_cost, c.enhanceCost) << c.enhanceLevel << "/" << c.rarity;
        EXPECT_EQ(status->material_dismantle_cost, c.dismantleCost) << c.enhanceLevel << "/" << c.rarity;
        EXPECT_EQ(status->error_code, c.error) << c.enhanceLevel << "/" << c.rarity;
        EXPECT_EQ(status->can_upgrade, c.can) << c.enhanceLevel << "/" << c.rarity;
    }
    // 1000 is the material set by the last case, so a check that spent or refunded something there
    // would show here.
    EXPECT_EQ(gameData->data->gloves_material, 1000) << "the status changes nothing";
    EXPECT_TRUE(queued().empty());
}

// Leaving level 9 with an uncommon pair costs 20 x 10 = 200, exactly what is held, so this covers
// both the last permitted step and the equality case of the material check.
TEST_F(GlovesRulesTest, AnEnhanceToLevelTenWithExactMaterialLeavesNothingAndTheNextStatusIsAtTheTop) {
    const auto pair = ownPair(9, 1);
    gameData->data->gloves_material = 200;
    // The pair is equipped here so that the reply's unequipped view further down means something.
    gameData->data->equipped_gloves_uid = pair->uid;
    const auto model = DBHelper::GetGlovesModelFromPlayerGloves(*pair);
    const auto status = OfflineLogic::CheckUpgradeGloves(*model);
    ASSERT_EQ(status->error_code, 0);
    EXPECT_TRUE(status->can_upgrade);

    const auto reply = OfflineLogic::DoEnhanceGloves(*model, *status);
    EXPECT_EQ(reply->success, 1);
    EXPECT_EQ(reply->error_code, 0);
    EXPECT_EQ(gameData->data->gloves_material, 0);
    EXPECT_EQ(DBHelper::GetDBPlayerGlovesByUid(*pair->uid)->enhance_level, 10);
    // The lookup by uid above goes through DBHelper; these two lines read the database itself, so
    // a change left in memory would fail here.
    ASSERT_EQ(storedRows().size(), 1u);
    EXPECT_EQ(storedRows()[0]->enhance_level, 10) << "the row reached the file";
    ASSERT_TRUE(reply->res_gloves);
    // The reply carries the pair as JSON, so it is parsed back into a model before its fields are
    // compared.
    const auto view = JsonForm::FromText<GlovesModel>(reply->res_gloves->dump());
    EXPECT_EQ(view.uid, pair->uid);
    EXPECT_EQ(view.m_EnhanceLevel, 10);
    EXPECT_EQ(view.m_Level, 3);
    EXPECT_EQ(view.m_Namecode, "silk_gloves");
    EXPECT_FALSE(view.m_Equipped) << "only the gloves list marks a pair equipped";
    // 13 is item level 3 plus enhance level 10. The next line makes sure the stat differs between
    // 3 and 13; if it did not, the comparison after it would pass even with the enhance level
    // ignored.
    const double atk = GlovesUtils::GetGlovesMainStat(13, 1).first;
    EXPECT_GT(atk, GlovesUtils::GetGlovesMainStat(3, 1).first);
    EXPECT_NEAR(view.m_ATK, atk, 1e-6 * atk) << "item level plus enhance level";
    ASSERT_EQ(view.m_ListBonus.size(), 1u);
    EXPECT_EQ(view.m_ListBonus[0].first, HeroMainStat::ATK);

    // The game data upload is queued ahead of the item upload, and the item task names the pair by
    // its uid.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"task_update_game_data", ""}, {"task_update_player_gloves_item", *pair->uid}};
    EXPECT_EQ(queued(), expected);
    // Spending is tracked as one "sink" change. Its amounts are text, and change_before is the 200
    // held before the spending, not the 0 left after it.
    const auto sent = sentassets::Flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].currency_type, "gloves_material");
    EXPECT_EQ(sent[0].location, "enhance_gloves");
    EXPECT_EQ(sent[0].change_type, "sink");
    EXPECT_EQ(sent[0].amount, "200");
    EXPECT_EQ(sent[0].change_before, "200");

    // The next status is computed from the replied view, which shows that the reply holds enough
    // to go on without reading the pair again.
    GlovesModel top = view;
    const auto next = OfflineLogic::CheckUpgradeGloves(top);
    EXPECT_EQ(next->error_code, ErrorCode::GLOVES_MAX_ENHANCE_LEVEL);
    EXPECT_FALSE(next->can_upgrade);
    EXPECT_EQ(next->material_enhance_cost, 0);
    EXPECT_EQ(next->material_dismantle_cost, 77);
    const auto refused = OfflineLogic::DoEnhanceGloves(top, *next);
    EXPECT_EQ(refused->success, 0);
    EXPECT_EQ(refused->error_code, ErrorCode::GLOVES_MAX_ENHANCE_LEVEL);
    EXPECT_EQ(DBHelper::GetDBPlayerGlovesByUid(*pair->uid)->enhance_level, 10);
}

TEST_F(GlovesRulesTest, AnEnhanceRefusedByItsStatusOrWithoutARowChangesNothing) {
    // Level 2 common costs 10 x 3 = 30, and the 29 held below is one short.
    const auto pair = ownPair(2, 0);
    gameData->data->gloves_material = 29;
    const auto model = DBHelper::GetGlovesModelFromPlayerGloves(*pair);
    const auto status = OfflineLogic::CheckUpgradeGloves(*model);
    ASSERT_EQ(status->error_code, ErrorCode::GLOVES_NOT_ENOUGH_MATERIAL);
    // A text snapshot of the whole game data; the comparison near the end covers both refused
    // calls and would catch a change in any field it writes out.
    const auto before = JsonForm::ToText(*gameData);
    EXPECT_EQ(OfflineLogic::DoEnhanceGloves(*model, *status)->error_code,
              ErrorCode::GLOVES_NOT_ENOUGH_MATERIAL);

    GlovesModel gone = *model;
    gone.uid = "no-such-pair";
    // This status has the right price and no error set, so the refusal must come from the uid that
    // matches no row. The 29 held would also be too little for 30, yet the reply has code 0: the
    // missing row ends the call before a shortage is reported.
    GlovesUpgradeStatus trusted;
    trusted.material_enhance_cost = 30;
    const auto reply = OfflineLogic::DoEnhanceGloves(gone, trusted);
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(reply->error_code, 0);
    EXPECT_FALSE(reply->res_gloves);
    EXPECT_EQ(JsonForm::ToText(*gameData), before);
    EXPECT_EQ(DBHelper::GetDBPlayerGlovesByUid(*pair->uid)->enhance_level, 2);
    EXPECT_TRUE(queued().empty());
}

TEST_F(GlovesRulesTest, ADismantleReturnsTheStatusCostAndDeletesThePairOnce) {
    const auto pair = ownPair(4, 1);
    // The second pair must survive, which shows that the deletion goes by uid and does not empty
    // the table.
    const auto other = ownPair(0, 0);
    gameData->data->gloves_material = 10;
    gameData->data->equipped_gloves_uid = pair->uid;
    const auto model = DBHelper::GetGlovesModelFromPlayerGloves(*pair);
    const auto status = OfflineLogic::CheckUpgradeGloves(*model);

    const auto reply = OfflineLogic::DoDismantleGloves(*model, *status);
    EXPECT_EQ(reply->success, 1);
    // Level 4 uncommon returns 7 x 5 = 35, so the material goes from 10 to 45.
    EXPECT_EQ(reply->resourceNeed, 35);
    EXPECT_EQ(gameData->data->gloves_material, 45);
    EXPECT_FALSE(DBHelper::GetDBPlayerGlovesByUid(*pair->uid));
    ASSERT_EQ(storedRows().size(), 1u);
    EXPECT_EQ(storedRows()[0]->uid, other->uid);
    EXPECT_EQ(gameData->data->equipped_gloves_uid, pair->uid) << "the popup clears the equipped link";
    // The deletion task carries a JSON list of uids, here with one entry, in the same form that
    // the all-pairs dismantle uses for several.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"task_update_game_data", ""},
        {"task_delete_player_gloves_item", JsonForm::ToText(DeleteEquipmentData{{*pair->uid}})}};
    EXPECT_EQ(queued(), expected);
    const auto sent = sentassets::Flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].location, "dismantle_gloves");
    EXPECT_EQ(sent[0].change_type, "earn");

    // The model and status are still those of the deleted pair. The call looks for the row again,
    // so the 35 is not paid twice and nothing joins the two tasks already queued.
    const auto again = OfflineLogic::DoDismantleGloves(*model, *status);
    EXPECT_EQ(again->success, 0);
    EXPECT_EQ(again->error_code, 0);
    EXPECT_EQ(again->resourceNeed, 0);
    EXPECT_EQ(gameData->data->gloves_material, 45) << "a uid already deleted returns nothing";
    EXPECT_EQ(queued().size(), 2u);
}

TEST_F(GlovesRulesTest, DismantlingAllAddsEachPairsCostClearsTheEquippedPairAndQueuesOneDeletion) {
    const auto a = ownPair(0, 0);  // 5
    const auto b = ownPair(3, 1);  // 28
    const auto c = ownPair(9, 4);  // 70: the last entry
    gameData->data->gloves_material = 1;
    gameData->data->equipped_gloves_uid = b->uid;

    const auto reply = OfflineLogic::DoDismantleAllGloves();
    EXPECT_EQ(reply->success, 1);
    // 5 + 28 + 70 = 103, added to the 1 held for 104.
    EXPECT_EQ(reply->resourceNeed, 103);
    EXPECT_EQ(gameData->data->gloves_material, 104);
    // Unlike the single dismantle, this pass clears the equipped link itself. Either an absent or
    // an empty uid is accepted.
    EXPECT_EQ(gameData->data->equipped_gloves_uid.value_or(""), "");
    EXPECT_TRUE(DBHelper::GetListDBPlayerGloves().empty());
    EXPECT_TRUE(storedRows().empty());
    // One task lists the uids in the order the pairs were added; separate tasks per pair or
    // another order would fail.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"task_update_game_data", ""},
        {"task_delete_player_gloves_item",
         JsonForm::ToText(DeleteEquipmentData{{*a->uid, *b->uid, *c->uid}})}};
    EXPECT_EQ(queued(), expected);
    const auto sent = sentassets::Flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].amount, "103");
    EXPECT_EQ(sent[0].change_before, "1");
    EXPECT_EQ(sent[0].time_change, "1") << "one aggregate element for the whole pass";

    // With no pairs left the call reports no success but also no error code, and it queues
    // nothing.
    const auto none = OfflineLogic::DoDismantleAllGloves();
    EXPECT_EQ(none->success, 0);
    EXPECT_EQ(none->error_code, 0);
    EXPECT_EQ(queued().size(), 2u);
}

TEST_F(GlovesRulesTest, TheRowAndItsMaterialReachTheFileTogetherWithoutTheGameDataWrite) {
    const auto enhanced = ownPair(2, 0);
    const auto dismantled = ownPair(4, 1);
    gameData->data->gloves_material = 100;
    // With the game data write held back, the material can reach the file only through the commit
    // that also writes the glove row.
    rulestest::holdGameDataWrites();
    const auto model = DBHelper::GetGlovesModelFromPlayerGloves(*enhanced);
    ASSERT_EQ(OfflineLogic::DoEnhanceGloves(*model, *OfflineLogic::CheckUpgradeGloves(*model))->success, 1);
    openDatabase();  // as a process killed before the coalesced write
    EXPECT_EQ(DBHelper::GetDBPlayerGlovesByUid(*enhanced->uid)->enhance_level, 3);
    // Level 2 common costs 30, so 100 becomes 70. Had the row been committed alone, the reopened
    // database would show level 3 with the full 100.
    EXPECT_EQ(DBHelper::GetGameData()->data->gloves_material, 70);

    const auto other = DBHelper::GetGlovesModelFromPlayerGloves(*dismantled);
    ASSERT_EQ(OfflineLogic::DoDismantleGloves(*other, *OfflineLogic::CheckUpgradeGloves(*other))->success, 1);
    openDatabase();
    EXPECT_FALSE(DBHelper::GetDBPlayerGlovesByUid(*dismantled->uid));
    // The 70 comes from the enhance before the first reopening and the 35 from this dismantle, so
    // both commits have to be in the file.
    EXPECT_EQ(DBHelper::GetGameData()->data->gloves_material, 70 + 35);
}

// In the first case the level costs 200 of 400; the 200 left would pay again, but the stored row
// is at 10 by then, so the level refuses. In the second case 30 of 50 leaves 20, below the old
// price of 30 and the 40 that level 3 costs.
TEST_F(GlovesRulesTest, AStatusUsedTwiceBuysOneLevelAndNeverDrivesTheMaterialBelowZero) {
    struct Case {
        const char* name;
        int32_t enhanceLevel, rarity, material;
        int32_t secondError;
        int32_t materialLeft;
    } cases[] = {
        {"the last level", 9, 1, 400, ErrorCode::GLOVES_MAX_ENHANCE_LEVEL, 200},
        {"material for one level", 2, 0, 50, ErrorCode::GLOVES_NOT_ENOUGH_MATERIAL, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass adds another pair and earlier ones stay stored, which is why the check at the
        // end of the loop looks up by uid.
        const auto pair = ownPair(c.enhanceLevel, c.rarity);
        gameData->data->gloves_material = c.material;
        const auto model = DBHelper::GetGlovesModelFromPlayerGloves(*pair);
        const auto status = OfflineLogic::CheckUpgradeGloves(*model);
        EXPECT_EQ(OfflineLogic::DoEnhanceGloves(*model, *status)->success, 1);
        // Both arguments still describe the pair before the first call, so the refusal depends on
        // the call looking at the stored row and the material held now.
        const auto second = OfflineLogic::DoEnhanceGloves(*model, *status);
        EXPECT_EQ(second->success, 0);
        EXPECT_EQ(second->error_code, c.secondError);
        EXPECT_EQ(gameData->data->gloves_material, c.materialLeft);
        EXPECT_EQ(DBHelper::GetDBPlayerGlovesByUid(*pair->uid)->enhance_level, c.enhanceLevel + 1);
    }
}

}  // namespace
