// Covers the Facebook wrapper against the scripted stand-in: the single instance and its start, the stored
// user and its avatar address, the awaited and handler logins (a replaced login, dropped listeners), the
// profile reply and the cached picture, sharing, the country lookup against the loopback server, and that
// no log line of a run holds the access token.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileFaults.h"
#include "game/account/LoginFBHelper.h"
#include "game/account/MyFacebookUtil.h"
#include "game/core/BuildConfigsFile.h"
#include "game/server/UploadQueueFixture.h"
#include "game/services/GamePlayerPrefs.h"
#include "platform/facebook/Facebook.h"
#include "platform/reachability/Reachability.h"

namespace {

namespace fs = std::filesystem;
using platform::FacebookAccessToken;
using platform::FacebookGraphResult;

// The one token text used by every login in these tests, so the last test can search the log for a
// single string.
constexpr const char* kToken = "EAAGm0PX4ZCpsBAtokenvalue42";

platform::FacebookStandIn& sdk() {
    return platform::facebookStandIn();
}

// Users differ only in their id; the token text is the same for all. The two permissions are the
// ones a login is expected to list in the log.
FacebookAccessToken token(const std::string& user) {
    return FacebookAccessToken{user, kToken, {"public_profile", "email"}};
}

engine::Image picture(int width, int height, uint32_t colour) {
    engine::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width * height), colour);
    return image;
}

std::string pngBytes(const engine::Image& image) {
    std::string error;
    return *engine::encodePng(image, error);
}

// Adds the Facebook settings and login helpers to the upload queue fixture, whose engine loop, log
// capture, data folder and loopback server the tests use through inheritance.
class MyFacebookUtilTest : public uploadtest::UploadQueueTest {
protected:
    void SetUp() override {
        UploadQueueTest::SetUp();
        Constants::SHOW_LOG = true;  // every line the wrapper can write is written and checked
        rememberToken(kToken);
        // Written before any test creates the instance, because its start reads the app id from
        // here. A test that writes its own settings later replaces the whole text, so keys it
        // leaves out are gone.
        buildconfigs::Write(
            R"({"FacebookAppId": "555000111", "FacebookGraphUrl": "https://graph.example.invalid/"})");
    }

    // The instance after its first frame (its start has initialised the SDK).
    MyFacebookUtil* started() {
        MyFacebookUtil* facebook = MyFacebookUtil::getInstance();
        step(0.02);
        return facebook;
    }

    // Starts an awaited login without blocking the test. The pointer is always set; it is the
    // optional inside that tells the state: empty while the login is pending, filled once it has
    // ended, whether it succeeded or failed. That is why tests check *result before they read
    // success.
    std::shared_ptr<std::optional<LoginFBResult>> login(MyFacebookUtil* facebook) {
        auto result = std::make_shared<std::optional<LoginFBResult>>();
        engineLoop->scheduler().spawn(collect(facebook->DoLoginFB(), result));
        return result;
    }
    // Both parameters are taken by value so that the coroutine frame owns them. The task runs on
    // after login() has returned, and a reference to one of its locals would dangle.
    static engine::Task<void> collect(engine::Task<LoginFBResult> task,
                                      std::shared_ptr<std::optional<LoginFBResult>> result) {
        *result = co_await std::move(task);
    }

    // The fallback text tells a key that was never written from one that holds an empty string,
    // and several tests depend on that difference.
    static std::string pref(const char* key) { return GamePlayerPrefs::GetString(key, "<unset>"); }
    fs::path avatarFile() const { return folder / "data" / "CachedImages" / "Avatar"; }
};

TEST_F(MyFacebookUtilTest, OneInstanceInitialisesTheSdkAtItsStart) {
    MyFacebookUtil* facebook = MyFacebookUtil::getInstance();
    EXPECT_EQ(facebook->gameObject().name(), "MyFacebookUtil");
    EXPECT_EQ(MyFacebookUtil::getInstance(), facebook);
    EXPECT_FALSE(sdk().isInitialized()) << "the work waits for the first frame";
    step(0.02);
    EXPECT_TRUE(sdk().isInitialized());
    EXPECT_EQ(sdk().appId(), "555000111") << "the app id comes from the build settings";
    EXPECT_EQ(sdk().activations(), 1u) << "app events are activated once initialised";
    EXPECT_TRUE(capture->contains("FB.Init() called with 555000111"));
    EXPECT_TRUE(capture->contains("OnInitCompleteCalled IsLoggedIn='False' IsInitialized='True'"));
    EXPECT_TRUE(capture->contains("FB init Success"));

    // A second initialisation only activates app events again; the hide callback reaches the instance.
    facebook->InitFacebook();
    EXPECT_EQ(sdk().activations(), 2u);
    // Still one call after two initialisations: the second finds the SDK ready and goes straight
    // to the activation, which is why only that count rises to 2.
    EXPECT_EQ(sdk().initCall.calls().size(), 1u);
    EXPECT_TRUE(capture->contains("FB is IsInitialized"));
    // Nothing in the instance is called directly here; the log line can only appear if the
    // callback handed over at initialisation is still connected.
    sdk().showGame(false);
    EXPECT_TRUE(capture->contains("Success - Check log for details"));
}

TEST_F(MyFacebookUtilTest, AnInitialisationThatDoesNotTakeOrNeverEndsActivatesNothing) {
    // The script has to be in place before started(), since the first frame already makes the
    // call. Here the call ends, but the SDK remains uninitialised.
    sdk().initCall.answer(false);
    started();
    EXPECT_FALSE(sdk().isInitialized());
    EXPECT_EQ(sdk().activations(), 0u);
    EXPECT_FALSE(capture->contains("FB init Success"));
    EXPECT_TRUE(capture->contains("FB init failed"));

    // The second half needs a new instance that initialises again. The old engine goes first, then
    // the process-wide state is reset, and only then is a new engine built on the clean state.
    engineLoop.reset();
    engine::resetProcessState();
    engineLoop = std::make_unique<engine::Engine>();
    sdk().initCall.never();
    started();
    step(1.0);
    // Another second of frames has passed and the call is still open: waiting is neither taken for
    // success nor ended by a retry, as the single waiting call shows.
    EXPECT_FALSE(sdk().isInitialized());
    EXPECT_EQ(sdk().initCall.waitingForever(), 1u);
}

TEST_F(MyFacebookUtilTest, TheStoredUserAndItsAvatarAddress) {
    // Same rule as for the Apple record: the default constructor keeps the empty name, while the
    // two-argument constructor and Clone() replace it with "Unknow".
    EXPECT_EQ(FBUserInfo().m_FBName, "");
    EXPECT_EQ(FBUserInfo("1", "").m_FBName, "Unknow");
    EXPECT_EQ(FBUserInfo("1", "Ann").m_FBName, "Ann");
    FBUserInfo blank;
    blank.m_FBID = "3";
    EXPECT_EQ(blank.Clone().m_FBName, "Unknow");
    FBUserInfo copy;
    copy.CopyValue(FBUserInfo("9", "Bo"));
    EXPECT_EQ(copy.m_FBID, "9");
    EXPECT_EQ(copy.m_FBName, "Bo");

    // The one size argument fills both height and width. The base address ends in a slash here,
    // and the id follows without a second one.
    EXPECT_EQ(FBUserInfo("42", "").getAvatarURL(128),
              "https://graph.example.invalid/42/picture?type=square&height=128&width=128");
    EXPECT_EQ(FBUserInfo("", "Ann").getAvatarURL(128), "");
    // This base has a path and no slash at its end, so one must be added before the id: "v2" and
    // "7" give "v2/7".
    buildconfigs::Write(R"({"FacebookGraphUrl": "https://graph.example.invalid/v2"})");
    EXPECT_EQ(FBUserInfo("7", "").getAvatarURL(50),
              "https://graph.example.invalid/v2/7/picture?type=square&height=50&width=50");
    buildconfigs::Write("{}");
    EXPECT_EQ(FBUserInfo("7", "").getAvatarURL(50), "") << "no graph service, no address";

    EXPECT_FALSE(MyFacebookUtil::IsLoginFB());
    EXPECT_EQ(MyFacebookUtil::GetFBUserInfo().m_FBID, "");
    MyFacebookUtil::SaveFBUserInfo(FBUserInfo("42", "Ann"));
    EXPECT_TRUE(MyFacebookUtil::IsLoginFB());
    // Reopening the file makes the next reads come from disk, so a save that had changed only the
    // values in memory would fail here.
    engine::preferences().open(folder / "data" / "prefs.json");
    EXPECT_EQ(pref(GamePlayerPrefs::PREF_FB_ID), "42") << "on disk when the save returns";
    EXPECT_EQ(MyFacebookUtil::GetFBUserInfo().m_FBName, "Ann");
}

TEST_F(MyFacebookUtilTest, ALoginStoresTheIdAndAnswersWithTheStoredName) {
    MyFacebookUtil* facebook = started();
    sdk().loginCall.answer(token("42"));
    auto first = login(facebook);
    step(0.02);
    ASSERT_TRUE(*first);
    EXPECT_TRUE((*first)->success);
    ASSERT_TRUE((*first)->userInfo);
    EXPECT_EQ((*first)->userInfo->m_FBID, "42");
    EXPECT_EQ((*first)->userInfo->m_FBName, "") << "the name only comes with the profile";
    EXPECT_EQ((*first)->error_msg, "");
    EXPECT_EQ(pref(GamePlayerPrefs::PREF_FB_ID), "42");
    // Empty rather than "<unset>": a successful login writes the name key too, even when no name
    // is known yet.
    EXPECT_EQ(pref(GamePlayerPrefs::PREF_FB_NAME), "");
    EXPECT_EQ(sdk().loginCall.calls(),
              std::vector<std::string>{"logInWithReadPermissions public_profile,email"});
    EXPECT_TRUE(capture->contains("Permission: public_profile"));
    EXPECT_TRUE(capture->contains("Permission: email"));

    // A later login keeps the name stored meanwhile.
    MyFacebookUtil::SaveFBUserInfo(FBUserInfo("42", "Ann"));
    sdk().loginCall.answer(token("43"));
    auto second = login(facebook);
    step(0.02);
    ASSERT_TRUE(*second);
    // The id comes from the new token, but the name comes from the preferences and is not tied to
    // an id. User 43 is therefore answered with "Ann", the name saved with 42, until a profile
    // reply brings another.
    EXPECT_EQ((*second)->userInfo->m_FBID, "43");
    EXPECT_EQ((*second)->userInfo->m_FBName, "Ann");
}

TEST_F(MyFacebookUtilTest, ARefusedLoginAnswersItsErrorAndStoresNothing) {
    MyFacebookUtil* facebook = started();
    const struct {
        const char* what;
        bool scripted;
        const char* error;
    } cases[] = {
        {"refused", true, "User cancelled login"},
        {"the desktop default", false, "not available on this device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.scripted) sdk().loginCall.fail(c.error);
        auto result = login(facebook);
        step(0.02);
        ASSERT_TRUE(*result);
        EXPECT_FALSE((*result)->success);
        EXPECT_FALSE((*result)->userInfo);
        EXPECT_EQ((*result)->error_msg, c.error);
        // Still "<unset>", so a refused login does not even write an empty value, unlike a
        // successful one without a name.
        EXPECT_EQ(pref(GamePlayerPrefs::PREF_FB_ID), "<unset>");
        EXPECT_EQ(pref(GamePlayerPrefs::PREF_FB_NAME), "<unset>");
    }

    // Only the login's own result decides: one that fails while an earlier user is still logged in fails too.
    sdk().setLoggedIn(token("41"));
    sdk().loginCall.fail("User cancelled login");
    auto stillLoggedIn = login(facebook);
    step(0.02);
    ASSERT_TRUE(*stillLoggedIn);
    EXPECT_FALSE((*stillLoggedIn)->success);
    EXPECT_FALSE((*stillLoggedIn)->userInfo);
    EXPECT_EQ((*stillLoggedIn)->error_msg, "User cancelled login");
    EXPECT_EQ(pref(GamePlayerPrefs::PREF_FB_ID), "<unset>");
}

TEST_F(MyFacebookUtilTest, TheLoginStarterKeepsItsCompletionAndReportsTheOutcomeOnce) {
    started();
    const struct {
        const char* what;
        bool answered;
    } cases[] = {{"answered", true}, {"refused", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the user that the answered case left behind, so the refused case starts with
        // nobody logged in.
        sdk().setLoggedIn(std::nullopt);
        if (c.answered) {
            sdk().loginCall.answer(token("42"));
        } else {
            sdk().loginCall.fail("User cancelled login");
        }
        // Declared before the helper because the completion holds a reference to it and the helper
        // keeps that completion.
        std::vector<bool> outcomes;
        LoginFBHelper helper;
        helper.LoginFacebook([&](bool ok) { outcomes.push_back(ok); });
        // Checked before any frame has run, while the login is still open: the completion has to
        // be stored for the later answer.
        EXPECT_TRUE(helper.LoginFacebookComplete);
        step(0.02);
        // The first frame delivers the outcome; this second one would bring out a repeated report,
        // which would make the list longer than one entry.
        step(0.02);
        EXPECT_EQ(outcomes, std::vector<bool>{c.answered});
    }
}

TEST_F(MyFacebookUtilTest, ANewerLoginFailsThePendingOneAndReceivesTheResult) {
    MyFacebookUtil* facebook = started();
    // Queued for two logins: the first never gets an answer, the second gets user 42 after half a
    // second. This leaves a span in which both are open.
    sdk().loginCall.never();
    sdk().loginCall.answer(token("42"), 0.5);
    auto first = login(facebook);
    step(0.02);
    EXPECT_FALSE(*first);
    auto second = login(facebook);
    step(0.02);
    ASSERT_TRUE(*first) << "the replaced login does not wait forever";
    EXPECT_FALSE((*first)->success);
    EXPECT_EQ((*first)->error_msg, "replaced by a newer login");
    // After the same frame the older login has already failed while the newer one still waits, so
    // the replacement itself ends the first login, not the arrival of the second answer.
    EXPECT_FALSE(*second);
    ASSERT_TRUE(pumpUntil([&] { return second->has_value(); }, 0.1));
    EXPECT_TRUE((*second)->success);
    EXPECT_EQ((*second)->userInfo->m_FBID, "42");

    // The handler form replaces a pending awaited login too.
    sdk().setLoggedIn(std::nullopt);
    // Only the third login is scripted. The handler login after it finds the queue empty and ends
    // with the desktop error, so the two failures have different texts and cannot be confused.
    sdk().loginCall.never();
    auto third = login(facebook);
    step(0.02);
    std::vector<std::string> failures;
    facebook->DoLoginFB(nullptr, [&](const std::string& error) { failures.push_back(error); });
    step(0.02);
    ASSERT_TRUE(*third);
    EXPECT_EQ((*third)->error_msg, "replaced by a newer login");
    EXPECT_EQ(failures, std::vector<std::string>{"not available on this device"});
}

TEST_F(MyFacebookUtilTest, ALoginDropsTheListenersOtherScreensAdded) {
    MyFacebookUtil* facebook = started();
    int widgetCalls = 0;
    facebook->OnLoginSuccess.addListener([&](const FBUserInfo&) { ++widgetCalls; });
    sdk().loginCall.answer(token("42"));
    auto awaited = login(facebook);
    step(0.02);
    ASSERT_TRUE(*awaited);
    EXPECT_TRUE((*awaited)->success);
    EXPECT_EQ(widgetCalls, 0);
    // One listener is left although the widget's was never called: a login clears the list and
    // puts its own listener there. A screen that wants later results has to add its listener again
    // after a login.
    EXPECT_EQ(facebook->OnLoginSuccess.listenerCount(), 1u);

    // The handler pair stays for later results, such as a profile reply.
    sdk().setLoggedIn(std::nullopt);
    std::vector<std::string> names;
    facebook->DoLoginFB([&](const FBUserInfo& info) { names.push_back(info.m_FBID); }, nullptr);
    step(0.02);
    EXPECT_TRUE(names.empty()) << "the desktop login failed";
    EXPECT_EQ(widgetCalls, 0);
    // The 42 comes from the awaited login above and survives the failed one.
    EXPECT_EQ(pref(GamePlayerPrefs::PREF_FB_ID), "42") << "a failure stores nothing";
}

TEST_F(MyFacebookUtilTest, TheProfileNameIsStoredThenThePictureIsCached) {
    MyFacebookUtil* facebook = started();
    sdk().setLoggedIn(token("42"));
    MyFacebookUtil::SaveFBUserInfo(FBUserInfo("42", "Old"));
    std::vector<std::string> names;
    // No login runs in this test, so this listener stays in place. A profile reply is announced
    // through the same event as a login.
    facebook->OnLoginSuccess.addListener([&](const FBUserInfo& info) { names.push_back(info.m_FBName); });
    // One DoGetUserInfo() makes two graph requests, first the profile and then the picture, and
    // the replies must be queued in that order.
    sdk().graphCall.answer(FacebookGraphResult::json(R"({"name":"Ann Lee","id":"42"})"));
    sdk().graphCall.answer(FacebookGraphResult::pictureBytes(pngBytes(picture(4, 3, 0x112233FFu))));
    facebook->DoGetUserInfo();
    step(0.02);
    EXPECT_EQ(pref(GamePlayerPrefs::PREF_FB_NAME), "Ann Lee");
    // Exactly one entry: the event belongs to the profile reply, and the picture that follows does
    // not raise it again.
    EXPECT_EQ(names, std::vector<std::string>{"Ann Lee"});
    EXPECT_EQ(
        sdk().graphCall.calls(),
        (std::vector<std::string>{"graphGet /me", "graphGet /me/picture?type=large&width=720&height=720"}));
    EXPECT_TRUE(capture->contains("Get avatar success"));
    std::string error;
    const std::optional<engine::Image> stored = engine::readImage(avatarFile(), error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(stored->width, 4);
    EXPECT_EQ(stored->at(0, 0), 0x112233FFu);
    const std::optional<std::string> before = engine::readWholeFile(avatarFile());
    // A PNG file starts with one non-text byte followed by the letters "PNG", so offset 1 and
    // length 3 pick out those letters. The cached file has no extension, and only its content
    // shows the format.
    EXPECT_EQ(before->substr(1, 3), "PNG");

    // Bytes that are no picture, a failed request and a failed write all keep the earlier file.
    struct Case {
        const char* what;
        std::optional<FacebookGraphResult> reply;  // none: the request fails
        bool failWrite;
    } cases[] = {
        {"no picture", FacebookGraphResult::pictureBytes("<html>blocked</html>"), false},
        {"an empty reply", FacebookGraphResult::pictureBytes(""), false},
        {"a failed request", std::nullopt, false},
        {"a failed write", FacebookGraphResult::pictureBytes(pngBytes(picture(2, 2, 0xFF0000FFu))), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round needs a good profile first, because the picture is requested only after one.
        sdk().graphCall.answer(FacebookGraphResult::json(R"({"name":"Ann Lee"})"));
        if (c.reply) {
            sdk().graphCall.answer(*c.reply);
        } else {
            sdk().graphCall.fail("picture unavailable");
        }
        engine::FileFault fault;
        // Makes the write fail at its rename step. The path filter limits the fault to the picture
        // folder, so the preferences, which are files too, are not affected.
        fault.op = engine::FileOp::Rename;
        fault.pathPart = "CachedImages";
        // The optional lets just the last case install the fault, yet keeps it active to the end
        // of the round, past the frame in which the picture is written.
        std::optional<engine::ScopedFileFault> failing;
        if (c.failWrite) failing.emplace(fault);
        facebook->DoGetUserInfo();
        step(0.02);
        EXPECT_EQ(engine::readWholeFile(avatarFile()), before);
        if (c.failWrite) {
            // An unchanged file alone would prove nothing if no write had been tried; the hit
            // count shows that the fault was really reached.
            EXPECT_GT(engine::fileFaultHits(), 0);
        }
    }
}

TEST_F(MyFacebookUtilTest, AProfileErrorOrAMalformedReplyGoesToTheFailureHandler) {
    MyFacebookUtil* facebook = started();
    sdk().setLoggedIn(token("42"));
    MyFacebookUtil::SaveFBUserInfo(FBUserInfo("42", "Kept"));
    std::vector<std::string> failures;
    // The failure side is a single handler set by assignment, unlike the success side with its
    // list of listeners, so assigning here replaces whatever was set before.
    facebook->OnLoginFail = [&](const std::string& error) { failures.push_back(error); };
    const struct {
        const char* what;
        bool fails;
        // Holds the error text when fails is true, otherwise the body of a reply that did arrive.
        const char* reply;
    } cases[] = {
        {"an error", true, "session expired"},
        {"no JSON", false, "<html>"},
        {"not an object", false, R"(["Ann"])"},
        {"no name", false, R"({"id":"42"})"},
        {"a name that is no text", false, R"({"name":7})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fails) {
            sdk().graphCall.fail(c.reply);
        } else {
            sdk().graphCall.answer(FacebookGraphResult::json(c.reply));
        }
        facebook->DoGetUserInfo();
        step(0.02);
    }
    // Five cases, one failure each. Only the first text is compared, as it is passed on unchanged
    // from the SDK.
    ASSERT_EQ(failures.size(), 5u);
    EXPECT_EQ(failures[0], "session expired");
    EXPECT_EQ(pref(GamePlayerPrefs::PREF_FB_NAME), "Kept");
    EXPECT_EQ(sdk().graphCall.calls().size(), 5u) << "no picture request follows a bad reply";

    // Nobody logged in: the profile asks for a login with the handlers as they are.
    sdk().setLoggedIn(std::nullopt);
    sdk().loginCall.fail("User cancelled login");
    facebook->DoGetUserInfo();
    step(0.02);
    EXPECT_EQ(failures.back(), "User cancelled login");
    // Still the five requests from the cases above: with nobody logged in and the login refused,
    // no profile request goes out.
    EXPECT_EQ(sdk().graphCall.calls().size(), 5u);
}

TEST_F(MyFacebookUtilTest, SharingALinkLogsItsOutcome) {
    MyFacebookUtil* facebook = started();
    // The four calls below take these replies in order: a post with an id, a post without one, a
    // cancel and an error. A cancel is logged as an error as well.
    sdk().shareCall.answer(platform::FacebookShareResult::posted("post-77"));
    sdk().shareCall.answer(platform::FacebookShareResult::posted(""));
    sdk().shareCall.answer(platform::FacebookShareResult::cancelledByUser());
    sdk().shareCall.fail("no permission");
    for (int i = 0; i < 4; ++i)
        facebook->DoShareFBLink("https://example.invalid/page");
    step(0.02);
    EXPECT_EQ(sdk().shareCall.calls().size(), 4u);
    EXPECT_TRUE(capture->contains("post-77"));
    EXPECT_TRUE(capture->contains("ShareLink success!"));
    EXPECT_TRUE(capture->contains("ShareLink Error: cancelled"));
    EXPECT_TRUE(capture->contains("ShareLink Error: no permission"));
}

class MyFacebookUtilCountryTest : public MyFacebookUtilTest {
protected:
    void SetUp() override {
        // The base writes its own settings first and the text below replaces them, so the order
        // matters. The server also has to run before its address can be put into the settings.
        MyFacebookUtilTest::SetUp();
        startServer();
        buildconfigs::Write(R"({"CountryLookupUrl": ")" + server->baseUrl() + kPath + "\"}");
    }
    // Counts requests that reached the server, including those it answered with a fault.
    int lookups() const { return server->receivedCount(kPath); }
    // The lookup's answers so far (each writes one line).
    int answers() const {
        int count = 0;
        for (const std::string& line : capture->lines())
            count += line.find("Country: update ") != std::string::npos;
        return count;
    }
    // One start's lookup; waits for its answer when one is expected, else gives a stray request time to
    // arrive.
    void updateCountry(bool answered) {
        // Taken before the call, because the log keeps the lines of earlier lookups and only a
        // rise above this count belongs to the new one.
        const int before = answers();
        MyFacebookUtil::getInstance()->UpdateCountry();
        if (answered) {
            EXPECT_TRUE(pumpUntil([&] { return answers() > before; }, 0.05));
        } else {
            settle();
            EXPECT_EQ(answers(), before);
        }
    }

    // Frames over a little real time, for a request that should not come.
    void settle() {
        for (int i = 0; i < 10; ++i) {
            engineLoop->scheduler().waitForMainThreadWork(std::chrono::milliseconds(20));
            step(0.05);
        }
    }

    static constexpr const char* kPath = APIService::SERVER_TIME;  // a GET the loopback server answers
};

TEST_F(MyFacebookUtilCountryTest, AStoredCountryIsNotAskedAgain) {
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_MY_COUNTRY, "de");
    updateCountry(false);
    EXPECT_EQ(lookups(), 0);
    EXPECT_EQ(pref(GamePlayerPrefs::PREF_MY_COUNTRY), "de");
    EXPECT_TRUE(capture->contains("Country: current de"));
}

TEST_F(MyFacebookUtilCountryTest, TheCodeIsStoredInLowerCase) {
    // The code is logged as it was received, "VN", but stored as "vn", so the two checks below
    // differ in case.
    server->injectFault(kPath,
                        gameserver::Fault::replyBody(R"({"countryCode":"VN","countryName":"Viet Nam"})"));
    updateCountry(true);
    EXPECT_EQ(lookups(), 1);
    EXPECT_EQ(pref(GamePlayerPrefs::PREF_MY_COUNTRY), "vn");
    EXPECT_TRUE(capture->contains("Country: update VN"));
    updateCountry(false);
    EXPECT_EQ(lookups(), 1) << "known now";
}

TEST_F(MyFacebookUtilCountryTest, AFailedLookupStoresNothingAndTheNextStartAsksAgain) {
    // Three ways to fail: an HTTP error, a body that cannot be read, and well-formed JSON whose
    // code is null.
    const gameserver::Fault failures[] = {gameserver::Fault::httpStatus(503), gameserver::Fault::garbage(),
                                          gameserver::Fault::replyBody(R"({"countryCode":null})")};
    int asked = 0;
    for (const gameserver::Fault& fault : failures) {
        server->injectFault(kPath, fault);
        updateCountry(true);
        // Rises by exactly one for each call, so a failed lookup is not repeated by itself; only
        // the next UpdateCountry() asks again.
        EXPECT_EQ(lookups(), ++asked);
        // The key now holds an empty string instead of being absent. An empty value counts as
        // unknown, which is why the next round asks again.
        EXPECT_EQ(pref(GamePlayerPrefs::PREF_MY_COUNTRY), "");
    }
    server->injectFault(kPath, gameserver::Fault::replyBody(R"({"countryCode":"Br"})"));
    updateCountry(true);
    EXPECT_EQ(lookups(), asked + 1);
    EXPECT_EQ(pref(GamePlayerPrefs::PREF_MY_COUNTRY), "br");
}

TEST_F(MyFacebookUtilCountryTest, OfflineOrWithoutAnAddressNothingIsAsked) {
    platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
    updateCountry(false);
    EXPECT_EQ(lookups(), 0);
    // Offline, the call ends before it touches the preference, so the key is still absent.
    EXPECT_EQ(pref(GamePlayerPrefs::PREF_MY_COUNTRY), "<unset>");

    // Carrier data counts as online, so this call gets past the network check and is stopped by
    // the missing address instead. The key then holds an empty string, unlike after the offline
    // call.
    platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    buildconfigs::Write(R"({"CountryLookupUrl": ""})");
    MyFacebookUtil::getInstance()->UpdateCountry();
    settle();
    EXPECT_EQ(lookups(), 0);
    EXPECT_EQ(pref(GamePlayerPrefs::PREF_MY_COUNTRY), "");
}

TEST_F(MyFacebookUtilTest, NoLogLineHoldsTheAccessToken) {
    // Every path that handles the token, with every log gate open.
    sdk().setLoggedIn(token("42"));
    MyFacebookUtil* facebook = started();
    sdk().loginCall.answer(token("42"));
    auto result = login(facebook);
    // The login has not run yet. Its result and both graph replies are handled in the single frame
    // below, so all the token paths write to the same log.
    sdk().graphCall.answer(FacebookGraphResult::json(R"({"name":"Ann"})"));
    sdk().graphCall.answer(FacebookGraphResult::pictureBytes(pngBytes(picture(1, 1, 0xFFFFFFFFu))));
    facebook->DoGetUserInfo();
    step(0.02);
    ASSERT_TRUE(*result);
    // These checks show that the lines about the login and the token were really written; with an
    // empty log the search below would pass without proving anything.
    EXPECT_TRUE(capture->contains("OnInitCompleteCalled IsLoggedIn='True'"));
    EXPECT_TRUE(capture->contains("AccessToken: "));
    ASSERT_FALSE(capture->lines().empty());
    for (const std::string& line : capture->lines())
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

}  // namespace
