// Account endpoints: player creation and its tokens, device and social login, the token check of every
// player path, the name check and rename, and the player's data update, load and clear.
#include <gtest/gtest.h>

#include <regex>

#include "ServerTestSupport.h"

namespace gameserver::testing {
namespace {

using AccountEndpointsTest = ServerTest;

Json socialBody(const std::string& userId, int32_t updateType = 0,
                const std::string& ftoken = "provider-token") {
    return {{"ftoken", ftoken},         {"update_type", updateType}, {"username", "Social Name"},
            {"avatar_url", "http://a"}, {"email", "s@example.com"},  {"f_user_id", userId},
            {"login_provider", 1}};
}

TEST_F(AccountEndpointsTest, CreatePlayerAnswersTheNewPlayerAndATokenOfItsIdAndRandomText) {
    startServer();
    Json body = {
        {"uid", "p-1"},     {"name", "Ann"},        {"email", "ann@example.com"},    {"auth_id", ""},
        {"avatar", "av"},   {"country_code", "VN"}, {"config_set_name", "update_4"}, {"os_type", "android"},
        {"last_config", 4}, {"first_config", 3},    {"client_version", 10}};
    Reply reply = post("/v2/player/create_player", body.dump());
    ASSERT_EQ(reply.success(), 1) << reply.body;
    const Json& data = reply.data();
    EXPECT_TRUE(std::regex_match(data.value("token", ""), std::regex("p-1\\|[0-9a-f]{32}"))) << data["token"];
    EXPECT_EQ(data["player_uid"], "p-1");
    EXPECT_EQ(data["is_new_user"], true);
    const Json& player = data["player"];
    EXPECT_EQ(player["uid"], "p-1");
    EXPECT_EQ(player["username"], "Ann");
    EXPECT_EQ(player["country_code"], "VN");
    EXPECT_EQ(player["last_config"], 4);
    EXPECT_EQ(player["first_config"], 3);
    EXPECT_TRUE(player["session_token"].is_null());

    std::string other = createPlayer("p-2");
    EXPECT_NE(other.substr(other.find('|')),
              data.value("token", "").substr(data.value("token", "").find('|')));
}

TEST_F(AccountEndpointsTest, CreatingTwiceGivesTheSamePlayerWithWorkingTokens) {
    startServer();
    std::string first = createPlayer("p-twice", "First");
    Reply again = post("/v2/player/create_player", Json{{"uid", "p-twice"}, {"name", "Second"}}.dump());
    ASSERT_EQ(again.success(), 1);
    EXPECT_EQ(again.data()["is_new_user"], false);
    EXPECT_EQ(again.data()["player"]["username"], "First");
    std::string second = again.data().value("token", "");
    EXPECT_EQ(server->playerCount(), 1);
    for (const std::string& token : {first, second}) {
        EXPECT_EQ(get("/auth/login_device", {{"token", token}}, token).success(), 1);
    }
    // A holder of the player's token gets that token back.
    Reply holder = post("/v2/player/create_player", R"({"uid":"p-twice"})", {}, first);
    EXPECT_EQ(holder.data()["token"], first);
}

TEST_F(AccountEndpointsTest, CreatePlayerRefusesWhatItCannotCreate) {
    startServer();
    std::string token = createPlayer("p-linked");
    ASSERT_EQ(post("/auth/login_firebase", socialBody("fb-linked").dump(), {}, token).success(), 1);
    struct Case {
        std::string body;
        std::string token;
        int32_t code;
    } cases[] = {
        {"not json", "", 2},
        {"[1,2]", "", 2},
        {R"({"name":"no uid"})", "", 8},
        {R"({"uid":""})", "", 8},
        {R"({"uid":"p-linked"})", "", 3},  // a socially linked player goes to its token's holder only
        {R"({"uid":"p-linked"})", "p-other|00", 3}};
    for (const Case& c : cases) {
        Reply reply = post("/v2/player/create_player", c.body, {}, c.token);
        EXPECT_EQ(reply.status, 200) << c.body;
        EXPECT_EQ(reply.success(), 0) << c.body;
        EXPECT_EQ(reply.errorCode(), c.code) << c.body;
    }
    EXPECT_EQ(post("/v2/player/create_player", R"({"uid":"p-linked"})", {}, token).success(), 1);
}

TEST_F(AccountEndpointsTest, LoginDeviceAnswersThePlayerAndItsSave) {
    startServer();
    std::string token = createPlayer("p-login", "Lee");
    ASSERT_EQ(
        upload("/v2/game_data/update_game_data", token, R"({"uid":"g","playerUid":"p-login","gold":42})")
            .success(),
        1);
    Reply reply = get("/auth/login_device",
                      {{"token", token}, {"config_set_name", "update_4"}, {"client_version", "10"}}, token);
    ASSERT_EQ(reply.success(), 1) << reply.body;
    EXPECT_EQ(reply.data()["token"], token);
    EXPECT_EQ(reply.data()["need_reload"], false);
    EXPECT_EQ(reply.data()["player"]["username"], "Lee");
    EXPECT_EQ(reply.data()["game_data"]["gold"], 42.0);
}

TEST_F(AccountEndpointsTest, EveryPlayerPathRefusesAnUnknownTokenWithTokenInvalid) {
    startServer();
    std::string token = createPlayer("p-known");
    const std::string forged = "p-known|" + std::string(32, '0');
    struct Case {
        const char* method;
        const char* path;
    } cases[] = {{"GET", "/auth/login_device"},
                 {"POST", "/auth/login_firebase"},
                 {"GET", "/v2/player/check_name"},
                 {"GET", "/player/change_name"},
                 {"POST", "/v2/player/update_player_data"},
                 {"GET", "/v2/player/load_player_data"},
                 {"POST", "/v2/player/clear_player_data"},
                 {"POST", "/mail/get_mail"},
                 {"POST", "/mail/read"},
                 {"POST", "/mail/claim_reward"},
                 {"POST", "/mail/delete"},
                 {"POST", "/giftcode/claim"},
                 {"GET", "/v2/endless/get_top"},
                 {"GET", "/v2/endless/get_rank"},
                 {"POST", "/v2/feedback/add_feedback"},
                 {"POST", "/v2/hero/update_hero"},
                 {"POST", "/v2/game_data/update_game_data"}};
    for (const Case& c : cases) {
        for (const std::string& wrong : {std::string(), forged}) {
            Reply reply = std::string(c.method) == "GET" ? get(c.path, {{"token", wrong}}, wrong)
                                                         : upload(c.path, wrong, "{}");
            EXPECT_EQ(reply.status, 200) << c.path;
            EXPECT_EQ(reply.success(), 0) << c.path;
            EXPECT_EQ(reply.errorCode(), 4) << c.path << " with '" << wrong << "'";
        }
    }
    // The query's token serves when the header is empty.
    EXPECT_EQ(client->Get("/auth/login_device?" + formQuery({{"token", token}}))->status, 200);
    EXPECT_EQ(
        Json::parse(client->Get("/auth/login_device?" + formQuery({{"token", token}}))->body)["success"], 1);
}

TEST_F(AccountEndpointsTest, FirstSocialSignInLinksTheGuestOrMakesAPlayerOrReturnsTheOwner) {
    startServer();
    std::string guest = createPlayer("p-guest");
    Reply linked = post("/auth/login_firebase_first", socialBody("fb-1").dump(), {{"token", guest}}, guest);
    ASSERT_EQ(linked.success(), 1) << linked.body;
    EXPECT_EQ(linked.data()["player_id"], "p-guest");
    EXPECT_EQ(linked.data()["token"], guest);
    EXPECT_EQ(linked.data()["player"]["auth_id"], "fb-1");

    Reply fresh = post("/auth/login_firebase_first", socialBody("fb-2").dump());
    ASSERT_EQ(fresh.success(), 1);
    std::string freshId = fresh.data().value("player_id", "");
    EXPECT_EQ(freshId.size(), 36u);
    EXPECT_EQ(fresh.data().value("token", "").rfind(freshId + "|", 0), 0u);
    EXPECT_EQ(fresh.data()["player"]["username"], "Social Name");

    // Another device signing in with the first identity gets the guest's account with a new token.
    Reply owner = post("/auth/login_firebase_first", socialBody("fb-1").dump());
    ASSERT_EQ(owner.success(), 1);
    EXPECT_EQ(owner.data()["player_id"], "p-guest");
    EXPECT_EQ(owner.data()["need_reload"], true);
    EXPECT_NE(owner.data()["token"], guest);
    EXPECT_EQ(owner.data().value("token", "").rfind("p-guest|", 0), 0u);

    Json noProviderToken = socialBody("fb-3");
    noProviderToken.erase("ftoken");
    for (const Json& body : {noProviderToken, socialBody("fb-3", 0, ""), socialBody("", 0)}) {
        EXPECT_EQ(post("/auth/login_firebase_first", body.dump()).errorCode(), 123) << body.dump();
    }
    EXPECT_EQ(post("/auth/login_firebase_first", "nonsense").errorCode(), 123);
}

TEST_F(AccountEndpointsTest, LinkingAnIdentityOfAnotherPlayerIsAConflictTheDeviceSettles) {
    startServer();
    std::string owner = createPlayer("p-owner");
    ASSERT_EQ(post("/auth/login_firebase", socialBody("fb-x").dump(), {}, owner).success(), 1);
    std::string device = createPlayer("p-device");

    Reply conflict = post("/auth/login_firebase", socialBody("fb-x", 0).dump(), {}, device);
    EXPECT_EQ(conflict.success(), 0);
    EXPECT_EQ(conflict.errorCode(), 3);
    EXPECT_EQ(conflict.data()["player"]["uid"], "p-owner");
    EXPECT_TRUE(conflict.data()["token"].is_null());
    EXPECT_TRUE(conflict.data()["game_data"].is_null());  // the owner has no save yet

    for (int32_t updateType : {1, 2}) {
        Reply settled = post("/auth/login_firebase", socialBody("fb-x", updateType).dump(), {}, device);
        ASSERT_EQ(settled.success(), 1) << updateType;
        EXPECT_EQ(settled.data()["update_type"], updateType);
        EXPECT_EQ(settled.data()["player_id"], "p-owner");
        std::string token = settled.data().value("token", "");
        EXPECT_EQ(get("/auth/login_device", {{"token", token}}, token).data()["player"]["uid"], "p-owner");
    }
    Reply own = post("/auth/login_firebase", socialBody("fb-x").dump(), {}, owner);
    EXPECT_EQ(own.success(), 1);
    EXPECT_EQ(own.data()["token"], owner);
}

TEST_F(AccountEndpointsTest, NameCheckRefusesTakenAndEmptyNames) {
    startServer();
    std::string token = createPlayer("p-a", "Alice");
    createPlayer("p-b", "Bob");
    struct Case {
        std::string name;
        int32_t success;
        int32_t code;
    } cases[] = {{"Carol", 1, 0}, {"Alice", 1, 0}, {"bob", 0, 27}, {"BOB", 0, 27}, {"", 0, 2}};
    for (const Case& c : cases) {
        Reply reply = get("/v2/player/check_name", {{"token", token}, {"name", c.name}}, token);
        EXPECT_EQ(reply.success(), c.success) << c.name;
        EXPECT_EQ(reply.errorCode(), c.code) << c.name;
        if (c.success == 1) {
            EXPECT_EQ(reply.data()["name"], c.name);
        }
    }
    Reply renamed = get("/player/change_name", {{"token", token}, {"name", "Carol"}}, token);
    ASSERT_EQ(renamed.success(), 1);
    EXPECT_EQ(renamed.data()["player"]["username"], "Carol");
    EXPECT_EQ(get("/player/change_name", {{"token", token}, {"name", "Bob"}}, token).errorCode(), 27);
}

TEST_F(AccountEndpointsTest, PlayerDataUpdateChangesColumnsAndKeepsOtherPairs) {
    startServer();
    std::string token = createPlayer("p-data", "Old");
    Json pairs = {{"username", "New"}, {"last_config", "12"}, {"advertisingId", "ad-1"}, {"uid", "p-stolen"}};
    Reply reply = post("/v2/player/update_player_data", pairs.dump(), {{"token", token}}, token);
    ASSERT_EQ(reply.success(), 1) << reply.body;
    EXPECT_EQ(reply.data()["player"]["username"], "New");
    EXPECT_EQ(reply.data()["player"]["last_config"], 12);
    EXPECT_EQ(reply.data()["player"]["uid"], "p-data");
    EXPECT_EQ(get("/auth/login_device", {}, token).data()["player"]["username"], "New");

    // The same path as an upload: with its hash, and refused with a wrong one.
    EXPECT_EQ(upload("/v2/player/update_player_data", token, R"({"username":"Up"})").success(), 1);
    EXPECT_EQ(uploadWithHash("/v2/player/update_player_data", token, R"({"username":"Bad"})", md5Of("x"))
                  .errorCode(),
              30);
    EXPECT_EQ(get("/auth/login_device", {}, token).data()["player"]["username"], "Up");

    for (const char* bad : {R"({"last_config":"twelve"})", R"({"username":{"a":1}})", "[]", "oops"}) {
        EXPECT_EQ(post("/v2/player/update_player_data", bad, {}, token).errorCode(), 2) << bad;
    }
}

TEST_F(AccountEndpointsTest, LoadAnswersTheUploadedSaveAndClearEmptiesIt) {
    startServer();
    std::string token = createPlayer("p-save", "Sam");
    upload("/v2/game_data/update_game_data", token, R"({"uid":"g","playerUid":"p-save","level":7})");
    upload("/v2/hero/update_hero", token, R"({"uid":"h1","hero_name_code":"knight","level":3})");
    upload("/v2/equipment/add_equipment_item", token, R"({"uid":"e1","e_name_code":"sword","level":2})");
    upload("/v2/hero/update_player_equipment", token, R"({"uid":"eq","playerUid":"p-save","weapon":"e1"})");
    upload("/v2/upgrade/add_player_upgrade", token, R"({"uid":"u1","upgrade_name":"atk","level":4})");
    upload("/v2/stamina/update_stamina", token, R"({"uid":"s1","staminaId":2,"time_frame":"d1","count":1})");

    Reply loaded = get("/v2/player/load_player_data", {{"token", token}}, token);
    ASSERT_EQ(loaded.success(), 1) << loaded.body;
    const Json& data = loaded.data();
    EXPECT_EQ(data["player"]["username"], "Sam");
    EXPECT_EQ(data["game_data"]["level"], 7);
    ASSERT_EQ(data["player_heros"].size(), 1u);
    EXPECT_EQ(data["player_heros"][0]["hero_name_code"], "knight");
    EXPECT_EQ(data["equipment_items"][0]["e_name_code"], "sword");
    EXPECT_EQ(data["player_equipment"]["weapon"], "e1");
    EXPECT_EQ(data["player_upgrades"][0]["level"], 4);
    EXPECT_EQ(data["player_staminas"][0]["count"], 1);

    Reply cleared = post("/v2/player/clear_player_data", "", {{"token", token}}, token);
    ASSERT_EQ(cleared.success(), 1);
    Reply empty = get("/v2/player/load_player_data", {}, token);
    ASSERT_EQ(empty.success(), 1);
    EXPECT_EQ(empty.data()["player"]["uid"], "p-save");
    EXPECT_TRUE(empty.data()["game_data"].is_null());
    EXPECT_EQ(empty.data()["player_heros"], Json::array());
    EXPECT_EQ(empty.data()["equipment_items"], Json::array());
    EXPECT_TRUE(empty.data()["player_equipment"].is_null());
}

}  // namespace
}  // namespace gameserver::testing
