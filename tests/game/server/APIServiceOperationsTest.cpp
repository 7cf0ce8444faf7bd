// Covers what every game-server operation sends, as the loopback server receives it: method, path, query
// in its order, the token header and the body.
#include <strings.h>

#include "game/database/JsonForm.h"
#include "game/database/records/DBConfigVersion.h"
#include "game/server/APIServiceFixture.h"
#include "game/server/AccountResponses.h"
#include "game/server/BaseResponse.h"
#include "game/server/RequestRecords.h"

namespace {

using apitest::Answer;
using DataServices::API::Response::BaseResponse;
using platform::http::formEncode;

// Sends the client's operations to the loopback server and compares what arrives with literal
// expectations. Most tests hand a lambda to sent(), which clears the server's record, runs the
// lambda, steps frames until the path shows up and returns the one request for the checks. They
// share the token that SetUp obtains, which is also the client's stored token. A call that passes
// another token therefore shows which of the two lands in the header and which in the query. The
// last tests go on past the request to the reply, by callback and by co_await.
class APIServiceOperationsTest : public apitest::APIServiceTest {
protected:
    void SetUp() override {
        // The base set-up comes first: startServer() puts its database in the folder made there,
        // and createPlayer() needs the client that startServer() fetches.
        APIServiceTest::SetUp();
        startServer();
        token = createPlayer("player-1");
    }

    // The one request that reached `path` after `send` ran.
    gameserver::ReceivedRequest sent(const std::string& path, const std::function<void()>& send) {
        // Forgets earlier requests. SetUp has already posted to the create-player path, so without
        // this the wait below could end on that old request.
        server->clearReceived();
        send();
        EXPECT_TRUE(pumpUntil([&] { return server->receivedCount(path) > 0; })) << path;
        // Two more frames give a repeated send a chance to show up in the size check.
        engineLoop->runFrames(2);
        auto received = server->received(path);
        EXPECT_EQ(received.size(), 1u) << path;
        // The checks above do not stop the test, so after a time-out the list may be empty and
        // must not be indexed.
        return received.empty() ? gameserver::ReceivedRequest{} : received[0];
    }

    // Equal to the client's stored token, as createPlayer() sets both; empty if the player could
    // not be created.
    std::string token;
};

// The query is the raw text without its question mark, still encoded, and is empty when the URL
// has none. The body is compared byte for byte.
struct Expected {
    const char* method;
    std::string query;
    std::string body;
    // The header holds the token unencoded: "7|other token" here is "7%7Cother+token" in a query.
    std::string tokenHeader;
};

// Fits the operations that send no hash; the uploads that carry one have their own checks. No
// check here ends the test, so one case can report several mismatches under its name.
void expectRequest(const gameserver::ReceivedRequest& request, const Expected& expected,
                   const std::string& name) {
    EXPECT_EQ(request.method, expected.method) << name;
    EXPECT_EQ(request.query, expected.query) << name;
    EXPECT_EQ(request.body, expected.body) << name;
    // Counted apart from the value, so that a stored token sent next to the operation's own one is
    // noticed.
    EXPECT_EQ(request.headerCount("token"), 1) << name;
    EXPECT_EQ(request.header("token"), expected.tokenHeader) << name;
    // Works both ways: a GET with a Content-Type fails, and so does a POST without one, even with
    // an empty body as in V2_GetMail. The std::string makes this a comparison of text and not of
    // pointers.
    EXPECT_EQ(request.header("Content-Type").has_value(), std::string(expected.method) == "POST") << name;
    EXPECT_EQ(request.headerCount("hash"), 0) << name;
}

// Rows that pass `other` tell the token's sources apart: LoginWithFirebase sends the argument in
// the header, LoginWithFirebaseFirst puts it in the query and keeps the stored token in the
// header, and V2_ClearPlayerData uses it in both places. Rows that pass `token` cannot show this,
// since argument and stored token are equal.
TEST_F(APIServiceOperationsTest, InteractiveOperationsSendTheirQueryHeadersAndBody) {
    const std::string t = formEncode(token);
    const std::string other = "7|other token";  // an operation's own token, unlike the stored one
    // The expected body is made from this same record by JsonForm, so these rows check that the
    // record is sent whole, not how its JSON looks.
    ExternalModules::LoginManager::LoginData login;
    login.ftoken = "provider";
    login.username = "Ann";
    auto feedback = std::make_shared<DataServices::API::FeedbackData>();
    // Only the level is set; the expected body shows that the unset members are still written, as
    // null.
    feedback->level = 4;
    // Each record becomes one query pair in list order: ("A", 3) gives A_version=3 and ("B", 7)
    // gives B_version=7, after the set name.
    RecordList<DBConfigVersion> versions{std::make_shared<DBConfigVersion>("A", 3),
                                         std::make_shared<DBConfigVersion>("B", 7)};
    // The lambdas capture locals by reference, which holds because they run in the loop below,
    // inside the same scope.
    struct Case {
        std::string name;
        std::string path;
        std::function<void()> send;
        Expected expected;
    } cases[] = {
        {"RequestVersion",
         api->API_REQUEST_VERSION,
         [&] { api->RequestVersion("main", {}); },
         {"GET", "config_set_name=main", "", token}},
        {"UpdateVersion",
         api->API_UPDATE_VERSION,
         [&] { api->UpdateVersion(versions, "S", {}); },
         {"GET", "config_set_name=S&A_version=3&B_version=7", "", token}},
        {"LoginDevice",
         api->API_LOGIN,
         [&] { api->LoginDevice(token, "main", 10, {}); },
         {"GET", "token=" + t + "&config_set_name=main&client_version=10", "", token}},
        {"LoginWithFirebase",
         api->API_LOGIN_WITH_FB,
         [&] { api->LoginWithFirebase(other, login, {}); },
         {"POST", "", JsonForm::ToText(login), other}},
        {"LoginWithFirebaseFirst",
         api->API_LOGIN_WITH_FB_FIRST,
         [&] { api->LoginWithFirebaseFirst(other, login, {}); },
         {"POST", "token=7%7Cother+token", JsonForm::ToText(login), token}},
        {"RequestDate", APIService::SERVER_TIME, [&] { api->RequestDate({}); }, {"GET", "", "", token}},
        {"ChangeName",
         api->API_CHANGE_NAME,
         [&] { api->ChangeName(token, "Neo Zoë", {}); },
         {"GET", "token=" + t + "&name=Neo+Zo%C3%AB", "", token}},
        {"UpdatePlayerData",
         api->API_UPDATE_PLAYER_DATA,
         [&] {
             // The body keeps the order given here; sorted keys would put email before username.
             api->UpdatePlayerData(token, {{"username", "A"}, {"email", "b@c"}}, {});
         },
         {"POST", "token=" + t, R"({"username":"A","email":"b@c"})", token}},
        {"GetTopEndless",
         api->API_V2_GET_TOP_ENDLESS,
         [&] { api->GetTopEndless(token, "week", {}); },
         {"GET", "time_frame=week&token=" + t, "", token}},
        {"GetRankEndless",
         api->API_V2_GET_RANK_ENDLESS,
         [&] { api->GetRankEndless(token, "day", {}); },
         {"GET", "time_frame=day&token=" + t, "", token}},
        {"SendFeedback",
         api->API_V2_SEND_FEEDBACK,
         [&] { api->SendFeedback(token, "hi", feedback, {}); },
         {"POST", "token=" + t,
          R"({"content":"hi","data":{"segment":null,"level":4,"version_code":null,"platform":null,"app_version":null}})",
          token}},
        {"V2_GetMail", api->API_V2_GET_MAIL, [&] { api->V2_GetMail(other, {}); }, {"POST", "", "", other}},
        {"V2_ReadMail",
         api->API_V2_READ_MAIL,
         [&] {
             // The ids travel as an array, and V2_DeleteMail sends one even for a single id ([4]),
             // while V2_ClaimMail sends a bare number.
             api->V2_ReadMail(other, {4, 9}, {});
         },
         {"POST", "", R"({"email_ids":[4,9]})", other}},
        {"V2_ClaimMail",
         api->API_V2_CLAIM_MAIL_REWARD,
         [&] { api->V2_ClaimMail(other, 5, {}); },
         {"POST", "", R"({"email_id":5})", other}},
        {"V2_DeleteMail",
         api->API_V2_DELETE_MAIL,
         [&] { api->V2_DeleteMail(other, {4}, {}); },
         {"POST", "", R"({"email_ids":[4]})", other}},
        {"V2_LoadPlayerData",
         api->API_V2_LOAD_PLAYER_DATA,
         [&] { api->V2_LoadPlayerData(token, {}); },
         {"GET", "token=" + t, "", token}},
        {"V2_ClearPlayerData",
         api->API_V2_CLEAR_PLAYER_DATA,
         [&] { api->V2_ClearPlayerData(other, {}); },
         {"POST", "token=7%7Cother+token", "", other}},
        {"V2_CheckName",
         api->API_V2_CHECK_NAME,
         [&] { api->V2_CheckName(token, "Neo", {}); },
         {"GET", "token=" + t + "&name=Neo", "", token}},
        {"V2_GetGiftCode",
         api->API_V2_GET_GIFT_CODE,
         [&] { api->V2_GetGiftCode(other, " Code-1 ", {}); },
         {"POST", "", R"({"giftcode":" Code-1 "})", other}},
    };
    // Cases run one at a time. One whose request never arrives costs the full 15 s wait, and the
    // others still run.
    for (const Case& c : cases)
        expectRequest(sent(c.path, c.send), c.expected, c.name);
}

// V2_CreatePlayer takes no token argument, so the header can only come from the stored one. The
// player exists already, but only the request is examined and the callback is empty.
TEST_F(APIServiceOperationsTest, CreatePlayerCarriesTheStoredTokenInItsHeader) {
    DataServices::APIV2::Request::CreatePlayerData data;
    data.uid = "player-1";
    auto request = sent(api->API_V2_CREATE_PLAYER, [&] { api->V2_CreatePlayer(data, {}); });
    expectRequest(request, {"POST", "", JsonForm::ToText(data), token}, "V2_CreatePlayer");
}

// An empty name ends the call before any request, and the callback is not run either, so a caller
// must not wait for an answer.
TEST_F(APIServiceOperationsTest, ChangeNameWithAnEmptyNameSendsNothing) {
    Answer<DataServices::API::Response::ChangeNameResponse> answer;
    api->ChangeName(token, "", answer.callback());
    // There is no event to wait for, and pump() would use up its whole time limit, so a fixed
    // number of frames is run.
    engineLoop->runFrames(10);
    EXPECT_EQ(server->receivedCount(api->API_CHANGE_NAME), 0);
    EXPECT_EQ(answer.calls, 0);
}

// The listed uploads share one signature, so a member pointer per row is enough to call them all.
TEST_F(APIServiceOperationsTest, EveryUploadPostsItsBodyWithHashAndToken) {
    using Upload = void (APIService::*)(const std::string&, std::string, APIService::UploadCallback);
    struct Case {
        const char* name;
        Upload upload;
        std::string path;
    } cases[] = {
        {"V2_AddChest", &APIService::V2_AddChest, api->API_V2_ADD_CHEST},
        {"V2_UpdateEndlessScore", &APIService::V2_UpdateEndlessScore, api->API_V2_RECORD_ENDLESS},
        {"V2_AddEquipmentItem", &APIService::V2_AddEquipmentItem, api->API_V2_ADD_EQUIPMENT_ITEM},
        {"V2_DeleteEquipmentItems", &APIService::V2_DeleteEquipmentItems, api->API_V2_DELETE_EQUIPMENT_ITEM},
        {"V2_UpdatePlayerGiftCode", &APIService::V2_UpdatePlayerGiftCode,
         api->API_V2_UPDATE_PLAYER_GIFT_CODE},
        {"V2_AddGlovesItem", &APIService::V2_AddGlovesItem, api->API_V2_ADD_GLOVES_ITEM},
        {"V2_DeleteGlovesItems", &APIService::V2_DeleteGlovesItems, api->API_V2_DELETE_GLOVES_ITEM},
        {"V2_UpdateHero", &APIService::V2_UpdateHero, api->API_V2_UPDATE_HERO},
        {"V2_UpdatePlayerEquipment", &APIService::V2_UpdatePlayerEquipment,
         api->API_V2_UPDATE_HERO_EQUIPMENT},
        {"V2_UpdatePlayerGloves", &APIService::V2_UpdatePlayerGloves, api->API_V2_UPDATE_HERO_GLOVES},
        {"V2_UpdateMission", &APIService::V2_UpdateMission, api->API_V2_UPDATE_MISSION},
        {"V2_UpdateAct", &APIService::V2_UpdateAct, api->API_V2_UPDATE_ACT},
        {"V2_AddOfferItem", &APIService::V2_AddOfferItem, api->API_V2_ADD_OFFER_ITEM},
        {"V2_UpdatePlayerData", &APIService::V2_UpdatePlayerData, api->API_V2_UPDATE_PLAYER_DATA},
        {"V2_AddPurchaseReward", &APIService::V2_AddPurchaseReward, api->API_V2_ADD_PURCHASE_REWARD},
        {"V2_UpdateRoom", &APIService::V2_UpdateRoom, api->API_V2_UPDATE_ROOM},
        {"V2_AddShopItem", &APIService::V2_AddShopItem, api->API_V2_ADD_SHOPITEM},
        {"V2_UpdateStamina", &APIService::V2_UpdateStamina, api->API_V2_UPDATE_STAMINA},
        {"V2_AddPlayerUpgrade", &APIService::V2_AddPlayerUpgrade, api->API_V2_ADD_PLAYER_UPGRADE},
    };
    // One body suits all the rows, because an upload takes finished text and must deliver it
    // unchanged.
    const std::string body = R"({"uid":"u-1","item_list":["u-1"],"time_frame":"w"})";
    for (const Case& c : cases) {
        // Fixture members cannot be captured by name, so local copies are made for the lambda to
        // hold by value.
        const Upload upload = c.upload;
        APIService* service = api;
        const std::string playerToken = token;
        auto request =
            sent(c.path, [service, upload, playerToken, body] { (service->*upload)(playerToken, body, {}); });
        EXPECT_EQ(request.method, "POST") << c.name;
        EXPECT_EQ(request.query, "token=" + formEncode(token)) << c.name;
        EXPECT_EQ(request.body, body) << c.name;
        // This only ties the header to BodyHash; the literal digest in the empty-upload test pins
        // the algorithm.
        EXPECT_EQ(request.header("hash"), APIService::BodyHash(body)) << c.name;
        EXPECT_EQ(request.headerCount("token"), 1) << c.name;
        EXPECT_EQ(request.header("token"), token) << c.name;
    }
}

TEST_F(APIServiceOperationsTest, GameDataUploadWritesTheRecordAndIsStored) {
    DBGameData gameData;
    gameData.uid = "g-1";
    gameData.playerUid = "player-1";
    gameData.gold = 12;
    Answer<BaseResponse> answer;
    auto request = sent(api->API_V2_UPDATE_GAME_DATA,
                        [&] { api->V2_UpdateGameData(token, gameData, answer.callback()); });
    // sent() returns once the request has arrived, which can be before the callback has run, so
    // the answer needs its own wait before the stored upload is looked at.
    ASSERT_TRUE(pump(answer));
    EXPECT_TRUE(answer.ok) << answer.code;
    // This operation takes a record and writes the JSON itself. Hashing the received body shows
    // that the header was computed from the very text that was sent.
    EXPECT_EQ(request.body, JsonForm::ToText(gameData));
    EXPECT_EQ(request.header("hash"), APIService::BodyHash(request.body));
    EXPECT_EQ(server->storedUploads("player-1", "game_data").size(), 1u);
}

// Unlike an empty name, an empty body is still sent, with the MD5 digest of no input.
TEST_F(APIServiceOperationsTest, AnEmptyUploadStillCarriesTheHashOfZeroBytes) {
    auto request = sent(api->API_V2_UPDATE_ROOM, [&] { api->V2_UpdateRoom(token, "", {}); });
    EXPECT_EQ(request.body, "");
    EXPECT_EQ(request.header("hash"), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(APIServiceOperationsTest, LoadPlayerDataAsyncCompletesWithTheCallbackValues) {
    // Stays empty until the task finishes, so it also serves as the sign to stop pumping.
    std::optional<
        std::tuple<bool, int32_t, std::shared_ptr<DataServices::API::Response::LoadAllGearsResponse>>>
        outcome;
    // The lambda captures nothing: the coroutine outlives the call, and its parameters are kept in
    // its frame while captures are not. `out` is a reference, so `outcome` has to outlive the
    // task.
    auto flow = [](APIService* service, std::string playerToken,
                   decltype(outcome)& out) -> engine::Task<void> {
        out = co_await service->V2_LoadPlayerDataAsync(playerToken);
    };
    engineLoop->scheduler().spawn(flow(api, token, outcome));
    ASSERT_TRUE(pumpUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(std::get<0>(*outcome)) << std::get<1>(*outcome);
    ASSERT_TRUE(std::get<2>(*outcome));
    EXPECT_EQ(server->receivedCount(api->API_V2_LOAD_PLAYER_DATA), 1);
}

}  // namespace
