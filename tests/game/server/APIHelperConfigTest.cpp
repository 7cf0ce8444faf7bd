// The facade's configuration refresh (versions asked, tables and versions stored all or nothing, file and
// record cache alike), the version query, the player-data update and the server date, against the loopback
// game server.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBConfigVersion.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/LookupTables.h"
#include "game/database/records/SkillTables.h"
#include "game/server/APIHelper.h"
#include "game/server/AccountResponses.h"
#include "game/server/ServerResponses.h"
#include "game/server/UploadQueueFixture.h"
#include "game/services/MyFirebase.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

using namespace DataServices::API::Response;

// Puts known version rows and tables in place, lets the facade fetch from the loopback server or
// from an injected reply, and compares the outcome with whole expected maps and lists. setVersions
// and setLocalTables seed the client, refresh waits for the callback, and versions, relics and
// heroes read back what was stored. Relics and heroes are read from the database file and from the
// record cache, since a refresh has to change both or neither. The later tests call the facade
// directly and tell the stored player row from the cached one.
struct Version {
    int32_t version = 0;
    std::string set;
    bool operator==(const Version&) const = default;
};
using Versions = std::map<std::string, Version>;

// Lets a failed comparison print a version as 5/S; gtest finds the operator because it stands in
// the namespace of the type.
std::ostream& operator<<(std::ostream& out, const Version& v) {
    return out << v.version << "/" << v.set;
}

// A test calls startServer itself, after serving the files it needs, and one that only works on
// local rows leaves the call out.
class APIHelperConfigTest : public uploadtest::UploadQueueTest {
protected:
    void SetUp() override {
        UploadQueueTest::SetUp();
        serverAssetsDir = (folder / "server-assets").string();
        std::filesystem::create_directories(folder / "server-assets" / "db");
    }
    void TearDown() override {
        // The set name is static and a refresh overwrites it, so it is put back before the next
        // test can inherit it.
        APIHelper::CONFIG_SET_NAME = "main";
        UploadQueueTest::TearDown();
    }

    // A configuration file the server serves.
    void serve(const std::string& rowType, const std::string& json) const {
        std::ofstream(folder / "server-assets" / "db" / (rowType + ".json")) << json;
    }

    static void setVersions(const Versions& rows) {
        RecordList<DBConfigVersion> list;
        for (const auto& [name, v] : rows) {
            auto row = std::make_shared<DBConfigVersion>(name, v.version);
            // A version without a set leaves the column unset, and versions() reads that back as
            // an empty set, so a map written here compares equal when read again.
            if (!v.set.empty()) row->config_set_name = v.set;
            list.push_back(row);
        }
        // Replaces the whole table: the case without a relic row depends on the relic row of the
        // round before being gone.
        DBService::getInstance().ReplaceItems(list);
    }
    static Versions versions() {
        Versions out;
        for (const auto& row : DBService::getInstance().GetConfigVersions())
            out[row->name] = {row->version, row->config_set_name.value_or("")};
        return out;
    }

    // Local relic and hero rows, in the file and read into the record cache.
    static void setLocalTables() {
        RecordList<DBRelic> relics;
        for (int32_t id : {1, 2}) {
            auto relic = std::make_shared<DBRelic>();
            relic->id = id;
            relic->namecode = "local_relic_" + std::to_string(id);
            relics.push_back(relic);
        }
        // SaveConfigs fills both copies, so file and cache start out equal and a change in only
        // one of them shows.
        DBHelper::SaveConfigs(relics);
        auto hero = std::make_shared<DBHeroConfig>();
        hero->id = 1;
        hero->hero_name_code = "local_hero";
        DBHelper::SaveConfigs(RecordList<DBHeroConfig>{hero});
        auto error = std::make_shared<DBErrorCode>();
        error->id = 1;
        error->error_code = 5;
        error->msg = "local text";
        // These rows are written and read back through DBService alone, so the check of the error
        // texts looks at the file and not at the cache.
        DBService::getInstance().ReplaceItems(RecordList<DBErrorCode>{error});
    }

    // (file, cache) name codes of a table.
    template <class T, class F>
    static std::pair<std::vector<std::string>, std::vector<std::string>> codes(F code) {
        std::pair<std::vector<std::string>, std::vector<std::string>> out;
        for (const auto& row : DBService::getInstance().GetList<T>())
            out.first.push_back(code(*row));
        for (const auto& row : DBHelper::GetList<T>())
            out.second.push_back(code(*row));
        // Only the cache's codes are sorted, so its order does not matter. The file's rows keep
        // the order they were read in, which fits the expected lists because their names ascend
        // with their ids: golden_mask has id 1, old_fossil id 5.
        std::sort(out.second.begin(), out.second.end());
        return out;
    }
    static auto relics() {
        return codes<DBRelic>([](const DBRelic& r) { return r.namecode.value_or(""); });
    }
    static auto heroes() {
        return codes<DBHeroConfig>([](const DBHeroConfig& h) { return h.hero_name_code.value_or(""); });
    }
    static std::vector<std::string> errorTexts() {
        std::vector<std::string> out;
        for (const auto& row : DBService::getInstance().GetList<DBErrorCode>())
            out.push_back(row->msg.value_or(""));
        return out;
    }

    bool refresh() {
        // Empty until the callback has run, which keeps "no answer yet" apart from the answer
        // false.
        std::optional<bool> outcome;
        APIHelper::UpdateGameVersion([&](bool ok) {
            EXPECT_FALSE(outcome.has_value()) << "onFinish runs once";
            outcome = ok;
        });
        EXPECT_TRUE(pumpUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(false);
    }

    // The fields of the last configuration update's query, in order.
    std::vector<std::string> lastUpdateQuery() const {
        const auto calls = server->received("/server-config/update_version");
        std::vector<std::string> fields;
        if (calls.empty()) return fields;
        std::string query = calls.back().query;
        size_t start = 0;
        // Splits at each &: in a=1&b=2 the first field ends at 3, the next starts at 4, finds no
        // further & and ends at the size, 7; start then becomes 8 and the loop ends. An empty
        // query gives one empty field, whereas no request at all gives an empty list.
        while (start <= query.size()) {
            const size_t end = std::min(query.find('&', start), query.size());
            fields.push_back(query.substr(start, end - start));
            start = end + 1;
        }
        return fields;
    }
};

// Relic 2 is newer than the local 1, and hero 1 equals the local one. Weapon has neither served
// rows nor a local version, and no weapon version is expected to be stored.
constexpr const char* kServedVersions = R"([
    {"id": 11, "name": "hero", "version": 1, "config_set_name": "update_4"},
    {"id": 12, "name": "relic", "version": 2, "config_set_name": "update_4"},
    {"id": 13, "name": "weapon", "version": 1, "config_set_name": "update_4"}
])";
// Against the local ids 1 and 2 this renames id 1, leaves out id 2 and adds id 5, so merging the
// rows would give a different list from replacing them.
constexpr const char* kServedRelics =
    R"([{"id": 1, "namecode": "golden_mask"}, {"id": 5, "namecode": "old_fossil"}])";

TEST_F(APIHelperConfigTest, OneNewerTableReplacesItsRowsAndAdvancesOnlyItsVersion) {
    struct Case {
        const char* what;
        Versions local;
        int32_t reportedRelic;
    } cases[] = {
        {"an older relic version",
         {{"hero", {1, "update_4"}}, {"relic", {1, "update_4"}}, {"mine", {4, "old"}}},
         1},
        {"no relic version row", {{"hero", {1, "update_4"}}, {"mine", {4, "old"}}}, 0},
    };
    serve("DBConfigVersion", kServedVersions);
    serve("DBRelic", kServedRelics);
    // Served although it must not arrive: with equal hero versions the local row stays, and
    // server_hero would show up if the table were taken anyway.
    serve("DBHeroConfig", R"([{"id": 9, "hero_name_code": "server_hero"}])");
    startServer();
    platform::remoteConfigStandIn().activate({{MyFirebase::KEY_CONFIG_SET_OVERRIDE(), "update_4"}});
    for (const auto& c : cases) {
        setVersions(c.local);
        setLocalTables();
        EXPECT_TRUE(refresh()) << c.what;

        const std::vector<std::string> query = lastUpdateQuery();
        ASSERT_FALSE(query.empty()) << c.what;
        EXPECT_EQ(query.front(), "config_set_name=update_4") << c.what;
        auto sent = [&](const std::string& field) {
            return std::find(query.begin(), query.end(), field) != query.end();
        };
        EXPECT_TRUE(sent("relic_version=" + std::to_string(c.reportedRelic))) << c.what;
        EXPECT_TRUE(sent("hero_version=1")) << c.what;
        EXPECT_TRUE(sent("mine_version=4")) << "a row outside the refreshed names is reported; " << c.what;
        EXPECT_TRUE(sent("common_version=0")) << c.what;
        EXPECT_TRUE(sent("alchemy_shop_version=0")) << c.what;
        // The number of fields is the same in both cases, because a name without a local row is
        // still sent, with version 0.
        EXPECT_EQ(query.size(), 1u + 54u + 1u) << c.what;

        const std::vector<std::string> served{"golden_mask", "old_fossil"};
        EXPECT_EQ(relics(), std::make_pair(served, served)) << c.what;
        const std::vector<std::string> kept{"local_hero"};
        EXPECT_EQ(heroes(), std::make_pair(kept, kept)) << "the hero version was current; " << c.what;
        // Only the relic entry changes; where there was no relic row this inserts one. Hero keeps
        // its version and mine its old set.
        Versions expected = c.local;
        expected["relic"] = {2, "update_4"};
        EXPECT_EQ(versions(), expected) << "rows reported as 0 are not stored; " << c.what;
    }
}

// The fallback to update_10 is also expected right after the update_7 round, so the set of an
// earlier refresh is not carried over.
TEST_F(APIHelperConfigTest, TheConfigurationSetComesFromTheRemoteConfiguration) {
    struct Case {
        std::optional<std::string> remote;
        std::string set;
    } cases[] = {{std::nullopt, "update_10"}, {"update_7", "update_7"}, {"", "update_10"}};
    startServer();
    for (const auto& c : cases) {
        platform::remoteConfigStandIn().activate({});
        if (c.remote)
            platform::remoteConfigStandIn().activate({{MyFirebase::KEY_CONFIG_SET_OVERRIDE(), *c.remote}});
        EXPECT_TRUE(refresh()) << c.set;
        EXPECT_EQ(APIHelper::CONFIG_SET_NAME, c.set);
        ASSERT_FALSE(lastUpdateQuery().empty());
        EXPECT_EQ(lastUpdateQuery().front(), "config_set_name=" + c.set);
    }
}

// Of the five versions in the reply two are stored: hero moves to 5, and trait gets a new row
// although the client had none. hero_skills is not a refreshed name, mine is a local row outside
// those names and keeps 4, and Relic differs from relic by its capital. No table came along, so
// the hero rows stay as they were.
TEST_F(APIHelperConfigTest, VersionsWithoutTablesAdvanceTheRefreshedNamesOnly) {
    setVersions({{"hero", {1, "old"}}, {"mine", {4, "old"}}});
    setLocalTables();
    startServer();
    server->injectFault("/server-config/update_version", gameserver::Fault::replyBody(R"({
        "success": 1, "error_code": 0, "data": {"versions": [
            {"name": "hero", "version": 5, "config_set_name": "S"},
            {"name": "trait", "version": 2, "config_set_name": "S"},
            {"name": "hero_skills", "version": 3},
            {"name": "mine", "version": 9},
            {"name": "Relic", "version": 9}
        ]}})"));
    EXPECT_TRUE(refresh());
    EXPECT_EQ(versions(), (Versions{{"hero", {5, "S"}}, {"trait", {2, "S"}}, {"mine", {4, "old"}}}));
    const std::vector<std::string> kept{"local_hero"};
    EXPECT_EQ(heroes(), std::make_pair(kept, kept));
}

TEST_F(APIHelperConfigTest, ErrorTextsAndLanguagesAreNeverStoredAndAnEmptyListEmptiesItsTable) {
    setVersions({{"relic", {1, ""}}});
    setLocalTables();
    startServer();
    server->injectFault("/server-config/update_version", gameserver::Fault::replyBody(R"({
        "success": 1, "error_code": 0, "data": {
            "versions": [{"name": "relic", "version": 3}],
            "error_codes": [{"id": 1, "error_code": 5, "msg": "from the server"}],
            "languages": [{"id": 1, "name_code": "hello"}],
            "relic": []
        }})"));
    EXPECT_TRUE(refresh());
    EXPECT_EQ(errorTexts(), std::vector<std::string>{"local text"});
    EXPECT_TRUE(DBService::getInstance().GetList<DBGameLanguage>().empty());
    // An empty list is not the same as a table left out of the reply: both copies end up empty,
    // and the version still moves from 1 to 3.
    EXPECT_EQ(relics(), (std::pair<std::vector<std::string>, std::vector<std::string>>{}));
    EXPECT_EQ(versions().at("relic").version, 3);
}

TEST_F(APIHelperConfigTest, ARefreshThatCannotBeStoredWholeChangesNothing) {
    const std::string validHero = R"("hero": [{"id": 9, "hero_name_code": "server_hero"}])";
    const std::string versionsJson =
        R"("versions": [{"name": "hero", "version": 5}, {"name": "relic", "version": 5}])";
    // Builds a reply whose versions and hero table are valid, so only the part in `more` can make
    // it fail; `more` has to bring its own leading comma.
    auto body = [&](const std::string& more) {
        return R"({"success": 1, "error_code": 0, "data": {)" + versionsJson + ", " + validHero + more + "}}";
    };
    struct Case {
        const char* what;
        gameserver::Fault fault;
    } cases[] = {
        // The hero table is written before the relic table fails on its repeated key.
        {"a later table fails in the file",
         gameserver::Fault::replyBody(
             body(R"(, "relic": [{"id": 3, "namecode": "a"}, {"id": 3, "namecode": "b"}])"))},
        {"a row that is no object", gameserver::Fault::replyBody(body(R"(, "alchemy_shop": [42])"))},
        {"a success without its data", gameserver::Fault::replyBody(R"({"success": 1, "error_code": 0})")},
        {"a refusal", gameserver::Fault::errorCode(1)},
        {"a body that is no JSON", gameserver::Fault::garbage()},
        {"an HTTP error", gameserver::Fault::httpStatus(500)},
    };
    const Versions local{{"hero", {1, "update_4"}}, {"relic", {1, "update_4"}}};
    startServer();
    for (const auto& c : cases) {
        setVersions(local);
        setLocalTables();
        server->injectFault("/server-config/update_version", c.fault);
        EXPECT_FALSE(refresh()) << c.what;
        // The valid hero part would leave server_hero and version 5 behind if a refresh kept what
        // it had stored before failing, so local_hero and version 1 show that nothing of it
        // remained.
        const std::vector<std::string> hero{"local_hero"};
        EXPECT_EQ(heroes(), std::make_pair(hero, hero)) << c.what;
        const std::vector<std::string> relic{"local_relic_1", "local_relic_2"};
        EXPECT_EQ(relics(), std::make_pair(relic, relic)) << c.what;
        EXPECT_EQ(versions(), local) << c.what;
    }
}

// Works on local rows alone, without a server. Hero is in both lists and goes to 3, relic is in
// both and gets a new row, skill has no served row and adds nothing, and trait is served as 5 but
// not named, so it stays at 1.
TEST_F(APIHelperConfigTest, UpdateNewVersionTakesTheServerRowsOfTheGivenNamesOnly) {
    setVersions({{"hero", {1, "old"}}, {"trait", {1, "old"}}});
    RecordList<DBConfigVersion> served{std::make_shared<DBConfigVersion>("hero", 3),
                                       std::make_shared<DBConfigVersion>("relic", 4),
                                       std::make_shared<DBConfigVersion>("trait", 5)};
    served[0]->config_set_name = "S";
    APIHelper::UpdateNewVersion(served, {"hero", "relic", "skill"});
    EXPECT_EQ(versions(), (Versions{{"hero", {3, "S"}}, {"relic", {4, ""}}, {"trait", {1, "old"}}}));
}

TEST_F(APIHelperConfigTest, TheVersionQueryAsksForTheCurrentSet) {
    // An update is needed as long as no version row is stored; the one row written next is enough
    // to turn the answer.
    EXPECT_TRUE(APIHelper::IsNeedUpdateVersion());
    setVersions({{"hero", {1, ""}}});
    EXPECT_FALSE(APIHelper::IsNeedUpdateVersion());

    serve("DBConfigVersion", kServedVersions);
    startServer();
    // Set by hand, since no refresh runs here to take the name from the remote configuration.
    APIHelper::CONFIG_SET_NAME = "update_4";
    bool answered = false;
    APIHelper::RequestVersion([&](bool ok, int32_t code, std::shared_ptr<RequestVersionResponse> reply) {
        answered = true;
        EXPECT_TRUE(ok);
        EXPECT_EQ(code, 0);
        ASSERT_TRUE(reply && reply->data);
        EXPECT_EQ(reply->data->size(), 3u);
    });
    ASSERT_TRUE(pumpUntil([&] { return answered; }));
    EXPECT_EQ(server->received("/server-config/request_version").at(0).query, "config_set_name=update_4");
}

// ---- player data and server date ----

TEST_F(APIHelperConfigTest, WithoutATokenThePlayerDataUpdateAnswersAtOnceAndSendsNothing) {
    // The server does run, so a count of zero means that nothing was sent and not that nobody was
    // listening.
    startServer();
    int calls = 0;
    APIHelper::UpdatePlayerData({{"username", "Neo"}}, [&](bool ok, int32_t code, auto reply) {
        ++calls;
        EXPECT_FALSE(ok);
        EXPECT_EQ(code, -1);
        EXPECT_EQ(reply, nullptr);
    });
    EXPECT_EQ(calls, 1);
    engineLoop->runFrames(3);
    EXPECT_EQ(server->receivedCount("/v2/player/update_player_data"), 0);
}

TEST_F(APIHelperConfigTest, TheServersPlayerRowReplacesTheStoredOneButNotTheCachedOne) {
    startServer();
    createServerPlayer("p1");
    auto local = std::make_shared<DBPlayer>();
    local->uid = "p1";
    local->username = "Local";
    DBHelper::SavePlayer(local);

    std::optional<bool> outcome;
    APIHelper::UpdatePlayerData({{"username", "Neo"}, {"last_config", "10"}},
                                [&](bool ok, int32_t code, std::shared_ptr<UpdatePlayerDataResponse> reply) {
                                    outcome = ok;
                                    EXPECT_EQ(code, 0);
                                    EXPECT_TRUE(reply && reply->data && reply->data->player);
                                });
    ASSERT_TRUE(pumpUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(*outcome);
    const auto stored = DBService::getInstance().GetList<DBPlayer>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->username, "Neo");
    EXPECT_EQ(stored[0]->last_config, 10);
    EXPECT_FALSE(stored[0]->session_token.has_value());
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Local") << "the cached player keeps its own values";
    EXPECT_EQ(server->received("/v2/player/update_player_data").at(0).body,
              R"({"username":"Neo","last_config":"10"})");

    // A refusal stores nothing and reaches the callback as it came.
    server->injectFault("/v2/player/update_player_data", gameserver::Fault::errorCode(27));
    // Puts Local back into the stored row, which still holds Neo from the successful update, so
    // that the last check can expect Local.
    DBHelper::SavePlayer(local);
    // Cleared so that pumpUntil waits for the second answer and does not stop at the value of the
    // first.
    outcome.reset();
    int32_t refused = 0;
    APIHelper::UpdatePlayerData({{"username", "Trinity"}}, [&](bool ok, int32_t code, auto reply) {
        outcome = ok;
        refused = code;
        EXPECT_TRUE(reply != nullptr);
    });
    ASSERT_TRUE(pumpUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(refused, 27);
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayer>().at(0)->username, "Local");
}

TEST_F(APIHelperConfigTest, TheServerDateAnswersAsItCame) {
    startServer();
    std::optional<bool> outcome;
    std::optional<std::string> timestamp;
    APIHelper::RequestDate([&](bool ok, int32_t code, std::shared_ptr<RequestServerTimeResponse> reply) {
        outcome = ok;
        EXPECT_EQ(code, 0);
        if (reply && reply->data) timestamp = reply->data->timestamp;
    });
    ASSERT_TRUE(pumpUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(*outcome);
    ASSERT_TRUE(timestamp.has_value());
    EXPECT_FALSE(timestamp->empty());

    // An unreadable body gives code -1 and no reply, unlike a refusal, which keeps its code and
    // its reply.
    server->injectFault(APIService::SERVER_TIME, gameserver::Fault::garbage());
    outcome.reset();
    APIHelper::RequestDate([&](bool ok, int32_t code, auto reply) {
        outcome = ok;
        EXPECT_EQ(code, -1);
        EXPECT_EQ(reply, nullptr);
    });
    ASSERT_TRUE(pumpUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
}

}  // namespace
