// Content endpoints: server time, configuration versions and tables from the assets folder, pictures, mail,
// gift codes, endless ranks and feedback.
#include <gtest/gtest.h>

#include <fstream>

#include "ServerTestSupport.h"

namespace gameserver::testing {
namespace {

class ContentEndpointsTest : public ServerTest {
protected:
    // Writes one table as assets/db/<rowType>.json and points the server's options at the assets
    // folder. The tests call it before startServer(), so the options are complete when the server
    // is made. The stream is a temporary that closes at the end of its statement, which puts the
    // rows on disk before anything reads them. A second call with the same type replaces the
    // table.
    void writeTable(const std::string& rowType, const Json& rows) {
        std::filesystem::create_directories(folder.path() / "assets" / "db");
        std::ofstream(folder.path() / "assets" / "db" / (rowType + ".json")) << rows.dump();
        options.assetsDir = (folder.path() / "assets").string();
    }
};

TEST_F(ContentEndpointsTest, PicturesAreServedFromTheImagesFolderOnly) {
    std::filesystem::create_directories(folder.path() / "assets" / "images" / "Character");
    std::ofstream(folder.path() / "assets" / "images" / "Character" / "hank.png", std::ios::binary)
        << "PNGDATA";
    // Placed beside the images folder, one level above what may be served, as the target of the
    // climbing paths below.
    std::ofstream(folder.path() / "assets" / "secret.txt") << "not a picture";
    options.assetsDir = (folder.path() / "assets").string();
    startServer();
    const Reply picture = get("/images/Character/hank.png");
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.body, "PNGDATA");
    // A missing picture, a folder, and three encoded paths. "%2e%2e" decodes to "..", so the third
    // path means images/../secret.txt, and the fourth climbs twice from Character to reach the
    // same file. "%2f" decodes to a slash, which makes the last one ./secret.txt inside images,
    // where no such file exists.
    for (const char* path : {"/images/Character/jenny.png", "/images/Character", "/images/%2e%2e/secret.txt",
                             "/images/Character/%2e%2e/%2e%2e/secret.txt", "/images/.%2fsecret.txt"}) {
        SCOPED_TRACE(path);
        const Reply refused = get(path);
        EXPECT_EQ(refused.status, 404);
        // The status alone would not show a leak, so the body is searched for the file's text too.
        EXPECT_EQ(refused.body.find("not a picture"), std::string::npos);
    }
}

TEST_F(ContentEndpointsTest, ServerTimeIsTheClockInMillisecondsAsText) {
    startServer();
    Reply reply = get("/v2/info");
    ASSERT_EQ(reply.success(), 1);
    // Compared with a string because the timestamp travels as JSON text, not as a number. The
    // fixed value relies on the fixture's clock standing still.
    EXPECT_EQ(reply.data()["timestamp"], "1700000000123");
}

// Row 1 names the asked set and row 3 names no set, so both are returned; row 2 belongs to another
// set and is left out, although it has the same table name and a higher version.
TEST_F(ContentEndpointsTest, VersionsAreThoseOfTheAskedSetAndOfNoSet) {
    writeTable("DBConfigVersion",
               Json::array({{{"id", 1}, {"name", "dungeon"}, {"version", 3}, {"config_set_name", "update_4"}},
                            {{"id", 2}, {"name", "dungeon"}, {"version", 9}, {"config_set_name", "other"}},
                            {{"id", 3}, {"name", "favour"}, {"version", 2}}}));
    startServer();
    Reply reply = get("/server-config/request_version", {{"config_set_name", "update_4"}});
    ASSERT_EQ(reply.success(), 1);
    ASSERT_EQ(reply.data().size(), 2u);
    EXPECT_EQ(reply.data()[0]["version"], 3);
    EXPECT_EQ(reply.data()[1]["name"], "favour");
}

// A table is sent only if its version is above the client's and its rows can be loaded. Dungeon
// passes with 3 over 1. Favour is level at 2, relic has no file, the mediations rows have an id
// that is not a number, and the last name matches no table. One bad table must not fail the whole
// reply.
TEST_F(ContentEndpointsTest, UpdateSendsNewerTablesWithTheirVersionsOnly) {
    writeTable("DBConfigVersion",
               Json::array({{{"name", "dungeon"}, {"version", 3}},
                            {{"name", "favour"}, {"version", 2}},
                            {{"name", "relic"}, {"version", 5}},       // no file
                            {{"name", "mediations"}, {"version", 4}},  // rows that do not fit
                            {{"name", "no_such_table"}, {"version", 8}}}));
    writeTable("DBDungeon", Json::array({{{"id", 1}}, {{"id", 2}}}));
    writeTable("DBFavour", Json::array({{{"id", 7}}}));
    writeTable("DBMediation", Json::array({{{"id", "not a number"}}}));
    startServer();

    Reply reply = get("/server-config/update_version", {{"config_set_name", "update_4"},
                                                        {"dungeon_version", "1"},
                                                        {"favour_version", "2"},
                                                        {"relic_version", "0"},
                                                        {"mediations_version", "0"}});
    ASSERT_EQ(reply.success(), 1) << reply.body;
    const Json& data = reply.data();
    // Versions are listed only for the tables actually sent. A client told of version 5 for relic
    // without its rows would take itself to be up to date and not ask again.
    ASSERT_EQ(data["versions"].size(), 1u);
    EXPECT_EQ(data["versions"][0]["name"], "dungeon");
    EXPECT_EQ(data["versions"][0]["version"], 3);
    ASSERT_EQ(data["dungeon"].size(), 2u);
    EXPECT_EQ(data["dungeon"][1]["id"], 2);
    EXPECT_TRUE(data["favour"].is_null());  // up to date
    EXPECT_TRUE(data["relic"].is_null());
    EXPECT_TRUE(data["mediations"].is_null());

    // A table the client does not report is sent whole.
    Reply fresh = get("/server-config/update_version", {{"config_set_name", "update_4"}});
    // Dungeon and favour now both count as newer, since no version was reported for either. The
    // three tables that cannot be sent are still left out, which gives two and not five.
    EXPECT_EQ(fresh.data()["versions"].size(), 2u);
    EXPECT_EQ(fresh.data()["favour"].size(), 1u);
}

// A server without an assets folder answers with success and empty arrays, so a client sees
// "nothing newer" and not an error.
TEST_F(ContentEndpointsTest, WithoutAssetsThereIsNothingToUpdate) {
    startServer();
    Reply reply =
        get("/server-config/update_version", {{"config_set_name", "update_4"}, {"dungeon_version", "0"}});
    ASSERT_EQ(reply.success(), 1);
    EXPECT_EQ(reply.data()["versions"], Json::array());
    EXPECT_EQ(get("/server-config/request_version").data(), Json::array());
}

// The ids that addMail returns are the ones the client sees and sends back. Reading and deleting
// take a list under "email_ids", while claiming takes one number under "email_id".
TEST_F(ContentEndpointsTest, MailIsListedPerPlayerAndMarkedReadClaimedOrDeleted) {
    startServer();
    std::string token = createPlayer("p-mail");
    std::string other = createPlayer("p-other");
    int64_t first = server->addMail("p-mail", {{"email_type", 0}, {"title", {{"en", "Hello"}}}});
    int64_t second = server->addMail("p-mail", {{"email_type", 1}, {"gift", {{"gold", 10}}}});
    server->addMail("p-other", {{"email_type", 0}});

    Reply listed = post("/mail/get_mail", "", {}, token);
    ASSERT_EQ(listed.success(), 1);
    ASSERT_EQ(listed.data().size(), 2u);
    EXPECT_EQ(listed.data()[0]["id"], first);
    EXPECT_EQ(listed.data()[0]["title"]["en"], "Hello");
    EXPECT_EQ(listed.data()[1]["is_claimed"], 0);

    EXPECT_EQ(post("/mail/read", Json{{"email_ids", {first, second}}}.dump(), {}, token).success(), 1);
    EXPECT_EQ(post("/mail/claim_reward", Json{{"email_id", second}}.dump(), {}, token).success(), 1);
    // Deleting another player's mail answers success yet changes nothing; the next listing, still
    // two long, is what proves that the mail was kept.
    EXPECT_EQ(post("/mail/delete", Json{{"email_ids", {first}}}.dump(), {}, other).success(),
              1);  // not theirs
    Reply marked = post("/mail/get_mail", "", {}, token);
    ASSERT_EQ(marked.data().size(), 2u);
    EXPECT_EQ(marked.data()[0]["is_read"], 1);
    EXPECT_EQ(marked.data()[1]["is_claimed"], 1);

    EXPECT_EQ(post("/mail/delete", Json{{"email_ids", {first}}}.dump(), {}, token).success(), 1);
    Reply left = post("/mail/get_mail", "", {}, token);
    ASSERT_EQ(left.data().size(), 1u);
    EXPECT_EQ(left.data()[0]["id"], second);

    // No body, the wrong JSON type, text in place of the list, a list with one bad element, and
    // the wrong key. Each is refused with code 2, so a list is not accepted in part because its
    // first id is a number.
    for (const char* bad :
         {"", "[]", R"({"email_ids":"1"})", R"({"email_ids":[1,"x"]})", R"({"email_id":"2"})"}) {
        EXPECT_EQ(post("/mail/read", bad, {}, token).errorCode(), 2) << bad;
    }
}

// Two codes tell refusals apart: 1401 when this player already has the gift, 1400 for every other
// reason tried here.
TEST_F(ContentEndpointsTest, GiftCodesAreClaimedOncePerPlayerWithinTheirWindowAndLimit) {
    startServer();
    std::string token = createPlayer("p-gift");
    std::string other = createPlayer("p-late");
    server->addGiftCode({{"id", 5}, {"giftcode", "WELCOME"}, {"max_users", 1}, {"reward", {{"ruby", 50}}}});
    // The fixed clock, 1700000000123 ms, stands in November 2023, so a window that closed in 2020
    // is over and one that opens in 2030 has not begun.
    server->addGiftCode({{"giftcode", "OLD"}, {"time_to", "2020-01-01T00:00:00"}});
    server->addGiftCode({{"giftcode", "SOON"}, {"time_from", "2030-01-01T00:00:00"}});

    Reply claimed = post("/giftcode/claim", R"({"giftcode":"WELCOME"})", {}, token);
    ASSERT_EQ(claimed.success(), 1) << claimed.body;
    EXPECT_EQ(claimed.data()["id"], 5);
    EXPECT_EQ(claimed.data()["giftcode"], "WELCOME");
    EXPECT_EQ(claimed.data()["reward"]["ruby"], 50);

    // The first case has both reasons at once: the player has claimed, and the single place is
    // taken. It must answer 1401, so a player's own claim is looked at before the limit. The third
    // shows that codes are case-sensitive, and the last that an unreadable body is answered like
    // an unknown code, not with the code 2 the mail calls use.
    struct Case {
        std::string body;
        std::string token;
        int32_t code;
    } cases[] = {{R"({"giftcode":"WELCOME"})", token, 1401},
                 {R"({"giftcode":"WELCOME"})", other, 1400},  // its one user has it
                 {R"({"giftcode":"welcome"})", other, 1400},
                 {R"({"giftcode":"OLD"})", other, 1400},
                 {R"({"giftcode":"SOON"})", other, 1400},
                 {R"({"giftcode":""})", other, 1400},
                 {"garbage", other, 1400}};
    for (const Case& c : cases) {
        Reply reply = post("/giftcode/claim", c.body, {}, c.token);
        EXPECT_EQ(reply.success(), 0) << c.body;
        EXPECT_EQ(reply.errorCode(), c.code) << c.body;
    }
}

// Users of a code are counted from claims and from uploaded received records together. For TWICE,
// the first player's claim makes one and the second player's upload makes two, so the third player
// finds both places gone. The order of these steps matters: a claim by the third player before the
// upload would still have found a place.
TEST_F(ContentEndpointsTest, AClaimRecordsItsUseBeforeTheReceivedRecordIsUploaded) {
    startServer();
    std::string first = createPlayer("p-first");
    std::string second = createPlayer("p-second");
    std::string third = createPlayer("p-third");
    server->addGiftCode({{"giftcode", "TWICE"}, {"max_users", 2}, {"reward", {{"gold", 5}}}});
    server->addGiftCode({{"giftcode", "ANYONE"}, {"reward", {{"gold", 1}}}});

    ASSERT_EQ(post("/giftcode/claim", R"({"giftcode":"TWICE"})", {}, first).success(), 1);
    // No received record has arrived, yet the same player cannot claim the code again.
    EXPECT_EQ(post("/giftcode/claim", R"({"giftcode":"TWICE"})", {}, first).errorCode(), 1401);
    // A player whose received record arrived without a claim here counts as a user too.
    upload("/v2/giftcode/update_player_giftcode", second,
           R"({"uid":"c1","name_code":"TWICE","is_receive":true})");
    EXPECT_EQ(post("/giftcode/claim", R"({"giftcode":"TWICE"})", {}, second).errorCode(), 1401);
    EXPECT_EQ(post("/giftcode/claim", R"({"giftcode":"TWICE"})", {}, third).errorCode(), 1400);  // used up

    // A code without a limit is still one claim per player.
    for (const std::string& token : {first, second, third}) {
        // Without "max_users" all three players succeed, so the 1401 that follows each success
        // comes from the player's own claim and not from a limit.
        EXPECT_EQ(post("/giftcode/claim", R"({"giftcode":"ANYONE"})", {}, token).success(), 1);
        EXPECT_EQ(post("/giftcode/claim", R"({"giftcode":"ANYONE"})", {}, token).errorCode(), 1401);
    }
    // The record survives a restart of the server on its store.
    server->stop();
    server->start();
    // The token made before the restart is used again, so this needs the player as well as the
    // claim to have been stored.
    EXPECT_EQ(post("/giftcode/claim", R"({"giftcode":"ANYONE"})", {}, first).errorCode(), 1401);
}

// The limit counts players, not claims: three claims by the first player take one place of one,
// and the second player is still turned away.
TEST_F(ContentEndpointsTest, AReusableCodeIsAcceptedAgainFromThePlayerWithinItsLimit) {
    startServer();
    std::string first = createPlayer("p-first");
    std::string second = createPlayer("p-second");
    server->addGiftCode({{"giftcode", "AGAIN"}, {"max_users", 1}, {"reward", {{"gold", 5}}}}, true);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(post("/giftcode/claim", R"({"giftcode":"AGAIN"})", {}, first).success(), 1) << i;
    EXPECT_EQ(post("/giftcode/claim", R"({"giftcode":"AGAIN"})", {}, second).errorCode(), 1400)
        << "the one user it allows has it";

    // Put in again without the flag, it is one claim per player once more.
    server->addGiftCode({{"giftcode", "AGAIN"}, {"reward", {{"gold", 5}}}});
    EXPECT_EQ(post("/giftcode/claim", R"({"giftcode":"AGAIN"})", {}, first).errorCode(), 1401);
}

// A higher score ranks first, and a shorter time breaks a tie. Ben leads with 50; Cid and Ann both
// have 30, so Cid with 8.0 comes before Ann with 9.5. Dee's 99 is in another time frame and must
// not appear.
TEST_F(ContentEndpointsTest, EndlessRanksOrderByScoreThenTime) {
    startServer();
    std::string a = createPlayer("p-a", "Ann");
    std::string b = createPlayer("p-b", "Ben");
    std::string c = createPlayer("p-c", "Cid");
    std::string d = createPlayer("p-d", "Dee");
    upload("/v2/endless/record_endless", a, R"({"time_frame":"endless_1","score":30,"time":9.5})");
    upload("/v2/endless/record_endless", b, R"({"time_frame":"endless_1","score":50,"time":20})");
    upload("/v2/endless/record_endless", c, R"({"time_frame":"endless_1","score":30,"time":8.0,"floor":4})");
    upload("/v2/endless/record_endless", d, R"({"time_frame":"endless_2","score":99})");

    Reply top = get("/v2/endless/get_top", {{"time_frame", "endless_1"}, {"token", a}}, a);
    ASSERT_EQ(top.success(), 1) << top.body;
    const Json& entries = top.data()["top"];
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]["username"], "Ben");
    EXPECT_EQ(entries[0]["id"], 1);
    EXPECT_EQ(entries[0]["score"], 50);
    EXPECT_EQ(entries[1]["username"], "Cid");
    EXPECT_EQ(entries[1]["floor"], 4);
    EXPECT_EQ(entries[2]["username"], "Ann");
    EXPECT_EQ(entries[2]["time"], 9.5);
    // Ranks in this reply count from 1, as the entries' ids do, so Ann is 3 here while get_rank
    // calls the same place 2.
    EXPECT_EQ(top.data()["my_rank"], 3);

    // The rank counts from 0, and a player without a score has none.
    EXPECT_EQ(get("/v2/endless/get_rank", {{"time_frame", "endless_1"}}, b).data()["rank"], 0);
    EXPECT_EQ(get("/v2/endless/get_rank", {{"time_frame", "endless_1"}}, a).data()["rank"], 2);
    // Dee has a score, but not in this time frame, so her rank in it is -1.
    EXPECT_EQ(get("/v2/endless/get_rank", {{"time_frame", "endless_1"}}, d).data()["rank"], -1);
    // A time frame nobody has played gives an empty list, not a refusal.
    EXPECT_EQ(get("/v2/endless/get_top", {{"time_frame", "endless_9"}}, d).data()["top"], Json::array());
}

// The list is public to all players, so it shows a name taken from the player's account and an id
// that does not reveal the uid. The uids here are long and distinct, which lets a search of the
// whole reply find one under any key.
TEST_F(ContentEndpointsTest, TheLeaderboardHoldsNoPlayersUidAndOnlyTheirStoredNames) {
    startServer();
    const std::string victim = "7d1f0c52-5b8e-4a55-9a3e-c1f3b2e4d6a1";
    const std::string uploader = "0b9e2a41-3c6d-4e7f-8a1b-2c3d4e5f6a7b";
    std::string victimToken = createPlayer(victim, "Victim");
    std::string uploaderToken = createPlayer(uploader, "Uploader");
    upload("/v2/endless/record_endless", victimToken, R"({"time_frame":"endless_1","score":90})");
    // The upload names another player and carries the victim's uid wherever it can.
    Json forged = {{"time_frame", "endless_1"}, {"score", 70},   {"username", "Victim"},
                   {"playerUid", victim},       {"uid", victim}, {"extra", victim}};
    // The upload is accepted in spite of the foreign fields; they must be overridden or dropped
    // when the list is built, not cause a refusal.
    ASSERT_EQ(upload("/v2/endless/record_endless", uploaderToken, forged.dump()).success(), 1);

    Reply top = get("/v2/endless/get_top", {{"time_frame", "endless_1"}}, uploaderToken);
    ASSERT_EQ(top.success(), 1) << top.body;
    for (const std::string& uid : {victim, uploader}) {
        EXPECT_EQ(top.body.find(uid), std::string::npos) << top.body;
    }
    const Json& entries = top.data()["top"];
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["username"], "Victim");
    EXPECT_EQ(entries[1]["username"], "Uploader");
    EXPECT_EQ(top.data()["my_rank"], 2);
    // Each player has one opaque id, the same on every call and for every viewer.
    const std::string victimId = entries[0].value("playerUid", "");
    // A uid written as above has 36 characters, so a length of 32 also shows that it was not
    // passed through.
    EXPECT_EQ(victimId.size(), 32u);
    EXPECT_NE(victimId, entries[1].value("playerUid", ""));
    Reply again = get("/v2/endless/get_top", {{"time_frame", "endless_1"}}, victimToken);
    EXPECT_EQ(again.data()["top"][0]["playerUid"], victimId);
    EXPECT_EQ(again.data()["my_rank"], 1);

    // A rename shows at once.
    ASSERT_EQ(get("/player/change_name", {{"name", "Renamed"}}, uploaderToken).success(), 1);
    // No score is uploaded between the rename and this call, so the name has to be looked up when
    // the list is made and not stored with the score.
    EXPECT_EQ(
        get("/v2/endless/get_top", {{"time_frame", "endless_1"}}, victimToken).data()["top"][1]["username"],
        "Renamed");
}

TEST_F(ContentEndpointsTest, FeedbackIsKept) {
    startServer();
    std::string token = createPlayer("p-feedback");
    Json body = {
        {"content", "Great game"},
        {"data", {{"segment", "new"}, {"level", 3}, {"version_code", "10"}, {"platform", "android"}}}};
    EXPECT_EQ(post("/v2/feedback/add_feedback", body.dump(), {{"token", token}}, token).success(), 1);
    // The token is valid here, so code 2 is down to the body alone.
    EXPECT_EQ(post("/v2/feedback/add_feedback", "not json", {{"token", token}}, token).errorCode(), 2);
}

}  // namespace
}  // namespace gameserver::testing
