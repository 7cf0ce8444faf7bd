// Covers the facade's calls for server-held data against the loopback server: mail stored and marked,
// the player's save loaded all together or not at all, the clear, feedback, the country lookup, the routine
// starter, and calls that cannot be sent answering at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Awaitables.h"
#include "game/core/BuildConfigsFile.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/MailTables.h"
#include "game/rules/RulesTestSupport.h"
#include "game/server/APIHelper.h"
#include "game/server/AccountResponses.h"
#include "game/server/BaseResponse.h"
#include "game/server/FacadeFixture.h"
#include "game/server/GearResponses.h"
#include "game/server/RequestRecords.h"
#include "game/server/RewardResponses.h"
#include "game/server/ServerResponses.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

using namespace DataServices::API::Response;
using DataServices::API::FeedbackData;
using DataServices::APIV2::Response::V2_GetMailResponse;
using facadetest::Answer;
using gameserver::Fault;

// Adds the table snapshots, local rows and waiting requests that these tests share. A typical test
// signs a guest in, queues a prepared reply for one path, calls the facade and pumps frames until
// the callback has run. A snapshot taken before and after then shows whether a refused call
// touched the local data.
class APIHelperServerDataTest : public facadetest::FacadeTest {
protected:
    // Writes one JSON line per row in list order, then a closing "--" line. The mark keeps tables
    // apart, so a row that turns up in the neighbouring table changes the text; two empty tables
    // give two marks. Rows are dereferenced unchecked, so a null row must not be passed.
    template <class Rows>
    static void append(std::string& out, const Rows& rows) {
        for (const auto& row : rows)
            out += JsonForm::ToText(*row) + "\n";
        out += "--\n";
    }
    // Every player table as the file holds it, as text.
    static std::string storedTables() {
        std::string out;
        // Reads through DBService and not DBHelper, so that what the caches hold cannot hide a
        // difference in the tables. The order of the seven lists is fixed because snapshots are
        // compared as whole texts.
        DBService& db = DBService::getInstance();
        append(out, db.GetList<DBPlayer>());
        append(out, db.GetList<DBGameData>());
        append(out, db.GetList<DBPlayerHero>());
        append(out, db.GetList<DBPlayerEquipment>());
        append(out, db.GetList<DBPlayerEquipmentItem>());
        append(out, db.GetList<DBPlayerUpgrade>());
        append(out, db.GetList<DBPlayerStamina>());
        return out;
    }
    // ... and as the record caches give them.
    static std::string playerTables() {
        // The stored rows come first in the same text, so one comparison notices a save undone in
        // the tables but left in the caches, and the reverse.
        std::string out = storedTables() + "== caches\n";
        auto add = [&out](const auto& rows) { append(out, rows); };
        // The player and the game data are single records, wrapped in a list of one to fit append.
        // Since append dereferences them, a guest must be signed in before a snapshot is taken.
        add(RecordList<DBPlayer>{DBHelper::GetPlayer()});
        add(RecordList<DBGameData>{DBHelper::GetGameData()});
        add(DBHelper::GetList<DBPlayerHero>());
        add(DBHelper::GetList<DBPlayerEquipment>());
        add(DBHelper::GetList<DBPlayerEquipmentItem>());
        add(DBHelper::GetList<DBPlayerUpgrade>());
        add(DBHelper::GetList<DBPlayerStamina>());
        return out;
    }

    // Gear, a talent and a stamina purchase beside the guest's hero.
    static void holdLocalGear() {
        for (const char* uid : {"item-a", "item-b"}) {
            auto item = std::make_shared<DBPlayerEquipmentItem>();
            item->uid = uid;
            item->playerUid = "p1";
            item->e_name_code = "sword";
            DBHelper::AddNewItem(item);
        }
        auto equipment = std::make_shared<DBPlayerEquipment>();
        equipment->uid = "eq-1";
        equipment->playerUid = "p1";
        // The weapon refers to an item by its uid, so item-a is worn and item-b is owned but not
        // worn.
        equipment->weapon = "item-a";
        DBHelper::AddNewItem(equipment);
        auto upgrade = std::make_shared<DBPlayerUpgrade>();
        upgrade->uid = "up-1";
        upgrade->playerUid = "p1";
        upgrade->upgrade_name = "atk";
        upgrade->level = 2;
        DBHelper::AddNewItem(upgrade);
        auto stamina = std::make_shared<DBPlayerStamina>();
        stamina->uid = "st-1";
        stamina->playerUid = "p1";
        stamina->staminaId = 1;
        stamina->time_frame = "day";
        DBHelper::AddNewItem(stamina);
    }

    // Waits before it returns, so the caller gets an answer that already holds ok, code and reply.
    // A missing answer is reported here without ending the test; callers therefore check ok before
    // they use the reply.
    Answer<LoadAllGearsResponse> load() {
        Answer<LoadAllGearsResponse> answer;
        APIHelper::LoadPlayerData(answer.callback());
        EXPECT_TRUE(wait(answer));
        return answer;
    }
    Answer<V2_GetMailResponse> getMail() {
        Answer<V2_GetMailResponse> answer;
        APIHelper::GetMail(0, answer.callback());
        EXPECT_TRUE(wait(answer));
        return answer;
    }
    std::string requestCountry() {
        bool answered = false;
        // A start value no test expects: a callback that never ran cannot pass for one that
        // delivered the empty country.
        std::string country = "<none>";
        // The callback writes to locals of this method by reference, which is why the method pumps
        // until it has run instead of returning at once.
        APIHelper::RequestCountry([&](const std::string& code) {
            answered = true;
            country = code;
        });
        EXPECT_TRUE(pumpUntil([&] { return answered; }, 0.0));
        return country;
    }
};

// Storing mail merges and does not replace. The table goes from one local row to still one after
// the empty list, then to three once the server sends two.
TEST_F(APIHelperServerDataTest, MailIsStoredByIdAndAnEmptyListStoresNothing) {
    guestOnServer("p1");
    auto kept = std::make_shared<DBMail>();
    // The server never sends this id, so the row would vanish if the received list replaced the
    // table.
    kept->id = 999;
    DBHelper::AddNewItem(kept);

    auto empty = getMail();
    EXPECT_TRUE(empty.ok);
    ASSERT_TRUE(empty.reply && empty.reply->data);
    EXPECT_TRUE(empty.reply->data->empty());
    EXPECT_EQ(DBService::getInstance().GetList<DBMail>().size(), 1u);

    // addMail gives back the id the server chose. The same id is the key of the stored row, looked
    // up below as text, so the test does not depend on how ids are numbered.
    const int64_t note = server->addMail("p1", {{"email_type", 0}, {"title", {{"en", "Hello"}}}});
    const int64_t gift = server->addMail("p1", {{"email_type", 1}, {"gift", {{"gold", 10}}}});
    auto listed = getMail();
    ASSERT_TRUE(listed.ok) << listed.code;
    ASSERT_EQ(listed.reply->data->size(), 2u);
    // The title is sent as a map from language to text, and getTitle returns the entry for "en"
    // here. Index 0 also fixes the order: the mail added first is listed first.
    EXPECT_EQ((*listed.reply->data)[0]->getTitle(), "Hello");
    auto stored = DBService::getInstance().GetList<DBMail>();
    EXPECT_EQ(stored.size(), 3u) << "mails the server did not send stay";
    // Looks the mail up in the local table instead of using the reply, which shows that the nested
    // gift survives being stored.
    auto giftMail = DBHelper::GetItemById<DBMail>(std::to_string(gift));
    ASSERT_TRUE(giftMail);
    EXPECT_TRUE(giftMail->IsGiftMail());
    ASSERT_TRUE(giftMail->gift);
    EXPECT_EQ(giftMail->gift->gold, 10);
    EXPECT_TRUE(DBHelper::GetItemById<DBMail>(std::to_string(note)));
}

// These calls take no callback, so the request that reaches the server is the only thing to check.
// Reading and deleting send a list under email_ids, even for one mail, while claiming sends a
// single number under email_id.
TEST_F(APIHelperServerDataTest, TheMailMarksSendTheirIdsWithTheToken) {
    guestOnServer("p1");
    APIHelper::ReadMail({4, 9});
    APIHelper::ClaimMail(9);
    APIHelper::DeleteMail({4});
    struct Case {
        std::string path;
        const char* body;
    } cases[] = {{api->API_V2_READ_MAIL, R"({"email_ids":[4,9]})"},
                 {api->API_V2_CLAIM_MAIL_REWARD, R"({"email_id":9})"},
                 {api->API_V2_DELETE_MAIL, R"({"email_ids":[4]})"}};
    for (const auto& c : cases) {
        // Ends the test if the request never arrives, because the next line reads element 0 of the
        // received list.
        ASSERT_TRUE(pumpUntil([&] { return server->receivedCount(c.path) == 1; }, 0.0)) << c.path;
        auto sent = server->received(c.path)[0];
        // The body is compared as exact text, so a renamed key, a number sent as text or an added
        // member fails.
        EXPECT_EQ(sent.body, c.body) << c.path;
        EXPECT_EQ(sent.header("token"), APIHelper::GetPlayerToken()) << c.path;
    }
}

// Setting a flag in the preferences is enough to send the matching request: each setter takes one
// id and the server receives it as a list of one. Code that sets the flag need not call the facade
// as well.
TEST_F(APIHelperServerDataTest, TheStoredMailFlagsTellTheServer) {
    guestOnServer("p1");
    GamePlayerPrefs::SetMailRead(4);
    GamePlayerPrefs::SetMailDelete(9);
    struct Case {
        std::string path;
        const char* body;
    } cases[] = {{api->API_V2_READ_MAIL, R"({"email_ids":[4]})"},
                 {api->API_V2_DELETE_MAIL, R"({"email_ids":[9]})"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(pumpUntil([&] { return server->receivedCount(c.path) == 1; }, 0.0)) << c.path;
        EXPECT_EQ(server->received(c.path)[0].body, c.body) << c.path;
    }
}

// Two loads show which parts of a save replace and which give way. Game data is replaced even when
// the save has none, and a missing item list empties its table, but an empty hero list or a
// missing equipment set leaves the local rows.
TEST_F(APIHelperServerDataTest, TheServersSaveReplacesThePlayerTables) {
    auto local = guestOnServer("p1");
    holdLocalGear();
    // Copied before the load, which puts a new record in place of this one. A different uid
    // afterwards proves that the old game data was not simply kept.
    const std::string localGameDataUid = local->uid.value_or("");

    // The loopback server holds the player but no uploaded save: no game data, no heroes, no gear.
    auto plain = load();
    ASSERT_TRUE(plain.ok) << plain.code;
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Tester");
    auto gameData = DBHelper::GetGameData();
    ASSERT_TRUE(gameData);
    EXPECT_EQ(gameData->playerUid, "p1");
    EXPECT_NE(gameData->uid, localGameDataUid) << "a new default game data for the player";
    EXPECT_EQ(gameData->level, 1);
    EXPECT_EQ(DBService::getInstance().GetList<DBGameData>().size(), 1u);
    EXPECT_EQ(DBHelper::GetList<DBPlayerHero>().size(), 1u) << "an empty hero list keeps the local heroes";
    // Checks the table and then the cache: clearing only one of them would leave the two in
    // disagreement about what the player owns.
    EXPECT_TRUE(DBService::getInstance().GetList<DBPlayerEquipmentItem>().empty());
    EXPECT_TRUE(DBHelper::GetList<DBPlayerEquipmentItem>().empty());
    EXPECT_EQ(DBHelper::GetList<DBPlayerEquipment>().size(), 1u) << "no equipment set sent: the local stays";

    // A save without an equipment list empties that table; present lists replace theirs.
    holdLocalGear();
    // Holds neither equipment_items nor player_staminas, and both lists are expected to be empty
    // afterwards, although local rows were added just before.
    server->injectFault(api->API_V2_LOAD_PLAYER_DATA, Fault::replyBody(R"({"success":1,"data":{
        "player":{"uid":"p1","username":"Loaded","session_token":"s|secret"},
        "game_data":{"uid":"gd-9","playerUid":"p1","level":7,"ruby":999},
        "player_heros":[{"uid":"h-9","playerUid":"p1","hero_name_code":"Archer","level":4}],
        "player_equipment":{"uid":"eq-9","playerUid":"p1","weapon":""},
        "player_upgrades":[{"uid":"up-9","playerUid":"p1","upgrade_name":"hp","level":5}]}})"));
    auto loaded = load();
    ASSERT_TRUE(loaded.ok) << loaded.code;
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Loaded");
    // The save carried a session token for the player, but the stored row has none: it is dropped
    // before the row is written.
    EXPECT_FALSE(DBService::getInstance().GetList<DBPlayer>()[0]->session_token.has_value());
    EXPECT_EQ(DBHelper::GetGameData()->level, 7);
    EXPECT_EQ(DBService::getInstance().GetList<DBGameData>()[0]->ruby, 999);
    auto heroes = DBHelper::GetList<DBPlayerHero>();
    // One hero, not two: a list with entries takes the place of the local hero and is not added to
    // it.
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0]->hero_name_code, "Archer");
    EXPECT_EQ(DBHelper::GetList<DBPlayerEquipment>()[0]->uid, "eq-9");
    EXPECT_TRUE(DBService::getInstance().GetList<DBPlayerEquipmentItem>().empty());
    EXPECT_TRUE(DBHelper::GetList<DBPlayerEquipmentItem>().empty());
    EXPECT_EQ(DBHelper::GetList<DBPlayerUpgrade>()[0]->uid, "up-9");
    EXPECT_TRUE(DBHelper::GetList<DBPlayerStamina>().empty());
}

// Ownership comes from the signed-in player, not from the rows. Rows of a save for p1 that name
// p2, or name no owner like the item, are stored under p1. If the player record itself is p2, the
// whole save is refused.
TEST_F(APIHelperServerDataTest, TheSavesRowsBelongToTheTokensPlayerAndAnotherPlayersSaveIsNotStored) {
    guestOnServer("p1");
    holdLocalGear();
    server->injectFault(api->API_V2_LOAD_PLAYER_DATA, Fault::replyBody(R"({"success":1,"data":{
        "player":{"uid":"p1","username":"Loaded"},
        "game_data":{"uid":"gd-9","playerUid":"p2","level":7},
        "player_heros":[{"uid":"h-9","playerUid":"p2","hero_name_code":"Archer"}],
        "equipment_items":[{"uid":"e-9"}],
        "player_equipment":{"uid":"eq-9","playerUid":"p2"},
        "player_upgrades":[{"uid":"up-9","playerUid":"p2"}],
        "player_staminas":[{"uid":"s-1","playerUid":"p2","staminaId":1}]}})"));
    auto owned = load();
    ASSERT_TRUE(owned.ok) << owned.code;
    auto& db = DBService::getInstance();
    // at(0) throws on an empty table, so a row that was dropped instead of given to p1 fails the
    // test as well.
    EXPECT_EQ(db.GetList<DBGameData>().at(0)->playerUid, "p1");
    EXPECT_EQ(db.GetList<DBPlayerHero>().at(0)->playerUid, "p1");
    EXPECT_EQ(db.GetList<DBPlayerEquipmentItem>().at(0)->playerUid, "p1");
    EXPECT_EQ(db.GetList<DBPlayerEquipment>().at(0)->playerUid, "p1");
    EXPECT_EQ(db.GetList<DBPlayerUpgrade>().at(0)->playerUid, "p1");
    EXPECT_EQ(db.GetList<DBPlayerStamina>().at(0)->playerUid, "p1");

    // Taken after the first load, so the refused save is measured against tables and caches that
    // already hold a loaded one.
    const std::string before = playerTables();
    server->injectFault(api->API_V2_LOAD_PLAYER_DATA, Fault::replyBody(R"({"success":1,"data":{
        "player":{"uid":"p2","username":"Other"},
        "game_data":{"uid":"gd-2","playerUid":"p2","level":9}}})"));
    auto other = load();
    EXPECT_FALSE(other.ok);
    // The server reported success here, so -1 comes from the client's own refusal and is no server
    // code.
    EXPECT_EQ(other.code, -1);
    EXPECT_EQ(playerTables(), before);
    EXPECT_EQ(DBHelper::GetPlayer()->getId(), "p1");
}

TEST_F(APIHelperServerDataTest, ASaveThatFailsHalfWayLeavesEveryTableAndCacheAsItWas) {
    guestOnServer("p1");
    holdLocalGear();
    const std::string before = playerTables();
    // A second snapshot without the caches, for the comparison after the database is opened again.
    const std::string stored = storedTables();
    // The last list holds one key twice: its insert fails after every other table was written.
    server->injectFault(api->API_V2_LOAD_PLAYER_DATA, Fault::replyBody(R"({"success":1,"data":{
        "player":{"uid":"p1","username":"Loaded"},
        "game_data":{"uid":"gd-9","playerUid":"p1","level":7},
        "player_heros":[{"uid":"h-9","playerUid":"p1","hero_name_code":"Archer"}],
        "equipment_items":[{"uid":"e-9","playerUid":"p1"}],
        "player_equipment":{"uid":"eq-9","playerUid":"p1"},
        "player_upgrades":[{"uid":"up-9","playerUid":"p1"}],
        "player_staminas":[{"uid":"s-1","staminaId":1},{"uid":"s-1","staminaId":2}]}})"));
    auto failed = load();
    // The failure comes after several tables were written, yet the caller hears of it once and
    // gets no earlier success.
    EXPECT_EQ(failed.calls, 1);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.code, -1);
    // The parsed reply is withheld, so a caller cannot go on with data that was not stored.
    EXPECT_EQ(failed.reply, nullptr);
    EXPECT_EQ(playerTables(), before);
    // The comparison above could pass on what is held in memory. Reading the tables again shows
    // that the undo reached the file too.
    openDatabase();  // as the next start reads them
    EXPECT_EQ(storedTables(), stored);
}

// Clearing concerns the server's copy alone: after a success, a server error and an unreadable
// reply, the local tables and caches are unchanged. A server error passes its own code on, here 4,
// while a reply that cannot be read becomes -1.
TEST_F(APIHelperServerDataTest, ClearingAnswersOkAndTheCodeOnlyAndKeepsTheLocalData) {
    guestOnServer("p1");
    const std::string before = playerTables();
    struct Case {
        std::optional<Fault> fault;
        bool ok;
        int32_t code;
    } cases[] = {{std::nullopt, true, 0}, {Fault::errorCode(4), false, 4}, {Fault::garbage(), false, -1}};
    for (const auto& c : cases) {
        // Without a fault the loopback server gives its normal reply, which is the success case.
        if (c.fault) server->injectFault(api->API_V2_CLEAR_PLAYER_DATA, *c.fault);
        int calls = 0;
        // Both start values differ from what the case expects, so the checks pass only on what the
        // callback delivered.
        bool ok = !c.ok;
        int32_t code = 99;
        APIHelper::ClearPlayerData([&](bool isOk, int32_t errorCode) {
            ++calls;
            ok = isOk;
            code = errorCode;
        });
        ASSERT_TRUE(pumpUntil([&] { return calls > 0; }, 0.0));
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(code, c.code);
    }
    EXPECT_EQ(playerTables(), before);
}

TEST_F(APIHelperServerDataTest, FeedbackIsSentWithATokenAndAnsweredAtOnceWithout) {
    guestOnServer("p1");
    auto data = std::make_shared<FeedbackData>();
    data->level = 3;
    data->platform = "android";
    Answer<APIHelper::BaseResponse> sent;
    APIHelper::SendFeedback("the boss is too hard", data, sent.callback());
    ASSERT_TRUE(wait(sent));
    EXPECT_TRUE(sent.ok) << sent.code;
    // Parsed back instead of compared as text, so the test depends on the fields it checks and not
    // on the whole layout of the body.
    auto body = JsonForm::FromText<DataServices::API::FeedbackBody>(
        server->received(api->API_V2_SEND_FEEDBACK)[0].body);
    EXPECT_EQ(body.content, "the boss is too hard");
    ASSERT_TRUE(body.data);
    EXPECT_EQ(body.data->level, 3);

    APIHelper::ClearPlayerToken();
    Answer<APIHelper::BaseResponse> unsent;
    APIHelper::SendFeedback("again", data, unsent.callback());
    // Checked with no frame pumped in between, so the answer must come from inside the call. A
    // caller must be ready for its callback to run before SendFeedback returns.
    ASSERT_EQ(unsent.calls, 1) << "answered before the call returned";
    EXPECT_FALSE(unsent.ok);
    EXPECT_EQ(unsent.code, -1);
    EXPECT_EQ(unsent.reply, nullptr);
    // Gives a request that was sent by mistake time to arrive. The count stays at 1, the feedback
    // sent with the token.
    step(0.1);
    EXPECT_EQ(server->receivedCount(api->API_V2_SEND_FEEDBACK), 1);
}

TEST_F(APIHelperServerDataTest, TheCountryIsTheServicesCountryCodeOrEmpty) {
    startServer();
    const std::string path = APIService::SERVER_TIME;  // any path the loopback server answers
    // The server must be started first, since the address written here is built from its base URL.
    buildconfigs::Write(R"({"CountryLookupUrl": ")" + server->baseUrl() + path + "\"}");
    EXPECT_EQ(APIHelper::API_GET_COUNTRY(), server->baseUrl() + path);
    // Only a text under countryCode counts: the number 84 gives an empty country and not "84".
    // Every failure ends in the same empty text, so a caller cannot tell a bad reply from a lost
    // connection.
    struct Case {
        const char* what;
        Fault fault;
        const char* country;
    } cases[] = {
        {"a country", Fault::replyBody(R"({"countryCode":"VN","country":"Vietnam"})"), "VN"},
        {"no such member", Fault::replyBody(R"({"country_code":"VN"})"), ""},
        {"not a text", Fault::replyBody(R"({"countryCode":84})"), ""},
        {"not an object", Fault::replyBody(R"(["VN"])"), ""},
        {"no JSON", Fault::garbage(), ""},
        {"another status", Fault::httpStatus(500), ""},
    };
    for (const auto& c : cases) {
        server->injectFault(path, c.fault);
        EXPECT_EQ(requestCountry(), c.country) << c.what;
    }
    auto sent = server->received(path);
    ASSERT_FALSE(sent.empty());
    // The lookup goes to an outside address, so the player's token must not travel with it.
    EXPECT_EQ(sent[0].headerCount("token"), 0) << "a plain GET without the game's headers";
    // With the server stopped the request itself fails, and the callback must still run or callers
    // would wait forever.
    server->stop();
    EXPECT_EQ(requestCountry(), "") << "no network";
}

TEST_F(APIHelperServerDataTest, WithoutALookupAddressTheCountryIsEmptyAtOnce) {
    startServer();
    for (const char* settings : {"", R"({"CountryLookupUrl": ""})"}) {
        SCOPED_TRACE(settings);
        // An empty text stands for settings that were not written; the other pass writes settings
        // whose address is empty. Both must lead to the same answer.
        if (*settings != '\0') buildconfigs::Write(settings);
        EXPECT_EQ(APIHelper::API_GET_COUNTRY(), "");
        int calls = 0;
        std::string country = "unset";
        APIHelper::RequestCountry([&](const std::string& code) {
            ++calls;
            country = code;
        });
        // No frames are pumped, so the count also shows that no second answer was given within the
        // call.
        EXPECT_EQ(calls, 1) << "answered before the call returned";
        EXPECT_EQ(country, "");
    }
}

TEST_F(APIHelperServerDataTest, AStartedRoutineRunsOnTheClientsPersistentObject) {
    startServer();
    int steps = 0;
    // The counter is a parameter and not a capture: the lambda is a temporary that is gone after
    // this statement, while parameters live in the coroutine's frame. The reference stays valid
    // because steps outlives the routine, which ends within the two frames below.
    engine::RoutineId id = APIHelper::StartCoroutine([](int& count) -> engine::Task<void> {
        ++count;
        co_await engine::nextFrame();
        ++count;
    }(steps));
    EXPECT_NE(id, 0u);
    EXPECT_EQ(steps, 1) << "the first step runs at once";
    // The routine is waiting at nextFrame here, with one of its two increments done, so it still
    // counts as running.
    EXPECT_EQ(api->runningRoutines(), 1u);
    step(0.02);
    step(0.02);
    EXPECT_EQ(steps, 2);
}

// Without a running engine there is no client to send with: every call answers at once.
class APIHelperWithoutEngineTest : public rulestest::RulesTest {};

TEST_F(APIHelperWithoutEngineTest, CallsThatCannotBeSentAnswerAtOnce) {
    // A token is set so that the refusals below come from the missing client and not from a
    // missing login.
    APIHelper::SetPlayerToken("p1|token");
    struct Case {
        const char* name;
        // One callback type serves all the calls: a function that takes the base reply also
        // accepts any reply derived from it, so each lambda can hand it on unchanged.
        std::function<void(APIHelper::Callback<APIHelper::BaseResponse>)> call;
        // Whether the refusal brings a reply object. RedeemGiftCode and ChangeName pass one and
        // the others pass null, so a callback must test the reply before reading it.
        bool reply;
    } cases[] = {
        {"GetMail", [](auto cb) { APIHelper::GetMail(0, cb); }, false},
        {"LoadPlayerData", [](auto cb) { APIHelper::LoadPlayerData(cb); }, false},
        {"GetTopEndless", [](auto cb) { APIHelper::GetTopEndless("endless_1", cb); }, false},
        {"GetEndlessRank", [](auto cb) { APIHelper::GetEndlessRank("endless_1", cb); }, false},
        {"SendFeedback", [](auto cb) { APIHelper::SendFeedback("text", nullptr, cb); }, false},
        {"RedeemGiftCode", [](auto cb) { APIHelper::RedeemGiftCode("CODE", cb); }, true},
        {"LoginDevice", [](auto cb) { APIHelper::LoginDevice(cb); }, false},
        {"LoginWithFirebase", [](auto cb) { APIHelper::LoginWithFirebase({}, cb); }, false},
        {"ChangeName", [](auto cb) { APIHelper::ChangeName("Name", cb); }, true},
    };
    for (const auto& c : cases) {
        int calls = 0;
        c.call([&](bool ok, int32_t code, std::shared_ptr<APIHelper::BaseResponse> reply) {
            ++calls;
            EXPECT_FALSE(ok) << c.name;
            EXPECT_EQ(code, -1) << c.name;
            EXPECT_EQ(reply != nullptr, c.reply) << c.name;
        });
        EXPECT_EQ(calls, 1) << c.name;
    }
    int cleared = 0;
    // Adds 1 only for the answer (false, -1); any other answer leaves the count at 0.
    APIHelper::ClearPlayerData([&](bool ok, int32_t code) { cleared += !ok && code == -1; });
    EXPECT_EQ(cleared, 1);
    std::string country = "<none>";
    APIHelper::RequestCountry([&](const std::string& code) { country = code; });
    EXPECT_EQ(country, "");
    APIHelper::ReadMail({1});  // dropped, logged
    // Id 0 means that no routine was started, the value a started one must differ from.
    EXPECT_EQ(APIHelper::StartCoroutine([]() -> engine::Task<void> { co_return; }()), 0u);
    // The token is kept outside the fixture, so it is removed here to keep later tests from
    // starting logged in.
    APIHelper::ClearPlayerToken();
}

}  // namespace
