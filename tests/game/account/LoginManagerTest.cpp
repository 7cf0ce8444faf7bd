// Covers the login manager against the loopback game server: the provider sign-ins and their records, Sign
// in with Apple through its completion step, the first login, the link with its save conflict and each of
// its outcomes, and the main-thread delivery of a sign-in answered on a worker; no log line holds a token.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "game-server/TestCertificates.h"
#include "game/account/LoginManager.h"
#include "game/account/MyAppleUtil.h"
#include "game/account/MyFacebookUtil.h"
#include "game/account/PlayGameServices.h"
#include "game/account/RawNonce.h"
#include "game/core/AbbrevationUtils.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/PlayerTables.h"
#include "game/player/GameUtils.h"
#include "game/screens/account/PopupLinkFB.h"
#include "game/server/FacadeFixture.h"
#include "game/server/TaskCreator.h"
#include "game/services/GamePlayerPrefs.h"
#include "platform/apple/AppleSignIn.h"
#include "platform/auth/Auth.h"
#include "platform/auth/IdToken.h"
#include "platform/crypto/Signature.h"
#include "platform/facebook/Facebook.h"
#include "platform/playgames/PlayGames.h"

namespace {

using namespace ExternalModules::LoginManager;
using gameserver::Fault;
using platform::AuthScript;
using platform::AuthUser;

// Holds what a spawned task produced. `value` stays empty until the task finishes, so when T is
// itself an optional the outer level means "finished" and the inner one "gave a record". A sign-in
// that failed is therefore a set value holding none, not an empty one.
template <class T>
struct Outcome {
    std::optional<T> value;
    std::thread::id thread;
};

// Both parameters are taken by value, so the coroutine owns the task and shares the outcome. Even
// if a test gives up waiting and returns, the late result still has somewhere valid to land.
template <class T>
engine::Task<void> collect(engine::Task<T> task, std::shared_ptr<Outcome<T>> out) {
    T value = co_await std::move(task);
    // Read after the await, so it names the thread on which the awaiting code resumed. It is
    // written before `value` because the waits poll `value`: once that is set, the thread is
    // already there to compare.
    out->thread = std::this_thread::get_id();
    out->value = std::move(value);
}

std::vector<uint8_t> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Adds a signing key pair, task runners and server-side players to the facade fixture. Tests
// usually script the provider and authentication answers first, then run a LoginManager task by
// pumping the loop, then look at the returned result, the local tables, the player token and the
// posts the server received.
class LoginManagerTest : public facadetest::FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        keys = gameserver::makeTestSigningKeys(folder / "keys");
        authPublicKeyFile = keys.publicKey.string();
        platform::AuthSettings::current().signingKeyFile = keys.privateKey;
        // These are the provider secrets the scripts in this file hand out. They are registered
        // before a sign-in can run, so that no test has to remember to do it.
        for (const char* secret : {"fb-access-secret", "google-id-secret", "play-code-secret",
                                   "apple-id-secret", "apple-code-secret"})
            rememberToken(secret);
    }
    void TearDown() override {
        // Every ID token issued and every raw nonce drawn must stay out of the log too.
        for (const auto& credential : platform::authStandIn().signIns())
            rememberToken(credential.rawNonce);
        // The last token in force is registered too, since a link may have replaced it. All of
        // this has to happen ahead of the base TearDown, after which registering a token has no
        // use.
        rememberToken(APIHelper::GetPlayerToken());
        FacadeTest::TearDown();
    }

    // Starts a task without waiting for it. A task that needs no answer from outside may already
    // be finished on return, which WithoutTheAppleServiceTheCompletionGetsNoneAtOnce relies on;
    // otherwise the caller pumps until `value` is set.
    template <class T>
    std::shared_ptr<Outcome<T>> start(engine::Task<T> task) {
        auto out = std::make_shared<Outcome<T>>();
        engineLoop->scheduler().spawn(collect(std::move(task), out));
        return out;
    }
    // Starts a task and pumps the loop until it finishes. If it never does, the expectation fails
    // but a default T is returned, so the calling test goes on without reading an empty optional.
    // T must be default constructible.
    template <class T>
    T run(engine::Task<T> task) {
        auto out = start(std::move(task));
        EXPECT_TRUE(pumpUntil([&] { return out->value.has_value(); }, 0.1));
        // The task may have switched the account, so the token now in force is registered after
        // each run.
        rememberToken(APIHelper::GetPlayerToken());
        return out->value.value_or(T{});
    }
    // Runs a provider sign-in and registers the ID token it returned. Tests that call start()
    // directly bypass this and must register the token themselves.
    std::optional<LoginData> signIn(engine::Task<std::optional<LoginData>> task) {
        std::optional<LoginData> record = run(std::move(task));
        if (record && record->ftoken) rememberToken(*record->ftoken);
        return record;
    }

    // A sign-in record whose ID token the authentication service signed for `userId`.
    LoginData signedRecord(const std::string& userId, const std::string& signingKeyPem = "") {
        platform::idtoken::IdTokenClaims claims;
        claims.subject = userId;
        // The claim is in whole seconds while the clock gives milliseconds: 1700000000123 becomes
        // 1700000000.
        claims.issuedAt = engine::Clock::UnixMilliseconds() / 1000;
        claims.audience = platform::idtoken::kGameAudience;
        LoginData record;
        // An empty key argument selects the fixture's own key, giving a token that verifies.
        // Passing another private key gives a token that is well formed but forged.
        record.ftoken =
            platform::idtoken::signIdToken(claims, signingKeyPem.empty() ? privateKey() : signingKeyPem);
        record.username = "Linked";
        record.email = "linked@example.invalid";
        // The same id goes into the token's subject and into the record. The server is expected to
        // refuse a record where the two differ, which FirstLoginRefusalsKeepTheDevicesAccount
        // provokes by overwriting this field.
        record.f_user_id = userId;
        record.avatar_url = "";
        record.login_provider = 4;
        rememberToken(*record.ftoken);
        return record;
    }
    std::string privateKey() const { return *engine::readWholeFile(keys.privateKey); }
    // True when the ID token verifies with the fixture's public key and was issued for the user
    // the record names. Checking the signature alone would accept a valid token that belongs to
    // somebody else.
    bool vouched(const LoginData& record) const {
        auto claims = platform::idtoken::verifyIdToken(record.ftoken.value_or(""),
                                                       *engine::readWholeFile(keys.publicKey));
        return claims && claims->subject == record.f_user_id.value_or("");
    }

    // The identity's player "p-owner" on the server, with a save when asked; the device's token is put back.
    void ownerOnServer(const LoginData& record, bool withSave) {
        // Saved first because the steps below act as the owner and can leave the owner's token in
        // force. The tests need the device to be its own guest again when they start their link.
        const std::string device = APIHelper::GetPlayerToken();
        const std::string owner = createServerPlayer("p-owner");
        auto linked = run(APIHelper::LoginWithFirebaseAsync(record));
        // An ASSERT in a helper leaves the helper, not the test, so after a failure here the test
        // still continues, with the owner only partly set up.
        ASSERT_TRUE(linked && linked->success == 1);
        if (withSave) {
            auto save = DBGameData::NewGameData();
            save->playerUid = "p-owner";
            // The numbers differ from the device's on purpose. 999 gold cannot be mistaken for the
            // 4321 the device saves, and chapter 2, 3, 4, power 1234 and the date are what
            // AClosedConflictPopupChangesNothing reads back from the popup.
            save->gold = 999;
            save->data->current_story_mode_chapter = StoryModeChapterData::Make(2, 3, 4);
            save->data->hero_power = 1234;
            // The property map is optional and has to be created before the save time can be put
            // into it.
            save->data->user_property.emplace();
            (*save->data->user_property)["last_save_time"] = std::string("2026-12-01");
            bool answered = false;
            api->V2_UpdateGameData(owner, *save, [&](bool ok, int32_t, auto) {
                EXPECT_TRUE(ok);
                answered = true;
            });
            // The callback writes to a local by reference, so the helper waits for the answer
            // before that local goes out of scope.
            ASSERT_TRUE(pumpUntil([&] { return answered; }, 0.0));
        }
        APIHelper::SetPlayerToken(device);
        // Drops the requests made during this setup, so that linkPosts() reports just what the
        // test itself causes.
        server->clearReceived();
    }

    // The link's posts as the server received them: their update_type, in order.
    std::vector<int32_t> linkPosts() const {
        // A post without an update_type is listed as -1, which keeps it distinct from an explicit
        // 0. In the link tests 0 is the first request, 1 keeps the device's save and 2 takes the
        // server's.
        std::vector<int32_t> types;
        for (const auto& request : server->received(api->API_LOGIN_WITH_FB))
            types.push_back(OrderedJson::parse(request.body).value("update_type", -1));
        return types;
    }

    // Gives null both when no popup exists and when it exists but is not active in the hierarchy,
    // so waiting for a non-null result waits for a popup the player could really press.
    static PopupLinkFB* shownPopup() {
        PopupLinkFB* popup = PopupLinkFB::Instance();
        return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
    }
    // Presses a popup button by its object name. The popup must already exist, as its instance is
    // dereferenced without a check; callers wait for shownPopup() first.
    static void press(const char* button) {
        engine::GameObject* object = PopupLinkFB::Instance()->gameObject().findDescendant(button);
        ASSERT_NE(object, nullptr) << button;
        EXPECT_TRUE(object->getComponent<engine::ui::Button>()->press()) << button;
    }
    // Starts a link that meets a save conflict and answers the popup with `button`.
    LoginFirebaseResult linkAndChoose(const LoginData& record, const char* button) {
        // Uses start() rather than run(), because the link stays suspended until the popup is
        // answered and run() would wait for it without ever pressing.
        auto link = start(LoginManager::LoginToServer(record));
        EXPECT_TRUE(pumpUntil([] { return shownPopup() != nullptr; }, 0.1));
        // Without a popup there is nothing to press. The expectation above has already failed the
        // test, so a default result is enough to let the caller finish.
        if (!shownPopup()) return {};
        press(button);
        EXPECT_TRUE(pumpUntil([&] { return link->value.has_value(); }, 0.1));
        rememberToken(APIHelper::GetPlayerToken());
        return link->value.value_or(LoginFirebaseResult{});
    }

    // Counts the hero rows belonging to a player. The guest has one, so the count shows whose data
    // the device holds: after a switch of player the old id drops to 0, and after keeping the save
    // under a new player the new id has 1.
    static size_t rowsOf(const std::string& playerId) {
        size_t count = 0;
        for (const auto& hero : DBService::getInstance().GetList<DBPlayerHero>())
            if (hero->playerUid == playerId) ++count;
        return count;
    }

    gameserver::TestSigningKeys keys;
};

// Checks the three fields of a link result together, with `what` naming the case in the failure
// message. They vary independently: a closed popup, for example, gives no success but also error
// code 0.
void expectResult(const LoginFirebaseResult& result, bool success, int32_t code, bool reload,
                  const char* what) {
    EXPECT_EQ(result.success, success) << what;
    EXPECT_EQ(result.error_code, code) << what;
    EXPECT_EQ(result.need_reload, reload) << what;
}

// ---- provider sign-ins ----

TEST_F(LoginManagerTest, EachProviderGivesItsRecordWithAVouchedIdToken) {
    PlayGameServices::getInstance();
    MyFacebookUtil::getInstance();
    step(0.02);
    // One provider sign-in. `script` arms the provider's answer, `photo` is what the
    // authentication service reports for the user and `avatar` what the record should then hold:
    // an absent photo becomes an empty string, not an absent field.
    struct Case {
        const char* name;
        std::function<void()> script;
        std::function<engine::Task<std::optional<LoginData>>()> signIn;
        std::optional<std::string> photo;
        std::string avatar;
        int32_t provider;
        platform::AuthCredentialKind kind;
    } cases[] = {
        {"Google without photo",
         [] {
             platform::playGamesStandIn().authenticateCall.answer({"g-1", "Ann", "", "google-id-secret", ""});
         },
         [] { return LoginManager::DoLoginGoogle(); }, std::nullopt, "", 4,
         platform::AuthCredentialKind::Google},
        {"Google with photo",
         [] {
             platform::playGamesStandIn().authenticateCall.answer({"g-1", "Ann", "", "google-id-secret", ""});
         },
         [] { return LoginManager::DoLoginGoogle(); }, "http://photo/g", "http://photo/g", 4,
         platform::AuthCredentialKind::Google},
        {"Facebook without photo",
         [] {
             platform::facebookStandIn().loginCall.answer({"42", "fb-access-secret", {}});
         },
         [] { return LoginManager::DoLoginFacebook(); }, std::nullopt, "", 0,
         platform::AuthCredentialKind::Facebook},
        {"Facebook with photo",
         [] {
             platform::facebookStandIn().loginCall.answer({"42", "fb-access-secret", {}});
         },
         [] { return LoginManager::DoLoginFacebook(); }, "http://photo/f", "http://photo/f", 0,
         platform::AuthCredentialKind::Facebook},
        {"Play Games without photo",
         [] {
             platform::playGamesStandIn().authenticateCall.answer({"g-2", "Bo", "", "", "play-code-secret"});
         },
         [] { return LoginManager::DoLoginPlayServices(); }, std::nullopt, "", 0,
         platform::AuthCredentialKind::PlayGames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both answers are armed before the sign-in starts: first the provider's, then that of the
        // authentication service which receives the provider's credential.
        c.script();
        platform::authStandIn().script(
            AuthScript::signedIn({"uid-1", "Display", "d@example.invalid", c.photo}));
        std::optional<LoginData> record = signIn(c.signIn());
        ASSERT_TRUE(record);
        EXPECT_EQ(record->update_type, 0);
        EXPECT_EQ(record->username, "Display");
        EXPECT_EQ(record->avatar_url, c.avatar);
        EXPECT_EQ(record->email, "d@example.invalid");
        EXPECT_EQ(record->f_user_id, "uid-1");
        EXPECT_EQ(record->login_provider, c.provider);
        EXPECT_TRUE(vouched(*record));
        // Every case signs in as the same user, so Facebook and Play Games without a photo yield
        // matching records. The credential kind is what proves that the right provider was used.
        EXPECT_EQ(platform::authStandIn().signIns().back().kind, c.kind);
    }
    // Credentials accumulate in case order: 0 and 1 are Google, 2 and 3 Facebook, 4 Play Games.
    // Each provider passes its secret in a different field, so reordering the cases means changing
    // these indexes.
    const auto& credentials = platform::authStandIn().signIns();
    EXPECT_EQ(credentials[0].idToken, "google-id-secret");
    EXPECT_EQ(credentials[2].accessToken, "fb-access-secret");
    EXPECT_EQ(credentials[4].serverAuthCode, "play-code-secret");
}

// Breaks the chain at successive points: the provider, the authentication service, and the issue
// of the ID token. In each case the caller gets none rather than a partly filled record.
TEST_F(LoginManagerTest, AProviderRefusalOrAFailedSignInGivesNone) {
    PlayGameServices::getInstance();
    step(0.02);
    // The provider refuses: the authentication service is never asked.
    platform::playGamesStandIn().authenticateCall.fail("refused");
    EXPECT_FALSE(signIn(LoginManager::DoLoginGoogle()));
    EXPECT_TRUE(platform::authStandIn().signIns().empty());
    // Here the provider succeeds both times, so the missing record comes from the authentication
    // service's cancelled or failed answer.
    for (AuthScript script : {AuthScript::cancelled(), AuthScript::failed("no")}) {
        platform::playGamesStandIn().authenticateCall.answer({"g-1", "Ann", "", "google-id-secret", ""});
        platform::authStandIn().script(script);
        EXPECT_FALSE(signIn(LoginManager::DoLoginGoogle()));
    }
    // Signed in, but no ID token can be issued without the key.
    platform::AuthSettings::current().signingKeyFile.clear();
    platform::playGamesStandIn().authenticateCall.answer({"g-1", "Ann", "", "google-id-secret", ""});
    platform::authStandIn().script(AuthScript::signedIn({"uid-1", "Display", "", std::nullopt}));
    EXPECT_FALSE(signIn(LoginManager::DoLoginGoogle()));
}

TEST_F(LoginManagerTest, ASignInAnsweredOnAWorkerThreadDeliversItsRecordOnTheMainThread) {
    PlayGameServices::getInstance();
    step(0.02);
    platform::playGamesStandIn().authenticateCall.answer({"g-1", "Ann", "", "google-id-secret", ""});
    platform::authStandIn().script(
        AuthScript::signedIn({"uid-w", "Worker", "", std::nullopt}).fromWorkerThread());
    // Started directly because run() would discard the outcome's thread, which is what this test
    // is about.
    auto out = start(LoginManager::DoLoginGoogle());
    ASSERT_TRUE(pumpUntil([&] { return out->value.has_value(); }, 0.02));
    // The wait covered the outer optional, meaning the task finished. This checks the inner one,
    // that it finished with a record.
    ASSERT_TRUE(*out->value);
    rememberToken((*out->value)->ftoken.value_or(""));
    EXPECT_EQ((*out->value)->f_user_id, "uid-w");
    // The test body runs on the thread that pumps the loop, so the awaiting code must have resumed
    // here. The last two checks confirm that the service really answered on a different thread;
    // without them this line could pass with no hand-over at all.
    EXPECT_EQ(out->thread, std::this_thread::get_id());
    ASSERT_TRUE(platform::authStandIn().lastAnswerThread());
    EXPECT_NE(*platform::authStandIn().lastAnswerThread(), std::this_thread::get_id());
}

// ---- Sign in with Apple ----

class AppleLoginTest : public LoginManagerTest {
protected:
    // Support is switched on before MyAppleUtil is created.
    // WithoutTheAppleServiceTheCompletionGetsNoneAtOnce uses the plain fixture instead and so runs
    // without this setting.
    void SetUp() override {
        LoginManagerTest::SetUp();
        platform::appleSignInStandIn().setSupported(true);
        apple = MyAppleUtil::getInstance();
        step(0.02);
    }
    // A complete Apple answer for the given user. The token and the code are carried as bytes, and
    // both texts are among the secrets the base fixture registers.
    static platform::AppleCredential credential(const std::string& user) {
        platform::AppleCredential made;
        made.user = user;
        made.email = user + "@example.invalid";
        made.fullName = {"Ann", "Lee"};
        made.identityToken = bytes("apple-id-secret");
        made.authorizationCode = bytes("apple-code-secret");
        return made;
    }
    // An Apple sign-in whose completion records each outcome it receives.
    std::optional<LoginData> appleSignIn() {
        return signIn(
            LoginManager::DoLoginIOS([this](std::optional<LoginData> data) { completions.push_back(data); }));
    }

    // Set in SetUp and not owned by the fixture; it points at the shared instance, whose stored
    // record some tests inspect.
    MyAppleUtil* apple = nullptr;
    // An entry holding none is a reported failure, while an empty vector means the completion was
    // not called. The size thus counts the calls, across several sign-ins unless a test clears it.
    std::vector<std::optional<LoginData>> completions;
};

TEST_F(AppleLoginTest, AnAppleUserWithoutADisplayNameTakesTheCurrentUsersName) {
    platform::appleSignInStandIn().answer(credential("apple-1"));
    // The service's answer has an empty display name, while the current user set after it has
    // "Stored Name". The record must fall back to the latter.
    AuthScript script = AuthScript::signedIn({"uid-a", "", "a@example.invalid", "http://photo/a"});
    script.currentUserAfter = AuthUser{"uid-a", "Stored Name", "a@example.invalid", std::nullopt};
    platform::authStandIn().script(script);

    std::optional<LoginData> record = appleSignIn();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->username, "Stored Name");
    // Empty even though the sign-in answer carried a photo address, unlike the Google and Facebook
    // cases with a photo.
    EXPECT_EQ(record->avatar_url, "");
    EXPECT_EQ(record->login_provider, 0);
    EXPECT_EQ(record->f_user_id, "uid-a");
    EXPECT_TRUE(vouched(*record));
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0]->f_user_id, "uid-a");
    ASSERT_TRUE(apple->_LoginData) << "the data setter keeps a copy";
    EXPECT_EQ(apple->_LoginData->username, "Stored Name");
    EXPECT_EQ(apple->_LoginData->avatar_url, "");

    // The credential binds the raw nonce whose hash Apple saw.
    const platform::AuthCredential& sent = platform::authStandIn().signIns().back();
    EXPECT_EQ(sent.kind, platform::AuthCredentialKind::OAuth);
    EXPECT_EQ(sent.providerId, platform::kAppleProviderId);
    EXPECT_EQ(sent.idToken, "apple-id-secret");
    EXPECT_EQ(sent.accessToken, "apple-code-secret");
    EXPECT_EQ(sent.rawNonce.size(), 32u);
    ASSERT_EQ(platform::appleSignInStandIn().logins().size(), 1u);
    // Apple receives the hash and the authentication service the raw value. Hashing the raw nonce
    // from the credential must reproduce the one Apple was given, which shows that both came from
    // the same draw.
    EXPECT_EQ(platform::appleSignInStandIn().logins()[0].nonce,
              RawNonce::GenerateSHA256NonceFromRawNonce(sent.rawNonce));
    EXPECT_EQ(platform::appleSignInStandIn().logins()[0].options, 3);
}

// DoLogin's awaitable finishes before the new sign-in is answered, so its value is the record
// stored earlier. The new record arrives through the callback, and code that needs the current
// sign-in has to use that.
TEST_F(AppleLoginTest, DoLoginCompletesWithThePreviousRecordAndTheCallbackGetsItsOwn) {
    std::vector<std::optional<LoginData>> heard;
    auto login = [&](const std::string& appleUser, const std::string& userId) {
        platform::appleSignInStandIn().answer(credential(appleUser));
        platform::authStandIn().script(AuthScript::signedIn({userId, "Name", "", std::nullopt}));
        // DoLogin is called directly here, so the test sets the nonce pair itself. The hash must
        // be made from the same raw value or the two sides would not match.
        apple->_RawNonce = RawNonce::GenerateRandomString(32);
        apple->_Nonce = RawNonce::GenerateSHA256NonceFromRawNonce(apple->_RawNonce);
        const size_t before = heard.size();
        auto started = start(apple->DoLogin([&](std::optional<LoginData> data) {
            // These records do not pass through signIn(), so their ID tokens are registered as
            // they arrive.
            if (data && data->ftoken) rememberToken(*data->ftoken);
            heard.push_back(data);
        }));
        EXPECT_TRUE(pumpUntil([&] { return started->value.has_value(); }, 0.1));
        // The count is compared between the two waits: unchanged when the awaitable has finished,
        // one higher after more pumping. That fixes the order and not just the final state.
        EXPECT_EQ(heard.size(), before) << "the awaitable completes before the service answers";
        EXPECT_TRUE(pumpUntil([&] { return heard.size() == before + 1; }, 0.1));
        // Flattens the nested optional, so a login that never finished and one that finished with
        // none both come back as none.
        return started->value.value_or(std::nullopt);
    };
    EXPECT_FALSE(login("apple-1", "uid-1")) << "nothing signed in before the first";
    ASSERT_TRUE(heard.back());
    EXPECT_EQ(heard.back()->f_user_id, "uid-1");
    // The second login returns uid-1, the record the first one stored, while its callback hears
    // uid-2.
    std::optional<LoginData> previous = login("apple-2", "uid-2");
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->f_user_id, "uid-1");
    EXPECT_EQ(heard.back()->f_user_id, "uid-2");
}

TEST_F(AppleLoginTest, AFailedAppleSignInGivesTheCompletionNoneWithoutTheDataSetter) {
    for (AuthScript script : {AuthScript::failed("no"), AuthScript::cancelled()}) {
        platform::authStandIn().script(script);
        int setterCalls = 0;
        // Cleared on every pass, so the size check below means one completion per failure and not
        // one in total.
        completions.clear();
        auto result = run(LoginManager::PerformFirebaseAuthentication(
            credential("apple-1"), "raw", [&](const LoginData&) { ++setterCalls; },
            [this](std::optional<LoginData> data) { completions.push_back(data); }));
        EXPECT_FALSE(result);
        EXPECT_EQ(setterCalls, 0);
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_FALSE(completions[0]);
    }
    // Apple itself refusing (the player cancelled the dialog) also reaches the completion once with none.
    completions.clear();
    platform::appleSignInStandIn().fail({1001, "The user canceled"});
    EXPECT_FALSE(appleSignIn());
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0]);
    // Still none: the loop above passed its own setter, and a refusal by Apple stores nothing.
    EXPECT_FALSE(apple->_LoginData);
}

TEST_F(AppleLoginTest, TwoAppleSignInsInARowEachAnswerTheirOwnOutcome) {
    platform::appleSignInStandIn().answer(credential("apple-1"));
    platform::authStandIn().script(AuthScript::signedIn({"uid-1", "One", "", std::nullopt}));
    std::optional<LoginData> first = appleSignIn();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->f_user_id, "uid-1");

    // The second fails: it answers none, not the record the first left behind.
    platform::appleSignInStandIn().answer(credential("apple-2"));
    platform::authStandIn().script(AuthScript::failed("no"));
    EXPECT_FALSE(appleSignIn());
    // The failed attempt leaves the stored record of the first sign-in in place. That is why the
    // result has to come from the completion: reading the stored record would report uid-1 as a
    // success.
    EXPECT_EQ(apple->_LoginData->f_user_id, "uid-1");

    platform::appleSignInStandIn().answer(credential("apple-3"));
    platform::authStandIn().script(AuthScript::signedIn({"uid-3", "Three", "", std::nullopt}));
    std::optional<LoginData> third = appleSignIn();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->f_user_id, "uid-3");
    ASSERT_EQ(completions.size(), 3u);
    EXPECT_EQ(completions[2]->f_user_id, "uid-3");
    const auto& logins = platform::appleSignInStandIn().logins();
    // The failed attempt counts as well, because Apple answered it and the refusal came later from
    // the authentication service.
    ASSERT_EQ(logins.size(), 3u);
    EXPECT_NE(logins[0].nonce, logins[2].nonce) << "a new nonce for every sign-in";
}

TEST_F(LoginManagerTest, WithoutTheAppleServiceTheCompletionGetsNoneAtOnce) {
    MyAppleUtil::getInstance();
    step(0.02);
    std::vector<std::optional<LoginData>> heard;
    auto out = start(LoginManager::DoLoginIOS([&](std::optional<LoginData> data) { heard.push_back(data); }));
    ASSERT_TRUE(out->value.has_value()) << "answered at once";
    EXPECT_FALSE(*out->value);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0]);
    EXPECT_TRUE(platform::appleSignInStandIn().logins().empty());
}

// ---- the first login ----

TEST_F(LoginManagerTest, FirstLoginWithoutAReplyChangesNothing) {
    guestOnServer("p1");
    const std::string before = APIHelper::GetPlayerToken();
    // An HTTP error and an unreadable body are treated alike: both give error code 2, and the
    // guest's token and save stay as they were.
    for (Fault fault : {Fault::httpStatus(500), Fault::garbage()}) {
        server->injectFault(api->API_LOGIN_WITH_FB_FIRST, fault);
        expectResult(run(LoginManager::LoginToServerFirst(signedRecord("uid-x"))), false, 2, false,
                     "no reply");
        EXPECT_EQ(APIHelper::GetPlayerToken(), before);
        EXPECT_TRUE(DBHelper::GetGameData());
    }
}

TEST_F(LoginManagerTest, FirstLoginTakesTheIdentitysPlayerAndClearsThePlayerTables) {
    guestOnServer("p1");
    const LoginData record = signedRecord("uid-x");
    ownerOnServer(record, true);
    // Establishes that the device has a hero row to lose; otherwise the empty tables checked below
    // would prove nothing.
    ASSERT_EQ(rowsOf("p1"), 1u);
    expectResult(run(LoginManager::LoginToServerFirst(record)), true, 0, true, "accepted");
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // token begins with the player id. The part after the bar is generated and is not compared.
    EXPECT_EQ(APIHelper::GetPlayerToken().rfind("p-owner|", 0), 0u);
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, ""), "p-owner");
    EXPECT_TRUE(DBService::getInstance().GetList<DBGameData>().empty());
    EXPECT_TRUE(DBService::getInstance().GetList<DBPlayerHero>().empty());
    EXPECT_TRUE(DBService::getInstance().GetList<DBPlayer>().empty());
}

TEST_F(LoginManagerTest, FirstLoginRefusalsKeepTheDevicesAccount) {
    guestOnServer("p1");
    const std::string before = APIHelper::GetPlayerToken();
    // A freshly generated key signs a token with the right subject and audience, so the signature
    // is all that is wrong with it.
    const std::string foreignKey = platform::crypto::generateEd25519KeyPair().privateKeyPem;
    // The opposite fault: the signature is good, but the token was issued for uid-y while the
    // record claims uid-x. Both token faults give 123, whereas a valid identity without a player
    // gives 12.
    LoginData otherSubject = signedRecord("uid-y");
    otherSubject.f_user_id = "uid-x";
    struct Case {
        const char* name;
        LoginData record;
        int32_t code;
    } cases[] = {
        {"an identity no player has", signedRecord("uid-new"), 12},
        {"a forged token", signedRecord("uid-x", foreignKey), 123},
        {"another user's token", otherSubject, 123},
    };
    for (const Case& c : cases) {
        expectResult(run(LoginManager::LoginToServerFirst(c.record)), false, c.code, false, c.name);
        EXPECT_EQ(APIHelper::GetPlayerToken(), before) << c.name;
        EXPECT_EQ(rowsOf("p1"), 1u) << c.name;
    }
}

// ---- the link ----

TEST_F(LoginManagerTest, APlainLinkKeepsTheSaveAndStoresTheAuthId) {
    auto gameData = guestOnServer("p1");
    gameData->gold = 4321;
    DBHelper::SaveGameData(gameData, true);
    TaskCreator::AddTaskUpdateGameData();
    // Counted before the link, so the later comparison shows that linking to the same player
    // neither drops queued uploads nor adds any.
    const size_t pending = rows().size();
    const std::string before = APIHelper::GetPlayerToken();

    expectResult(run(LoginManager::LoginToServer(signedRecord("uid-x"))), true, 0, false, "linked");
    EXPECT_EQ(APIHelper::GetPlayerToken(), before);
    ASSERT_TRUE(DBHelper::GetGameData());
    EXPECT_EQ(DBHelper::GetGameData()->gold, 4321);
    EXPECT_EQ(rowsOf("p1"), 1u);
    EXPECT_EQ(rows().size(), pending) << "the pending uploads stay";
    EXPECT_EQ(queued(TaskConstant::TASK_UPDATE_GAME_DATA), 1u);
    auto players = DBService::getInstance().GetList<DBPlayer>();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->uid, "p1");
    EXPECT_EQ(players[0]->auth_id, "uid-x");
    // One post with update_type 0: without a conflict there is no second request.
    EXPECT_EQ(linkPosts(), std::vector<int32_t>{0});
}

// Accepted links whose token names another player, or no token at all, as a server may answer them.
TEST_F(LoginManagerTest, AnAcceptedLinkToAnotherPlayerSwitchesTheAccountAndOneWithoutATokenChangesNothing) {
    guestOnServer("p1");
    const std::string before = APIHelper::GetPlayerToken();
    // This token is written into a scripted reply, so it is registered by hand before the reply is
    // sent.
    rememberToken("p-other|0123456789abcdef");
    server->injectFault(api->API_LOGIN_WITH_FB,
                        Fault::replyBody(R"({"success":1,"error_code":0,"data":{"player":{"uid":"p1"}}})"));
    // An accepted reply without a token counts as no usable reply: it gives code 2 like a server
    // error, although its body says success.
    expectResult(run(LoginManager::LoginToServer(signedRecord("uid-x"))), false, 2, false, "no token");
    EXPECT_EQ(APIHelper::GetPlayerToken(), before);
    EXPECT_EQ(rowsOf("p1"), 1u);

    server->injectFault(
        api->API_LOGIN_WITH_FB,
        Fault::replyBody(R"({"success":1,"error_code":0,"data":{"token":"p-other|0123456789abcdef",)"
                         R"("player":{"uid":"p-other","auth_id":"uid-x"}}})"));
    // The token names p-other while the device is p1, so the link succeeds but asks for a reload.
    // The old player's save and heroes are gone, and the one player row left is the new account's.
    expectResult(run(LoginManager::LoginToServer(signedRecord("uid-x"))), true, 0, true, "another player");
    EXPECT_EQ(APIHelper::GetPlayerToken(), "p-other|0123456789abcdef");
    EXPECT_TRUE(DBService::getInstance().GetList<DBGameData>().empty());
    EXPECT_EQ(rowsOf("p1"), 0u);
    auto players = DBService::getInstance().GetList<DBPlayer>();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->uid, "p-other");
}

TEST_F(LoginManagerTest, AConflictWithoutAServerSaveKeepsTheDevicesSaveWithoutAsking) {
    guestOnServer("p1");
    const LoginData record = signedRecord("uid-x");
    ownerOnServer(record, false);
    expectResult(run(LoginManager::LoginToServer(record)), true, 0, false, "device save");
    // The first post meets the conflict. As the account has no save to lose, the second is sent
    // with 1 at once, and the device's data is moved to p-owner.
    EXPECT_EQ(linkPosts(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(PopupLinkFB::Instance(), nullptr) << "no popup was shown";
    EXPECT_EQ(APIHelper::GetPlayerToken().rfind("p-owner|", 0), 0u);
    EXPECT_EQ(rowsOf("p-owner"), 1u);
    EXPECT_EQ(DBHelper::GetGameData()->playerUid, "p-owner");
}

TEST_F(LoginManagerTest, AClosedConflictPopupChangesNothing) {
    guestOnServer("p1");
    const LoginData record = signedRecord("uid-x");
    ownerOnServer(record, true);
    // Taken after ownerOnServer(), which has put the guest's token back, so this is the device's
    // own token and not the owner's.
    const std::string before = APIHelper::GetPlayerToken();
    auto link = start(LoginManager::LoginToServer(record));
    ASSERT_TRUE(pumpUntil([] { return shownPopup() != nullptr; }, 0.1));
    EXPECT_EQ(shownPopup()->s_Chapter->text(), GameUtils::GetStoryModeChapterName(2, 3, 4));
    EXPECT_EQ(shownPopup()->s_Power->text(), AbbrevationUtils::AbbreviateNumber(1234, 2, 0, 3));
    EXPECT_EQ(shownPopup()->s_LastSavedTime->text(), "Last save \n2026-12-01");
    press("BtnClose");
    ASSERT_TRUE(pumpUntil([&] { return link->value.has_value(); }, 0.1));
    // Closing is a choice and not an error: success is false but the code is 0, which separates it
    // from the no-reply code 2.
    expectResult(*link->value, false, 0, false, "closed");
    EXPECT_EQ(APIHelper::GetPlayerToken(), before);
    EXPECT_EQ(rowsOf("p1"), 1u);
    // The opening request is the only one sent; closing the popup sends no second post.
    EXPECT_EQ(linkPosts(), std::vector<int32_t>{0});
    EXPECT_EQ(PopupLinkFB::Instance(), nullptr);
}

TEST_F(LoginManagerTest, TakingTheServerSaveSwitchesTheAccountAndAsksForAReload) {
    guestOnServer("p1");
    const LoginData record = signedRecord("uid-x");
    ownerOnServer(record, true);
    expectResult(linkAndChoose(record, "BtnSyncServer"), true, 0, true, "server save");
    // The choice goes out as a second post with update_type 2. The local save is then cleared
    // instead of overwritten, which is why the result asks for a reload.
    EXPECT_EQ(linkPosts(), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(APIHelper::GetPlayerToken().rfind("p-owner|", 0), 0u);
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, ""), "p-owner");
    EXPECT_TRUE(DBService::getInstance().GetList<DBGameData>().empty());
    EXPECT_TRUE(DBService::getInstance().GetList<DBPlayerHero>().empty());
}

TEST_F(LoginManagerTest, KeepingTheDevicesSaveUploadsItUnderTheAccountsPlayer) {
    auto gameData = guestOnServer("p1");
    gameData->gold = 4321;
    DBHelper::SaveGameData(gameData, false);  // still waiting for its coalesced write
    const LoginData record = signedRecord("uid-x");
    ownerOnServer(record, true);
    // A create-player task is still queued when the link begins. It has to end as complete, since
    // the device now belongs to a player who already exists on the server.
    addRow(TaskConstant::TASK_CREATE_PLAYER, "", TaskConstant::TYPE_OVERRIDE);
    startQueue(1);

    expectResult(linkAndChoose(record, "BtnOverrideServer"), true, 0, false, "device save");
    EXPECT_EQ(linkPosts(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(row(TaskConstant::TASK_CREATE_PLAYER)->status, TaskConstant::TASK_STATUS_COMPLETE);
    EXPECT_EQ(APIHelper::GetPlayerToken().rfind("p-owner|", 0), 0u);
    EXPECT_EQ(rowsOf("p-owner"), 1u);
    EXPECT_EQ(rowsOf("p1"), 0u);
    ASSERT_TRUE(DBHelper::GetGameData());
    // The kept save is moved to the account's player: the owner id changes while the gold stays at
    // the device's 4321.
    EXPECT_EQ(DBHelper::GetGameData()->playerUid, "p-owner");
    EXPECT_EQ(DBHelper::GetGameData()->gold, 4321);
    EXPECT_EQ(DBHelper::GetPlayer()->auth_id, "uid-x");

    // Reads the gold of the first save stored for p-owner. It gives -1 when nothing is stored or
    // the field is missing, so the wait below simply goes on until 4321 replaces the owner's 999.
    auto storedGold = [&]() -> double {
        for (const auto& [key, body] : server->storedUploads("p-owner", "game_data"))
            return OrderedJson::parse(body).value("gold", -1.0);
        return -1;
    };
    // The result is kept instead of asserted at once, so that the failure message can list every
    // queued task with its status and retries.
    const bool uploaded = pumpUntil([&] { return storedGold() == 4321; });
    std::string queue;
    for (const auto& task : rows())
        queue += task->name_code.value_or("") + " status " + std::to_string(task->status) + " retries " +
                 std::to_string(task->retry_count) + "; ";
    ASSERT_TRUE(uploaded) << "stored gold " << storedGold() << ", queue: " << queue;
    const auto stored = server->storedUploads("p-owner", "game_data");
    // The upload replaced the owner's earlier save; a second entry would mean both were kept side
    // by side.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(OrderedJson::parse(stored[0].second).value("playerUid", ""), "p-owner");
    // The rest of the save goes up under the account too.
    EXPECT_TRUE(
        pumpUntil([&] { return server->storedUploads("p-owner", "heroes").size() == rowsOf("p-owner"); }));
}

}  // namespace
