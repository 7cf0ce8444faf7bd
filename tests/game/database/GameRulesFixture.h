// The saved-state set-up plus configuration rows written through the facade, a local guest on demand and
// the process-wide analytics, remote-configuration, formula and message state emptied around each test.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/account/OfflineMgr.h"
#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelper.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBGameConfig.h"
#include "game/services/GameTracking.h"
#include "game/services/MyFirebase.h"
#include "game/services/SentAssetChanges.h"
#include "game/services/TkGameLog.h"
#include "game/ui/PopupMessage.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/url/UrlOpener.h"

namespace gamerules {

// The text under `key`, or "<unset>".
inline std::string entry(const OrderedMap<std::string, std::string>& map, const std::string& key) {
    const std::string* value = map.get(key);
    return value ? *value : "<unset>";
}

using ConfigRows = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Replaces the configuration table with these rows, in order.
inline void writeConfig(const ConfigRows& rows) {
    RecordList<DBGameConfig> list;
    for (const auto& [name, value] : rows) {
        auto row = std::make_shared<DBGameConfig>();
        row->id = static_cast<int32_t>(list.size()) + 1;
        row->name = name;
        row->value = value;
        list.push_back(row);
    }
    DBHelper::SaveConfigs(list);
}

class GameRulesTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        resetProcessState();
    }
    void TearDown() override {
        resetProcessState();
        SavedStateTest::TearDown();
    }

    static void setConfig(const ConfigRows& rows) { writeConfig(rows); }

    // A new local guest with this player id, cached and on disk.
    static std::shared_ptr<DBGameData> makeGuest(const std::string& playerId = "player-1") {
        auto gameData = OfflineMgr::InitData(playerId);
        sentassets::Discard();
        return gameData;
    }

    static void resetProcessState() {
        MyUtils::ResetFormulaCaches();
        platform::remoteConfigStandIn().activate({});
        sentassets::Discard();
        PopupMessage::ClearPending();
        platform::urlOpenerStandIn().clear();
    }
};

}  // namespace gamerules
