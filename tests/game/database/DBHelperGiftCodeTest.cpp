// Covers the gift-code record lookup: a stored record of this player, and a new unstored one otherwise,
// also when an earlier player on the device holds the code.
#include <gtest/gtest.h>

#include "game/database/DBHelper.h"
#include "game/database/DBHelperGiftCode.h"
#include "game/database/SavedStateFixture.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

class DBHelperGiftCodeTest : public savedstate::SavedStateTest {
protected:
    // Adds a record straight through the database service, so a test can plant codes for players
    // other than the current one.
    static void store(const char* uid, const char* playerUid, const char* code, bool received) {
        auto record = std::make_shared<DBPlayerGiftCode>();
        record->uid = uid;
        record->playerUid = playerUid;
        record->name_code = code;
        record->is_receive = received;
        DBService::getInstance().AddNewItem(record);
    }
};

TEST_F(DBHelperGiftCodeTest, TheStoredRecordOfThisPlayerElseANewOne) {
    // The lookup takes the current player from this preference, so it must be set before the first
    // call.
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, "p1");
    store("g-1", "p1", "WELCOME", true);
    store("g-2", "p0", "SPRING", true);

    auto mine = DBHelper::GetPlayerGiftCode("WELCOME");
    EXPECT_EQ(mine->uid, "g-1");
    EXPECT_TRUE(mine->is_receive);

    // "SPRING" is held by another player and "NEW" by nobody. Both must give a fresh record of the
    // current player.
    for (const char* code : {"SPRING", "NEW"}) {
        auto fresh = DBHelper::GetPlayerGiftCode(code);
        EXPECT_FALSE(fresh->is_receive) << code;
        EXPECT_EQ(fresh->playerUid, "p1") << code;
        EXPECT_EQ(fresh->name_code, code);
        // A GUID in text form has 32 hex digits and 4 hyphens, 36 characters.
        EXPECT_EQ(fresh->uid.value_or("").size(), 36u) << "a fresh GUID";
        EXPECT_NE(fresh->uid, DBHelper::GetPlayerGiftCode(code)->uid) << "not stored by the lookup";
    }
    // Still the two planted records: the lookups above added none.
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayerGiftCode>().size(), 2u);
}

}  // namespace
