// The set-up of the facade's server-call tests: the upload-queue set-up (saved state, headless engine,
// loopback server, token-free logs) with a local guest that the server knows and whose token is stored, no
// upload rows queued yet, and the process-wide analytics state emptied around each test.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/server/APIServiceFixture.h"
#include "game/server/UploadQueueFixture.h"
#include "game/services/GameTracking.h"
#include "game/services/SentAssetChanges.h"
#include "game/services/TkGameLog.h"

namespace facadetest {

// What a facade callback received, and how often it ran.
template <class R>
using Answer = apitest::Answer<R>;

class FacadeTest : public uploadtest::UploadQueueTest {
protected:
    void SetUp() override {
        UploadQueueTest::SetUp();
        clearProcessState();
    }
    void TearDown() override {
        clearProcessState();
        UploadQueueTest::TearDown();
    }

    // A new local guest `uid`, on disk, that the server has created, with its token stored.
    std::shared_ptr<DBGameData> guestOnServer(const std::string& uid = "p1") {
        auto gameData = OfflineMgr::InitData(uid);
        DBHelper::ForceSaveGameData();
        startServer();
        createServerPlayer(uid);
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        clearProcessState();
        return gameData;
    }

    // Upload rows of this kind now queued.
    static size_t queued(const std::string& name_code) {
        size_t count = 0;
        for (const auto& task : rows())
            if (task->name_code == name_code) ++count;
        return count;
    }

    // Steps frames until the callback has run.
    template <class R>
    bool wait(const Answer<R>& answer) {
        return pumpUntil([&] { return answer.calls > 0; }, 0.0);
    }

private:
    static void clearProcessState() { sentassets::Discard(); }
};

}  // namespace facadetest
