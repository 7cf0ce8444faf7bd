// Covers a store purchase of the shop flow under sudden death: a forked child buys a ruby pack through the
// flow and is killed with SIGKILL while the reward display is open; the next start replays what the store
// left unfinished. The files must then hold the pack, its purchase row, the purchase count and spending and
// the purchase reward schedule exactly once, with the store's transaction granted and finished.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiSystem.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DBTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/KillLoopFixture.h"
#include "game/database/SqlConnection.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/screens/shop/ShopHelper.h"
#include "game/shop/Purchaser.h"
#include "game/templates/BuiltInResources.h"
#include "platform/store/Store.h"
#include "support/KillLoop.h"
#include "support/TestFolders.h"

namespace {

// The id ties the store product to the seeded rows: the JSON for DBShopItem and DbPurchaseReward
// in runShopKillChild spells the same text out, so a change here must be made there too.
constexpr const char* kShopKillPack = "vexbolt.ruby.small";

// What a child tells its parent, in memory shared across the fork.
struct ShopKillReport {
    // Atomic because parent and child touch it at the same moment from two processes. It starts at
    // 0, which the parent's polling loop reads as not there yet.
    std::atomic<int32_t> state{0};  // 1: the reward display is open; 2: replayed
    // Stays -1 when a child ends before its replay is done, so the parent's check for 0 cannot
    // pass by default.
    std::atomic<int32_t> pendingAfterReplay{-1};
};

// What the folder holds, read with the child dead.
struct ShopKillFound {
    // The defaults are values the expectations refuse (false, 0 rows, -1), so whatever the
    // inspection could not read fails the test instead of slipping through.
    bool integrityOk = false;
    int32_t gameDataRows = 0;
    double ruby = -1;
    int32_t purchaseCount = -1;
    float usdSpent = -1;
    int64_t purchaseRows = -1;
    int64_t scheduleRows = -1;
    std::set<std::string> ledger;
    std::map<std::string, bool> charges;  // the store's transactions: finished or not
};

// Returns the first column of the first row, or -1 when the query gives no row. A count(*) query
// gives a row even for an empty table, so 0 is a real count and -1 means the query found nothing
// to read.
int64_t shopKillCount(SqlConnection& raw, const char* sql) {
    auto statement = raw.prepare(sql);
    return statement.step() ? static_cast<int64_t>(statement.columnDouble(0)) : -1;
}

// Reads the files directly, through a connection of its own and not through DBService, so it sees
// what reached the disk and nothing a process still had in memory. The inner block closes the
// database before the store's ledger file is read.
ShopKillFound shopKillInspect(const std::filesystem::path& dir) {
    ShopKillFound found;
    {
        SqlConnection raw(dir / "shop.db");
        auto check = raw.prepare("pragma integrity_check");
        found.integrityOk = check.step() && check.columnText(0) == "ok";
        auto rows = TableMapper::Select<DBGameData>(raw, Where(), false, RowErrors::Throw);
        found.gameDataRows = static_cast<int32_t>(rows.size());
        // The money and counters are taken from a single player row. With no row or two, they keep
        // their -1 and gameDataRows tells why.
        if (rows.size() == 1 && rows[0]->data) {
            found.ruby = rows[0]->ruby;
            found.purchaseCount = rows[0]->data->purchase_count;
            found.usdSpent = rows[0]->data->usd_spent;
        }
        found.purchaseRows = shopKillCount(raw, "select count(*) from DBPlayerShopItem");
        found.scheduleRows = shopKillCount(
            raw, "select count(*) from DBUpdateTask where name_code = 'task_update_purchase_reward'");
        // SQLite refuses to prepare a select on a table that does not exist, so sqlite_master is
        // asked first. Without the table the ledger set stays empty and expectOnce reports 0
        // instead of 1.
        if (shopKillCount(raw, "select count(*) from sqlite_master where name = 'DBStoreTransaction'") > 0) {
            auto ledger = raw.prepare("select transaction_id from DBStoreTransaction");
            while (ledger.step())
                found.ledger.insert(std::string(ledger.columnText(0)));
        }
    }
    // A missing ledger file leaves the charges empty, which expectOnce reports as a size of 0.
    if (const auto bytes = engine::readWholeFile(dir / "ledger.json")) {
        for (const auto& row : nlohmann::json::parse(*bytes))
            found.charges[row.at("transaction_id")] = row.at("finished");
    }
    return found;
}

void shopKillSaveRows(const char* table, const char* json) {
    for (const auto& entry : AllTables())
        if (std::string(entry.name) == table) entry.ops->saveConfigsFromJson(OrderedJson::parse(json));
}

// A start of the game in `dir`: the files opened, the store initialised with its replays; then, when
// `buy`, the ruby pack bought through the shop flow, running until killed with its display open.
void runShopKillChild(const std::filesystem::path& dir, ShopKillReport& report, bool buy) {
    // A forked child starts with a copy of the parent's memory. The reset comes before the
    // folders, preferences and store ledger are set, so that it cannot undo them.
    engine::resetProcessState();
    engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", dir});
    engine::preferences().open(dir / "prefs.json");
    // The store's ledger lies beside the database, so a charge outlives the killed process and the
    // next child finds it again.
    platform::StoreSettings::current().ledgerFile = dir / "ledger.json";
    DBHelper::memoryCache = MemoryCache();
    DBHelper::ForgetCachedPlayerRows();
    // Asked before OpenAt, after which the file is there. Asked later, it would be false on the
    // very first start and the catalogue and player would not be written.
    const bool first = !std::filesystem::exists(dir / "shop.db");
    DBService::OpenAt(dir / "shop.db");
    engine::Screen::setSize(640, 1280);
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    BuiltInResources::Register(engine.resources());
    // Seeded on the first start alone: the later starts must work from what the kill left. The
    // ruby balance begins at 0 and the box gives exactly 100, so a second grant would show as 200.
    if (first) {
        shopKillSaveRows("DBGachaBox", R"([{"id":1,"boxId":"R","item":"Ruby","min":100,"max":100}])");
        shopKillSaveRows("DBShopItem", R"([{"id":1,"name_code":"ruby_small","category":"Ruby","box":"R",
            "data":{"iap_id":"vexbolt.ruby.small","price_unit":"usd","price":0.99}}])");
        shopKillSaveRows("DbPurchaseReward", R"([{"id":1,"iap_id":"vexbolt.ruby.small","type":0,"delay":30,
            "reward_list":"Ruby:5"}])");
        auto row = OfflineMgr::InitData("shop-kill-player");
        row->ruby = 0;
        // _exit leaves at once, without running the destructors and exit handlers copied from the
        // parent's test run. The codes tell the parent the stage: 3 no readable player, 4 seeding
        // or item lookup, 7 replay not finished, 8 no reward display. Its raw wait status shows
        // them times 256, so code 7 prints as 1792.
        if (!DBHelper::PersitGameData()) ::_exit(4);
    }
    // The player is read before the purchaser starts, since a replayed purchase is granted to that
    // row; an unreadable one ends the child before the store can hand anything over.
    const auto read = DBHelper::ReadGameData();
    if (read.status == DBHelper::GameDataRead::Status::Unreadable || !read.row) ::_exit(3);

    platform::StoreProduct product;
    product.id = product.storeSpecificId = kShopKillPack;
    product.localizedPriceString = "$0.99";
    product.localizedPrice = *platform::StorePrice::parse("0.99");
    product.isoCurrencyCode = "USD";
    platform::storeStandIn().addProduct(product);
    Purchaser* purchaser = Purchaser::getInstance();
    purchaser->Init();
    // Frames run until the purchaser is ready and the store has no open purchase, so leftovers of
    // an earlier start are settled before a new one is bought.
    const bool replayed = engine.runUntil(
        [&] { return purchaser->IsInitialized() && platform::storeStandIn().pendingPurchases().empty(); },
        600);
    if (!replayed) ::_exit(7);
    report.pendingAfterReplay = static_cast<int32_t>(platform::storeStandIn().pendingPurchases().size());
    if (!buy) {
        report.state = 2;
        ::_exit(0);
    }

    const auto item = DBHelper::GetShopByNameCode(std::string("ruby_small"));
    if (!item) ::_exit(4);
    auto* helper = engine::GameObject::create("ShopScreen")->addComponent<UI::Shop::ShopHelper>();
    helper->ClickBuy(*item, false, std::nullopt);
    // The display opening is the moment the parent waits for: by then the grant must be on disk,
    // which the first inspection after the kill checks.
    const bool shown = engine.runUntil(
        [] {
            PopupChestOpen2* reveal = PopupChestOpen2::Instance();
            return reveal != nullptr && reveal->gameObject().activeSelf();
        },
        600);
    if (!shown) ::_exit(8);
    report.state = 1;
    // The display is left open and frames keep running, so the steps that follow its closing do
    // not happen before the kill. The short sleep keeps the loop from using a whole core.
    for (;;) {
        engine.runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

class ShopHelperKillTest : public killtest::KillLoopFixture {
protected:
    ShopHelperKillTest() : KillLoopFixture("shop-flow-kill") {}

    // The folder holds the one purchase once.
    static void expectOnce(const ShopKillFound& found, const char* where) {
        // The trace names the start being checked, as the same expectations run three times: after
        // the kill and after two more starts.
        SCOPED_TRACE(where);
        EXPECT_TRUE(found.integrityOk);
        ASSERT_EQ(found.gameDataRows, 1);
        EXPECT_EQ(found.ruby, 100);
        EXPECT_EQ(found.purchaseCount, 1);
        EXPECT_FLOAT_EQ(found.usdSpent, 0.99f);
        EXPECT_EQ(found.purchaseRows, 1);
        EXPECT_EQ(found.scheduleRows, 1);
        EXPECT_EQ(found.ledger.size(), 1u);
        ASSERT_EQ(found.charges.size(), 1u);
        // Compares the two files with each other: the transaction the game noted as granted must
        // be the very one the store charged.
        EXPECT_TRUE(found.ledger.contains(found.charges.begin()->first));
    }
};

// One child buys and is killed from outside, then two more children start on the same folder
// without buying. The parent looks into the files only after the child concerned has been waited
// for, so nobody writes while it reads.
TEST_F(ShopHelperKillTest, AStorePurchaseKilledDuringItsRewardDisplayIsHeldOnceAfterTheNextStart) {
    const std::filesystem::path dir = root / "slot";
    std::filesystem::create_directories(dir);
    killtest::SharedBlock<ShopKillReport> report;
    const pid_t buyer = killtest::forkChild([&] { runShopKillChild(dir, *report, true); });
    ASSERT_GT(buyer, 0);
    const double giveUp = killtest::steadySeconds() + 60;
    while (report->state == 0 && killtest::steadySeconds() < giveUp) {
        // With WNOHANG the call returns at once while the child lives. If the child has ended,
        // this call reaps it and the test fails here, so the kill below is not sent to a process
        // id that is no longer its own.
        int status = 0;
        if (::waitpid(buyer, &status, WNOHANG) == buyer)
            FAIL() << "the buyer ended by itself, status " << status;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(buyer, SIGKILL);
    // The blocking wait makes sure the process is gone, and its file locks with it, before the
    // folder is inspected. A buyer that ran out the 60 seconds is killed and reaped as well, and
    // the state check then fails.
    int status = 0;
    ASSERT_EQ(::waitpid(buyer, &status, 0), buyer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    ASSERT_EQ(report->state, 1) << "killed with the reward display open";
    const ShopKillFound killed = shopKillInspect(dir);
    expectOnce(killed, "as the kill left it");
    EXPECT_TRUE(killed.charges.begin()->second) << "finished at the store once granted";

    // Two more starts replay what the store left: nothing is granted again.
    for (const char* start : {"after the next start", "after the start after that"}) {
        // Puts the state back to its start, so that the 2 expected below must come from this child
        // and not from the one before.
        report.reset();
        const pid_t next = killtest::forkChild([&] { runShopKillChild(dir, *report, false); });
        ASSERT_GT(next, 0);
        ASSERT_EQ(::waitpid(next, &status, 0), next);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(report->state, 2);
        EXPECT_EQ(report->pendingAfterReplay, 0);
        expectOnce(shopKillInspect(dir), start);
    }
}

}  // namespace
