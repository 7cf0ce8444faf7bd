// Covers the hero level-up rule: experience and levels over the hero-upgrade table, the level cap, the
// mastery points and player level, the material spent, the stored row and its uploads, and the refusals.
#include <gtest/gtest.h>

#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroTestSupport.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/ErrorCode.h"
#include "game/server/GearResponses.h"
#include "game/services/GameTracking.h"
#include "game/services/SentAnalytics.h"
#include "game/services/TkGameLogCode.h"

namespace {

using herotest::heroConfig;
using herotest::playerHero;

// Every test works with one owned hero from owned() and a small upgrade table, so the experience
// left over can be worked out by hand. The row for level n holds the experience needed to reach n
// from n - 1.
class HeroLevelUpRulesTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        gameData = makeGuest();
        DBHelper::SaveConfigs(RecordList<DBHeroConfig>{heroConfig(1, "Knight"), heroConfig(2, "Archer")});
        // Levels 2..5 need 100, 150, 200 and 250 experience; nothing beyond.
        RecordList<DBHeroUpgrade> rows;
        // Only the first element spells out std::pair; the braces after it take their type from
        // that one, so it has to stay explicit.
        for (auto [level, exp] : {std::pair{2, 100}, {3, 150}, {4, 200}, {5, 250}}) {
            auto row = std::make_shared<DBHeroUpgrade>();
            row->id = level;
            row->level = level;
            row->exp = exp;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
        // Empties the upload queue after the setup, so the counts in the tests include just what
        // the rule queued.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
    }

    // Stores the hero as the player's single row and returns the model built from that row. The
    // experience is set before storing, because the model and the database are both filled from
    // this row. A second call replaces the earlier hero.
    std::shared_ptr<HeroModel> owned(const std::string& code, int32_t level, int32_t exp, int32_t stars = 1) {
        auto row = playerHero("uid-" + code, code, level, stars);
        row->exp = exp;
        setPlayerHeroes({row});
        return DBHelper::GetHeroFromPlayerHero(DBHelper::GetDBPlayerHeroByNameCode(code));
    }
    void holdMaterial(int32_t n) { gameData->data->hero_material = n; }

    // Counts the queued uploads with this task name, whatever data they carry.
    static size_t queued(const char* name) {
        size_t n = 0;
        for (const auto& task : DBService::getInstance().GetList<DBUpdateTask>())
            if (task->name_code == name) ++n;
        return n;
    }
    // Reads the database rather than the DBHelper lookups. The first row is the hero under test
    // because owned() leaves one row; with none stored the result is null.
    static std::shared_ptr<DBPlayerHero> storedRow() {
        const auto rows = DBService::getInstance().GetList<DBPlayerHero>();
        return rows.empty() ? nullptr : rows.front();
    }

    // The guest's live game data: tests set material and levels on it, and the rules change the
    // same object.
    std::shared_ptr<DBGameData> gameData;
};

TEST_F(HeroLevelUpRulesTest, ExperienceClimbsLevelsAndEverythingLandsInTheFile) {
    holdMaterial(12);
    gameData->level = 7;
    const auto hero = owned("Knight", 2, 20);
    const auto status = OfflineLogic::CheckLevelUpStatus(*hero);
    ASSERT_TRUE(status->can_upgrade);

    // 20 + 330 = 350: level 3 takes 150, level 4 takes 200, nothing left over.
    const auto reply = OfflineLogic::LevelUp(*status, *hero, 11, 330);
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(reply->level_before, 2);
    EXPECT_EQ(reply->level_after, 4);
    EXPECT_EQ(gameData->data->hero_material, 1);
    // Each level gained pays one common mastery point and one player level: two levels give 0 + 2
    // points here and take the player from 7 to 9.
    EXPECT_EQ(gameData->data->mastery_point_common, 2);
    EXPECT_EQ(gameData->level, 9);
    const auto row = storedRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->level, 4);
    EXPECT_EQ(row->exp, 0);
    // The lookup by name code and the model found by uid must follow the stored row; otherwise
    // callers would go on seeing level 2 until a reload.
    EXPECT_EQ(DBHelper::GetDBPlayerHeroByNameCode("Knight")->level, 4);
    EXPECT_EQ(DBHelper::GetHeroFromPlayerHeroId("uid-Knight")->m_Level, 4);
    EXPECT_EQ(queued("task_update_hero_id"), 1u);
    EXPECT_EQ(queued("task_update_game_data"), 1u);
    // The spent material is read back from the database, since the in-memory value alone would not
    // show that it was saved with the row.
    const auto stored = DBService::getInstance().GetList<DBGameData>();
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.front()->data->hero_material, 1);
}

TEST_F(HeroLevelUpRulesTest, ClimbFromLevelTenTracksAndLogsTheStep) {
    // Levels 11..13 need 100, 150 and 200; level 120 (the cap at promotion 1) needs 50.
    RecordList<DBHeroUpgrade> rows;
    for (auto [level, exp] : {std::pair{11, 100}, {12, 150}, {13, 200}, {120, 50}}) {
        auto row = std::make_shared<DBHeroUpgrade>();
        row->id = level;
        row->level = level;
        row->exp = exp;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
    // These two records are shared by the whole process, so entries from an earlier test could
    // otherwise be mistaken for this one's.
    GameTracking::asset_change_comp.clear();
    sentanalytics::Clear();
    holdMaterial(20);
    gameData->level = 3;
    gameData->data->mastery_point_common = 4;
    // 30 + 250 = 280: level 11 takes 100 and level 12 takes 150. The 30 left is short of the 200
    // for level 13, so the climb ends at 12.
    const auto hero = owned("Knight", 10, 30);

    const auto reply = OfflineLogic::LevelUp(*OfflineLogic::CheckLevelUpStatus(*hero), *hero, 8, 250);
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(reply->level_before, 10);
    EXPECT_EQ(reply->level_after, 12);
    EXPECT_EQ(reply->exp_hero, 250);
    EXPECT_EQ(storedRow()->level, 12);
    EXPECT_EQ(storedRow()->exp, 30);
    EXPECT_EQ(gameData->data->mastery_point_common, 6);
    EXPECT_EQ(gameData->level, 5);
    EXPECT_EQ(gameData->data->hero_material, 12);
    EXPECT_EQ(queued("task_update_game_data"), 1u);
    EXPECT_EQ(queued("task_update_hero_id"), 1u);
    // The before values are the amounts held ahead of the call, 20 and 4, and the values are the
    // sizes of the change, unsigned even for the material that was spent.
    struct Tracked {
        const char* asset;
        double before, value;
    } tracked[] = {{"hero_material", 20, 8}, {"mastery_common_point", 4, 2}};
    for (const Tracked& t : tracked) {
        SCOPED_TRACE(t.asset);
        const AssetChangeElement* found = nullptr;
        for (const auto& [key, element] : GameTracking::asset_change_comp)
            if (element.asset_type == t.asset && element.location == "level_up_hero") found = &element;
        ASSERT_TRUE(found);
        EXPECT_EQ(found->change_before, t.before);
        EXPECT_EQ(found->change_value, t.value);
    }
    // The flag is needed because the loop's expectations would pass unnoticed if no level-up event
    // had been logged.
    bool logged = false;
    for (const auto& event : sentanalytics::Events()) {
        if (event.name != TkGameLogCode::level_up_hero) continue;
        logged = true;
        EXPECT_EQ(sentanalytics::Param(event, "exp_require"), "200");  // in force when the climb stopped
        EXPECT_EQ(sentanalytics::Param(event, "level_after"), "12");
    }
    EXPECT_TRUE(logged);

    // At the cap the surplus stays on the row.
    const auto nearCap = owned("Knight", 119, 0);
    // Level 120 takes 50 of the 500. The 450 left is kept on the row instead of being dropped or
    // refunded as material.
    const auto capped = OfflineLogic::LevelUp(*OfflineLogic::CheckLevelUpStatus(*nearCap), *nearCap, 1, 500);
    ASSERT_EQ(capped->success, 1);
    EXPECT_EQ(capped->level_after, 120);
    EXPECT_EQ(storedRow()->exp, 450);
}

// Zero experience is no refusal: the call succeeds, keeps the 40 and still queues both uploads, so
// a caller can't take success as a sign that something changed.
TEST_F(HeroLevelUpRulesTest, NoExperienceChangesNothingButStillStoresAndUploads) {
    holdMaterial(5);
    const auto hero = owned("Knight", 2, 40);
    const auto reply = OfflineLogic::LevelUp(*OfflineLogic::CheckLevelUpStatus(*hero), *hero, 0, 0);
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(reply->level_after, 2);
    EXPECT_EQ(storedRow()->exp, 40);
    EXPECT_EQ(gameData->data->hero_material, 5);
    EXPECT_EQ(queued("task_update_hero_id"), 1u);
    EXPECT_EQ(queued("task_update_game_data"), 1u);
}

// 40 + 30 = 70 stays below the 150 for level 3. The material is spent all the same, while mastery
// points are tied to levels gained and stay at 0.
TEST_F(HeroLevelUpRulesTest, ExperienceWithinALevelGainsNoLevel) {
    holdMaterial(1);
    const auto hero = owned("Knight", 2, 40);
    const auto reply = OfflineLogic::LevelUp(*OfflineLogic::CheckLevelUpStatus(*hero), *hero, 1, 30);
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(reply->level_after, 2);
    EXPECT_EQ(storedRow()->exp, 70);
    EXPECT_EQ(gameData->data->hero_material, 0);
    EXPECT_EQ(gameData->data->mastery_point_common, 0);
}

// Level 5 takes 250 of the 1200 and there is no row for level 6, so 950 stays on the hero. A
// missing row ends the climb just as the cap does, far below level 120.
TEST_F(HeroLevelUpRulesTest, TheClimbStopsWhereTheTableEndsAndKeepsTheRest) {
    holdMaterial(50);
    const auto hero = owned("Knight", 4, 0);
    const auto reply = OfflineLogic::LevelUp(*OfflineLogic::CheckLevelUpStatus(*hero), *hero, 40, 1200);
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(reply->level_after, 5);
    EXPECT_EQ(storedRow()->exp, 950);
}

TEST_F(HeroLevelUpRulesTest, RefusalsChangeNothing) {
    holdMaterial(3);
    const auto hero = owned("Knight", 2, 0);
    // The first two statuses are built by hand to show that LevelUp() passes on the error code a
    // status already carries. The third differs from a valid one in its kind alone, and is refused
    // with code 0.
    HeroLevelUpStatus noMaterial;
    noMaterial.hero_status = HeroStatus::LevelUp;
    noMaterial.error_code = ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_MATERIAL;
    HeroLevelUpStatus atCap;
    atCap.hero_status = HeroStatus::LevelUp;
    atCap.error_code = ErrorCode::HERO_LEVEL_MAX;
    // A valid status, computed with 3 material held. In the last case it meets a request for 4, so
    // LevelUp() has to compare the amount with what is held instead of relying on the status.
    HeroLevelUpStatus ok = *OfflineLogic::CheckLevelUpStatus(*hero);
    HeroLevelUpStatus unlockState = ok;
    unlockState.hero_status = HeroStatus::Unlock;

    struct Case {
        const char* name;
        HeroLevelUpStatus status;
        int32_t consume;
        int32_t error;
    } cases[] = {
        {"status without material", noMaterial, 1, ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_MATERIAL},
        {"status at the cap", atCap, 1, ErrorCode::HERO_LEVEL_MAX},
        {"not a level-up status", unlockState, 1, 0},
        {"more consumed than held", ok, 4, ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_MATERIAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = OfflineLogic::LevelUp(c.status, *hero, c.consume, c.consume * 30);
        EXPECT_EQ(reply->success, 0);
        EXPECT_EQ(reply->error_code, c.error);
        EXPECT_EQ(gameData->data->hero_material, 3);
        EXPECT_EQ(storedRow()->exp, 0);
        // The queue is not emptied between cases, so a single hero upload from any of them would
        // make this fail from then on.
        EXPECT_EQ(queued("task_update_hero_id"), 0u);
    }

    // A hero the player does not own has no row to raise.
    const auto archer = DBHelper::GetHeroFromConfig(
        DBHelper::GetHeroConfigByNameCode(DBHelper::GetListHeroConfigs(), "Archer"));
    // The status is the Knight's valid one and 1 of the 3 material would be enough, so the missing
    // Archer row is what stops the call.
    const auto reply = OfflineLogic::LevelUp(ok, *archer, 1, 30);
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(gameData->data->hero_material, 3);
}

}  // namespace
