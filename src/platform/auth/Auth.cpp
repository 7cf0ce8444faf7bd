// The authentication stand-in of the desktop build.
#include "platform/auth/Auth.h"

#include <stdexcept>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/storage/AtomicFile.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/WorkerPool.h"
#include "engine/time/Clock.h"
#include "platform/auth/IdToken.h"

namespace platform {
namespace {

// Answers sign-ins from a script and issues signed ID tokens for the resulting user.
// signInWithCredential() records the credential and chooses an answer; answer() turns it into a
// result, delivers it through a CompletionSource and sets the current user. idToken() then signs
// claims about that user with the key file named in AuthSettings, until signOut() clears the user.
// The members have no lock and belong to the main thread; a worker job touches just what it
// captured.
std::shared_ptr<Auth>& installed() {
    static std::shared_ptr<Auth> service;
    return service;
}

const char* kindName(AuthCredentialKind kind) {
    switch (kind) {
        case AuthCredentialKind::Facebook:
            return "facebook";
        case AuthCredentialKind::Google:
            return "google";
        case AuthCredentialKind::PlayGames:
            return "playgames";
        case AuthCredentialKind::OAuth:
            return "oauth";
    }
    // Reached just by a value outside the enum; it gives the same empty provider as a user without
    // a recorded kind.
    return "";
}

// An answer handed over from the thread that made it.
struct Delivered {
    AuthSignInResult result;
    // Travels with the result because the thread that answers and the one that resumes the sign-in
    // can differ.
    std::thread::id thread;
};

}  // namespace

AuthCredential AuthCredential::facebook(std::string accessToken) {
    AuthCredential credential;
    credential.kind = AuthCredentialKind::Facebook;
    // Fields the kind does not use stay empty, here and in the other factories.
    credential.accessToken = std::move(accessToken);
    return credential;
}

AuthCredential AuthCredential::google(std::string idToken, std::string accessToken) {
    AuthCredential credential;
    credential.kind = AuthCredentialKind::Google;
    credential.idToken = std::move(idToken);
    credential.accessToken = std::move(accessToken);
    return credential;
}

AuthCredential AuthCredential::playGames(std::string serverAuthCode) {
    AuthCredential credential;
    credential.kind = AuthCredentialKind::PlayGames;
    credential.serverAuthCode = std::move(serverAuthCode);
    return credential;
}

AuthCredential AuthCredential::oauth(std::string providerId, std::string idToken, std::string rawNonce,
                                     std::string accessToken) {
    AuthCredential credential;
    credential.kind = AuthCredentialKind::OAuth;
    credential.providerId = std::move(providerId);
    credential.idToken = std::move(idToken);
    credential.rawNonce = std::move(rawNonce);
    credential.accessToken = std::move(accessToken);
    return credential;
}

AuthSettings& AuthSettings::current() {
    static AuthSettings settings;
    // The reset assigns defaults into the same object, so references obtained from current() stay
    // valid and see the new values.
    static const engine::ResetEntry reset("auth settings", engine::ResetStage::Settings,
                                          [] { settings = AuthSettings{}; });
    return settings;
}

AuthScript AuthScript::signedIn(AuthUser user) {
    AuthScript script;
    script.kind = Kind::SignedIn;
    script.user = std::move(user);
    return script;
}

AuthScript AuthScript::cancelled() {
    AuthScript script;
    script.kind = Kind::Cancelled;
    return script;
}

AuthScript AuthScript::failed(std::string error) {
    AuthScript script;
    script.kind = Kind::Failed;
    script.error = std::move(error);
    return script;
}

AuthScript AuthScript::never() {
    AuthScript script;
    script.kind = Kind::Never;
    return script;
}

engine::Task<AuthSignInResult> AuthStandIn::signInWithCredential(AuthCredential credential) {
    // Copied out before the credential is moved away on the next line; it is needed again after
    // the wait.
    const AuthCredentialKind kind = credential.kind;
    signIns_.push_back(std::move(credential));
    AuthScript next;
    // A scripted answer goes before the local test user, and failure comes last. With one scripted
    // cancel and a local user set, the first sign-in is cancelled and the second signs that user
    // in.
    if (!queue_.empty()) {
        next = std::move(queue_.front());
        queue_.pop_front();
    } else if (const auto& local = AuthSettings::current().localTestUser) {
        next = AuthScript::signedIn(*local);
    } else {
        next = AuthScript::failed("sign-in is not available on this device");
    }
    engine::Task<AuthSignInResult> answering = answer(std::move(next));
    AuthSignInResult result = co_await std::move(answering);
    // A cancelled or failed sign-in leaves the earlier user and kind in place.
    if (result.status == AuthSignInResult::Status::SignedIn) currentKind_ = kind;
    co_return result;
}

engine::Task<AuthSignInResult> AuthStandIn::answer(AuthScript script) {
    AuthSignInResult result;
    switch (script.kind) {
        case AuthScript::Kind::SignedIn:
            result.status = AuthSignInResult::Status::SignedIn;
            result.user = script.user;
            break;
        case AuthScript::Kind::Cancelled:
            result.status = AuthSignInResult::Status::Cancelled;
            break;
        case AuthScript::Kind::Failed:
            result.status = AuthSignInResult::Status::Failed;
            result.errorCode = kAuthSignInUnavailable;
            result.error = script.error;
            break;
        case AuthScript::Kind::Never:
            // The status stays at its default, Failed, but nobody sees it, since this result is
            // not delivered.
            break;
    }
    engine::CompletionSource<Delivered> source;
    // The task is taken first because the Never branch moves the source away.
    engine::Task<Delivered> wait = source.task();
    if (script.kind == AuthScript::Kind::Never) {
        // Holding the source keeps the sign-in pending. The pointer is stored as shared_ptr<void>
        // because Delivered is local to this file, and it still destroys the source with its real
        // type.
        forever_.push_back(std::make_shared<engine::CompletionSource<Delivered>>(std::move(source)));
    } else if (script.onWorkerThread) {
        // The job owns copies of the source and the result, so it does not depend on this
        // coroutine's locals. It is mutable because setResult() is called on the captured source.
        engine::Scheduler::current().workers().post([source, result]() mutable {
            source.setResult(Delivered{result, std::this_thread::get_id()});
        });
    } else {
        source.setResult(Delivered{result, std::this_thread::get_id()});
    }
    Delivered delivered = co_await std::move(wait);
    lastAnswerThread_ = delivered.thread;
    // The result and the current user may differ on purpose: a script that signs in A with
    // currentUserAfter B returns A, while currentUser() and later ID tokens name B.
    if (delivered.result.status == AuthSignInResult::Status::SignedIn)
        current_ = script.currentUserAfter ? *script.currentUserAfter : delivered.result.user;
    co_return delivered.result;
}

engine::Task<std::string> AuthStandIn::idToken(bool /*forceRefresh*/) {
    if (!current_) throw std::runtime_error("no user is signed in");
    const std::filesystem::path& keyFile = AuthSettings::current().signingKeyFile;
    if (keyFile.empty()) throw std::runtime_error("no ID token signing key is set");
    // The key is read anew for each token, so a changed file or setting counts from the next call.
    std::optional<std::string> key = engine::readWholeFile(keyFile);
    if (!key) throw std::runtime_error("the ID token signing key cannot be read");
    idtoken::IdTokenClaims claims;
    claims.subject = current_->userId;
    claims.name = current_->displayName;
    claims.email = current_->email;
    // A user set through setCurrentUser() alone has no kind, so the provider claim is then empty.
    claims.provider = currentKind_ ? kindName(*currentKind_) : "";
    // Integer division turns milliseconds into whole seconds: 5999 becomes 5.
    claims.issuedAt = engine::Clock::UnixMilliseconds() / 1000;
    claims.audience = AuthSettings::current().audience;
    std::string token = idtoken::signIdToken(claims, *key);
    // Counted after signing, so a call that threw above leaves the count unchanged.
    ++tokensIssued_;
    co_return token;
}

void AuthStandIn::signOut() {
    current_.reset();
    // Cleared with the user, or a user set later by setCurrentUser() would carry the old provider
    // in its tokens.
    currentKind_.reset();
    ++signOuts_;
}

void AuthStandIn::reset() {
    queue_.clear();
    forever_.clear();
    signIns_.clear();
    current_.reset();
    currentKind_.reset();
    lastAnswerThread_.reset();
    signOuts_ = 0;
    tokensIssued_ = 0;
}

AuthStandIn& authStandIn() {
    static AuthStandIn standIn;
    static const engine::ResetEntry reset("auth stand-in", engine::ResetStage::Settings,
                                          [] { standIn.reset(); });
    return standIn;
}

Auth& auth() {
    if (const auto& service = installed()) return *service;
    return authStandIn();
}

void installAuth(std::shared_ptr<Auth> service) {
    // Drops this holder's share of the previous service, so a reference from auth() should not be
    // kept across an install.
    installed() = std::move(service);
}

}  // namespace platform
