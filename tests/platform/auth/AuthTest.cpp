// Covers the authentication stand-in: the desktop default and the local test identity, scripted answers
// (a user, cancelled, failed, never; from the main thread or a worker), the current user, ID tokens signed
// with the settings' key, sign-out and reset.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/ResetRegistry.h"
#include "engine/storage/AtomicFile.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "platform/auth/Auth.h"
#include "platform/auth/IdToken.h"
#include "platform/crypto/Signature.h"

namespace {

using platform::AuthCredential;
using platform::AuthScript;
using platform::AuthSignInResult;
using platform::AuthUser;

// What one call came to. The optional value separates a call that returned something from one that
// threw, where only error is set.
template <class T>
struct Answer {
    bool done = false;
    std::optional<T> value;
    std::string error;
    std::thread::id thread;
};

// Takes the call and the answer by value so that the coroutine's frame owns them while it is
// suspended. A refused sign-in is an ordinary value with a status; the catch is for calls that
// throw, such as an ID token request with no user.
template <class T>
engine::Task<void> collect(engine::Task<T> call, std::shared_ptr<Answer<T>> answer) {
    try {
        answer->value = co_await std::move(call);
    } catch (const std::exception& e) {
        answer->error = e.what();
    }
    // Read after the co_await, so it names the thread the coroutine resumed on, which need not be
    // the one that produced the answer.
    answer->thread = std::this_thread::get_id();
    answer->done = true;
}

AuthUser ann() {
    return AuthUser{"uid-ann", "Ann", "ann@example.invalid", "http://photo/ann"};
}

class AuthTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetProcessState();
        // The clock's tick count in the name keeps one test's folder apart from another's.
        folder = std::filesystem::temp_directory_path() /
                 ("auth-test-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(folder);
        // Each test gets a fresh pair. The private half goes to a file, since the settings take a
        // path, and the public half stays in memory to verify tokens with.
        keys = platform::crypto::generateEd25519KeyPair();
        std::string error;
        // A fatal failure in SetUp() makes gtest skip the test body, so no test runs without its
        // key file.
        ASSERT_TRUE(engine::writeFileAtomic(folder / "key.pem", keys.privateKeyPem, error)) << error;
    }
    void TearDown() override {
        engine::resetProcessState();
        std::filesystem::remove_all(folder);
    }

    // Starts the call and returns at once. Many answers are complete by then; one from a worker
    // thread needs pump().
    std::shared_ptr<Answer<AuthSignInResult>> signIn(AuthCredential credential) {
        auto answer = std::make_shared<Answer<AuthSignInResult>>();
        scheduler.spawn(collect(auth().signInWithCredential(std::move(credential)), answer));
        return answer;
    }
    std::shared_ptr<Answer<std::string>> idToken() {
        auto answer = std::make_shared<Answer<std::string>>();
        scheduler.spawn(collect(auth().idToken(false), answer));
        return answer;
    }
    // Runs frames until the answer is done or the frames are used up, and tells which. The short
    // wait lets a worker post its result without a busy loop: at 5 ms each, 2000 frames allow
    // about ten seconds and 20 frames a tenth of one.
    template <class T>
    bool pump(const std::shared_ptr<Answer<T>>& answer, int frames = 2000) {
        for (int i = 0; i < frames && !answer->done; ++i) {
            scheduler.waitForMainThreadWork(std::chrono::milliseconds(5));
            scheduler.runFrame(0, 0, static_cast<uint64_t>(i));
        }
        return answer->done;
    }
    static platform::AuthStandIn& auth() { return platform::authStandIn(); }

    engine::Scheduler scheduler{2};
    // Declared after the scheduler because it refers to it: members are destroyed in reverse
    // order, so the scope ends first. Both outlive TearDown(), so the reset still has a scheduler.
    engine::Scheduler::Scope scope{scheduler};
    std::filesystem::path folder;
    platform::crypto::Ed25519KeyPair keys;
};

TEST_F(AuthTest, UnscriptedSignInsFailAtOnceUnlessALocalTestIdentityIsSet) {
    auto refused = signIn(AuthCredential::google("id", ""));
    ASSERT_TRUE(refused->done) << "the desktop default answers at once";
    EXPECT_EQ(refused->value->status, AuthSignInResult::Status::Failed);
    EXPECT_EQ(refused->value->errorCode, platform::kAuthSignInUnavailable);
    EXPECT_FALSE(auth().currentUser());

    // With a local identity set, an unscripted sign-in succeeds as that user whatever the
    // credential; here a Facebook one gives Ann.
    platform::AuthSettings::current().localTestUser = ann();
    auto local = signIn(AuthCredential::facebook("access"));
    ASSERT_TRUE(local->done);
    EXPECT_EQ(local->value->status, AuthSignInResult::Status::SignedIn);
    EXPECT_EQ(local->value->user.userId, "uid-ann");
    EXPECT_EQ(auth().currentUser()->displayName, "Ann");
    // The refused sign-in is recorded as well as the accepted one.
    EXPECT_EQ(auth().signIns().size(), 2u);
}

TEST_F(AuthTest, ScriptedAnswersComeInOrderAndOnlyAUserChangesTheCurrentUser) {
    auth().script(AuthScript::cancelled());
    auth().script(AuthScript::failed("refused"));
    // The user in the answer and the service's current user can differ. This answer has an empty
    // name, while currentUserAfter makes the current user the full record, and the checks below
    // read both.
    AuthScript withStoredName = AuthScript::signedIn(AuthUser{"uid-ann", "", "", std::nullopt});
    withStoredName.currentUserAfter = ann();
    auth().script(withStoredName);
    auth().script(AuthScript::never());

    auto cancelled = signIn(AuthCredential::playGames("code"));
    auto failed = signIn(AuthCredential::playGames("code"));
    EXPECT_EQ(cancelled->value->status, AuthSignInResult::Status::Cancelled);
    EXPECT_EQ(failed->value->status, AuthSignInResult::Status::Failed);
    EXPECT_EQ(failed->value->error, "refused");
    // Checked between the failures and the success, so that it proves neither a cancelled nor a
    // failed answer set a user.
    EXPECT_FALSE(auth().currentUser());
    auto signedIn = signIn(AuthCredential::oauth(platform::kAppleProviderId, "id", "raw", "code"));
    EXPECT_EQ(signedIn->value->user.displayName, "");
    EXPECT_EQ(auth().currentUser()->displayName, "Ann") << "the service's current user as scripted";
    auto waiting = signIn(AuthCredential::facebook("access"));
    // The result is ignored on purpose: running out of frames is expected here, and the next line
    // checks it.
    pump(waiting, 20);
    EXPECT_FALSE(waiting->done);
    ASSERT_EQ(auth().signIns().size(), 4u);
    EXPECT_EQ(auth().signIns()[2].rawNonce, "raw");
    EXPECT_EQ(auth().signIns()[2].providerId, "apple.com");
}

TEST_F(AuthTest, AnAnswerFromAWorkerThreadResumesTheCallerOnTheMainThread) {
    auth().script(AuthScript::signedIn(ann()).fromWorkerThread());
    auto answer = signIn(AuthCredential::google("id", ""));
    // The worker's answer reaches the coroutine only through a frame on this thread, so without
    // the pump it would stay unfinished.
    ASSERT_TRUE(pump(answer));
    EXPECT_EQ(answer->value->status, AuthSignInResult::Status::SignedIn);
    EXPECT_EQ(answer->thread, std::this_thread::get_id());
    ASSERT_TRUE(auth().lastAnswerThread());
    // The answer came from another thread, yet the caller resumed on this one; both checks are
    // needed to show the hand-over.
    EXPECT_NE(*auth().lastAnswerThread(), std::this_thread::get_id());
    EXPECT_EQ(auth().currentUser()->userId, "uid-ann");
}

TEST_F(AuthTest, IdTokensAreSignedForTheCurrentUserWithTheSettingsKey) {
    auto nobody = idToken();
    ASSERT_TRUE(nobody->done);
    EXPECT_FALSE(nobody->value);
    EXPECT_EQ(nobody->error, "no user is signed in");

    auth().script(AuthScript::signedIn(ann()));
    // The answer is not kept because the coroutine holds its own reference to it. The scripted
    // sign-in completes within the call, so the user is set before the next line.
    signIn(AuthCredential::google("id", ""));
    auto noKey = idToken();
    EXPECT_FALSE(noKey->value) << "no key, no token";
    // A path to a file that does not exist is refused like no path at all. The setting is read for
    // each token, so changing it here takes effect on the next call.
    platform::AuthSettings::current().signingKeyFile = folder / "missing.pem";
    EXPECT_FALSE(idToken()->value);

    platform::AuthSettings::current().signingKeyFile = folder / "key.pem";
    auto token = idToken();
    ASSERT_TRUE(token->value) << token->error;
    // Verified with the public half of the pair whose private half SetUp() wrote to key.pem.
    auto claims = platform::idtoken::verifyIdToken(*token->value, keys.publicKeyPem);
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->subject, "uid-ann");
    // ann() holds no provider; the sign-in was made with a Google credential.
    EXPECT_EQ(claims->provider, "google");
    EXPECT_EQ(claims->audience, platform::idtoken::kGameAudience) << "the audience setting's default";
    // Four tokens were asked for and three refused: no user, no key, missing file. Only the last
    // one counts.
    EXPECT_EQ(auth().tokensIssued(), 1u);

    auth().signOut();
    EXPECT_FALSE(auth().currentUser());
    // The key is still set, so this refusal comes from the missing user alone.
    EXPECT_FALSE(idToken()->value);
    EXPECT_EQ(auth().signOuts(), 1u);
}

TEST_F(AuthTest, ResetForgetsTheScriptTheUserAndTheRecord) {
    auth().script(AuthScript::signedIn(ann()));
    signIn(AuthCredential::google("id", ""));
    // Left unused so that the reset has an entry to drop. Had it survived, the sign-in below would
    // end as SignedIn and not Failed.
    auth().script(AuthScript::signedIn(ann()));
    auth().reset();
    EXPECT_FALSE(auth().currentUser());
    EXPECT_TRUE(auth().signIns().empty());
    auto after = signIn(AuthCredential::google("id", ""));
    EXPECT_EQ(after->value->status, AuthSignInResult::Status::Failed);
}

}  // namespace
