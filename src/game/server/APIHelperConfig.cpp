// The facade's configuration refresh, its player-data update and its server-date call.
#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBConfigVersion.h"
#include "game/database/records/DBPlayer.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/AccountResponses.h"
#include "game/server/ServerResponses.h"
#include "game/server/UpdateDataTables.h"
#include "game/services/MyFirebase.h"

using namespace DataServices::API::Response;

namespace {

// The tables whose versions a refresh reports and advances. Compared exactly.
const std::vector<std::string>& refreshedVersionNames() {
    // Built on the first call and shared afterwards, so the returned reference stays valid. A
    // stored row whose name is missing here is still reported to the server, but a refresh does
    // not advance its version.
    static const std::vector<std::string> names = {
        "common",
        "achievement",
        "daily_reward",
        "enemy",
        "enemy_weapon",
        "equipment",
        "equipment_stat",
        "equipment_upgrade",
        "gloves",
        "gloves_upgrade",
        "hero_upgrade",
        "player_level",
        "weapon",
        "hero",
        "perk",
        "gacha_box",
        "shop_item",
        "stamina",
        "upgrade",
        "upgrade_price",
        "world",
        "level_ingame",
        "pet",
        "skill",
        "mastery",
        "chapter",
        "dungeon",
        "goldrush",
        "bossraid",
        "summon",
        "quest_queue",
        "tutorial",
        "tutorial_action",
        "daily_quest",
        "favour",
        "challenge_period",
        "challenge_period_reward",
        "graveyard_reward",
        "research",
        "bp_seasons",
        "bp_rewards",
        "bp_tasks",
        "fallen_warrior",
        "fallen_warrior_boost",
        "relic",
        "tyrant_dragon",
        "trait",
        "challenge_balrog",
        "challenge_balrog_boost",
        "challenge_balrog_bonus",
        "mini_event_reward",
        "mini_event_monopoly_spin",
        "mini_event_whackamole_hole",
        "alchemy_shop",
    };
    return names;
}

// The first match wins, null rows are skipped and null means no such row. The returned pointer
// shares the row with the list, so a change made through it is a change to the list's row as well.
std::shared_ptr<DBConfigVersion> findByName(const RecordList<DBConfigVersion>& rows,
                                            const std::string& name) {
    for (const auto& row : rows)
        if (row && row->name == name) return row;
    return nullptr;
}

// The database half of UpdateNewVersion; the caller holds the transaction.
void writeNewVersions(const RecordList<DBConfigVersion>& listConfigs, const std::vector<std::string>& keys) {
    DBService& service = DBService::getInstance();
    // Read once before the loop, so each name is compared with the rows as they stood when the
    // call began.
    const RecordList<DBConfigVersion> local = service.GetConfigVersions();
    for (const std::string& name : keys) {
        const std::shared_ptr<DBConfigVersion> server = findByName(listConfigs, name);
        // A table the server did not name keeps its local version, and the next refresh reports
        // that same version again.
        if (!server) continue;
        // The local row is updated in place, so its fields other than the version and the config
        // set survive. With "enemy" stored at 3 and answered at 5, the row found here goes back to
        // the database carrying 5.
        if (const std::shared_ptr<DBConfigVersion> row = findByName(local, name)) {
            SimpleLog::Log("Update version " + name, row->version, server->version);
            row->version = server->version;
            row->config_set_name = server->config_set_name;
            service.AddNewItem(row);
        } else {
            // Without a local row there is nothing to preserve, so the server's own row is stored
            // as it came.
            service.AddNewItem(server);
        }
    }
}

// The version rows are read from the file by name; emptying their cache store makes any cached reader read
// the file again instead of seeing the old versions.
void forgetCachedVersions() {
    DBHelper::memoryCache.ReplaceItems<DBConfigVersion>({});
}

// The local rows to report: every stored row, and version 0 for each refreshed table without one.
RecordList<DBConfigVersion> versionsToReport() {
    // With "enemy" at 3 as the single stored row, the result is that row followed by every other
    // refreshed name at version 0. Stored rows come first and keep their versions, including those
    // whose names are not in the refreshed list.
    RecordList<DBConfigVersion> rows = DBService::getInstance().GetConfigVersions();
    for (const std::string& name : refreshedVersionNames())
        if (!findByName(rows, name)) rows.push_back(std::make_shared<DBConfigVersion>(name, 0));
    return rows;
}

// Stores every table of the answer and the advanced versions together; true once committed.
bool storeRefresh(const UpdateData& data) {
    // Declared outside the try block because the staged tables are needed twice: for the file
    // inside the transaction and for the caches after it.
    std::vector<StagedConfigTable> tables;
    try {
        // Staging comes before the transaction opens, so an answer that fails here has not touched
        // the database.
        tables = StageConfigTables(data);
        DBService::getInstance().RunInTransaction([&] {
            for (const auto& table : tables)
                table.writeFile();
            // The versions share the transaction with the tables: a version advanced without its
            // table would tell the server that this device already holds data it lacks. An answer
            // without versions still stores its tables, and the old versions are reported again
            // next time.
            if (data.versions) writeNewVersions(*data.versions, refreshedVersionNames());
        });
    } catch (const std::exception& e) {
        engine::log::error("Configuration refresh not stored, the tables and versions stay as they were: {}",
                           e.what());
        // The caches have not been touched at this point, so readers go on seeing the tables that
        // match the file.
        return false;
    }
    // Reached after the commit alone. Replacing the caches any earlier would show readers rows
    // that a failed transaction then takes back.
    for (const auto& table : tables)
        table.replaceCache();
    forgetCachedVersions();
    return true;
}

}  // namespace

// ---- configuration refresh ----

void APIHelper::UpdateGameVersion(std::function<void(bool)> onFinish) {
    // Lets the caller pass an empty function. The wrapper is copied into the reply handler,
    // because the early exits below need it too.
    auto finish = [onFinish = std::move(onFinish)](bool ok) {
        if (onFinish) onFinish(ok);
    };
    RecordList<DBConfigVersion> rows;
    try {
        // Reading the versions can throw. Without them the server could not be told what is stored
        // here, so the refresh ends with false before a request is made.
        rows = versionsToReport();
    } catch (const std::exception& e) {
        engine::log::error("Configuration versions unreadable, no refresh asked: {}", e.what());
        finish(false);
        return;
    }
    // Set before the request so that the request names the set chosen now. The value is shared:
    // RequestVersion sends the same one, and it stays changed even if no client is available
    // below.
    CONFIG_SET_NAME = MyFirebase::GetConfigSetName();
    APIService* api = Client("UpdateGameVersion");
    if (!api) {
        finish(false);
        return;
    }
    api->UpdateVersion(
        rows, CONFIG_SET_NAME,
        [finish](bool ok, int32_t errorCode, std::shared_ptr<UpdateVersionResponse> reply) {
            SimpleLog::Log(fmt::format("Update Version {} error_code: {}", SimpleLog::Text(ok), errorCode));
            if (!ok) {
                finish(false);
                return;
            }
            // A success without its payload says nothing about the tables: it is not a refresh.
            if (!reply || !reply->data) {
                engine::log::warn("Configuration refresh answered without its data; nothing stored");
                finish(false);
                return;
            }
            // The caller's true therefore means stored and committed, not merely answered: a good
            // reply that fails to store reports false.
            finish(storeRefresh(*reply->data));
        });
}

void APIHelper::UpdateNewVersion(const RecordList<DBConfigVersion>& listConfigs,
                                 const std::vector<std::string>& keys) {
    // Nothing is caught here, unlike in storeRefresh: an exception from the transaction reaches
    // the caller, and the cached versions are then not emptied. The caller chooses the keys, and a
    // key missing from listConfigs is passed over.
    DBService::getInstance().RunInTransaction([&] { writeNewVersions(listConfigs, keys); });
    forgetCachedVersions();
}

bool APIHelper::IsNeedUpdateVersion() {
    // Tells whether no version was ever stored, not whether the stored ones are old: a single row
    // of any table makes this false.
    return DBService::getInstance().GetConfigVersions().empty();
}

void APIHelper::RequestVersion(Callback<RequestVersionResponse> callback) {
    APIService* api = Client("RequestVersion");
    if (!api) return AnswerNotSent(callback);
    api->RequestVersion(
        CONFIG_SET_NAME, [callback = std::move(callback)](bool ok, int32_t errorCode,
                                                          std::shared_ptr<RequestVersionResponse> reply) {
            // The reply is turned into text just for the log, so the check spares that work when
            // logging is off.
            if (SimpleLog::Enabled())
                SimpleLog::Log("RequestVersion", ok, reply ? JsonForm::ToText(*reply) : std::string("null"));
            if (callback) callback(ok, errorCode, std::move(reply));
        });
}

// ---- player data and server date ----

void APIHelper::UpdatePlayerData(const OrderedMap<std::string, std::string>& data,
                                 Callback<UpdatePlayerDataResponse> callback) {
    const std::string token = GetPlayerToken();
    // Checked before the client is asked for, since the update is stored for the player the token
    // names. The caller still gets an answer.
    if (token.empty()) {
        SimpleLog::Log("UpdatePlayerData not sent: no player token");
        return AnswerNotSent(callback);
    }
    APIService* api = Client("UpdatePlayerData");
    if (!api) return AnswerNotSent(callback);
    api->UpdatePlayerData(token, data,
                          [callback = std::move(callback)](bool ok, int32_t errorCode,
                                                           std::shared_ptr<UpdatePlayerDataResponse> reply) {
                              SimpleLog::Log("UpdatePlayerData", ok, errorCode);
                              if (!ok)
                                  engine::log::warn("Player data update not accepted (code {})", errorCode);
                              // Each link of the reply is tested because a success may come
                              // without a player. In that case nothing is stored, but the callback
                              // below still runs.
                              if (ok && reply && reply->data && reply->data->player) {
                                  // The file takes the server's row; the cached player keeps its own values.
                                  auto stored = std::make_shared<DBPlayer>(*reply->data->player);
                                  // Cleared on the copy made above, so the session token stays out
                                  // of the file while the reply handed to the callback keeps it.
                                  stored->session_token.reset();
                                  StoreAnswer("UpdatePlayerData", ok, errorCode, reply, [&] {
                                      // Goes to the database service directly rather than through
                                      // DBHelper's memory cache, which is what leaves the cached
                                      // player alone.
                                      DBService::getInstance().ReplaceItems(RecordList<DBPlayer>{stored});
                                  });
                              }
                              if (callback) callback(ok, errorCode, std::move(reply));
                          });
}

void APIHelper::RequestDate(Callback<RequestServerTimeResponse> callback) {
    APIService* api = Client("RequestDate");
    if (!api) return AnswerNotSent(callback);
    // Nothing of this answer is stored; the callback is the one receiver of the server's date.
    api->RequestDate([callback = std::move(callback)](bool ok, int32_t errorCode,
                                                      std::shared_ptr<RequestServerTimeResponse> reply) {
        if (SimpleLog::Enabled())
            SimpleLog::Log("RequestDate", ok, reply ? JsonForm::ToText(*reply) : std::string("null"));
        if (callback) callback(ok, errorCode, std::move(reply));
    });
}
