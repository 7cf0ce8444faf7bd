// Account endpoints: player creation and its tokens, device and social login, the token check of every
// player path, the name check and rename, and the player's data update, load and clear.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <regex>

#include "ServerTestSupport.h"
#include "engine/storage/AtomicFile.h"
#include "game-server/TestCertificates.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBPlayer.h"
#include "game/server/CreatePlayerMapping.h"
#include "platform/auth/IdToken.h"
#include "platform/crypto/Signature.h"

namespace gameserver::testing {
namespace {

// Social sign-ins carry ID tokens signed with a key pair made for the test; the server holds its public key.
class AccountEndpointsTest : public ServerTest {
protected:
    // Only the keys and options are prepared here. Each test calls startServer() itself, after it
    // has changed the clock, the token lifetime or the key file, because the server is started
    // with the options as they stand then.
    void SetUp() override {
        ServerTest::SetUp();
        keys = makeTestSigningKeys(folder.path() / "keys");
        options.authPublicKeyFile = keys.publicKey.string();
    }

    // An ID token the authentication service signed for `subject`, for this game, `ageSeconds` ago.
    std::string idToken(const std::string& subject, int64_t ageSeconds = 0, const std::string& provider = "",
                        const std::string& audience = platform::idtoken::kGameAudience) const {
        // Times in the claims are seconds while the pinned clock is in milliseconds. An ageSeconds
        // of 601 therefore gives a token issued 601 seconds before the pinned moment, whatever the
        // real time is.
        platform::idtoken::IdTokenClaims claims;
        claims.subject = subject;
        claims.name = "Social Name";
        claims.provider = provider;
        claims.issuedAt = kPinnedMillis / 1000 - ageSeconds;
        claims.audience = audience;
        // Signing takes the key's text, not its path, so the file that SetUp wrote is read here
        // and must exist.
        return platform::idtoken::signIdToken(claims, *engine::readWholeFile(keys.privateKey));
    }

    // The token's subject and the body's f_user_id agree here. Tests that need them to differ, or
    // need a broken token, call socialBodyWith instead.
    Json socialBody(const std::string& userId, int32_t updateType = 0) const {
        return socialBodyWith(userId, idToken(userId), updateType);
    }
    // An update_type of 0 asks for a plain link, while 1 and 2 settle a conflict with another
    // player. The provider number goes into the body alone; the provider claim belongs to the
    // token and is chosen in idToken.
    static Json socialBodyWith(const std::string& userId, const std::string& ftoken, int32_t updateType = 0,
                               int32_t loginProvider = 1) {
        return {{"ftoken", ftoken},
                {"update_type", updateType},
                {"username", "Social Name"},
                {"avatar_url", "http://a"},
                {"email", "s@example.com"},
                {"f_user_id", userId},
                {"login_provider", loginProvider}};
    }

    // The private half signs in idToken and the path of the public half goes to the server's
    // options, so both must come from the same pair.
    TestSigningKeys keys;
};

TEST_F(AccountEndpointsTest, CreatePlayerAnswersTheNewPlayerAndATokenOfItsIdAndRandomText) {
    startServer();
    Json body = {
        {"uid", "p-1"},     {"name", "Ann"},        {"email", "ann@example.com"},    {"auth_id", ""},
        {"avatar", "av"},   {"country_code", "VN"}, {"config_set_name", "update_4"}, {"os_type", "android"},
        {"last_config", 4}, {"first_config", 3},    {"client_version", 10}};
    Reply reply = post("/v2/player/create_player", body.dump());
    ASSERT_EQ(reply.success(), 1) << reply.body;
    const Json& data = reply.data();
    // A token is the uid, a bar and 32 lower-case hex digits. The bar is escaped because a plain
    // one would mean "or" in the expression.
    EXPECT_TRUE(std::regex_match(data.value("token", ""), std::regex("p-1\\|[0-9a-f]{32}"))) << data["token"];
    EXPECT_EQ(data["player_uid"], "p-1");
    EXPECT_EQ(data["is_new_user"], true);
    const Json& player = data["player"];
    EXPECT_EQ(player["uid"], "p-1");
    EXPECT_EQ(player["username"], "Ann");
    EXPECT_EQ(player["country_code"], "VN");
    EXPECT_EQ(player["last_config"], 4);
    EXPECT_EQ(player["first_config"], 3);
    // The token is handed out beside the player record, not inside it.
    EXPECT_TRUE(player["session_token"].is_null());

    // The uids differ, so whole tokens would differ even with equal random parts. Comparing from
    // the bar onwards shows that the random part itself is new for each of the two players.
    std::string other = createPlayer("p-2");
    EXPECT_NE(other.substr(other.find('|')),
              data.value("token", "").substr(data.value("token", "").find('|')));
}

// An empty secret leaves the key out of the body altogether, so the "no secret" case sends a
// create without install_secret rather than one with an empty string.
Json createBody(const std::string& uid, const std::string& name, const std::string& secret) {
    Json body = {{"uid", uid}, {"name", name}};
    if (!secret.empty()) body["install_secret"] = secret;
    return body;
}

TEST_F(AccountEndpointsTest, TheCreatorsRepeatedCreateGivesTheSamePlayerWithWorkingTokens) {
    startServer();
    const std::string secret(64, 'a');
    Reply first = post("/v2/player/create_player", createBody("p-twice", "First", secret).dump());
    ASSERT_EQ(first.success(), 1) << first.body;
    // The second create carries another name, which must not overwrite the first: the record still
    // reads "First" and the player count stays at 1.
    Reply again = post("/v2/player/create_player", createBody("p-twice", "Second", secret).dump());
    ASSERT_EQ(again.success(), 1) << again.body;
    EXPECT_EQ(again.data()["is_new_user"], false);
    EXPECT_EQ(again.data()["player"]["username"], "First");
    EXPECT_EQ(server->playerCount(), 1);
    // Both tokens are tried after the second create, which shows that answering it did not end the
    // first token.
    for (const Reply* reply : {&first, &again}) {
        const std::string token = reply->data().value("token", "");
        EXPECT_EQ(get("/auth/login_device", {{"token", token}}, token).success(), 1);
    }
    // A holder of the player's token gets that token back, with or without the secret.
    const std::string token = first.data().value("token", "");
    // The body holds nothing but the uid, so the token passed as the last argument is the sole
    // proof here. The answer is the very same token, not a new one.
    Reply holder = post("/v2/player/create_player", R"({"uid":"p-twice"})", {}, token);
    EXPECT_EQ(holder.data()["token"], token);
}

// Someone who knows a victim's uid (from a leaderboard, a log, a shared screenshot) asks to create it.
TEST_F(AccountEndpointsTest, ARepeatedCreateHandsOutATokenOnlyForTheSecretOrTheCurrentToken) {
    startServer();
    const std::string secret = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    Reply created = post("/v2/player/create_player", createBody("p-victim", "Victim", secret).dump());
    ASSERT_EQ(created.success(), 1) << created.body;
    const std::string victimToken = created.data().value("token", "");
    // The save gives the cases below something to recognise: a token that is handed out must open
    // the player whose gold is 77.
    ASSERT_EQ(upload("/v2/game_data/update_game_data", victimToken, R"({"uid":"g","gold":77})").success(), 1);
    // The record is kept as text before the first case, so that a change to any of its fields
    // shows up in the comparison after each case.
    const std::string storedPlayer = get("/auth/login_device", {}, victimToken).data()["player"].dump();

    struct Case {
        const char* name;
        std::string secret;
        std::string token;
        bool getsToken;
    } cases[] = {
        {"no secret", "", "", false},
        {"a wrong secret", std::string(64, 'f'), "", false},
        {"the victim's token", "", victimToken, true},
        {"the creator's second create", secret, "", true},
    };
    // The cases run against one server and one player, so a create that altered the record would
    // also fail the checks of its own round. Each request asks for the name "Attacker", which must
    // not reach the stored player even when a token is given.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reply reply = post("/v2/player/create_player", createBody("p-victim", "Attacker", c.secret).dump(),
                           {}, c.token);
        // Refused and granted requests both answer HTTP 200; the outcome is in the body's success
        // and error code.
        EXPECT_EQ(reply.status, 200);
        if (c.getsToken) {
            ASSERT_EQ(reply.success(), 1) << reply.body;
            const std::string token = reply.data().value("token", "");
            // Finding the prefix at position 0 is a "starts with" test: the token belongs to
            // p-victim.
            EXPECT_EQ(token.rfind("p-victim|", 0), 0u);
            EXPECT_EQ(reply.data()["player"]["username"], "Victim");
            // A granted token may be a new one, so it is used for a login to prove that it works
            // and reaches the existing save.
            EXPECT_EQ(get("/auth/login_device", {}, token).data()["game_data"]["gold"], 77.0);
        } else {
            EXPECT_EQ(reply.success(), 0);
            EXPECT_EQ(reply.errorCode(), 3);
            EXPECT_TRUE(reply.json["data"].is_null()) << reply.body;
            // The whole reply text is searched, not just the data field, so a token placed in a
            // message or another field would be caught too.
            EXPECT_EQ(reply.body.find("p-victim|"), std::string::npos);
        }
        // Nothing changed: one player, the same record, the victim's token still works.
        EXPECT_EQ(server->playerCount(), 1);
        Reply victim = get("/auth/login_device", {}, victimToken);
        ASSERT_EQ(victim.success(), 1);
        EXPECT_EQ(victim.data()["player"].dump(), storedPlayer);
    }
}

TEST_F(AccountEndpointsTest, ThePlayerMadeByACreateHoldsTheBodysFieldsThroughTheSharedMapping) {
    startServer();
    // The device part supplies the country, configuration set, system, client version and
    // installation secret; the player part below supplies the rest. The mapping joins both into
    // one request body.
    DataServices::APIV2::Request::CreatePlayerDevice device;
    device.country_code = "VN";
    device.config_set_name = "update_4";
    device.os_type = "android";
    device.client_version = 10;
    device.install_secret = std::string(64, '7');
    DBPlayer local;
    local.uid = "p-mapped";
    local.username = "Mapped";
    local.email = "m@example.com";
    local.avatar = "av";
    // The device id is filled in on purpose: the expected player below has none, so the test fails
    // if the mapping starts to send it.
    local.device_id = "not sent";
    local.last_config = 4;
    local.first_config = 3;
    const std::string body =
        JsonForm::ToText(DataServices::APIV2::Request::CreatePlayerBodyOf(local, device));
    Reply reply = post("/v2/player/create_player", body);
    ASSERT_EQ(reply.success(), 1) << reply.body;

    // The expected record is the local player without its device id and with the three device
    // fields that a player stores. The client version and the secret are sent but do not appear in
    // it.
    DBPlayer expected = local;
    expected.device_id.reset();
    expected.country_code = "VN";
    expected.config_set_name = "update_4";
    expected.os_type = "android";
    // Comparing the full JSON text covers fields that the test does not name, so a new player
    // field that the mapping loses is caught once the local player sets it.
    EXPECT_EQ(reply.data()["player"].dump(), JsonForm::ToJson(expected).dump());
    // The reply must not repeat the installation secret in any field.
    EXPECT_EQ(reply.body.find(device.install_secret), std::string::npos);
}

TEST_F(AccountEndpointsTest, ATokenPastItsLifetimeIsRefusedWithTheTokenErrorCode) {
    // The clock's value is shared between the test and the lambda kept in the options, so moving
    // it here moves the server's time. It is atomic because the server may read it from another
    // thread than the one that changes it.
    auto now = std::make_shared<std::atomic<int64_t>>(kPinnedMillis);
    // Clock and lifetime have to be set before startServer().
    options.clockMillis = [now] { return now->load(); };
    options.tokenLifetime = std::chrono::minutes(10);
    startServer();
    const std::string secret(64, 'c');
    const std::string token = post("/v2/player/create_player", createBody("p-expiring", "Exp", secret).dump())
                                  .data()
                                  .value("token", "");
    *now += std::chrono::milliseconds(std::chrono::minutes(10)).count() - 1;
    // At 599,999 of 600,000 milliseconds the token still serves; one millisecond later, at exactly
    // the lifetime, it does not. This login is also past half the lifetime and so offers a newer
    // token, which the test leaves unused to keep following the old one.
    EXPECT_EQ(get("/auth/login_device", {}, token).success(), 1);
    *now += 1;
    // A plain read and a hashed upload are both tried, since either kind of request must report an
    // expired token with code 4.
    for (const Reply& reply :
         {get("/auth/login_device", {}, token), upload("/v2/hero/update_hero", token, R"({"uid":"h"})")}) {
        EXPECT_EQ(reply.success(), 0);
        EXPECT_EQ(reply.errorCode(), 4);
    }
    // An expired token proves nothing; the installation's secret gets a fresh one.
    EXPECT_EQ(post("/v2/player/create_player", R"({"uid":"p-expiring"})", {}, token).errorCode(), 3);
    Reply renewed = post("/v2/player/create_player", createBody("p-expiring", "Exp", secret).dump());
    ASSERT_EQ(renewed.success(), 1);
    const std::string fresh = renewed.data().value("token", "");
    EXPECT_NE(fresh, token);
    // The clock has not moved since the renewal, so the fresh token has its full ten minutes.
    EXPECT_EQ(get("/auth/login_device", {}, fresh).success(), 1);
}

TEST_F(AccountEndpointsTest, CreatePlayerRefusesWhatItCannotCreate) {
    startServer();
    const std::string secret(64, 'b');
    std::string token = post("/v2/player/create_player", createBody("p-linked", "Linked", secret).dump())
                            .data()
                            .value("token", "");
    // Linking a verified identity changes what a repeated create accepts: from here on the secret
    // that made the player no longer brings a token, as the last case checks.
    ASSERT_EQ(post("/auth/login_firebase", socialBody("fb-linked").dump(), {}, token).success(), 1);
    // The codes separate three reasons: 2 for a body that is not a JSON object, 8 for a uid that
    // is absent or empty, and 3 for an existing player the caller has not proved to hold.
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
        {R"({"uid":"p-linked"})", "p-other|00", 3},
        {createBody("p-linked", "Linked", secret).dump(), "", 3}};  // the secret no longer serves
    for (const Case& c : cases) {
        Reply reply = post("/v2/player/create_player", c.body, {}, c.token);
        EXPECT_EQ(reply.status, 200) << c.body;
        EXPECT_EQ(reply.success(), 0) << c.body;
        EXPECT_EQ(reply.errorCode(), c.code) << c.body;
    }
    // This is the same body that got code 3 above, now with the player's own token. It shows that
    // the refusals came from the missing proof and not from the linked player being closed to
    // creates.
    EXPECT_EQ(post("/v2/player/create_player", R"({"uid":"p-linked"})", {}, token).success(), 1);
}

TEST_F(AccountEndpointsTest, LoginDeviceAnswersThePlayerAndItsSave) {
    startServer();
    std::string token = createPlayer("p-login", "Lee");
    // The upload is asserted because the login below can show the save only if it was stored
    // first.
    ASSERT_EQ(
        upload("/v2/game_data/update_game_data", token, R"({"uid":"g","playerUid":"p-login","gold":42})")
            .success(),
        1);
    Reply reply = get("/auth/login_device",
                      {{"token", token}, {"config_set_name", "update_4"}, {"client_version", "10"}}, token);
    ASSERT_EQ(reply.success(), 1) << reply.body;
    // No time has passed since the create, so the login returns the token it was given. Renewal
    // starts at half the lifetime.
    EXPECT_EQ(reply.data()["token"], token);
    EXPECT_EQ(reply.data()["need_reload"], false);
    EXPECT_EQ(reply.data()["player"]["username"], "Lee");
    EXPECT_EQ(reply.data()["game_data"]["gold"], 42.0);
}

TEST_F(AccountEndpointsTest, EveryPlayerPathRefusesAnUnknownTokenWithTokenInvalid) {
    startServer();
    std::string token = createPlayer("p-known");
    // The forged token names an existing uid and has the right shape, 32 hex digits after the bar.
    // A check of the uid or the format alone would let it through; only the random part is wrong.
    const std::string forged = "p-known|" + std::string(32, '0');
    struct Case {
        const char* method;
        const char* path;
    } cases[] = {{"GET", "/auth/login_device"},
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
    // Sixteen paths with two tokens each make 32 requests. A player path added to the server
    // should be added to the table as well, because nothing here finds it by itself.
    for (const Case& c : cases) {
        for (const std::string& wrong : {std::string(), forged}) {
            // GET requests carry the wrong token in the query as well as in the header, so neither
            // place can serve as a way round the other. POST requests go through upload, so that a
            // path checking a body hash is refused for its token and not for the hash.
            Reply reply = std::string(c.method) == "GET" ? get(c.path, {{"token", wrong}}, wrong)
                                                         : upload(c.path, wrong, "{}");
            EXPECT_EQ(reply.status, 200) << c.path;
            EXPECT_EQ(reply.success(), 0) << c.path;
            EXPECT_EQ(reply.errorCode(), 4) << c.path << " with '" << wrong << "'";
        }
    }
    // The query's token serves when the header is empty.
    EXPECT_EQ(client->Get("/auth/login_device?" + formQuery({{"token", token}}))->status, 200);
    // Status 200 also comes with refusals, so the body's success flag is what proves that the
    // query's token was accepted.
    EXPECT_EQ(
        Json::parse(client->Get("/auth/login_device?" + formQuery({{"token", token}}))->body)["success"], 1);
}

TEST_F(AccountEndpointsTest, FirstSocialSignInAnswersTheIdentitysPlayerWithANewTokenElse12) {
    startServer();
    std::string guest = createPlayer("p-guest");
    // The guest's valid token goes along in both places, yet the answer is 12, as no player has
    // the identity. This path looks up an owner; the link itself is made by login_firebase below.
    EXPECT_EQ(
        post("/auth/login_firebase_first", socialBody("fb-1").dump(), {{"token", guest}}, guest).errorCode(),
        12);
    EXPECT_EQ(server->playerCount(), 1);  // neither the guest linked nor a player made

    ASSERT_EQ(post("/auth/login_firebase", socialBody("fb-1").dump(), {}, guest).success(), 1);
    // Another device signing in with the identity gets the guest's account with a new token.
    Reply owner = post("/auth/login_firebase_first", socialBody("fb-1").dump());
    ASSERT_EQ(owner.success(), 1) << owner.body;
    // No player token was sent, so the player was found from the ID token alone.
    EXPECT_EQ(owner.data()["player_id"], "p-guest");
    EXPECT_EQ(owner.data()["player"]["auth_id"], "fb-1");
    EXPECT_EQ(owner.data()["need_reload"], true);
    const std::string token = owner.data().value("token", "");
    // The guest's own token is not passed on to the second device; it gets one of its own for the
    // same player.
    EXPECT_NE(token, guest);
    EXPECT_EQ(token.rfind("p-guest|", 0), 0u);
    EXPECT_EQ(get("/auth/login_device", {}, token).success(), 1);
}

// What the server refuses as an unusable token, on both paths, whoever calls.
TEST_F(AccountEndpointsTest, SocialSignInsRefuseAnyTokenTheAuthenticationKeyDoesNotVouchFor) {
    startServer();
    std::string guest = createPlayer("p-guest");
    // The identity has an owner before the refusals are tried, so a token that slipped through
    // would succeed instead of failing with 12 for an unknown identity.
    ASSERT_EQ(post("/auth/login_firebase", socialBody("fb-1").dump(), {}, guest).success(), 1);
    const std::string good = idToken("fb-1");
    // A well-formed key of the right type that the server does not know, so the signature made
    // with it is sound in itself and fails only against the server's public key.
    const std::string foreignKey = platform::crypto::generateEd25519KeyPair().privateKeyPem;
    platform::idtoken::IdTokenClaims claims;
    claims.subject = "fb-1";
    std::string tampered = good;
    // One character after the first dot is exchanged for another. Choosing B when the character is
    // already A makes sure the token really changes, whatever the signing produced.
    tampered[good.find('.') + 3] = tampered[good.find('.') + 3] == 'A' ? 'B' : 'A';
    Json noToken = socialBody("fb-1");
    noToken.erase("ftoken");
    // The bodies cover a token that is absent, empty, not of the expected form, signed by another
    // key, altered, too long, issued for another subject, paired with an empty user id, or cut off
    // before its last dot.
    const Json bodies[] = {
        noToken,
        socialBodyWith("fb-1", ""),
        socialBodyWith("fb-1", "provider-token"),
        socialBodyWith("fb-1", platform::idtoken::signIdToken(claims, foreignKey)),  // another signer
        socialBodyWith("fb-1", tampered),
        socialBodyWith("fb-1", good + "."),
        socialBodyWith("fb-1", idToken("fb-2")),  // someone else's token
        socialBodyWith("", good),
        socialBodyWith("fb-1", good.substr(0, good.rfind('.'))),
    };
    for (const char* path : {"/auth/login_firebase_first", "/auth/login_firebase"}) {
        for (const Json& body : bodies) {
            // The guest's token is valid in each request, so code 123 must come from the social
            // token and not from the player check.
            EXPECT_EQ(post(path, body.dump(), {}, guest).errorCode(), 123) << path << " " << body.dump();
        }
        EXPECT_EQ(post(path, "nonsense", {}, guest).errorCode(), 123) << path;
    }
    // The unaltered token is accepted after all the refusals, so they were caused by the tokens
    // and not by a state the server had got into.
    EXPECT_EQ(post("/auth/login_firebase_first", socialBody("fb-1").dump()).success(), 1);
}

TEST_F(AccountEndpointsTest, WithoutAnAuthenticationKeyEverySocialSignInIsRefused) {
    // An empty path means that no key is configured. The server then starts and serves guests as
    // usual, as the create below shows, and refuses just the social sign-ins.
    options.authPublicKeyFile.clear();
    startServer();
    std::string guest = createPlayer("p-guest");
    EXPECT_EQ(post("/auth/login_firebase", socialBody("fb-1").dump(), {}, guest).errorCode(), 123);
    EXPECT_EQ(post("/auth/login_firebase_first", socialBody("fb-1").dump()).errorCode(), 123);
}

TEST_F(AccountEndpointsTest, AServerWhoseAuthenticationKeyCannotBeReadDoesNotStart) {
    // A path that is set but cannot be read is treated differently from an empty one: start()
    // throws, so a mistyped setting is noticed at once instead of turning social sign-in off.
    options.authPublicKeyFile = (folder.path() / "missing.pem").string();
    GameServer failing(options);
    EXPECT_THROW(failing.start(), std::runtime_error);
}

TEST_F(AccountEndpointsTest, ALinkWithoutAKnownPlayerTokenAnswersNoPlayer) {
    startServer();
    createPlayer("p-known");
    // The ID token is good in both rounds, so the answer depends on the player token alone. This
    // path reports an empty or unknown one with 8, where the paths in the table above report 4.
    for (const std::string& token : {std::string(), "p-known|" + std::string(32, '0')}) {
        Reply reply = post("/auth/login_firebase", socialBody("fb-1").dump(), {}, token);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.errorCode(), 8) << "'" << token << "'";
    }
}

TEST_F(AccountEndpointsTest, LinkingAnIdentityOfAnotherPlayerIsAConflictTheDeviceSettles) {
    startServer();
    std::string owner = createPlayer("p-owner");
    ASSERT_EQ(post("/auth/login_firebase", socialBody("fb-x").dump(), {}, owner).success(), 1);
    std::string device = createPlayer("p-device");

    // The identity already belongs to p-owner, so linking it to p-device is refused with 3. The
    // reply shows whose account it is, so that the device can choose, but gives no token for it
    // yet.
    Reply conflict = post("/auth/login_firebase", socialBody("fb-x", 0).dump(), {}, device);
    EXPECT_EQ(conflict.success(), 0);
    EXPECT_EQ(conflict.errorCode(), 3);
    EXPECT_EQ(conflict.data()["player"]["uid"], "p-owner");
    EXPECT_TRUE(conflict.data()["token"].is_null());
    EXPECT_TRUE(conflict.data()["game_data"].is_null());  // the owner has no save yet

    // With a save the conflict carries it.
    ASSERT_EQ(upload("/v2/game_data/update_game_data", owner, R"({"uid":"g","playerUid":"p-owner","gold":9})")
                  .success(),
              1);
    Reply withSave = post("/auth/login_firebase", socialBody("fb-x", 0).dump(), {}, device);
    EXPECT_EQ(withSave.errorCode(), 3);
    EXPECT_EQ(withSave.data()["game_data"]["gold"], 9.0);
    // The owner's save may be shown in a conflict, but access to the account still waits for the
    // device's choice.
    EXPECT_TRUE(withSave.data()["token"].is_null());

    // Both choices end with the device signed in as p-owner, and only 2 tells it to reload. The
    // device's first token is used in both rounds, so it must still be valid after the first
    // settlement.
    for (int32_t updateType : {1, 2}) {
        Reply settled = post("/auth/login_firebase", socialBody("fb-x", updateType).dump(), {}, device);
        ASSERT_EQ(settled.success(), 1) << updateType;
        EXPECT_EQ(settled.data()["update_type"], updateType);
        EXPECT_EQ(settled.data()["player_id"], "p-owner");
        EXPECT_EQ(settled.data()["need_reload"], updateType == 2);
        std::string token = settled.data().value("token", "");
        // The returned token is checked by where it leads, since player_id in the reply alone
        // would not prove that it opens the owner's account.
        EXPECT_EQ(get("/auth/login_device", {{"token", token}}, token).data()["player"]["uid"], "p-owner");
    }
    // Linking an identity again to the player that has it is no conflict, even with update_type 0.
    // The owner gets its present token back, so the device's settlements did not end it.
    Reply own = post("/auth/login_firebase", socialBody("fb-x").dump(), {}, owner);
    EXPECT_EQ(own.success(), 1);
    EXPECT_EQ(own.data()["token"], owner);
    EXPECT_EQ(own.data()["player"]["auth_id"], "fb-x");
}

// Names of a wrong length or with characters a name may not hold answer 2; names another player has, 27.
struct NameCase {
    // The name is held as raw bytes because some entries are deliberately not valid UTF-8.
    std::string name;
    int32_t code;  // 0: the name may be taken
};
// Both tests that use this table first create Alice, who asks, and Bob, whose name is taken in any
// case of letters. Lengths count characters, not bytes: two CJK characters in 6 bytes pass, and 21
// characters in 22 bytes do not. Some literals are split in two because a following b would
// otherwise be read as one more digit of the hex escape.
const NameCase kNameCases[] = {
    {"Carol", 0},
    {"Alice", 0},  // the player's own name
    {"Zo\xC3\xAB", 0},
    {"\xE5\xA4\xA7\xE5\x92\x8C", 0},  // two CJK characters
    {"Ann Lee", 0},
    {std::string(20, 'x'), 0},
    {"bob", 27},
    {"BOB", 27},
    {"", 2},
    {"x", 2},
    {std::string(21, 'x'), 2},
    {std::string(10, 'x') + "\xC3\xAB" + std::string(10, 'x'), 2},  // 21 characters in 22 bytes
    {" Bob", 2},
    {"Bob ", 2},
    {"Bo\tb", 2},
    {"Bo\nb", 2},
    {"Bob\x7F", 2},
    {"B\xE2\x80\x8Bob", 2},  // a zero-width space
    {"\xE2\x80\xAE"
     "boB",
     2},  // a right-to-left override
    {"Bo\xC2\xAD"
     "b",
     2},                    // a soft hyphen
    {"Bo\xFF", 2},          // no UTF-8
    {"Bo\xC0\xA0", 2},      // an overlong form
    {"Bo\xED\xA0\x80", 2},  // a surrogate
    {"Bo\xE2\x82", 2},      // cut short
};

TEST_F(AccountEndpointsTest, NameCheckAndRenameRefuseBadLengthsCharactersAndTakenNames) {
    startServer();
    std::string token = createPlayer("p-a", "Alice");
    createPlayer("p-b", "Bob");
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.name);
        // The name travels in the query, percent-encoded or not, as bytes, so even the entries
        // that are not UTF-8 reach the server's check here.
        Reply reply = get("/v2/player/check_name", {{"token", token}, {"name", c.name}}, token);
        EXPECT_EQ(reply.success(), c.code == 0 ? 1 : 0);
        EXPECT_EQ(reply.errorCode(), c.code);
        if (c.code == 0) {
            EXPECT_EQ(reply.data()["name"], c.name);
        }
        // Names that pass are not sent to change_name inside the loop, since a rename would take
        // Alice's name away and change what the later cases and the check after the loop rely on.
        if (c.code != 0) {
            EXPECT_EQ(get("/player/change_name", {{"token", token}, {"name", c.name}}, token).errorCode(),
                      c.code);
        }
    }
    // None of the refused renames may have touched the stored name.
    EXPECT_EQ(get("/auth/login_device", {}, token).data()["player"]["username"], "Alice");
    Reply renamed = get("/player/change_name", {{"token", token}, {"name", "Carol"}}, token);
    ASSERT_EQ(renamed.success(), 1);
    EXPECT_EQ(renamed.data()["player"]["username"], "Carol");
}

TEST_F(AccountEndpointsTest, ANameSetThroughThePlayerDataUpdatePassesTheNameCheck) {
    startServer();
    std::string token = createPlayer("p-a", "Alice");
    createPlayer("p-b", "Bob");
    for (const NameCase& c : kNameCases) {
        // Accepted names are skipped, because taking one would rename Alice before the remaining
        // cases have run.
        if (c.code == 0) continue;
        SCOPED_TRACE(c.name);
        // Declared outside the try block so that the text is still there for the two requests
        // below. Building it can throw, as the JSON library refuses to write a string that is not
        // valid UTF-8.
        std::string body;
        try {
            // The other pair of a refused update is not kept either.
            body = Json{{"last_config", "9"}, {"username", c.name}}.dump();
        } catch (const Json::type_error&) {
            continue;  // no UTF-8: a JSON body cannot carry it
        }
        // Each body is sent as an interactive request and as a hashed upload; the name check has
        // to give the same code on both.
        Reply interactive = post("/v2/player/update_player_data", body, {}, token);
        EXPECT_EQ(interactive.success(), 0);
        EXPECT_EQ(interactive.errorCode(), c.code);
        Reply uploaded = upload("/v2/player/update_player_data", token, body);
        EXPECT_EQ(uploaded.errorCode(), c.code);
    }
    Reply player = get("/auth/login_device", {}, token);
    EXPECT_EQ(player.data()["player"]["username"], "Alice");
    // Each refused body also asked for last_config 9. The value is still 0, so an update with one
    // bad pair is dropped whole.
    EXPECT_EQ(player.data()["player"]["last_config"], 0);
    // Keeping one's own name is no change, and a new one that passes is taken.
    EXPECT_EQ(post("/v2/player/update_player_data", R"({"username":"Alice"})", {}, token).success(), 1);
    EXPECT_EQ(upload("/v2/player/update_player_data", token, R"({"username":"Carol"})").success(), 1);
    EXPECT_EQ(get("/auth/login_device", {}, token).data()["player"]["username"], "Carol");
}

TEST_F(AccountEndpointsTest, PlayerDataUpdateChangesColumnsAndKeepsOtherPairs) {
    startServer();
    std::string token = createPlayer("p-data", "Old");
    // The pairs arrive as strings: "12" becomes the number 12 in its column. A pair that is no
    // player column, such as advertisingId, does not make the update fail, and the uid pair is
    // passed over, so the player stays p-data.
    Json pairs = {{"username", "New"}, {"last_config", "12"}, {"advertisingId", "ad-1"}, {"uid", "p-stolen"}};
    Reply reply = post("/v2/player/update_player_data", pairs.dump(), {{"token", token}}, token);
    ASSERT_EQ(reply.success(), 1) << reply.body;
    EXPECT_EQ(reply.data()["player"]["username"], "New");
    EXPECT_EQ(reply.data()["player"]["last_config"], 12);
    EXPECT_EQ(reply.data()["player"]["uid"], "p-data");
    // A separate login reads the name again, which shows that it was stored and not merely echoed
    // in the reply.
    EXPECT_EQ(get("/auth/login_device", {}, token).data()["player"]["username"], "New");

    // The same path as an upload: with its hash, and refused with a wrong one.
    EXPECT_EQ(upload("/v2/player/update_player_data", token, R"({"username":"Up"})").success(), 1);
    // The hash is that of another text, so the body does not match it and the upload gets code 30.
    // The check after it finds the name from the good upload, so nothing of this body was applied.
    EXPECT_EQ(uploadWithHash("/v2/player/update_player_data", token, R"({"username":"Bad"})", md5Of("x"))
                  .errorCode(),
              30);
    EXPECT_EQ(get("/auth/login_device", {}, token).data()["player"]["username"], "Up");

    // Four ways to be unusable: text where a column needs a number, an object as a value, an array
    // instead of an object, and text that is not JSON. All answer 2.
    for (const char* bad : {R"({"last_config":"twelve"})", R"({"username":{"a":1}})", "[]", "oops"}) {
        EXPECT_EQ(post("/v2/player/update_player_data", bad, {}, token).errorCode(), 2) << bad;
    }
}

TEST_F(AccountEndpointsTest, LoadAnswersTheUploadedSaveAndClearEmptiesIt) {
    startServer();
    // The same create text is sent twice, the second time after the clear, when its secret is the
    // one way left to get a token.
    const std::string created = createBody("p-save", "Sam", std::string(64, 'e')).dump();
    std::string token = post("/v2/player/create_player", created).data().value("token", "");
    // One upload for each part of the save. Their replies are not checked here; a lost one shows
    // up below as a missing part of the loaded data.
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
    // Heroes, equipment items, upgrades and staminas come back as lists, while the game data and
    // the worn equipment are single records.
    ASSERT_EQ(data["player_heros"].size(), 1u);
    EXPECT_EQ(data["player_heros"][0]["hero_name_code"], "knight");
    EXPECT_EQ(data["equipment_items"][0]["e_name_code"], "sword");
    EXPECT_EQ(data["player_equipment"]["weapon"], "e1");
    EXPECT_EQ(data["player_upgrades"][0]["level"], 4);
    EXPECT_EQ(data["player_staminas"][0]["count"], 1);

    Reply cleared = post("/v2/player/clear_player_data", "", {{"token", token}}, token);
    ASSERT_EQ(cleared.success(), 1);
    // The player's tokens went with the save: an upload still on its way cannot write it back.
    EXPECT_EQ(
        upload("/v2/game_data/update_game_data", token, R"({"uid":"g","playerUid":"p-save"})").errorCode(),
        4);
    EXPECT_EQ(get("/v2/player/load_player_data", {}, token).errorCode(), 4);
    const std::string again = post("/v2/player/create_player", created).data().value("token", "");
    ASSERT_FALSE(again.empty()) << "the installation's secret gets a new token";
    Reply empty = get("/v2/player/load_player_data", {}, again);
    ASSERT_EQ(empty.success(), 1);
    // Clearing removes the save but keeps the player, so the uid is still there for the new token.
    EXPECT_EQ(empty.data()["player"]["uid"], "p-save");
    EXPECT_TRUE(empty.data()["game_data"].is_null());
    // Emptied lists come back as empty arrays and emptied single records as null, and a client
    // reading the reply has to handle both forms.
    EXPECT_EQ(empty.data()["player_heros"], Json::array());
    EXPECT_EQ(empty.data()["equipment_items"], Json::array());
    EXPECT_TRUE(empty.data()["player_equipment"].is_null());
}

TEST_F(AccountEndpointsTest, AnIdTokenTooOldOrForAnotherAudienceIsRefused) {
    startServer();
    std::string guest = createPlayer("p-guest");
    // The cases differ from a good token in one respect each, its age or its audience. At 601
    // seconds a token is refused and at 540 it is accepted. The accepted case stands last because
    // it links the identity to the guest, and the refusals are meant to run while the guest has
    // none.
    const struct {
        const char* what;
        std::string ftoken;
        int32_t code;
    } cases[] = {
        {"signed a day ago", idToken("fb-1", 24 * 3600), 123},
        {"just past ten minutes", idToken("fb-1", 10 * 60 + 1), 123},
        {"for another application", idToken("fb-1", 0, "", "another-game"), 123},
        {"without an audience", idToken("fb-1", 0, "", ""), 123},
        {"nine minutes old", idToken("fb-1", 9 * 60), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The guest's token and the user id are right in each case, which leaves the ID token as
        // the reason for a refusal.
        Reply reply = post("/auth/login_firebase", socialBodyWith("fb-1", c.ftoken).dump(), {}, guest);
        if (c.code == 0) {
            EXPECT_EQ(reply.success(), 1) << reply.body;
        } else {
            EXPECT_EQ(reply.errorCode(), c.code) << reply.body;
        }
    }
}

TEST_F(AccountEndpointsTest, TheIdentityIsTheVerifiedSubjectAndProviderClaimNotTheBodysProviderNumber) {
    startServer();
    std::string guest = createPlayer("p-guest");
    // The body says provider number 1 while the signed claim says google. The next sign-in sends
    // number 4 with the same claim and must find the same player, so the number plays no part in
    // the identity.
    Json link = socialBodyWith("uid-1", idToken("uid-1", 0, "google"), 0, 1);
    ASSERT_EQ(post("/auth/login_firebase", link.dump(), {}, guest).success(), 1);
    // The same subject and provider claim under another provider number: the same player.
    Reply first = post("/auth/login_firebase_first",
                       socialBodyWith("uid-1", idToken("uid-1", 0, "google"), 0, 4).dump());
    ASSERT_EQ(first.success(), 1) << first.body;
    EXPECT_EQ(first.data()["player"]["uid"], "p-guest");
    // The player's auth_id holds the subject without the provider, so that field alone does not
    // tell two providers' identities apart.
    EXPECT_EQ(first.data()["player"]["auth_id"], "uid-1");
    // The same subject under another provider claim is another identity.
    EXPECT_EQ(
        post("/auth/login_firebase_first", socialBodyWith("uid-1", idToken("uid-1", 0, "facebook")).dump())
            .errorCode(),
        12);

    // Linking another identity of that provider drops the player's earlier one.
    ASSERT_EQ(
        post("/auth/login_firebase", socialBodyWith("uid-2", idToken("uid-2", 0, "google")).dump(), {}, guest)
            .success(),
        1);
    // A player has one identity for each provider: with uid-2 linked, uid-1 of google belongs to
    // nobody and answers 12, although its token is still valid.
    EXPECT_EQ(
        post("/auth/login_firebase_first", socialBodyWith("uid-1", idToken("uid-1", 0, "google")).dump())
            .errorCode(),
        12);
    // The newer identity leads to the same guest, so the link was replaced and no second player
    // was made.
    EXPECT_EQ(
        post("/auth/login_firebase_first", socialBodyWith("uid-2", idToken("uid-2", 0, "google")).dump())
            .data()["player"]["uid"],
        "p-guest");
}

TEST_F(AccountEndpointsTest, OnlyAVerifiedSignInWritesAPlayersAuthId) {
    startServer();
    const std::string secret(64, 'd');
    Json body = createBody("p-claims", "Claimer", secret);
    // The create claims an identity that no ID token backs up. The create itself still succeeds
    // and the field is left empty.
    body["auth_id"] = "uid-victim";
    Reply created = post("/v2/player/create_player", body.dump());
    ASSERT_EQ(created.success(), 1) << created.body;
    EXPECT_TRUE(created.data()["player"]["auth_id"].is_null()) << created.body;
    const std::string token = created.data().value("token", "");
    // This sign-in has a valid token for uid-victim and still finds no player, so the earlier
    // claim did not reserve the identity or attach it to p-claims.
    EXPECT_EQ(post("/auth/login_firebase_first", socialBody("uid-victim").dump()).errorCode(), 12);

    // A pair naming auth_id is refused whole.
    Reply update =
        post("/v2/player/update_player_data", R"({"username":"Renamed","auth_id":"uid-victim"})", {}, token);
    EXPECT_EQ(update.errorCode(), 2);
    // Read back through a login, the name is unchanged too: the harmless pair beside auth_id was
    // not applied either. This is stricter than for a uid pair, which is passed over while the
    // rest is taken.
    const Json stored = get("/auth/login_device", {}, token).data()["player"];
    EXPECT_EQ(stored["username"], "Claimer");
    EXPECT_TRUE(stored["auth_id"].is_null());

    // A retried create of a guest whose local player carries an auth_id is not refused for it.
    Reply retried = post("/v2/player/create_player", body.dump());
    ASSERT_EQ(retried.success(), 1) << retried.body;
    EXPECT_EQ(retried.data()["player"]["uid"], "p-claims");
    // Once it has a verified identity, only its token hands it out.
    ASSERT_EQ(post("/auth/login_firebase", socialBody("uid-own").dump(), {}, token).success(), 1);
    // The body, secret included, is the one that worked a moment ago. What changed is the link
    // just made, after which the secret no longer brings a token.
    EXPECT_EQ(post("/v2/player/create_player", body.dump()).errorCode(), 3);
}

TEST_F(AccountEndpointsTest, ADeviceLoginRenewsATokenPastHalfItsLifetime) {
    // The same movable clock as in the expiry test, with a lifetime of ten minutes, so renewal is
    // due from minute five.
    auto now = std::make_shared<std::atomic<int64_t>>(kPinnedMillis);
    options.clockMillis = [now] { return now->load(); };
    options.tokenLifetime = std::chrono::minutes(10);
    startServer();
    const std::string token = createPlayer("p-renew");
    // At age zero the login hands back the same token, so frequent logins do not pile up new ones.
    EXPECT_EQ(get("/auth/login_device", {}, token).data()["token"], token);
    *now += std::chrono::milliseconds(std::chrono::minutes(5)).count();
    // At exactly five minutes the login answers a new token for the same player. A client has to
    // store the token from each login reply, since the one it sent may be about to end.
    const std::string renewed = get("/auth/login_device", {}, token).data().value("token", "");
    EXPECT_NE(renewed, token);
    EXPECT_EQ(renewed.rfind("p-renew|", 0), 0u);
    *now += std::chrono::milliseconds(std::chrono::minutes(5)).count();
    // Ten minutes after the create the first token is refused: the renewal did not lengthen its
    // life. The renewed one counts from its own issue and is five minutes old here, so it still
    // serves.
    EXPECT_EQ(get("/auth/login_device", {}, token).errorCode(), 4);
    EXPECT_EQ(get("/auth/login_device", {}, renewed).success(), 1);
}

}  // namespace
}  // namespace gameserver::testing
