// Covers the new local guest: its player row, first hero, starting progress and queued uploads, all on disk
// when InitData returns in one commit, and never over the rows of another player.
#include <gtest/gtest.h>

#include <cerrno>

#include "engine/storage/FileFaults.h"
#include "game/account/OfflineMgr.h"
#include "game/core/Constants.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/TaskConstant.h"
#include "game/hero/PlayerHeroHelper.h"

namespace {

// Adds nothing of its own; the name groups the tests, and the base supplies the folder and
// openDatabase.
class OfflineMgrTest : public savedstate::SavedStateTest {};

TEST_F(OfflineMgrTest, FreshInstallGivesOneGuestWithStartingValues) {
    engine::preferences().SetString("my_country", "VN");
    // Left over from an earlier login on purpose: making a guest has to remove it from the
    // preferences, as checked below.
    engine::preferences().SetString("game_token", "old-token");
    // An empty id asks InitData to make one up; a given id is used as it is, as the later tests
    // show.
    auto row = OfflineMgr::InitData("");
    ASSERT_TRUE(row);

    openDatabase();  // everything below is read back from the file
    // A separate object that loads the file itself, so values that were set in memory but never
    // saved would be missed here.
    engine::Preferences prefs(folder / "data" / "prefs.json");
    const std::string id = prefs.GetString("game_player_id");
    // The length of a GUID in text form: 32 hex digits and 4 hyphens.
    EXPECT_EQ(id.size(), 36u);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs.GetInt("pref_last_play_difficulty", -1), 0);
    EXPECT_FALSE(prefs.HasKey("game_token"));

    auto players = DBHelper::GetList<DBPlayer>();
    ASSERT_EQ(players.size(), 1u);
    const DBPlayer& player = *players[0];
    EXPECT_EQ(player.uid, id);
    EXPECT_EQ(player.username, "Guest");
    EXPECT_EQ(player.game_id, "Guest");
    EXPECT_EQ(player.config_set_name, "main");
    EXPECT_EQ(player.os_type, "android");
    EXPECT_EQ(player.country_code, "VN");
    EXPECT_EQ(player.last_config, Constants::CONFIG_VERSION);
    EXPECT_EQ(player.first_config, Constants::CONFIG_VERSION);
    EXPECT_FALSE(player.session_token);

    auto heroes = DBHelper::GetList<DBPlayerHero>();
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0]->hero_name_code, "Knight");
    EXPECT_EQ(heroes[0]->level, 1);
    EXPECT_EQ(heroes[0]->promotion, 1);
    EXPECT_EQ(heroes[0]->playerUid, id);

    auto game = DBHelper::GetGameData();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->uid, row->uid);
    EXPECT_EQ(game->gold, 500);
    EXPECT_EQ(game->ruby, 150);
    EXPECT_EQ(game->revive, 0);
    EXPECT_EQ(game->level, 1);
    EXPECT_EQ(game->exp, 0);
    EXPECT_EQ(game->daily_reset_time, engine::DateTime(2024, 3, 5, 12, 0, 0));
    // Unset, which is not the same as a stored 0.
    EXPECT_FALSE(game->stamina);
    const DBUserProperty& data = *game->data;
    EXPECT_EQ(data.login_day_count, 1);
    EXPECT_EQ(data.rune, 1);
    EXPECT_EQ(data.hero_stone, 10);
    EXPECT_EQ(data.graveyard_sword, 1);
    EXPECT_EQ(data.graveyard_TNT, 1);
    // The list has to be present but empty; the assertion also protects the dereference that
    // follows.
    ASSERT_TRUE(data.world_start);
    EXPECT_TRUE(data.world_start->empty());
    EXPECT_EQ(*data.user_property->get("best_world"), "1");
    EXPECT_EQ(data.init_time, engine::Clock::UtcNow());
    // Checked on its own, so that the UTC mark as well as the time must survive being written and
    // read back.
    EXPECT_EQ(data.init_time.Kind(), engine::DateTimeKind::Utc);

    auto tasks = DBService::getInstance().GetPendingUpdateTask(0);
    // The order matters too: the player is created before its game data and its hero id are
    // uploaded.
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0]->name_code, "task_create_player");
    EXPECT_EQ(tasks[1]->name_code, "task_update_game_data");
    EXPECT_EQ(tasks[2]->name_code, "task_update_hero_id");
    // The task carries the uid of the hero row itself, so both must come from the same hero.
    EXPECT_EQ(tasks[2]->data, heroes[0]->uid);
    for (const auto& task : tasks) {
        EXPECT_EQ(task->type, TaskConstant::TYPE_OVERRIDE);
        EXPECT_EQ(task->status, TaskConstant::TASK_STATUS_PENDING);
        EXPECT_EQ(task->retry_count, 0);
    }
}

TEST_F(OfflineMgrTest, NoNewPlayerIsMadeOverAnotherPlayersRows) {
    OfflineMgr::InitData("first");
    // An extra row of the first player that InitData does not create, so its survival shows that
    // the old data was left alone and not merely rebuilt.
    auto gloves = std::make_shared<DBPlayerGloves>();
    gloves->uid = "g";
    gloves->playerUid = "first";
    DBHelper::AddNewItem(gloves);
    const size_t tasks = DBService::getInstance().GetPendingUpdateTask(0).size();
    // The empty id is refused as well, because the id made up for it would also belong to another
    // player.
    for (const char* id : {"second", ""}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(OfflineMgr::InitData(id), DBException);
        EXPECT_EQ(engine::preferences().GetString("game_player_id"), "first");
        // Reopening makes the checks below read what is on disk, where a partly written change
        // would show.
        openDatabase();
        EXPECT_EQ(DBService::getInstance().StoredPlayerIds(), std::vector<std::string>{"first"});
        EXPECT_EQ(DBHelper::GetList<DBPlayerGloves>().size(), 1u);
        EXPECT_EQ(DBService::getInstance().GetPendingUpdateTask(0).size(), tasks);
        EXPECT_EQ(DBHelper::GetGameData()->playerUid, "first");
    }
    // The same player may be made again, and another one once the old rows were cleared on purpose.
    EXPECT_EQ(OfflineMgr::InitData("first")->playerUid, "first");
    // This is what makes room for the second player; without it the call below would throw as it
    // did in the loop.
    DBHelper::ClearAllPlayerData();
    auto row = OfflineMgr::InitData("second");
    EXPECT_EQ(row->playerUid, "second");
    EXPECT_EQ(engine::preferences().GetString("game_player_id"), "second");
    openDatabase();
    EXPECT_EQ(DBService::getInstance().StoredPlayerIds(), std::vector<std::string>{"second"});
    EXPECT_TRUE(DBHelper::GetList<DBPlayerGloves>().empty());
    // Three is the count of a fresh guest, so the first player's queued uploads went with its
    // rows.
    EXPECT_EQ(DBService::getInstance().GetPendingUpdateTask(0).size(), 3u);
}

TEST_F(OfflineMgrTest, AFailedSaveLeavesNoHalfMadePlayer) {
    // Makes writes to test.db fail as on a full disk, which InitData has to report as a
    // DBException.
    engine::ScopedFileFault full({engine::FileOp::Write, "test.db", ENOSPC});
    EXPECT_THROW(OfflineMgr::InitData(""), DBException);
    // Lifted before the database is opened again, so that the checks and the second InitData work
    // on a healthy disk.
    engine::clearFileFaults();
    openDatabase();
    EXPECT_TRUE(DBService::getInstance().StoredPlayerIds().empty());
    EXPECT_TRUE(DBHelper::GetList<DBPlayerHero>().empty());
    EXPECT_TRUE(DBService::getInstance().GetPendingUpdateTask(0).empty());
    // The next start makes the guest as a first start would.
    EXPECT_TRUE(OfflineMgr::InitData(""));
    EXPECT_EQ(DBService::getInstance().StoredPlayerIds().size(), 1u);
}

class OfflineMgrConfigTest : public gamerules::GameRulesTest {};

TEST_F(OfflineMgrConfigTest, StartingGraveyardToolsAreConfigured) {
    struct Case {
        // The value nullopt stands for a config entry that is null, as opposed to one with
        // unreadable text.
        std::optional<std::string> sword, tnt;
        int32_t expectedSword, expectedTnt;
    } cases[] = {
        {"3", " 4 ", 3, 4}, {"2.5", std::nullopt, 1, 1},  // an unreadable or null text keeps the default
    };
    for (const auto& c : cases) {
        // Has to come before InitData, which takes the counts when it makes the row. The text " 4
        // " is read as 4 despite its spaces, while "2.5" is no whole number and leaves 1.
        setConfig({{"graveyard_sword_init_count", c.sword}, {"graveyard_tnt_init_count", c.tnt}});
        // Both rounds use the same id, since a different one would be refused while the rows of
        // the first round exist.
        auto row = OfflineMgr::InitData("p");
        EXPECT_EQ(row->data->graveyard_sword, c.expectedSword);
        EXPECT_EQ(row->data->graveyard_TNT, c.expectedTnt);
        EXPECT_EQ(DBHelper::GetUserProperty("best_world", ""), "1");
    }
}

}  // namespace
