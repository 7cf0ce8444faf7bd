// Covers store purchases under sudden death: forked children buy ruby packs in a loop through the purchase
// service and the store stand-in while the parent kills them with SIGKILL at random moments, 200 times, and
// starts the next child in the same folder, which replays what the store left unfinished at its
// initialisation. After every kill the database and the store's ledger must agree: each granted
// transaction has one ledger row, one purchase row, one count and its rubies, was charged by the store, and
// none was finished before its grant was on disk. After each replay nothing is pending; the last replay of
// each folder leaves every charged transaction granted exactly once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DBTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/KillLoopFixture.h"
#include "game/database/SqlConnection.h"
#include "game/shop/Purchaser.h"
#include "platform/store/Store.h"

namespace {

constexpr int kKills = 200;
constexpr const char* kRubyPack = "vexbolt.ruby.small";
constexpr double kRubiesPerPack = 100;

// What a child tells its parent, in memory shared across the fork.
struct ChildReport {
    std::atomic<int32_t> ready{0};  // its initialisation and replays are done
    std::atomic<double> readyAt{0};
    std::atomic<int32_t> pendingAfterReplay{-1};
    std::atomic<int32_t> bought{0};  // purchases granted after the replay
};

// What a folder held, as the parent reads it with the child dead.
struct Found {
    bool integrityOk = false;
    int32_t gameDataRows = 0;
    std::set<std::string> ledger;  // granted transactions
    int64_t purchaseRows = 0;
    int32_t purchaseCount = -1;
    double ruby = -1;
    std::map<std::string, bool> charges;  // the store's transactions: finished or not
};

Found inspect(const std::filesystem::path& dir) {
    Found found;
    {
        SqlConnection raw(dir / "kill.db");
        auto check = raw.prepare("pragma integrity_check");
        found.integrityOk = check.step() && check.columnText(0) == "ok";
        auto rows = TableMapper::Select<DBGameData>(raw, Where(), false, RowErrors::Throw);
        found.gameDataRows = static_cast<int32_t>(rows.size());
        if (rows.size() == 1 && rows[0]->data) {
            found.purchaseCount = rows[0]->data->purchase_count;
            found.ruby = rows[0]->ruby;
        }
        auto purchases = raw.prepare("select count(*) from DBPlayerShopItem");
        if (purchases.step()) found.purchaseRows = static_cast<int64_t>(purchases.columnDouble(0));
        auto hasLedger = raw.prepare("select 1 from sqlite_master where name = 'DBStoreTransaction'");
        if (hasLedger.step()) {
            auto ledger = raw.prepare("select transaction_id from DBStoreTransaction");
            while (ledger.step())
                found.ledger.insert(std::string(ledger.columnText(0)));
        }
    }
    if (const auto bytes = engine::readWholeFile(dir / "ledger.json")) {
        const auto rows = nlohmann::json::parse(*bytes);
        for (const auto& row : rows)
            found.charges[row.at("transaction_id")] = row.at("finished");
    }
    return found;
}

// Runs until killed: a return or an exception ends the child with a status the parent reports.
void runChild(const std::filesystem::path& dir, ChildReport& report, bool replayOnly) {
    engine::setFolders({dir, dir});
    engine::preferences().open(dir / "prefs.json");
    platform::StoreSettings::current().ledgerFile = dir / "ledger.json";
    DBHelper::memoryCache = MemoryCache();
    DBHelper::ForgetCachedPlayerRows();
    const bool first = !std::filesystem::exists(dir / "kill.db");
    DBService::OpenAt(dir / "kill.db");
    engine::Engine engine;
    if (first) {
        for (const auto& entry : AllTables()) {
            if (std::string(entry.name) == "DBGachaBox")
                entry.ops->saveConfigsFromJson(
                    OrderedJson::parse(R"([{"id":1,"boxId":"R","item":"Ruby","min":100,"max":100}])"));
            if (std::string(entry.name) == "DBShopItem")
                entry.ops->saveConfigsFromJson(OrderedJson::parse(
                    R"([{"id":1,"name_code":"ruby_small","category":"Ruby","box":"R",)"
                    R"("data":{"iap_id":"vexbolt.ruby.small","price_unit":"usd","price":0.99}}])"));
        }
        auto row = OfflineMgr::InitData("kill-test-player");
        row->ruby = 0;
        if (!DBHelper::PersitGameData()) ::_exit(4);
    }
    auto read = DBHelper::ReadGameData();
    if (read.status == DBHelper::GameDataRead::Status::Unreadable || !read.row) ::_exit(3);

    platform::StoreProduct product;
    product.id = product.storeSpecificId = kRubyPack;
    product.localizedPriceString = "$0.99";
    product.localizedPrice = *platform::StorePrice::parse("0.99");
    product.isoCurrencyCode = "USD";
    platform::storeStandIn().addProduct(product);
    Purchaser* purchaser = Purchaser::getInstance();
    purchaser->Init();
    const bool replayed = engine.runUntil(
        [&] { return purchaser->IsInitialized() && platform::storeStandIn().pendingPurchases().empty(); },
        600);
    if (!replayed) ::_exit(7);
    report.pendingAfterReplay = static_cast<int32_t>(platform::storeStandIn().pendingPurchases().size());
    report.readyAt = engine::Clock::SteadySeconds();
    report.ready = 1;
    if (replayOnly) ::_exit(0);

    const auto item = DBHelper::GetShopByNameCode(std::string("ruby_small"));
    if (!item) ::_exit(4);
    bool busy = false;
    const double deadline = engine::Clock::SteadySeconds() + 20;
    while (engine::Clock::SteadySeconds() < deadline) {
        if (!busy) {
            busy = true;
            Purchaser::RecordIntent(kRubyPack, *item);
            purchaser->BuyProductID(kRubyPack, [&](const PurchaseResult& result) {
                if (!result.success) {
                    busy = false;
                    return;
                }
                engine.scheduler().spawn([](PurchaseResult r, DBShopItem card, bool& flag,
                                            ChildReport& out) -> engine::Task<void> {
                    auto granting = Purchaser::CompleteShopPurchase(r, std::move(card));
                    auto reply = co_await granting;
                    if (reply && reply->success == 1) ++out.bought;
                    flag = false;
                }(result, *item, busy, report));
            });
        }
        engine.runFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

class StorePurchaseKillTest : public killtest::KillLoopFixture {
protected:
    StorePurchaseKillTest() : KillLoopFixture("store-kill") {}

    // The files of a killed child: the database and the store's ledger agree.
    void check(const Found& found, const std::string& where) {
        SCOPED_TRACE(where);
        EXPECT_TRUE(found.integrityOk);
        ASSERT_EQ(found.gameDataRows, 1);
        const auto granted = static_cast<int64_t>(found.ledger.size());
        EXPECT_EQ(found.purchaseRows, granted);
        EXPECT_EQ(found.purchaseCount, granted);
        EXPECT_EQ(found.ruby, kRubiesPerPack * static_cast<double>(granted));
        for (const std::string& id : found.ledger)
            EXPECT_TRUE(found.charges.contains(id)) << id << " uncharged";
        bool pending = false, grantedUnfinished = false;
        for (const auto& [id, finished] : found.charges) {
            if (finished) {
                EXPECT_TRUE(found.ledger.contains(id)) << id << " finished before its grant";
            } else {
                pending = true;
                grantedUnfinished = grantedUnfinished || found.ledger.contains(id);
            }
        }
        leftPending += pending ? 1 : 0;
        leftGrantedUnfinished += grantedUnfinished ? 1 : 0;
        ++checked;
    }

    int checked = 0;
    int leftPending = 0;            // kills that left a charged transaction unfinished
    int leftGrantedUnfinished = 0;  // ... one of them granted already
};

TEST_F(StorePurchaseKillTest, EveryChargedTransactionIsGrantedExactlyOnce) {
    killtest::KillLoopSettings settings;
    settings.kills = kKills;
    settings.maxKillDelay = 0.15;
    settings.giveUpSeconds = 240;
    settings.seed = 20261229;
    loop = std::make_unique<killtest::KillLoop>(root, settings);
    std::vector<std::unique_ptr<killtest::SharedBlock<ChildReport>>> reports(loop->size());
    for (auto& report : reports)
        report = std::make_unique<killtest::SharedBlock<ChildReport>>();
    const auto startChild = [&](size_t slot, bool replayOnly) {
        reports[slot]->reset();
        const std::filesystem::path dir = loop->folder(slot);
        ChildReport& report = **reports[slot];
        return killtest::forkChild([&] { runChild(dir, report, replayOnly); });
    };

    int replays = 0, bought = 0;
    killtest::KillLoop::Hooks hooks;
    hooks.start = [&](size_t slot) { return startChild(slot, false); };
    hooks.readyAt = [&](size_t slot) -> std::optional<double> {
        if (!(*reports[slot])->ready) return std::nullopt;
        return (*reports[slot])->readyAt.load();
    };
    hooks.nextReady = [&](size_t slot, int kill) {
        EXPECT_EQ((*reports[slot])->pendingAfterReplay, 0) << "after kill " << kill;
        ++replays;
    };
    hooks.killed = [&](size_t slot, int kill) {
        bought += (*reports[slot])->bought;
        ASSERT_NO_FATAL_FAILURE(
            check(inspect(loop->folder(slot)),
                  "kill " + std::to_string(kill) + " in " + loop->folder(slot).filename().string()));
    };
    ASSERT_NO_FATAL_FAILURE(loop->run(hooks));

    // A last start in each folder replays what its last child left; then nothing is pending and every
    // charged transaction is granted exactly once.
    for (size_t slot = 0; slot < loop->size(); ++slot) {
        const pid_t pid = startChild(slot, true);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ((*reports[slot])->pendingAfterReplay, 0);
        const Found found = inspect(loop->folder(slot));
        check(found, "the last start in " + loop->folder(slot).filename().string());
        std::set<std::string> charged;
        for (const auto& [id, finished] : found.charges) {
            EXPECT_TRUE(finished) << id;
            charged.insert(id);
        }
        EXPECT_EQ(charged, found.ledger);
    }
    EXPECT_EQ(checked, kKills + static_cast<int>(loop->size()));
    EXPECT_GT(replays, kKills / 2);
    // The children bought between kills, and kills landed inside purchases, so there was something to lose.
    EXPECT_GT(bought, kKills);
    EXPECT_GT(leftPending, 0);
    std::printf("%d purchases, %d kills left a transaction pending, %d of them granted already\n", bought,
                leftPending, leftGrantedUnfinished);
}

}  // namespace
