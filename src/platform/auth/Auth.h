// The authentication service as the game uses it: credentials of four kinds, sign-in with a credential
// (cancelled, failed or a user), the signed-in user's ID token, the current user and sign-out. The desktop
// build has no vendor: its stand-in answers what a test scripted, optionally from a worker thread, and
// issues ID tokens signed with the private key a setting names. Unscripted, a sign-in fails at once, unless
// a setting names one local test identity for play against the local game server.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/Task.h"
#include "platform/auth/IdToken.h"

namespace platform {

// The error code of a sign-in the desktop build cannot make, as the game server names an unusable token.
inline constexpr int32_t kAuthSignInUnavailable = 123;
// The provider id of the OAuth credential of Sign in with Apple.
inline constexpr const char* kAppleProviderId = "apple.com";

enum class AuthCredentialKind { Facebook, Google, PlayGames, OAuth };

// A provider's proof. Its texts are credentials: never logged.
struct AuthCredential {
    AuthCredentialKind kind = AuthCredentialKind::Facebook;
    std::string providerId;      // OAuth only
    std::string idToken;         // Google, OAuth
    std::string accessToken;     // Facebook, Google (may be empty), OAuth
    std::string rawNonce;        // OAuth
    std::string serverAuthCode;  // Play Games

    static AuthCredential facebook(std::string accessToken);
    static AuthCredential google(std::string idToken, std::string accessToken);
    static AuthCredential playGames(std::string serverAuthCode);
    static AuthCredential oauth(std::string providerId, std::string idToken, std::string rawNonce,
                                std::string accessToken);
};

struct AuthUser {
    std::string userId;
    std::string displayName;
    std::string email;
    std::optional<std::string> photoUrl;  // none when the user has no photo
};

struct AuthSignInResult {
    enum class Status { Cancelled, Failed, SignedIn };
    Status status = Status::Failed;
    AuthUser user;          // SignedIn only
    int32_t errorCode = 0;  // Failed only
    std::string error;      // Failed only
};

class Auth {
public:
    virtual ~Auth() = default;

    // Never throws; the awaiting task resumes on the main thread, whichever thread the service answered on.
    virtual engine::Task<AuthSignInResult> signInWithCredential(AuthCredential credential) = 0;
    virtual std::optional<AuthUser> currentUser() const = 0;
    // The current user's ID token; fails with std::runtime_error when nobody is signed in or no token can be
    // issued.
    virtual engine::Task<std::string> idToken(bool forceRefresh) = 0;
    virtual void signOut() = 0;
};

// Settings of the desktop stand-in. Main thread only.
struct AuthSettings {
    // The Ed25519 private key (PEM) its ID tokens are signed with; without one no ID token is issued.
    std::filesystem::path signingKeyFile;
    // When set, an unscripted sign-in answers this user instead of failing.
    std::optional<AuthUser> localTestUser;
    // The audience its ID tokens name: the application they are issued for.
    std::string audience = idtoken::kGameAudience;

    static AuthSettings& current();
};

// One scripted answer of the stand-in's sign-in.
struct AuthScript {
    enum class Kind { SignedIn, Cancelled, Failed, Never };
    Kind kind = Kind::Failed;
    AuthUser user;
    // The current user the service reports after this sign-in; the signed-in user when none.
    std::optional<AuthUser> currentUserAfter;
    std::string error;
    bool onWorkerThread = false;  // the answer comes from a worker thread

    static AuthScript signedIn(AuthUser user);
    static AuthScript cancelled();
    static AuthScript failed(std::string error);
    static AuthScript never();
    AuthScript& fromWorkerThread() {
        onWorkerThread = true;
        return *this;
    }
};

class AuthStandIn final : public Auth {
public:
    engine::Task<AuthSignInResult> signInWithCredential(AuthCredential credential) override;
    std::optional<AuthUser> currentUser() const override { return current_; }
    engine::Task<std::string> idToken(bool forceRefresh) override;
    void signOut() override;

    void script(AuthScript answer) { queue_.push_back(std::move(answer)); }
    // The credentials of every sign-in, in order (held in memory for tests only).
    const std::vector<AuthCredential>& signIns() const { return signIns_; }
    // The thread the last answer came from.
    std::optional<std::thread::id> lastAnswerThread() const { return lastAnswerThread_; }
    size_t signOuts() const { return signOuts_; }
    size_t tokensIssued() const { return tokensIssued_; }
    void setCurrentUser(std::optional<AuthUser> user) { current_ = std::move(user); }

    // Back to a fresh stand-in: nobody signed in, no script, nothing recorded.
    void reset();

private:
    engine::Task<AuthSignInResult> answer(AuthScript script);

    std::deque<AuthScript> queue_;
    // The sources of sign-ins answered "never"; dropping them (reset) abandons those sign-ins.
    std::vector<std::shared_ptr<void>> forever_;
    std::vector<AuthCredential> signIns_;
    std::optional<AuthUser> current_;
    std::optional<AuthCredentialKind> currentKind_;
    std::optional<std::thread::id> lastAnswerThread_;
    size_t signOuts_ = 0;
    size_t tokensIssued_ = 0;
};

// The service the game asks: by default the process-wide stand-in; installAuth replaces it and
// installAuth(nullptr) goes back to the stand-in.
Auth& auth();
AuthStandIn& authStandIn();
void installAuth(std::shared_ptr<Auth> service);

}  // namespace platform
