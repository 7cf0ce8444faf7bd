// Covers the per-item fuse through the server facade on a real file: a set of three becoming its first item
// one rarity up with the equipped slot moved and the uploads queued in the same commit, the refused sets,
// fuse-all over every full set below Epic, a failed commit, and a process killed between the rows.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/RewardPayloads.h"
#include "game/gear/EquipmentLookups.h"
#include "game/rules/CommitFaults.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/server/APIHelper.h"
#include "game/server/DeleteEquipmentData.h"
#include "game/server/ErrorCode.h"
#include "game/server/RewardResponses.h"
#include "game/server/tasks/PlayerGearLookups.h"
#include "support/KillLoop.h"

namespace {

using Models = std::vector<std::shared_ptr<EquipmentModel>>;

// Fuses equipment through APIHelper and compares what the record cache shows with what the
// database file holds. SetUp stores a set of three Rare swords with the last one equipped, plus
// items that must not fuse with them. The helpers stored(), storedWeapon() and queued() read
// items, weapon slot and upload tasks through DBService, and openDatabase() reopens the file to
// show what survives a restart. Items, slot and uploads must change together or not at all, which
// the failed commit and the killed process put to the test.
class EquipmentFuseRulesTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // The three swords differ in level (7, 2 and 1), so the level of the result tells which
        // item it was made from.
        add("s1", "iron_sword", ItemRarity::Rare, 7);
        add("s2", "iron_sword", ItemRarity::Rare, 2);
        add("s3", "iron_sword", ItemRarity::Rare, 1);
        add("v1", "leather_vest", ItemRarity::Rare, 1);
        add("e1", "iron_sword", ItemRarity::Epic, 1);
        // Three equal Mythic swords form a full set that still cannot be raised, which separates
        // the rarity limit from the count.
        add("m1", "iron_sword", ItemRarity::Mythic, 1);
        add("m2", "iron_sword", ItemRarity::Mythic, 1);
        add("m3", "iron_sword", ItemRarity::Mythic, 1);
        // The equipped sword is the last of the set and gets used up, so a fuse led by s1 has to
        // move the slot as well.
        equip("s3");
    }

    static void add(const std::string& uid, const char* code, ItemRarity rarity, int32_t level) {
        auto row = std::make_shared<DBPlayerEquipmentItem>();
        row->uid = uid;
        row->playerUid = "p1";
        row->e_name_code = code;
        row->rarity = static_cast<int32_t>(rarity);
        row->level = level;
        DBHelper::AddNewItem(row);
    }
    static void equip(const std::string& weapon) {
        auto equipment = std::make_shared<DBPlayerEquipment>();
        equipment->uid = "eq-1";
        equipment->playerUid = "p1";
        equipment->weapon = weapon;
        DBHelper::AddNewItem(equipment);
    }
    // A uid with no stored item yields a null entry and no failure here, so a mistyped uid would
    // quietly turn a case into a refused set.
    static Models models(std::initializer_list<const char*> uids) {
        Models list;
        for (const char* uid : uids)
            list.push_back(DBHelper::GetPlayerEquipmentItemByUid(uid));
        return list;
    }

    // The items as the file holds them (not the record cache): uid to rarity and level.
    static std::map<std::string, std::pair<int32_t, int32_t>> stored() {
        // Keyed by uid, two snapshots compare equal whatever order the table returns its rows in.
        std::map<std::string, std::pair<int32_t, int32_t>> items;
        for (const auto& row : DBService::getInstance().GetList<DBPlayerEquipmentItem>())
            items[row->getId()] = {row->rarity, row->level};
        return items;
    }
    static std::string storedWeapon() {
        for (const auto& row : DBService::getInstance().GetList<DBPlayerEquipment>())
            return row->weapon.value_or("");
        // Tells a missing equipment row apart from a row whose weapon slot is empty.
        return "<none>";
    }
    static std::vector<std::pair<std::string, std::string>> queued() {
        // A vector and not a map, because the order of the queued tasks is part of what gets
        // compared.
        std::vector<std::pair<std::string, std::string>> tasks;
        for (const auto& task : DBService::getInstance().GetList<DBUpdateTask>())
            tasks.emplace_back(task->name_code.value_or(""), task->data.value_or(""));
        return tasks;
    }

    // The 2 and 3 are the stored numbers of Rare and Epic, so epic(7) stands for the pair {3, 7}.
    static constexpr std::pair<int32_t, int32_t> rare(int32_t level) { return {2, level}; }
    static constexpr std::pair<int32_t, int32_t> epic(int32_t level) { return {3, level}; }
};

TEST_F(EquipmentFuseRulesTest, AChosenSetBecomesItsFirstItemOneRarityUpWithItsSlotAndUploadsInOneCommit) {
    // Has to come before the fuse. Otherwise a delayed game-data write could reach the file and
    // hide something the fuse itself failed to commit.
    rulestest::holdGameDataWrites();
    const auto reply = APIHelper::DoFuse(models({"s1", "s2", "s3"}));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data && reply->data->new_item);
    EXPECT_EQ(reply->data->new_item->uid, "s1");
    EXPECT_EQ(reply->data->new_item->rarity, static_cast<int32_t>(ItemRarity::Epic));
    EXPECT_EQ(reply->data->new_item->level, 7) << "the first item's level, as the preview shows";
    // These three checks read the cache, which must already show the fuse before the file is
    // opened again.
    EXPECT_EQ(DBHelper::GetPlayerEquipmentItemByUid("s1")->m_Rarity, ItemRarity::Epic);
    EXPECT_EQ(DBHelper::GetPlayerEquipmentItemByUid("s2"), nullptr);
    EXPECT_EQ(DBHelper::GetPlayerEquipment()->weapon, "s1") << "the used-up item's slot holds the result";

    openDatabase();  // as a process killed before the coalesced game-data write
    const auto items = stored();
    EXPECT_EQ(items.count("s2") + items.count("s3"), 0u);
    ASSERT_EQ(items.count("s1"), 1u);
    EXPECT_EQ(items.at("s1"), epic(7));
    EXPECT_EQ(items.at("v1"), rare(1));
    EXPECT_EQ(storedWeapon(), "s1");
    // The raised item comes first, then one deletion task naming both used-up items, then the slot
    // update, which carries no data of its own.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"task_add_player_equipment_item", "s1"},
        {"task_delete_player_equipment_item", JsonForm::ToText(DeleteEquipmentData{{"s2", "s3"}})},
        {"task_update_player_equipment", ""}};
    EXPECT_EQ(queued(), expected);
}

TEST_F(EquipmentFuseRulesTest, ASetThatIsNotThreeIdenticalRaisableItemsIsRefusedAndChangesNothing) {
    add("u1", "iron_sword", ItemRarity::UnCommon, 1);
    // Each case breaks one condition of a valid set. The same models serve throughout the loop,
    // which works because a refusal leaves the items as they were.
    struct Case {
        const char* what;
        Models chosen;
    } cases[] = {
        {"two items", models({"s1", "s2"})},
        {"four items", models({"s1", "s2", "s3", "s1"})},
        {"one item twice", models({"s1", "s2", "s1"})},
        {"another name code", models({"s1", "s2", "v1"})},
        {"another rarity", models({"s1", "s2", "u1"})},
        {"Mythic, the top", models({"m1", "m2", "m3"})},
        {"an empty slot",
         {DBHelper::GetPlayerEquipmentItemByUid("s1"), nullptr, DBHelper::GetPlayerEquipmentItemByUid("s2")}},
    };
    // Cloned so that changing the uid leaves the cached s3 alone. Name code and rarity still match
    // the other two, which leaves the unknown uid as the reason for the refusal.
    auto gone = DBHelper::GetPlayerEquipmentItemByUid("s3")->Clone();
    gone->m_Uid = "deleted";
    // Taken after u1 was added, so that extra sword does not show up as a difference.
    const auto before = stored();
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = APIHelper::DoFuse(c.chosen);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->success, 0);
        // An unsuitable set is reported with code 0, unlike a failed commit, which gives
        // SERVER_ERROR.
        EXPECT_EQ(reply->error_code, 0);
        EXPECT_EQ(stored(), before);
        EXPECT_TRUE(queued().empty());
    }
    const auto reply = APIHelper::DoFuse(
        {DBHelper::GetPlayerEquipmentItemByUid("s1"), DBHelper::GetPlayerEquipmentItemByUid("s2"), gone});
    EXPECT_EQ(reply->success, 0) << "an item no longer stored";
    EXPECT_EQ(stored(), before);
}

TEST_F(EquipmentFuseRulesTest, FuseAllRaisesEveryFullSetBelowEpicKeepingTheEquippedAndHighestItems) {
    // With these there are seven Rare swords, enough for two sets and one left over. In fusing
    // order they are s3, s4, s1, then s7, s5, s2, and last s6.
    add("s4", "iron_sword", ItemRarity::Rare, 9);
    add("s5", "iron_sword", ItemRarity::Rare, 3);
    add("s6", "iron_sword", ItemRarity::Rare, 1);  // the seventh sword, lowest: left over
    add("s7", "iron_sword", ItemRarity::Rare, 5);
    add("v2", "leather_vest", ItemRarity::Rare, 3);
    add("v3", "leather_vest", ItemRarity::Rare, 1);
    add("e2", "iron_sword", ItemRarity::Epic, 1);
    add("e3", "iron_sword", ItemRarity::Epic, 1);  // three Epic swords: not below Epic
    const auto reply = APIHelper::DoFuseAll();
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    std::vector<std::string> created;
    for (const auto& row : reply->data->equipments)
        created.push_back(row->getId());
    // Swords: s3 (equipped) leads, then levels 9, 7 | 5, 3, 2 | 1; vests: level 3 first.
    EXPECT_EQ(created, (std::vector<std::string>{"s3", "s7", "v2"}));
    // Six of the sixteen items are used up, which leaves ten. A result keeps the level of its
    // leader: s3 stays at 1 although the swords spent on it had 9 and 7, and s7 stays at 5.
    const std::map<std::string, std::pair<int32_t, int32_t>> expected{
        {"s3", epic(1)}, {"s7", epic(5)}, {"s6", rare(1)}, {"v2", epic(3)}, {"e1", epic(1)},
        {"e2", epic(1)}, {"e3", epic(1)}, {"m1", {5, 1}},  {"m2", {5, 1}},  {"m3", {5, 1}}};
    EXPECT_EQ(stored(), expected);
    // The equipped item leads its set and keeps its uid, so the slot needs no change here.
    EXPECT_EQ(storedWeapon(), "s3");
    // There are now five Epic swords, s3, s7 and e1 to e3, but fuse-all leaves Epic sets alone.
    // The Rare sword s6 has no partners left.
    EXPECT_EQ(APIHelper::DoFuseAll()->success, 0) << "no full set below Epic is left";
    EXPECT_EQ(stored(), expected);
}

TEST_F(EquipmentFuseRulesTest, TheFuseQueryFindsAFullRaisableSet) {
    // The query accepts a longer list with other items in between, as long as three in it match.
    // DoFuse takes exactly the three to be fused.
    EXPECT_TRUE(OfflineLogic::CanFuseListEquipment(models({"s1", "v1", "s2", "s3"})));
    // Two Rare swords, a vest and an Epic sword: the Epic one does not count towards the Rare
    // pair.
    EXPECT_FALSE(OfflineLogic::CanFuseListEquipment(models({"s1", "s2", "v1", "e1"})));
    EXPECT_FALSE(OfflineLogic::CanFuseListEquipment(models({"m1", "m2", "m3"}))) << "Mythic is the top";
    EXPECT_FALSE(OfflineLogic::CanFuseListEquipment({}));
}

TEST_F(EquipmentFuseRulesTest, AFailedCommitStoresNoneOfTheFuse) {
    const auto before = stored();
    {
        // The trigger hits the upload queue and not the item table, so the changes to the items
        // have to be undone because a different table failed. The inner block drops the trigger
        // before the state is compared.
        rulestest::FailingInserts<DBUpdateTask> failing;
        const auto reply = APIHelper::DoFuse(models({"s1", "s2", "s3"}));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->success, 0);
        EXPECT_EQ(reply->error_code, ErrorCode::SERVER_ERROR);
    }
    EXPECT_EQ(stored(), before);
    // A cache that kept the raised item would show the player a fuse the file does not have.
    EXPECT_EQ(DBHelper::GetPlayerEquipmentItemByUid("s1")->m_Rarity, ItemRarity::Rare) << "the cache too";
    EXPECT_NE(DBHelper::GetPlayerEquipmentItemByUid("s2"), nullptr);
    EXPECT_EQ(DBHelper::GetPlayerEquipment()->weapon, "s3");
    EXPECT_TRUE(queued().empty());
}

// Called by SQLite from within a statement. SIGKILL cannot be caught, so no destructor, rollback
// or flush of the process runs after it.
void killNow(sqlite3_context*, int, sqlite3_value**) {
    ::raise(SIGKILL);
}

TEST_F(EquipmentFuseRulesTest, AProcessKilledBetweenTheRowsLeavesTheSetWholeAndTheNextStartFusesIt) {
    // Writes out the pending game data first, so the child starts from a complete file. The
    // connection is then closed before the fork, since SQLite connections must not be carried into
    // a child process.
    ASSERT_TRUE(DBHelper::PersitGameData());
    DBService::Shutdown();  // the child opens the file as a start would

    struct Report {
        std::atomic<int32_t> state{0};  // 1: fusing; 2: the fuse returned (the kill missed)
    };
    // The block is shared between the two processes, so the parent can still read how far the
    // child got after it has died.
    killtest::SharedBlock<Report> report;
    const pid_t child = killtest::forkChild([&] {
        openDatabase();
        // The process dies inside the commit, after the raised row and before the first deletion ends.
        sqlite3* db = DBService::getInstance().GetConnection().handle();
        // The function has to be known to this connection before the trigger fires. The trigger is
        // a temp one, so it ends with the connection. A lasting one would stay in the file and
        // break later deletions, as other connections have no kill_now.
        sqlite3_create_function(db, "kill_now", 0, SQLITE_UTF8, nullptr, &killNow, nullptr, nullptr);
        DBService::getInstance().GetConnection().exec("create temp trigger kill_between after delete on \"" +
                                                      DBPlayerEquipmentItem::fields().tableName() +
                                                      "\" begin select kill_now(); end");
        // Set right before the fuse, so a child that dies while opening the database leaves 0 and
        // is not taken for a kill inside the commit.
        report->state = 1;
        APIHelper::DoFuse(models({"s1", "s2", "s3"}));
        report->state = 2;
        ::_exit(0);
    });
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Checks the signal itself, because a child that ended normally would prove nothing about an
    // interrupted commit.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    ASSERT_EQ(report->state, 1) << "killed inside the fuse";

    // Opening the file makes SQLite roll back the unfinished transaction, so s1 is Rare again
    // although its raised row had been written before the kill.
    openDatabase();
    const auto items = stored();
    EXPECT_EQ(items.at("s1"), rare(7));
    EXPECT_EQ(items.at("s2"), rare(2));
    EXPECT_EQ(items.at("s3"), rare(1));
    EXPECT_EQ(storedWeapon(), "s3");
    EXPECT_TRUE(queued().empty()) << "no upload of a fuse that did not happen";

    // The pointer held by the fixture dates from before the shutdown, so it is fetched again from
    // the newly opened database.
    gameData = DBHelper::GetGameData();
    // The same set fuses on the second try, which shows that the interrupted commit left nothing
    // behind to block it.
    ASSERT_EQ(APIHelper::DoFuse(models({"s1", "s2", "s3"}))->success, 1);
    // Opened once more so that the last checks read the result back from the file.
    openDatabase();
    EXPECT_EQ(stored().at("s1"), epic(7));
    EXPECT_EQ(stored().count("s2"), 0u);
    EXPECT_EQ(storedWeapon(), "s1");
}

}  // namespace
