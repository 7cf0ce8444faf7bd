// The login manager's provider sign-ins and server logins. Tokens (provider, ID and player) never reach a
// log line: only names, user ids, flags and codes are logged.
#include "game/account/LoginManager.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "engine/tasks/CompletionSource.h"
#include "game/account/AccountReconcile.h"
#include "game/account/LinkFBInfo.h"
#include "game/account/LoginCalls.h"
#include "game/account/MyAppleUtil.h"
#include "game/account/MyFacebookUtil.h"
#include "game/account/PlayGameServices.h"
#include "game/account/RawNonce.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/PlayerReown.h"
#include "game/server/APIHelper.h"
#include "game/server/AccountResponses.h"
#include "game/server/UpdateTaskMgr.h"
#include "game/ui/PopupLoading.h"
#include "platform/facebook/Facebook.h"
#include "platform/playgames/PlayGames.h"

namespace ExternalModules::LoginManager {
namespace {

using DataServices::API::Response::FBLoginData;
using DataServices::API::Response::FBLoginResponse;
using Reply = std::shared_ptr<FBLoginResponse>;

// Turns a provider's credential into a LoginData record, and a LoginData record into a player
// token on this device. The sign-ins pass their credential through DoLoginTask and makeRecord, and
// leave the local player alone. The server logins send the record through post and test the reply
// in a fixed order: no reply, a refusal, a missing token, and only then the local change. The two
// halves share nothing but the record that the caller carries from one to the other. A save
// conflict makes LoginToServer ask the player and post the same record a second time.
constexpr const char* kLoadingMessage = "Loading";
constexpr int32_t kServerError = 2;     // no reply
constexpr int32_t kAlreadyLinked = 3;   // the provider account already has a player
constexpr int32_t kLinkDeviceSave = 1;  // update_type: the device's save wins
constexpr int32_t kLinkServerSave = 2;  // update_type: the server's save wins
constexpr int32_t kGoogleProvider = static_cast<int32_t>(LoginProvider::Google);

// Used only before the first local write of a login, so need_reload stays false and the device
// keeps its current token and rows.
LoginFirebaseResult failed(int32_t code) {
    return {false, code, false};
}

// The player id a player token names: the text before its first "|".
std::string loginPlayerIdOf(const std::string& token) {
    // "42|abc" gives "42". Without a "|" find returns npos, and substr then yields the whole
    // token.
    return token.substr(0, token.find('|'));
}

// An accepted reply's player token; none for a reply that lacks it (it cannot be read as an acceptance).
std::optional<std::string> tokenOf(const Reply& reply) {
    // The tests run left to right and each one guards the next dereference. An empty token counts
    // as a missing one, so callers need only one check.
    if (!reply || !reply->data || !reply->data->token || reply->data->token->empty()) return std::nullopt;
    return reply->data->token;
}

// What the login flow reads while its popups are missing: nothing was picked.
engine::Task<LoginProvider> noProvider() {
    co_return LoginProvider::None;
}

engine::Task<LinkFBResult> noChoice() {
    co_return LinkFBResult::None;
}

// The record of a signed-in user: its ID token (never forced to refresh) and profile.
engine::Task<std::optional<LoginData>> makeRecord(platform::AuthUser user, std::string username,
                                                  bool withPhoto, int32_t provider) {
    std::string token;
    try {
        // The user and the other arguments are taken by value, so they live in this coroutine's
        // frame and remain valid across the wait for the token.
        engine::Task<std::string> request = platform::auth().idToken(false);
        token = co_await std::move(request);
    } catch (const std::exception& e) {
        SimpleLog::LogWarning(std::string("The ID token could not be had: ") + e.what());
        // A record without an ID token would be no use to the server login, so the whole sign-in
        // counts as failed.
        co_return std::nullopt;
    }
    LoginData data;
    data.ftoken = std::move(token);
    data.update_type = 0;
    data.username = std::move(username);
    // A missing photo and a caller that wants none both end as an empty string.
    data.avatar_url = withPhoto ? user.photoUrl.value_or("") : std::string();
    data.email = user.email;
    data.f_user_id = user.userId;
    data.login_provider = provider;
    co_return data;
}

// A post that never answers (its callback dropped) counts as no reply.
engine::Task<Reply> post(bool first, LoginData record) {
    try {
        // The flag only picks the endpoint; both calls answer with the same reply type, so the
        // callers can treat them alike.
        engine::Task<Reply> call = first ? APIHelper::LoginWithFirebaseFirstAsync(std::move(record))
                                         : APIHelper::LoginWithFirebaseAsync(std::move(record));
        co_return co_await std::move(call);
    } catch (const engine::AbandonedError&) {
        // The null reply takes the same path as a server that did not answer, and callers report
        // it as kServerError. Other exceptions still pass through to them.
        co_return nullptr;
    }
}

// The server's player row as the local player, with the provider's user id as its auth_id.
void savePlayer(const Reply& reply, const LoginData& record) {
    // Reads reply->data without a test: both callers come here only after tokenOf returned a
    // token, which proves that the reply and its data exist.
    std::shared_ptr<DBPlayer> player = reply->data->player;
    if (!player) player = DBHelper::GetPlayer();
    if (!player) return;
    // The row is shared with the reply or with the database helper, so the id is written to a copy
    // and the shared object stays as it was.
    auto copy = std::make_shared<DBPlayer>(*player);
    // An auth_id that is already set wins; the record's user id fills in only an absent or empty
    // one.
    if (copy->auth_id.value_or("").empty()) copy->auth_id = record.f_user_id;
    DBHelper::SavePlayer(copy);
}

// The device's account is replaced by the reply's: the player tables go first, so a failed clear leaves the
// old token with the old rows.
LoginFirebaseResult switchAccount(const std::string& token) {
    DBHelper::ClearAllPlayerData();
    APIHelper::SetPlayerToken(token);
    return {true, 0, true};
}

// The linked account keeps this device's save: the local rows move to the account's player, then that save
// is uploaded.
LoginFirebaseResult keepDeviceSave(const Reply& reply, const LoginData& record) {
    // Each of these checks must come before KeepDeviceSave, since a failure after the rows have
    // moved could no longer be reported as a login that changed nothing.
    if (!reply) return failed(kServerError);
    if (reply->success != 1) return failed(reply->error_code);
    std::optional<std::string> token = tokenOf(reply);
    if (!token) return failed(kServerError);
    AccountReconcile::KeepDeviceSave(*token);
    savePlayer(reply, record);
    // The upload starts last, after the rows belong to the account's player and the player row is
    // saved, so that it does not start from the state before the link.
    UpdateTaskMgr::getInstance()->ImmediatelyRunTask(nullptr);
    return {true, 0, false};
}

// The second post of a conflict. The record is a copy, so setting update_type here does not touch
// the one the caller holds.
engine::Task<LoginFirebaseResult> repost(LoginData record, int32_t updateType) {
    // LoginToServer hides the overlay before it asks the player, so it has to be shown again for
    // this request.
    PopupLoading::Show(kLoadingMessage);
    record.update_type = updateType;
    engine::Task<Reply> call = post(false, record);
    Reply reply = co_await std::move(call);
    // The reply goes on unchecked because keepDeviceSave makes the same three checks itself. Below
    // this line only the server's save is left as the choice.
    if (updateType == kLinkDeviceSave) co_return keepDeviceSave(reply, record);
    if (!reply) co_return failed(kServerError);
    if (reply->success != 1) co_return failed(reply->error_code);
    SimpleLog::Log("Sync Server Success", reply->error_code);
    std::optional<std::string> token = tokenOf(reply);
    if (!token) co_return failed(kServerError);
    co_return switchAccount(*token);
}

// The Facebook or Play Games credential signed in to the authentication service, and the user's record;
// none when the service cancels or fails.
engine::Task<std::optional<LoginData>> signInWith(platform::AuthCredential credential) {
    engine::Task<SdkLoginResult> signIn = LoginManager::DoLoginTask(std::move(credential));
    const SdkLoginResult result = co_await std::move(signIn);
    if (result.isCanceled) {
        SimpleLog::Log("SignInWithCredentialAsync was canceled.");
        co_return std::nullopt;
    }
    // The test for a user guards the dereference below, in case the service reports success
    // without one.
    if (result.isFaulted || !result.firebaseUser) {
        SimpleLog::Log("SignInWithCredentialAsync was faulted.");
        co_return std::nullopt;
    }
    const platform::AuthUser& user = *result.firebaseUser;
    SimpleLog::Log("User signed in successfully:", user.displayName);
    // Facebook and Play Games records both carry 0 as login_provider; DoLoginGoogle is the one
    // sign-in here that passes its own provider number.
    engine::Task<std::optional<LoginData>> record = makeRecord(user, user.displayName, true, 0);
    co_return co_await std::move(record);
}

}  // namespace

// ---- the authentication service ----

engine::Task<SdkLoginResult> LoginManager::DoLoginTask(platform::AuthCredential credential) {
    // Folds success, cancelling, failure and a thrown standard exception into one result, so
    // callers test flags and need no try block of their own. Both flags start false, and
    // firebaseUser is filled only on the success branch.
    SdkLoginResult result;
    try {
        engine::Task<platform::AuthSignInResult> signIn =
            platform::auth().signInWithCredential(std::move(credential));
        const platform::AuthSignInResult outcome = co_await std::move(signIn);
        if (outcome.status == platform::AuthSignInResult::Status::Cancelled) {
            result.isCanceled = true;
        } else if (outcome.status == platform::AuthSignInResult::Status::Failed) {
            result.isFaulted = true;
        } else {
            result.firebaseUser = outcome.user;
        }
    } catch (const std::exception&) {
        result.isFaulted = true;
    }
    co_return result;
}

// ---- provider sign-ins ----

engine::Task<std::optional<LoginData>> LoginManager::DoLoginFacebook() {
    engine::Task<LoginFBResult> login = MyFacebookUtil::getInstance()->DoLoginFB();
    const LoginFBResult facebook = co_await std::move(login);
    if (!facebook.success || !facebook.userInfo) co_return std::nullopt;
    // The token of the user this login answered, never one the SDK held for somebody else.
    std::optional<platform::FacebookAccessToken> access = platform::facebook().currentAccessToken();
    // Also ends the login when the SDK holds no token at all. If the login answered user A while
    // the SDK's token belongs to B, going on would sign in B under A's login.
    if (!access || access->userId != facebook.userInfo->m_FBID) co_return std::nullopt;
    SimpleLog::Log("FB Token");
    platform::AuthCredential credential = platform::AuthCredential::facebook(access->tokenString);
    engine::Task<std::optional<LoginData>> record = signInWith(std::move(credential));
    co_return co_await std::move(record);
}

engine::Task<std::optional<LoginData>> LoginManager::DoLoginGoogle() {
    SimpleLog::Log("Login Google start.");
    engine::Task<LoginGoogleResult> login = PlayGameServices::getInstance()->LoginGoogleAsync();
    const LoginGoogleResult google = co_await std::move(login);
    SimpleLog::Log("Login Google result.", google.success);
    if (!google.success) {
        SimpleLog::Log("Login Google was failed.");
        co_return std::nullopt;
    }
    // From here on the steps match those of signInWith, but with their own log lines and with
    // kGoogleProvider in the record.
    platform::AuthCredential credential = platform::AuthCredential::google(google.googleIdToken, "");
    engine::Task<SdkLoginResult> signIn = DoLoginTask(std::move(credential));
    const SdkLoginResult result = co_await std::move(signIn);
    if (result.isCanceled) {
        SimpleLog::Log("Login Google was canceled.");
        co_return std::nullopt;
    }
    if (result.isFaulted || !result.firebaseUser) {
        SimpleLog::Log("Login Google was faulted.");
        co_return std::nullopt;
    }
    const platform::AuthUser& user = *result.firebaseUser;
    SimpleLog::Log(fmt::format("Login Google successfully: - DisplayName: {0}", user.displayName));
    engine::Task<std::optional<LoginData>> record = makeRecord(user, user.displayName, true, kGoogleProvider);
    co_return co_await std::move(record);
}

engine::Task<std::optional<LoginData>> LoginManager::DoLoginPlayServices() {
    engine::Task<PlayServiceResult> login = PlayGameServices::getInstance()->LoginAsync();
    const PlayServiceResult games = co_await std::move(login);
    if (!games.success) co_return std::nullopt;
    // The server auth code is read only after LoginAsync has reported success, because it belongs
    // to that signed-in session.
    platform::AuthCredential credential =
        platform::AuthCredential::playGames(platform::playGames().serverAuthCode());
    engine::Task<std::optional<LoginData>> record = signInWith(std::move(credential));
    co_return co_await std::move(record);
}

engine::Task<std::optional<LoginData>> LoginManager::DoLoginIOS(Completion completion) {
    MyAppleUtil* apple = MyAppleUtil::getInstance();
    if (apple == nullptr) {
        // The completion is called on this early exit too, so a caller that listens only to it
        // still hears the end of the sign-in.
        if (completion) completion(std::nullopt);
        co_return std::nullopt;
    }
    SimpleLog::Log("Get IOS Info");
    SimpleLog::Log("IOS: Get Rawnonce");
    const std::string rawNonce = RawNonce::GenerateRandomString(32);
    const std::string nonce = RawNonce::GenerateSHA256NonceFromRawNonce(rawNonce);
    SimpleLog::Log("IOS: End Rawnonce");
    // Both values must be in place before DoLogin, which reads them after its start delay. The
    // hash travels with the request to Apple, and the raw value goes to the authentication
    // service, which can then match the two.
    apple->_Nonce = nonce;
    apple->_RawNonce = rawNonce;
    // This sign-in's own outcome, not the record an earlier sign-in left behind.
    auto outcome = std::make_shared<engine::CompletionSource<std::optional<LoginData>>>();
    // The task is taken before DoLogin receives the callback, so the answer has somewhere to go
    // however early it comes.
    engine::Task<std::optional<LoginData>> answered = outcome->task();
    auto callback = [completion, outcome](std::optional<LoginData> data) {
        // The completion gets a copy first, because setResult moves the record away. The shared
        // pointer in the capture keeps the source alive for as long as the callback exists.
        if (completion) completion(data);
        outcome->setResult(std::move(data));
    };
    engine::Task<std::optional<LoginData>> started = apple->DoLogin(std::move(callback));
    // This wait covers only the sending of the request, and its answer is ignored. The real
    // outcome arrives through the callback and is awaited on the next line.
    co_await std::move(started);
    co_return co_await std::move(answered);
}

engine::Task<std::optional<LoginData>> LoginManager::PerformFirebaseAuthentication(
    platform::AppleCredential credential, std::string rawNonce, DataSetter setter, Completion completion) {
    SimpleLog::Log("IOS: Encrypt Token");
    // Apple hands over the token and the code as bytes, while the credential takes text, so both
    // are copied into strings unchanged.
    const std::string idToken(credential.identityToken.begin(), credential.identityToken.end());
    const std::string authorizationCode(credential.authorizationCode.begin(),
                                        credential.authorizationCode.end());
    SimpleLog::Log("LoginApple: Start Firebase Credential");
    platform::AuthCredential oauth = platform::AuthCredential::oauth(platform::kAppleProviderId, idToken,
                                                                     std::move(rawNonce), authorizationCode);
    SimpleLog::Log("LoginApple: Start Signin");
    engine::Task<SdkLoginResult> signIn = DoLoginTask(std::move(oauth));
    const SdkLoginResult result = co_await std::move(signIn);
    SimpleLog::Log("LoginApple: Check Login Result");
    // Stays empty on both failure branches and when makeRecord fails, so the two calls at the end
    // serve all outcomes without further flags.
    std::optional<LoginData> record;
    if (result.isCanceled) {
        SimpleLog::Log("LoginApple: SignInWithCredentialAsync was canceled.");
    } else if (result.isFaulted || !result.firebaseUser) {
        SimpleLog::Log("LoginApple: SignInWithCredentialAsync was faulted.");
    } else {
        const platform::AuthUser& user = *result.firebaseUser;
        std::string name = user.displayName;
        // Apple supplies the name only the first time a user authorises the app, so an empty one
        // is common. The service's current user is asked next; if that has no name either, the
        // record keeps an empty one.
        if (name.empty()) {
            if (std::optional<platform::AuthUser> current = platform::auth().currentUser())
                name = current->displayName;
        }
        SimpleLog::Log("LoginApple: User signed in successfully: firebase_user_name: " + name);
        engine::Task<std::optional<LoginData>> made = makeRecord(user, name, false, 0);
        record = co_await std::move(made);
    }
    // The setter runs before the completion so that a completion reading the stored record finds
    // this sign-in's data. On failure the setter is skipped and the earlier stored record stays.
    if (record && setter) setter(*record);
    if (completion) completion(record);
    co_return record;
}

// ---- server logins ----

engine::Task<LoginProvider> LoginManager::ShowLoginSelect() {
    // The fallback task answers None at once when no screen has been installed, so the caller sees
    // the same value as for a closed popup.
    engine::Task<LoginProvider> choice = LoginCalls::ProviderChosen.callOr(noProvider());
    co_return co_await std::move(choice);
}

engine::Task<LoginFirebaseResult> LoginManager::LoginToServerFirst(LoginData record) {
    PopupLoading::Show(kLoadingMessage);
    // The record is not needed after the post, so it is moved. Unlike LoginToServer, this login
    // opens no conflict popup: kAlreadyLinked comes back as an ordinary error code.
    engine::Task<Reply> call = post(true, std::move(record));
    const Reply reply = co_await std::move(call);
    if (!reply) co_return failed(kServerError);
    if (reply->success != 1) co_return failed(reply->error_code);
    SimpleLog::Log("Sync Server Success", reply->error_code);
    std::optional<std::string> token = tokenOf(reply);
    if (!token) co_return failed(kServerError);
    // The token's player is not compared with the local one: success always clears the tables and
    // asks for a reload, even when both are the same player.
    co_return switchAccount(*token);
}

engine::Task<LoginFirebaseResult> LoginManager::LoginToServer(LoginData record) {
    PopupLoading::Show(kLoadingMessage);
    // Zero says that no save has been chosen yet. The post gets a copy, since the record is needed
    // again for savePlayer or for the second post.
    record.update_type = 0;
    engine::Task<Reply> call = post(false, record);
    const Reply reply = co_await std::move(call);
    if (!reply) co_return failed(kServerError);
    if (reply->success == 1) {
        SimpleLog::Log("Login FB Success", reply->error_code);
        std::optional<std::string> token = tokenOf(reply);
        if (!token) co_return failed(kServerError);
        // The same player keeps its save; another player's token is an account switch.
        if (loginPlayerIdOf(*token) != DBHelper::GetPlayerId()) {
            // With local player 42, a token beginning "57|" lands here: the tables are cleared and
            // need_reload is true, while one beginning "42|" skips this block.
            LoginFirebaseResult switched = switchAccount(*token);
            // Must follow switchAccount, whose clearing would otherwise wipe the row just saved.
            if (reply->data->player) DBHelper::SavePlayer(std::make_shared<DBPlayer>(*reply->data->player));
            co_return switched;
        }
        APIHelper::SetPlayerToken(*token);
        savePlayer(reply, record);
        co_return LoginFirebaseResult{true, 0, false};
    }
    // Past this line the refusal is a conflict with an existing player; other codes go back to the
    // caller unchanged.
    if (reply->error_code != kAlreadyLinked) co_return failed(reply->error_code);

    // The other player has no save, so there is nothing to compare and the device's save wins
    // without a question. A reply with no data at all does not enter here: it reaches the popup
    // with a default summary.
    if (reply->data && !reply->data->game_data) {
        engine::Task<LoginFirebaseResult> again = repost(record, kLinkDeviceSave);
        co_return co_await std::move(again);
    }
    const LinkFBInfo info = LinkInfoOf(reply->data.get());
    // The overlay comes down before the popup asks, and repost raises it again. A popup closed
    // without a choice therefore leaves it hidden.
    PopupLoading::Hide();
    engine::Task<LinkFBResult> asking = LoginCalls::LinkConflictSettled.callOr(noChoice(), info);
    const LinkFBResult choice = co_await std::move(asking);
    // Code 0 together with success false lets the caller tell a player who backed out from a real
    // error. Nothing more is posted and the local save is untouched.
    if (choice == LinkFBResult::None) co_return LoginFirebaseResult{false, 0, false};
    // The two numberings run opposite ways: SyncServer is 1 but posts update_type 2, and
    // OverrideServer is 2 but posts 1. Casting the choice straight to the number would keep the
    // wrong save.
    const int32_t updateType = choice == LinkFBResult::SyncServer ? kLinkServerSave : kLinkDeviceSave;
    engine::Task<LoginFirebaseResult> again = repost(record, updateType);
    co_return co_await std::move(again);
}

LinkFBInfo LoginManager::LinkInfoOf(const FBLoginData* data) {
    LinkFBInfo info;
    // Without a save, the summary keeps its defaults: zeros, and no date or hero.
    if (data == nullptr || !data->game_data || !data->game_data->data) return info;
    const DBUserProperty& save = *data->game_data->data;
    if (const auto& chapter = save.current_story_mode_chapter) {
        info.world = chapter->world_id;
        info.level = chapter->level;
        info.chapter = chapter->chapter;
    }
    info.power = save.hero_power;
    info.heroNamecode = save.current_hero_name_code;
    // Once a save exists the date is set, if only to an empty string, so an absent value means
    // that there was no save to describe.
    info.lastSavedTime = std::string();
    if (save.user_property) {
        auto it = save.user_property->find("last_save_time");
        // The key can be present without a value; the second test keeps such an entry from being
        // dereferenced.
        if (it != save.user_property->end() && it->second) info.lastSavedTime = *it->second;
    }
    return info;
}

}  // namespace ExternalModules::LoginManager
