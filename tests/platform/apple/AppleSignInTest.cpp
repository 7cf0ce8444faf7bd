// Covers the Sign in with Apple stand-in: unsupported by default, answers held until update(), scripted
// credentials, errors and never, and reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "platform/apple/AppleSignIn.h"

namespace {

using platform::AppleCredential;
using platform::AppleSignInError;

class AppleSignInTest : public ::testing::Test {
protected:
    void SetUp() override { engine::resetProcessState(); }
    void TearDown() override { engine::resetProcessState(); }

    // Both callbacks write to the one list with a prefix, so a test can compare the order of
    // successes and errors together. They capture the fixture, so they must not run after it is
    // destroyed.
    void login(const std::string& nonce) {
        apple.loginWithAppleId(
            {3, nonce, {}},
            [this](const AppleCredential& credential) { heard.push_back("user " + credential.user); },
            [this](const AppleSignInError& error) { heard.push_back("error " + error.message); });
    }

    platform::AppleSignInStandIn& apple = platform::appleSignInStandIn();
    std::vector<std::string> heard;
};

TEST_F(AppleSignInTest, UnsupportedByDefaultAndAnUnscriptedLoginAnswersAnError) {
    EXPECT_FALSE(apple.isSupported());
    apple.setSupported(true);
    login("n");
    EXPECT_TRUE(heard.empty()) << "answers wait for update()";
    apple.update();
    EXPECT_EQ(heard, std::vector<std::string>{"error no answer was scripted"});
}

TEST_F(AppleSignInTest, ScriptedAnswersArriveInOrderAtUpdate) {
    apple.setSupported(true);
    AppleCredential credential;
    credential.user = "apple-1";
    // The script is a queue with one entry per login: n1 gets the credential, n2 the error and n3
    // no answer.
    apple.answer(credential);
    apple.fail({1001, "cancelled"});
    apple.never();
    login("n1");
    login("n2");
    login("n3");
    // Three logins are open but only two answers wait for delivery, as the "never" entry does not
    // count.
    EXPECT_EQ(apple.undelivered(), 2u);
    apple.update();
    EXPECT_EQ(heard, (std::vector<std::string>{"user apple-1", "error cancelled"}));
    // A second update() must neither repeat the answers already delivered nor produce one for n3.
    apple.update();
    EXPECT_EQ(heard.size(), 2u) << "never answers";
    ASSERT_EQ(apple.logins().size(), 3u);
    // A login is recorded when it is made, whatever its answer; index 1 is the one that failed.
    EXPECT_EQ(apple.logins()[1].nonce, "n2");
    EXPECT_EQ(apple.logins()[1].options, 3);

    apple.reset();
    EXPECT_FALSE(apple.isSupported());
    EXPECT_TRUE(apple.logins().empty());
}

}  // namespace
