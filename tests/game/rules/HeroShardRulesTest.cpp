// Covers the hero status table (level-up, unlock and evolve checks), the unlock and evolve steps with their
// shards, rows, uploads, tracking and events, the any-hero evolve check and the player-level evaluation.
#include <gtest/gtest.h>

#include <string>

#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ProgressionTables.h"
#include "game/hero/HeroTestSupport.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/ErrorCode.h"
#include "game/server/GearResponses.h"
#include "game/services/SentAnalytics.h"
#include "game/services/TkGameLogCode.h"

namespace {

using herotest::heroConfig;
using herotest::playerHero;

// Two heroes are configured, and tests choose which one is owned. Shards are kept per hero name,
// apart from the hero rows, so a hero that is not owned can hold them and replacing the rows
// leaves them alone.
class HeroShardRulesTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        gameData = makeGuest();
        DBHelper::SaveConfigs(RecordList<DBHeroConfig>{heroConfig(1, "Knight"), heroConfig(2, "Archer")});
        RecordList<DBHeroUpgrade> rows;
        // A flat 100 per level, with rows well past the level 120 cap, so a stop at the cap can't
        // be confused with the end of the table.
        for (int32_t level = 2; level <= 200; ++level) {
            auto row = std::make_shared<DBHeroUpgrade>();
            row->id = level;
            row->level = level;
            row->exp = 100;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
        // The queue and the two shared records are emptied last, so the tests see just the
        // uploads, asset changes and events of their own calls.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        GameTracking::asset_change_comp.clear();
        sentanalytics::Clear();
    }

    // Makes this hero the player's whole collection and returns the model built from its row;
    // heroes from an earlier call are gone afterwards.
    std::shared_ptr<HeroModel> owned(const std::string& code, int32_t level, int32_t promotion) {
        setPlayerHeroes({playerHero("uid-" + code, code, level, promotion)});
        return DBHelper::GetHeroFromPlayerHero(DBHelper::GetDBPlayerHeroByNameCode(code));
    }
    // Builds the model from the config alone, with no player row behind it. This is the form in
    // which a locked hero reaches the rules.
    static std::shared_ptr<HeroModel> notOwned(const std::string& code) {
        return DBHelper::GetHeroFromConfig(
            DBHelper::GetHeroConfigByNameCode(DBHelper::GetListHeroConfigs(), code));
    }
    // Without a key it counts every task of that name; with one, the task's data must match too,
    // which ties an upload to a certain hero uid.
    static size_t queued(const char* name, const std::string& key = {}) {
        size_t n = 0;
        for (const auto& task : DBService::getInstance().GetList<DBUpdateTask>())
            if (task->name_code == name && (key.empty() || task->data == key)) ++n;
        return n;
    }
    // Finds a recorded change by what was spent and where, or returns null. The pointer leads into
    // the shared map, so it must not be used after that map is cleared.
    static const AssetChangeElement* tracked(const char* asset, const char* location) {
        for (const auto& [key, element] : GameTracking::asset_change_comp)
            if (element.asset_type == asset && element.location == location) return &element;
        return nullptr;
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(HeroShardRulesTest, StatusTable) {
    // With no material held, the level 120 hero could fail on either ground. It reports the cap,
    // so the cap is checked ahead of the material, and the required experience is 0 although the
    // table has a row for level 121.
    gameData->data->hero_material = 0;
    const auto atMax = owned("Knight", 120, 1);
    auto status = OfflineLogic::CheckLevelUpStatus(*atMax);
    EXPECT_EQ(status->hero_status, HeroStatus::LevelUp);
    EXPECT_EQ(status->error_code, ErrorCode::HERO_LEVEL_MAX);
    EXPECT_EQ(status->require_exp, 0);
    EXPECT_FALSE(status->can_upgrade);

    const auto below = owned("Knight", 20, 1);
    status = OfflineLogic::CheckLevelUpStatus(*below);
    EXPECT_EQ(status->error_code, ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_MATERIAL);
    EXPECT_EQ(status->require_exp, 100);
    EXPECT_FALSE(status->can_upgrade);

    // Promotion 5 is the last, and even 500 shards do not help there. Promotion 2 needs 20: 15 is
    // refused, and exactly 20 is enough.
    struct EvolveCase {
        int32_t promotion;
        int32_t shards;
        int32_t error;
        bool can;
    } evolves[] = {
        {5, 500, ErrorCode::HERO_EVOLVE_REACH_MAX, false},
        {2, 15, ErrorCode::HERO_NOT_ENOUGH_SHARD, false},
        {2, 20, 0, true},
    };
    for (const EvolveCase& c : evolves) {
        SCOPED_TRACE(c.promotion);
        DBHelper::SetHeroShard("Knight", c.shards);
        const auto hero = owned("Knight", 20, c.promotion);
        const auto evolve = OfflineLogic::CheckEvolveStatus(*hero);
        EXPECT_EQ(evolve->error_code, c.error);
        EXPECT_EQ(evolve->can_evolve, c.can);
        EXPECT_EQ(evolve->current_shard, c.shards);
    }

    DBHelper::SetHeroShard("Archer", 80);
    const auto archer = notOwned("Archer");
    // Being locked outweighs the shards in the evolve check. The need it reports is the 80 for
    // unlocking, not the price of a promotion.
    const auto locked = OfflineLogic::CheckEvolveStatus(*archer);
    EXPECT_TRUE(locked->isLock);
    EXPECT_EQ(locked->error_code, ErrorCode::HERO_EVOLVE_LOCKED);
    EXPECT_EQ(locked->need_shard, 80);

    // The same check serves both kinds of hero: without a player row it returns an unlock status,
    // with shard counts in place of the material check. Holding exactly the 80 required is enough;
    // the 79 below is not.
    const auto unlock = OfflineLogic::CheckLevelUpStatus(*archer);
    EXPECT_EQ(unlock->hero_status, HeroStatus::Unlock);
    EXPECT_EQ(unlock->shard_require, 80);
    EXPECT_EQ(unlock->current_shard, 80);
    EXPECT_TRUE(unlock->can_upgrade);
    EXPECT_EQ(unlock->error_code, 0);
    EXPECT_EQ(unlock->require_exp, 100);  // shown as level 1's bar

    DBHelper::SetHeroShard("Archer", 79);
    const auto shortOne = OfflineLogic::CheckLevelUpStatus(*archer);
    EXPECT_EQ(shortOne->hero_status, HeroStatus::Unlock);
    EXPECT_FALSE(shortOne->can_upgrade);
    EXPECT_EQ(shortOne->error_code, ErrorCode::HERO_NOT_ENOUGH_SHARD);
}

TEST_F(HeroShardRulesTest, UnlockCreatesTheRowAndAStaleStatusIsRefused) {
    // Another hero is owned already, so the unlock has to add a row beside an existing one.
    owned("Knight", 5, 1);
    DBHelper::SetHeroShard("Archer", 95);
    const auto archer = notOwned("Archer");
    const auto status = OfflineLogic::CheckLevelUpStatus(*archer);
    ASSERT_TRUE(status->can_upgrade);

    const auto reply = OfflineLogic::UnlockHero(*status, *archer);
    ASSERT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data && reply->data->player_hero);
    const auto& row = reply->data->player_hero;
    EXPECT_EQ(row->level, 1);
    EXPECT_EQ(row->promotion, 1);
    EXPECT_EQ(row->hero_name_code, "Archer");
    EXPECT_EQ(row->playerUid, DBHelper::GetPlayerId());
    // 36 characters is the length of a UUID written out with its hyphens: 32 digits and 4
    // separators.
    EXPECT_EQ(row->uid.value_or("").size(), 36u);
    // 95 - 80 = 15: the requirement is taken off and the surplus stays.
    EXPECT_EQ(DBHelper::GetHeroShard("Archer"), 15);
    EXPECT_TRUE(DBHelper::GetDBPlayerHeroByNameCode("Archer"));
    EXPECT_TRUE(DBHelper::GetHeroFromPlayerHeroId(*row->uid));
    // Counts stored rows instead of just finding one, so a row written twice would be noticed.
    size_t stored = 0;
    for (const auto& r : DBService::getInstance().GetList<DBPlayerHero>())
        if (r->hero_name_code == "Archer") ++stored;
    EXPECT_EQ(stored, 1u);
    EXPECT_EQ(queued("task_update_game_data"), 1u);
    // The hero upload is keyed by the uid made during the unlock, so the reply, the stored row and
    // the queue must agree on it.
    EXPECT_EQ(queued("task_update_hero_id", *row->uid), 1u);
    const AssetChangeElement* shards = tracked("hero_shard", "unlock_hero");
    ASSERT_TRUE(shards);
    EXPECT_EQ(shards->change_before, 95);
    EXPECT_EQ(shards->change_value, 80);
    EXPECT_TRUE(sentanalytics::Logged(TkGameLogCode::unlock_hero));

    // The same status again, the shards spent: refused, nothing changes.
    setPlayerHeroes({});
    // The new row was removed just before this call. With it in place the hero would count as
    // owned, and the refusal would not show that the 15 shards left are compared with the 80
    // needed.
    const auto replay = OfflineLogic::UnlockHero(*status, *archer);
    EXPECT_EQ(replay->success, 0);
    EXPECT_EQ(replay->error_code, ErrorCode::HERO_NOT_ENOUGH_SHARD);
    EXPECT_EQ(DBHelper::GetHeroShard("Archer"), 15);
    EXPECT_FALSE(DBHelper::GetDBPlayerHeroByNameCode("Archer"));
}

TEST_F(HeroShardRulesTest, UnlockRefusals) {
    // The Knight has 200 shards, more than an unlock needs, so in the last case ownership is the
    // one thing left to refuse it.
    const auto knight = owned("Knight", 30, 2);
    DBHelper::SetHeroShard("Knight", 200);
    DBHelper::SetHeroShard("Archer", 10);
    // This status claims the unlock is possible while the Archer holds 10 shards. It has no error
    // code, so UnlockHero() must count the shards itself to refuse it.
    HeroLevelUpStatus forged;
    forged.hero_status = HeroStatus::Unlock;
    forged.can_upgrade = true;
    HeroLevelUpStatus levelUp = forged;
    levelUp.hero_status = HeroStatus::LevelUp;
    HeroLevelUpStatus shortOne;
    shortOne.hero_status = HeroStatus::Unlock;
    shortOne.error_code = ErrorCode::HERO_NOT_ENOUGH_SHARD;
    // The first case returns the code the status brought along. The second has the wrong kind of
    // status and is refused with code 0, like a wrong kind in the level-up rule.
    struct Case {
        const char* name;
        HeroLevelUpStatus status;
        std::shared_ptr<HeroModel> hero;
        int32_t error;
    } cases[] = {
        {"the status's own code", shortOne, notOwned("Archer"), ErrorCode::HERO_NOT_ENOUGH_SHARD},
        {"not an unlock status", levelUp, notOwned("Archer"), 0},
        {"shards below the requirement", forged, notOwned("Archer"), ErrorCode::HERO_NOT_ENOUGH_SHARD},
        {"a hero owned already", forged, knight, ErrorCode::HERO_ALREADY_UNLOCK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = OfflineLogic::UnlockHero(c.status, *c.hero);
        EXPECT_EQ(reply->success, 0);
        EXPECT_EQ(reply->error_code, c.error);
        EXPECT_FALSE(reply->data);
    }
    EXPECT_EQ(DBHelper::GetHeroShard("Knight"), 200);
    EXPECT_EQ(DBHelper::GetHeroShard("Archer"), 10);
    // A fresh unlock would give level 1 and promotion 1, so 30 and 2 show that the owned row was
    // not overwritten.
    EXPECT_EQ(DBHelper::GetDBPlayerHeroByNameCode("Knight")->level, 30);
    EXPECT_EQ(DBHelper::GetDBPlayerHeroByNameCode("Knight")->promotion, 2);
    EXPECT_FALSE(DBHelper::GetDBPlayerHeroByNameCode("Archer"));
    EXPECT_EQ(queued("task_update_hero_id"), 0u);
}

TEST_F(HeroShardRulesTest, EvolveSpendsTheShardsAndRaisesThePromotion) {
    // The list is read by current promotion, counting from 1: promotion 2 takes the second entry,
    // 20. With 25 shards held, 5 are left after the step.
    setConfig({{"evolve_hero_shard_require", "10|20|30|40"}});
    const auto knight = owned("Knight", 30, 2);
    DBHelper::SetHeroShard("Knight", 25);
    const auto status = OfflineLogic::CheckEvolveStatus(*knight);
    ASSERT_TRUE(status->can_evolve);
    EXPECT_EQ(status->need_shard, 20);

    const auto reply = OfflineLogic::Evolve(*status, *knight);
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(DBHelper::GetHeroShard("Knight"), 5);
    // The promotion is checked in the cached row, in the stored row and in the hero model, since
    // the step has to bring all three to 3.
    EXPECT_EQ(DBHelper::GetDBPlayerHeroByNameCode("Knight")->promotion, 3);
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayerHero>().front()->promotion, 3);
    EXPECT_EQ(DBHelper::GetHeroFromPlayerHeroId("uid-Knight")->m_Promotion, 3);
    EXPECT_EQ(queued("task_update_game_data"), 1u);
    EXPECT_EQ(queued("task_update_hero_id", "uid-Knight"), 1u);
    const AssetChangeElement* shards = tracked("hero_shard", "evolve_hero");
    ASSERT_TRUE(shards);
    // Tracking records the 25 held before the step and the 20 spent, not the 5 that remain.
    EXPECT_EQ(shards->change_before, 25);
    EXPECT_EQ(shards->change_value, 20);
    EXPECT_TRUE(sentanalytics::Logged(TkGameLogCode::evolve_hero));

    // The same status replayed with 5 shards left: refused, nothing changes.
    const auto replay = OfflineLogic::Evolve(*status, *knight);
    // Status and model both date from promotion 2 and still say the step is possible. The shards
    // are counted again at the time of the call, so the 5 left stop a second promotion.
    EXPECT_EQ(replay->success, 0);
    EXPECT_EQ(replay->error_code, ErrorCode::HERO_NOT_ENOUGH_SHARD);
    EXPECT_EQ(DBHelper::GetHeroShard("Knight"), 5);
    EXPECT_EQ(DBHelper::GetDBPlayerHeroByNameCode("Knight")->promotion, 3);

    // Apart from its error code this status is left at its defaults; Evolve() hands that code
    // back.
    HeroEvolveStatus locked;
    locked.error_code = ErrorCode::HERO_EVOLVE_LOCKED;
    const auto refusedReply = OfflineLogic::Evolve(locked, *notOwned("Archer"));
    EXPECT_EQ(refusedReply->success, 0);
    EXPECT_EQ(refusedReply->error_code, ErrorCode::HERO_EVOLVE_LOCKED);
}

// A promotion 1 hero needs 10 shards, so 9 is not enough and 10 is. The Archer's 500 would satisfy
// the check at once if heroes without a row were counted.
TEST_F(HeroShardRulesTest, AnyHeroEvolvesOnlyWithTheShardsOfAnOwnedHero) {
    owned("Knight", 30, 1);
    DBHelper::SetHeroShard("Knight", 9);
    DBHelper::SetHeroShard("Archer", 500);  // not owned: locked, whatever its shards
    EXPECT_FALSE(OfflineLogic::HasHeroEvolve());
    DBHelper::SetHeroShard("Knight", 10);
    EXPECT_TRUE(OfflineLogic::HasHeroEvolve());
}

TEST_F(HeroShardRulesTest, PlayerLevelEvaluation) {
    // Level n needs 100 x n experience and pays 10 x n gold and n ruby.
    RecordList<DBPlayerLevel> levels;
    // Here the row for level n holds the experience needed to leave n, whereas a hero-upgrade row
    // holds what is needed to reach its level. The rewards of a row are paid when its level is
    // completed.
    for (int32_t level = 1; level <= 6; ++level) {
        auto row = std::make_shared<DBPlayerLevel>();
        row->id = level;
        row->level = level;
        row->xp = 100 * level;
        ItemRewardDataConfig gold;
        gold.item_type = "gold";
        gold.amount = 10 * level;
        ItemRewardDataConfig ruby;
        ruby.item_type = "ruby";
        ruby.amount = level;
        row->rewards = std::vector<ItemRewardDataConfig>{gold, ruby};
        levels.push_back(row);
    }
    DBHelper::SaveConfigs(levels);
    // Second case: 550 pays 200 for level 2 and 300 for level 3, which leaves 50 at level 4 with
    // 20 + 30 gold and 2 + 3 ruby. Third case: 2000 pays 500 and 600 and reaches level 7 with 50 +
    // 60 gold and 5 + 6 ruby; the other 900 is kept. When no level is gained, the next level
    // equals the current one and the experience comes back unchanged.
    struct Case {
        int32_t level;
        int64_t exp;
        bool can;
        int32_t next, gold, ruby;
        int64_t left;
    } cases[] = {
        {5, 499, false, 5, 0, 0, 499},  // below the level-5 row's experience
        {2, 200 + 300 + 50, true, 4, 50, 5, 50},
        {5, 500 + 600 + 900, true, 7, 110, 11, 900},  // no row for level 7: the evaluation stops there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The evaluation takes plain numbers and returns the sums over all levels gained, so one
        // call covers a jump of several levels.
        const LevelUpData data = OfflineLogic::CheckLevelUp(c.level, c.exp);
        EXPECT_EQ(data.can_level_up, c.can);
        EXPECT_EQ(data.next_level, c.next);
        EXPECT_EQ(data.gold_reward, c.gold);
        EXPECT_EQ(data.ruby_reward, c.ruby);
        EXPECT_EQ(data.new_exp, c.left);
        // The rows list gold and ruby only, so the stamina total stays at 0 even when levels are
        // gained.
        EXPECT_EQ(data.stamina, 0);
    }
}

}  // namespace
