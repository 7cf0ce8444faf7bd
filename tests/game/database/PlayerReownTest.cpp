// Covers the re-own of the local player rows: every player table's rows move to the new id in one
// transaction with the cached progress written first, the caches follow, and a refusal or a failure in the
// middle changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/PlayerReown.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/PlayerTables.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

class PlayerReownTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        gameData = OfflineMgr::InitData("p1");
        auto item = std::make_shared<DBPlayerEquipmentItem>();
        item->uid = "item-1";
        item->playerUid = "p1";
        DBService::getInstance().AddNewItem(item);
    }

    template <class T>
    static size_t rowsOf(const std::string& playerId) {
        size_t count = 0;
        for (const auto& row : DBService::getInstance().GetList<T>())
            if (row->playerUid == playerId) ++count;
        return count;
    }
    static std::string storedPlayer() {
        auto players = DBService::getInstance().GetList<DBPlayer>();
        return players.size() == 1 ? players[0]->uid.value_or("") : "?";
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(PlayerReownTest, EveryPlayerRowMovesWithTheProgressNotYetWritten) {
    gameData->gold = 4321;
    DBHelper::SaveGameData(gameData, false);  // waiting for its coalesced write
    const size_t tasks = DBService::getInstance().GetList<DBUpdateTask>().size();

    DBHelper::ReownPlayerData("p2");
    EXPECT_EQ(storedPlayer(), "p2");
    EXPECT_EQ(rowsOf<DBGameData>("p2"), 1u);
    EXPECT_EQ(rowsOf<DBPlayerHero>("p2"), 1u);
    EXPECT_EQ(rowsOf<DBPlayerEquipmentItem>("p2"), 1u);
    EXPECT_EQ(rowsOf<DBPlayerHero>("p1") + rowsOf<DBGameData>("p1"), 0u);
    EXPECT_EQ(DBService::getInstance().GetList<DBUpdateTask>().size(), tasks) << "the upload queue stays";
    EXPECT_EQ(DBService::getInstance().StoredPlayerIds(), std::vector<std::string>{"p2"});

    // The caches read the moved rows once the id is the new player's.
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, "p2");
    ASSERT_TRUE(DBHelper::GetGameData());
    EXPECT_EQ(DBHelper::GetGameData()->gold, 4321);
    EXPECT_EQ(DBHelper::GetPlayer()->uid, "p2");
}

TEST_F(PlayerReownTest, ARefusalOrAFailureInTheMiddleChangesNothing) {
    DBHelper::ForceSaveGameData();
    EXPECT_THROW(DBHelper::ReownPlayerData(""), DBException);
    EXPECT_EQ(storedPlayer(), "p1");

    // A table late in the order refuses the change: the earlier ones roll back with it.
    DBService::getInstance().GetConnection().exec(
        "create trigger refuse before update on DBPlayerEquipmentItem begin select raise(abort, 'refused'); "
        "end");
    EXPECT_ANY_THROW(DBHelper::ReownPlayerData("p2"));
    EXPECT_EQ(storedPlayer(), "p1");
    EXPECT_EQ(rowsOf<DBGameData>("p1"), 1u);
    EXPECT_EQ(rowsOf<DBPlayerHero>("p1"), 1u);
    DBService::getInstance().GetConnection().exec("drop trigger refuse");

    // An unreadable progress row is kept where it is.
    DBService::getInstance().GetConnection().exec("update DBGameData set db_data = 'not json'");
    DBHelper::ForgetCachedPlayerRows();
    EXPECT_THROW(DBHelper::ReownPlayerData("p2"), DBException);
    EXPECT_EQ(storedPlayer(), "p1");
    EXPECT_EQ(rowsOf<DBPlayerHero>("p1"), 1u);
}

}  // namespace
