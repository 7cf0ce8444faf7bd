// Upload endpoints: the checksum of every upload path, storage by row key so that repeats never double,
// the delete lists and the best endless score.
#include <gtest/gtest.h>

#include "ServerTestSupport.h"

namespace gameserver::testing {
namespace {

using UploadEndpointsTest = ServerTest;

struct UploadCase {
    const char* path;
    const char* collection;
    const char* body;
};

const UploadCase kUploadPaths[] = {
    {"/v2/chest/add_new_chest", "chests", R"([{"chest":"gold"}])"},
    {"/v2/endless/record_endless", "endless_scores", R"({"time_frame":"endless_1","score":5})"},
    {"/v2/equipment/add_equipment_item", "equipment_items", R"({"uid":"e1","level":1})"},
    {"/v2/game_data/update_game_data", "game_data", R"({"uid":"g","gold":1})"},
    {"/v2/giftcode/update_player_giftcode", "gift_codes",
     R"({"uid":"c1","name_code":"CODE","is_receive":true})"},
    {"/v2/gloves/add_gloves_item", "gloves", R"({"uid":"gl1","name_code":"fist"})"},
    {"/v2/hero/update_hero", "heroes", R"({"uid":"h1","level":1})"},
    {"/v2/hero/update_player_equipment", "player_equipment", R"({"uid":"eq","weapon":"e1"})"},
    {"/v2/hero/update_player_gloves", "gloves", R"({"uid":"gl2","level":2})"},
    {"/v2/mission/update_mission", "missions", R"({"mission":1})"},
    {"/v2/mission/update_act", "acts", R"({"act":1})"},
    {"/v2/offer/add_offer_item", "offers", R"({"uid":"o1","offer_ref_id":3})"},
    {"/v2/purchase/update_purchase", "purchase_rewards", R"({"rewards":{},"delay":0})"},
    {"/v2/room/update_room", "rooms", R"({"room":1})"},
    {"/v2/shop/add_shop_item", "shop_items", R"({"uid":"s1","item_code":"pack"})"},
    {"/v2/stamina/update_stamina", "staminas", R"({"uid":"st1","staminaId":1,"count":1})"},
    {"/v2/upgrade/add_player_upgrade", "upgrades", R"({"uid":"u1","upgrade_name":"atk","level":1})"},
    {"/v2/player/update_player_data", "", R"({"username":"Hashed"})"},
    {"/v2/equipment/delete_item", "", R"({"item_list":["e9"]})"},
    {"/v2/gloves/delete_gloves_item", "", R"({"item_list":["gl9"]})"},
};

TEST_F(UploadEndpointsTest, EveryUploadNeedsTheMd5OfItsExactBody) {
    startServer();
    std::string token = createPlayer("p-hash");
    for (const UploadCase& c : kUploadPaths) {
        const std::string body = c.body;
        auto stored = [&] {
            return *c.collection == '\0' ? 0 : server->storedUploads("p-hash", c.collection).size();
        };
        size_t before = stored();
        for (const std::string& wrong : {std::string(), md5Of(body + " "), std::string(32, '0')}) {
            Reply refused = uploadWithHash(c.path, token, body, wrong);
            EXPECT_EQ(refused.status, 200) << c.path;
            EXPECT_EQ(refused.success(), 0) << c.path;
            EXPECT_EQ(refused.errorCode(), 30) << c.path << " hash '" << wrong << "'";
        }
        EXPECT_EQ(stored(), before) << c.path;

        Reply accepted = upload(c.path, token, body);
        EXPECT_EQ(accepted.success(), 1) << c.path << ": " << accepted.body;
        if (*c.collection != '\0') {
            EXPECT_EQ(stored(), before + 1) << c.path;
        }
    }
    // The digest's letters may come in either case.
    std::string upper = md5Of(R"({"uid":"h2"})");
    for (char& letter : upper)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    EXPECT_EQ(uploadWithHash("/v2/hero/update_hero", token, R"({"uid":"h2"})", upper).success(), 1);
}

TEST_F(UploadEndpointsTest, AnEmptyBodyPassesTheChecksumOfZeroBytesButIsNoRecord) {
    startServer();
    std::string token = createPlayer("p-empty");
    Reply reply = uploadWithHash("/v2/hero/update_hero", token, "", "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(reply.errorCode(), 2);
}

TEST_F(UploadEndpointsTest, ARepeatedUploadReplacesItsRowAndNeverAddsOne) {
    startServer();
    std::string token = createPlayer("p-repeat");
    for (int level : {1, 2, 2}) {
        Json hero = {{"uid", "h1"}, {"hero_name_code", "knight"}, {"level", level}};
        ASSERT_EQ(upload("/v2/hero/update_hero", token, hero.dump()).success(), 1);
    }
    auto heroes = server->storedUploads("p-repeat", "heroes");
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0].first, "h1");
    EXPECT_EQ(Json::parse(heroes[0].second)["level"], 2);

    const std::string twoItems = R"([{"uid":"s1","item_code":"a"},{"uid":"s2","item_code":"b"}])";
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(upload("/v2/shop/add_shop_item", token, twoItems).success(), 1);
    EXPECT_EQ(server->storedUploads("p-repeat", "shop_items").size(), 2u);

    for (int i = 0; i < 2; ++i) {
        upload("/v2/purchase/update_purchase", token, R"({"rewards":{"gold":5},"delay":0})");
        upload("/v2/game_data/update_game_data", token, R"({"uid":"g","gold":)" + std::to_string(i) + "}");
    }
    EXPECT_EQ(server->storedUploads("p-repeat", "purchase_rewards").size(), 1u);
    auto gameData = server->storedUploads("p-repeat", "game_data");
    ASSERT_EQ(gameData.size(), 1u);
    EXPECT_EQ(Json::parse(gameData[0].second)["gold"], 1);
}

TEST_F(UploadEndpointsTest, UploadsOfTwoPlayersAreKeptApart) {
    startServer();
    std::string first = createPlayer("p-one");
    std::string second = createPlayer("p-two");
    upload("/v2/hero/update_hero", first, R"({"uid":"h1","level":1})");
    upload("/v2/hero/update_hero", second, R"({"uid":"h1","level":9})");
    EXPECT_EQ(Json::parse(server->storedUploads("p-one", "heroes").at(0).second)["level"], 1);
    EXPECT_EQ(Json::parse(server->storedUploads("p-two", "heroes").at(0).second)["level"], 9);
}

TEST_F(UploadEndpointsTest, ARecordIsOwnedByTheTokensPlayerWhateverItsBodyNames) {
    startServer();
    const std::string token = createPlayer("p-sender");
    createPlayer("p-victim");
    upload("/v2/game_data/update_game_data", token, R"({"uid":"g","playerUid":"p-victim","gold":5})");
    upload("/v2/hero/update_hero", token, R"({"uid":"h1","level":2})");
    upload("/v2/shop/add_shop_item", token, R"([{"uid":"s1","playerUid":"p-victim"}])");
    for (const char* collection : {"game_data", "heroes", "shop_items"}) {
        const auto stored = server->storedUploads("p-sender", collection);
        ASSERT_EQ(stored.size(), 1u) << collection;
        EXPECT_EQ(Json::parse(stored[0].second)["playerUid"], "p-sender") << collection;
        EXPECT_TRUE(server->storedUploads("p-victim", collection).empty()) << collection;
    }
    Reply loaded = get("/v2/player/load_player_data", {}, token);
    EXPECT_EQ(loaded.data()["game_data"]["playerUid"], "p-sender");
    EXPECT_EQ(loaded.data()["player_heros"][0]["playerUid"], "p-sender");
}

TEST_F(UploadEndpointsTest, ItemsThatAreNoRecordOrLackTheirKeyStoreNothing) {
    startServer();
    std::string token = createPlayer("p-bad");
    struct Case {
        const char* path;
        const char* body;
    } cases[] = {{"/v2/hero/update_hero", R"({"level":1})"},
                 {"/v2/hero/update_hero", R"({"uid":""})"},
                 {"/v2/hero/update_hero", R"({"uid":null})"},
                 {"/v2/hero/update_hero", "not json"},
                 {"/v2/hero/update_hero", "7"},
                 {"/v2/shop/add_shop_item", R"([{"uid":"s1"},{"item_code":"no uid"}])"},
                 {"/v2/game_data/update_game_data", "[]"},
                 {"/v2/equipment/delete_item", R"({"items":["e1"]})"},
                 {"/v2/equipment/delete_item", R"({"item_list":"e1"})"},
                 {"/v2/endless/record_endless", "[]"}};
    for (const Case& c : cases) {
        Reply reply = upload(c.path, token, c.body);
        EXPECT_EQ(reply.success(), 0) << c.path << " " << c.body;
        EXPECT_EQ(reply.errorCode(), 2) << c.path << " " << c.body;
    }
    EXPECT_TRUE(server->storedUploads("p-bad", "heroes").empty());
    EXPECT_TRUE(server->storedUploads("p-bad", "shop_items").empty());
    EXPECT_TRUE(server->storedUploads("p-bad", "game_data").empty());
}

TEST_F(UploadEndpointsTest, DeleteListsRemoveTheirRowsAndARepeatIsHarmless) {
    startServer();
    std::string token = createPlayer("p-delete");
    for (const char* uid : {"e1", "e2", "e3"}) {
        upload("/v2/equipment/add_equipment_item", token, Json{{"uid", uid}}.dump());
    }
    upload("/v2/gloves/add_gloves_item", token, R"({"uid":"g1"})");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(upload("/v2/equipment/delete_item", token, R"({"item_list":["e1","e3","zz"]})").success(),
                  1);
    }
    auto left = server->storedUploads("p-delete", "equipment_items");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].first, "e2");
    EXPECT_EQ(upload("/v2/gloves/delete_gloves_item", token, R"({"item_list":["g1"]})").success(), 1);
    EXPECT_TRUE(server->storedUploads("p-delete", "gloves").empty());
}

TEST_F(UploadEndpointsTest, EndlessKeepsTheBestScoreOfEachTimeFrameUnderTheTokensPlayer) {
    startServer();
    std::string token = createPlayer("p-endless");
    for (int score : {50, 80, 60}) {
        Json entry = {{"playerUid", "someone-else"}, {"time_frame", "endless_3"}, {"score", score}};
        ASSERT_EQ(upload("/v2/endless/record_endless", token, entry.dump()).success(), 1);
    }
    upload("/v2/endless/record_endless", token, R"({"time_frame":"endless_4","score":10})");
    auto scores = server->storedUploads("p-endless", "endless_scores");
    ASSERT_EQ(scores.size(), 2u);
    Json best = Json::parse(scores[0].first == "endless_3" ? scores[0].second : scores[1].second);
    EXPECT_EQ(best["score"], 80);
    EXPECT_EQ(best["playerUid"], "p-endless");
}

}  // namespace
}  // namespace gameserver::testing
