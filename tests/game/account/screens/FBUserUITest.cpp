// Covers the small Facebook profile widget against the scripted Facebook stand-in, with its pictures served
// by a loopback HTTP peer: the login button alone before any sign-in, the switch to the name and picture
// when a login succeeds, failed logins, the picture size rule, no call reaching a destroyed widget, and a
// headless screenshot of the widget beside three stamina offers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RuntimeSprites.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/account/MyFacebookUtil.h"
#include "game/account/OfflineMgr.h"
#include "game/core/BuildConfigs.h"
#include "game/database/DBHelper.h"
#include "game/home/ItemStamina.h"
#include "game/home/StaminaUtils.h"
#include "game/screens/account/FBUserUI.h"
#include "game/server/APIService.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/GameUiFixture.h"
#include "platform/facebook/Facebook.h"
#include "support/RawHttpServer.h"

namespace {

namespace fs = std::filesystem;

platform::FacebookAccessToken fbUserToken(const std::string& user) {
    return platform::FacebookAccessToken{user, "EAAGfbuseruitoken77", {"public_profile", "email"}};
}

std::string fbUserPicture(int width, int height) {
    engine::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width * height), 0x3A7BD5FFu);
    for (int y = height / 4; y < height * 3 / 4; ++y)
        for (int x = width / 4; x < width * 3 / 4; ++x)
            image.pixels[static_cast<size_t>(y * width + x)] = 0xF5C542FFu;
    std::string error;
    return engine::encodePng(image, error).value_or("");
}

class FBUserUITest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        OfflineMgr::InitData("p1");
        // The user "42" has a picture; "5" one too small to take.
        const std::string large = fbUserPicture(64, 64);
        const std::string small = fbUserPicture(5, 5);
        pictures = std::make_unique<testhttp::RawHttpServer>([large, small](const std::string& request) {
            if (request.rfind("GET /42/picture", 0) == 0)
                return testhttp::RawHttpServer::reply(200, large, "Content-Type: image/png\r\n");
            if (request.rfind("GET /5/picture", 0) == 0)
                return testhttp::RawHttpServer::reply(200, small, "Content-Type: image/png\r\n");
            return testhttp::RawHttpServer::reply(404, "");
        });
        // The shipped package, with build settings naming the loopback peer as the graph service.
        const fs::path assets = fs::path(VEXBOLT_SOURCE_DIR) / "assets";
        const fs::path package = folder / "fb-package";
        fs::create_directories(package / "BuildConfig");
        for (const fs::directory_entry& entry : fs::directory_iterator(assets)) {
            if (entry.path().filename() == "BuildConfig") continue;
            if (entry.is_directory())
                fs::create_directory_symlink(entry.path(), package / entry.path().filename());
            else
                fs::create_symlink(entry.path(), package / entry.path().filename());
        }
        std::ofstream(package / "BuildConfig" / "BuildConfigs.json")
            << R"({"FacebookAppId": "555000111", "FacebookGraphUrl": ")" << pictures->url("/") << R"("})";
        engine::setFolders({package, folder / "data"});
        BuildConfigs::Reset();
        APIService::getInstance();
        facebook = MyFacebookUtil::getInstance();
        engine.runFrames(1);  // its start initialises the SDK
    }
    void TearDown() override {
        engine.world().destroyAll();  // the client goes before its peer
        pictures.reset();
        BuildConfigs::Reset();
        GameUiTest::TearDown();
    }

    static platform::FacebookStandIn& sdk() { return platform::facebookStandIn(); }

    FBUserUI* widget() {
        if (!canvas) canvas = &engine::ui::createCanvas("ProfileCanvas", {.sortingOrder = 10})->gameObject();
        FBUserUI* made = FBUserUI::Build(canvas.get());
        engine.runFrames(1);
        return made;
    }
    template <class F>
    bool pumpUntil(F done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            engine.scheduler().waitForMainThreadWork(std::chrono::milliseconds(5));
            engine.runFrames(1);
        }
        return true;
    }
    static bool pictureShown(const FBUserUI& user) {
        const auto* image = user.m_ImgAvatar->gameObject().getComponent<engine::ui::Image>();
        return image != nullptr && engine::RuntimeSprites::isRuntimePath(image->sprite());
    }
    static std::string pictureSprite(const FBUserUI& user) {
        return user.m_ImgAvatar->gameObject().getComponent<engine::ui::Image>()->sprite();
    }
    static bool loginShown(const FBUserUI& user) { return user.m_BtnLogin->gameObject().activeSelf(); }
    static bool profileShown(const FBUserUI& user) {
        return user.m_LbUserName->gameObject().activeSelf() && user.m_ImgAvatar->gameObject().activeSelf();
    }
    size_t pictureRequests(const std::string& user) const {
        size_t count = 0;
        for (const std::string& request : pictures->requests())
            if (request.rfind("GET /" + user + "/picture?type=square&height=128&width=128 ", 0) == 0) ++count;
        return count;
    }

    std::unique_ptr<testhttp::RawHttpServer> pictures;
    MyFacebookUtil* facebook = nullptr;
    engine::Handle<engine::GameObject> canvas;
};

TEST_F(FBUserUITest, WithoutASignInOnlyTheLoginButtonShows) {
    FBUserUI* user = widget();
    EXPECT_TRUE(loginShown(*user));
    EXPECT_FALSE(user->m_LbUserName->gameObject().activeSelf());
    EXPECT_FALSE(user->m_ImgAvatar->gameObject().activeSelf());
    EXPECT_EQ(driver.text("m_BtnLogin").value_or(""), "Log in with Facebook");
    EXPECT_EQ(facebook->OnLoginSuccess.listenerCount(), 1u) << "it listens from its start";
    EXPECT_TRUE(pictures->requests().empty());
}

TEST_F(FBUserUITest, AStoredProfileShowsItsNameAndAPictureOfTheAllowedSize) {
    const struct Case {
        const char* id;
        bool shown;
    } cases[] = {{"42", true}, {"5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        MyFacebookUtil::SaveFBUserInfo(FBUserInfo(c.id, "Ann Lee"));
        FBUserUI* user = widget();
        EXPECT_FALSE(loginShown(*user));
        EXPECT_TRUE(profileShown(*user));
        EXPECT_EQ(user->m_LbUserName->text(), "Ann Lee");
        ASSERT_TRUE(pumpUntil([&] { return pictureRequests(c.id) == 1; }));
        engine.runFrames(3);
        if (c.shown) {
            ASSERT_TRUE(pumpUntil([&] { return pictureShown(*user); }));
        } else {
            EXPECT_EQ(pictureSprite(*user), FBUserUI::kDefaultAvatar) << "the picture is refused";
        }
        EXPECT_EQ(pictureShown(*user), c.shown);
        engine::destroy(&user->gameObject());
        engine.runFrames(1);
    }
    EXPECT_EQ(facebook->OnLoginSuccess.listenerCount(), 0u) << "destroyed widgets stop listening";
}

TEST_F(FBUserUITest, ASuccessfulLoginSwitchesToTheProfileAtOnce) {
    FBUserUI* user = widget();
    sdk().loginCall.answer(fbUserToken("42"));
    ASSERT_TRUE(driver.click("m_BtnLogin"));
    EXPECT_EQ(sdk().loginCall.calls().size(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return !loginShown(*user); }));
    EXPECT_TRUE(profileShown(*user));
    ASSERT_TRUE(pumpUntil([&] { return pictureShown(*user); }));
    EXPECT_EQ(pictureRequests("42"), 1u);
    EXPECT_EQ(MyFacebookUtil::GetFBUserInfo().m_FBID, "42");

    // The name comes with the profile reply; the widget still listens after its own login.
    sdk().setLoggedIn(fbUserToken("42"));
    sdk().graphCall.answer(platform::FacebookGraphResult::json(R"({"name":"Ann Lee","id":"42"})"));
    facebook->DoGetUserInfo();
    engine.runFrames(2);
    EXPECT_EQ(user->m_LbUserName->text(), "Ann Lee");
    EXPECT_TRUE(profileShown(*user));
}

TEST_F(FBUserUITest, AFailedOrCancelledLoginLeavesTheWidgetAsItWas) {
    FBUserUI* user = widget();
    const struct Case {
        const char* what;
        bool scripted;
    } cases[] = {{"cancelled", true}, {"not available on this device", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.scripted) sdk().loginCall.fail("User cancelled login");
        ASSERT_TRUE(driver.click("m_BtnLogin"));
        engine.runFrames(3);
        EXPECT_TRUE(loginShown(*user));
        EXPECT_FALSE(user->m_LbUserName->gameObject().activeSelf());
        EXPECT_FALSE(user->m_ImgAvatar->gameObject().activeSelf());
        EXPECT_EQ(MyFacebookUtil::GetFBUserInfo().m_FBID, "");
    }
    EXPECT_TRUE(pictures->requests().empty());

    // Its own logins replaced the wrapper's listeners; it listens again all the same.
    MyFacebookUtil::SaveFBUserInfo(FBUserInfo("42", "Ann Lee"));
    facebook->OnLoginSuccess.invoke(MyFacebookUtil::GetFBUserInfo());
    EXPECT_TRUE(profileShown(*user));
    EXPECT_FALSE(loginShown(*user));
}

TEST_F(FBUserUITest, AWidgetDestroyedBeforeTheLoginAnswersIsNotCalled) {
    FBUserUI* first = widget();
    EXPECT_EQ(facebook->OnLoginSuccess.listenerCount(), 1u);
    engine::destroy(&first->gameObject());
    engine.runFrames(1);
    EXPECT_EQ(facebook->OnLoginSuccess.listenerCount(), 0u);

    FBUserUI* user = widget();
    sdk().loginCall.answer(fbUserToken("42"), 0.5);
    ASSERT_TRUE(driver.click("m_BtnLogin"));
    engine::destroy(&user->gameObject());
    engine.runFrames(1);
    run(1.0);
    EXPECT_EQ(MyFacebookUtil::GetFBUserInfo().m_FBID, "42") << "the login itself went through";
    EXPECT_TRUE(pictures->requests().empty()) << "nothing loaded for the gone widget";
    facebook->OnLoginSuccess.invoke(MyFacebookUtil::GetFBUserInfo());  // a late sign-in elsewhere
    engine.runFrames(2);
}

TEST_F(FBUserUITest, ScreenshotShowsThreeStaminaOffersBesideTheProfile) {
    MyFacebookUtil::SaveFBUserInfo(FBUserInfo("42", "Ann Lee"));
    DBHelper::GetGameData()->ruby = 20;
    GamePlayerPrefs::SetString("iap_price_com.vexbolt.stamina60", "$1.99");
    GamePlayerPrefs::SetLastTimeNow(ItemStamina::PREF_LAST_TIME_STAMINA_ADS);
    clock->advanceSeconds(100);

    canvas = &engine::ui::createCanvas("ProfileCanvas", {.sortingOrder = 10})->gameObject();
    FBUserUI* user = widget();
    engine::ui::ensureRect(user->gameObject()).setAnchoredPosition({0.0f, 300.0f});
    // The three offers as shipped.
    const struct Offer {
        int32_t staminaId;
        int32_t value;
        const char* unit;
        const char* iap;
        float x;
    } offers[] = {{1, 10, "ruby", "", -210.0f},
                  {2, 5, "ad", "", 0.0f},
                  {3, 60, "usd", "com.vexbolt.stamina60", 210.0f}};
    for (const Offer& o : offers) {
        DBStaminaConfig config;
        config.staminaId = o.staminaId;
        config.value = o.value;
        config.price_unit = o.unit;
        config.price = 50;
        config.count = 2;
        config.iap_id = o.iap;
        ItemStamina* offer = ItemStamina::Build(canvas.get());
        engine::ui::ensureRect(offer->gameObject()).setAnchoredPosition({o.x, 0.0f});
        offer->SetConfig(config);
    }
    ASSERT_TRUE(pumpUntil([&] { return pictureShown(*user); }));
    engine.runFrames(2);
    EXPECT_EQ(driver.text("txtAd").value_or(""), "3m20s");
    EXPECT_EQ(driver.text("txtRuby").value_or(""), "x50");
    EXPECT_EQ(driver.text("txtUsd").value_or(""), "$1.99");
    EXPECT_EQ(driver.text("txtAdsRemain").value_or(""), "REMAIN ATTEMPTS: 3");
    EXPECT_EQ(driver.text("m_LbUserName").value_or(""), "Ann Lee");

    const fs::path shot = fs::path(::testing::TempDir()) / "stamina-offers-profile.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;
    ASSERT_TRUE(engine::readImage(shot, error)) << error;
}

}  // namespace
