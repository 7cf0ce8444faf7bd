// Sign in with Apple as the device offers it: whether the service is supported, and a login with options
// and a nonce that answers a credential or an error. Answers are held until the owner's next update(), so
// their handlers run on the main thread. The desktop build has no service: its stand-in is unsupported
// unless a test says otherwise, and then answers each login as the test queued (a credential, an error or
// never).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Login option flags.
inline constexpr int32_t kAppleLoginFullName = 1;
inline constexpr int32_t kAppleLoginEmail = 2;

struct AppleLoginArgs {
    int32_t options = 0;
    std::string nonce;  // the hash of the raw nonce; empty for none
    std::string state;
};

struct AppleFullName {
    std::string givenName;
    std::string familyName;
};

// What the service hands over. Only an Apple ID credential carries the fields below; the token bytes are
// credentials: never logged.
struct AppleCredential {
    enum class Kind { AppleId, Password };
    Kind kind = Kind::AppleId;
    std::string user;
    std::string email;
    AppleFullName fullName;
    std::vector<uint8_t> identityToken;
    std::vector<uint8_t> authorizationCode;
};

struct AppleSignInError {
    int32_t code = 0;  // 1001 cancelled by the player, 1000 unknown, 1004 failed
    std::string message;
};

class AppleSignIn {
public:
    using CredentialHandler = std::function<void(const AppleCredential&)>;
    using ErrorHandler = std::function<void(const AppleSignInError&)>;

    virtual ~AppleSignIn() = default;

    virtual bool isSupported() const = 0;
    // One of the handlers runs once, from a later update(); neither when the service never answers.
    virtual void loginWithAppleId(AppleLoginArgs args, CredentialHandler onCredential,
                                  ErrorHandler onError) = 0;
    // Runs the handlers of the answers that have arrived. Main thread.
    virtual void update() = 0;
};

class AppleSignInStandIn final : public AppleSignIn {
public:
    bool isSupported() const override { return supported_; }
    void loginWithAppleId(AppleLoginArgs args, CredentialHandler onCredential, ErrorHandler onError) override;
    void update() override;

    void setSupported(bool supported) { supported_ = supported; }
    void answer(AppleCredential credential);
    void fail(AppleSignInError error);
    void never();

    // The arguments of every login, in order.
    const std::vector<AppleLoginArgs>& logins() const { return logins_; }
    // Logins answered but not yet delivered by an update().
    size_t undelivered() const { return ready_.size(); }

    // Back to a fresh stand-in: unsupported, no script, nothing recorded.
    void reset();

private:
    struct Outcome {
        enum class Kind { Credential, Error, Never };
        Kind kind = Kind::Error;
        AppleCredential credential;
        AppleSignInError error;
    };
    struct Pending {
        Outcome outcome;
        CredentialHandler onCredential;
        ErrorHandler onError;
    };

    bool supported_ = false;
    std::deque<Outcome> queue_;
    std::deque<Pending> ready_;
    std::deque<Pending> waiting_;  // logins answered "never"
    std::vector<AppleLoginArgs> logins_;
};

// The service the game asks: by default the process-wide stand-in; installAppleSignIn replaces it and
// installAppleSignIn(nullptr) goes back to the stand-in.
AppleSignIn& appleSignIn();
AppleSignInStandIn& appleSignInStandIn();
void installAppleSignIn(std::shared_ptr<AppleSignIn> service);

}  // namespace platform
