// Covers a battle pass bought with real money under sudden death: a forked child buys the Plus pass and is
// killed with SIGKILL the moment the store has charged it, before anything is granted; the next start
// replays the charge through the pass's own grant. The files must then hold the pass, its boxes, its level
// raise and its purchase row exactly once, with the store's transaction finished, also after a further start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/ResetRegistry.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/DBTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/KillLoopFixture.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/ShopTables.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/rules/PaidOfferGrants.h"
#include "game/shop/Purchaser.h"
#include "platform/store/Store.h"
#include "support/KillLoop.h"
#include "support/TestFolders.h"

namespace {

constexpr const char* kKillPlusPass = "vexbolt.battlepass.plus";

// What a child tells its parent, in memory shared across the fork.
struct PassKillReport {
    std::atomic<int32_t> state{0};  // 1: charged, about to die; 2: replayed and read back
    std::atomic<int32_t> pendingAfterReplay{-1};
    std::atomic<int32_t> unfinished{-1};
    std::atomic<int32_t> bought{-1};
    std::atomic<int32_t> token{-1};
    std::atomic<double> gold{-1};
    std::atomic<double> ruby{-1};
    std::atomic<int32_t> passRows{-1};
};

void passKillFirstRun() {
    const engine::DateTime now = engine::Clock::UtcNow();
    auto season = std::make_shared<DBBattlePassSeason>();
    season->id = season->season = 2;
    season->show = 1;
    season->start_date = now.AddDays(-1);
    season->end_date = now.AddDays(20);
    DBHelper::SaveConfigs(RecordList<DBBattlePassSeason>{season});
    RecordList<DBBattlePassReward> levels;
    for (int32_t level = 1; level <= 30; ++level) {
        auto row = std::make_shared<DBBattlePassReward>();
        row->id = row->rewardId = level;
        row->season = 2;
        row->token = (level - 1) * 100;
        levels.push_back(row);
    }
    DBHelper::SaveConfigs(levels);
    RecordList<DBGachaBox> boxes;
    for (auto [id, box, item, amount] : {std::tuple{1, "KN", "Gold", 100}, {2, "KP", "Ruby", 7}}) {
        auto row = std::make_shared<DBGachaBox>();
        row->id = id;
        row->boxId = box;
        row->item = item;
        row->min = row->max = amount;
        boxes.push_back(row);
    }
    DBHelper::SaveConfigs(boxes);
    DBHelper::SaveConfigs(RecordList<DBShopItem>{
        std::make_shared<DBShopItem>(JsonForm::FromText<DBShopItem>(
            R"({"id":15,"name_code":"BattlePassNormalPack","box":"KN","data":{"iap_id":"vexbolt.battlepass.normal"}})")),
        std::make_shared<DBShopItem>(JsonForm::FromText<DBShopItem>(
            R"({"id":16,"name_code":"BattlePassPlusPack","box":"KP","data":{"iap_id":"vexbolt.battlepass.plus"}})"))});
    auto row = OfflineMgr::InitData("pass-kill-player");
    row->gold = 0;
    row->ruby = 0;
    row->data->SetUnlockedFeature(GameFeature::BattlePass);
    BattlePassUtils::CheckAndResetBattlePass();
    if (!DBHelper::PersitGameData()) ::_exit(4);
}

// A start of the game in `dir`: the files opened, the grants registered and the store initialised with its
// replays; then, when `buy`, the Plus pass bought and the process killed once the store has charged it.
void runPassKillChild(const std::filesystem::path& dir, PassKillReport& report, bool buy) {
    engine::resetProcessState();
    engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", dir});
    engine::preferences().open(dir / "prefs.json");
    platform::StoreSettings::current().ledgerFile = dir / "ledger.json";
    DBHelper::memoryCache = MemoryCache();
    DBHelper::ForgetCachedPlayerRows();
    const bool first = !std::filesystem::exists(dir / "pass.db");
    DBService::OpenAt(dir / "pass.db");
    engine::Engine engine;
    if (first) passKillFirstRun();
    const auto read = DBHelper::ReadGameData();
    if (read.status == DBHelper::GameDataRead::Status::Unreadable || !read.row) ::_exit(3);

    platform::StoreProduct product;
    product.id = product.storeSpecificId = kKillPlusPass;
    product.localizedPriceString = "$9.99";
    product.localizedPrice = *platform::StorePrice::parse("9.99");
    product.isoCurrencyCode = "USD";
    platform::storeStandIn().addProduct(product);
    PaidOfferGrants::Register();
    Purchaser* purchaser = Purchaser::getInstance();
    purchaser->Init();
    const bool replayed = engine.runUntil(
        [&] { return purchaser->IsInitialized() && platform::storeStandIn().pendingPurchases().empty(); },
        600);
    report.pendingAfterReplay = static_cast<int32_t>(platform::storeStandIn().pendingPurchases().size());
    if (!replayed) ::_exit(7);
    if (!buy) {
        const auto gameData = DBHelper::GetGameData();
        report.bought = gameData->data->bp_purchase ? 1 : 0;
        report.token = gameData->data->bp_token;
        report.gold = gameData->gold;
        report.ruby = gameData->ruby;
        int32_t rows = 0;
        for (const auto& purchase : DBHelper::GetList<DBPlayerShopItem>())
            if (purchase && purchase->type.value_or("") == "battle_pass") ++rows;
        report.passRows = rows;
        int32_t unfinished = 0;
        for (const auto& charge : platform::storeStandIn().charges())
            if (!charge.finished) ++unfinished;
        report.unfinished = unfinished;
        report.state = 2;
        ::_exit(0);
    }
    purchaser->BuyProductID(kKillPlusPass, [&report](const PurchaseResult& result) {
        if (!result.success) ::_exit(8);
        report.state = 1;
        ::raise(SIGKILL);
    });
    for (;;) {
        engine.runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

class PassPurchaseKillTest : public killtest::KillLoopFixture {
protected:
    PassPurchaseKillTest() : KillLoopFixture("pass-purchase-kill") {}
};

TEST_F(PassPurchaseKillTest, APassChargedButNotGrantedWhenKilledIsGrantedOnceByTheNextStarts) {
    const std::filesystem::path dir = root / "slot";
    std::filesystem::create_directories(dir);
    killtest::SharedBlock<PassKillReport> report;
    const pid_t buyer = killtest::forkChild([&] { runPassKillChild(dir, *report, true); });
    ASSERT_GT(buyer, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(buyer, &status, 0), buyer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    ASSERT_EQ(report->state, 1) << "killed after the charge";

    for (const char* start : {"after the next start", "after the start after that"}) {
        SCOPED_TRACE(start);
        report.reset();
        const pid_t next = killtest::forkChild([&] { runPassKillChild(dir, *report, false); });
        ASSERT_GT(next, 0);
        ASSERT_EQ(::waitpid(next, &status, 0), next);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(report->state, 2);
        EXPECT_EQ(report->pendingAfterReplay, 0);
        EXPECT_EQ(report->unfinished, 0);
        EXPECT_EQ(report->bought, 1);
        // Twenty levels of 100 from 0; a Plus pass gives the Normal pass's box too.
        EXPECT_EQ(report->token, 2000);
        EXPECT_EQ(report->gold, 100);
        EXPECT_EQ(report->ruby, 7);
        EXPECT_EQ(report->passRows, 1);
    }
}

}  // namespace
