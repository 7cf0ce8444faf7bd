// Covers the login select popup: which provider buttons it offers, the first report of each button with the
// popup removed, the Play Games button's coming-soon toast, and a headless screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBPlayer.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/account/PopupLoginSelect.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/Toast.h"
#include "game/ui/UiText.h"

namespace {

using Provider = PopupLoginSelect::LoginProvider;

// Opens the login select popup in two ways: through the awaitable wrapped by ask(), whose shared
// optional fills when a provider is reported, and through Show with a callback, which lets
// repeated reports be counted. Tests click a button or call its handler, then check the reported
// provider and that the popup is gone after a few frames. A stored player record decides whether
// the Facebook button is offered, and savePlayer() prepares it.
class PopupLoginSelectTest : public gameui::GameUiTest {
protected:
    std::shared_ptr<std::optional<Provider>> ask() {
        auto result = std::make_shared<std::optional<Provider>>();
        // Task and slot are passed as parameters because the coroutine keeps its own copies of
        // those; captures would belong to the temporary lambda, which is gone before the popup
        // answers.
        engine.scheduler().spawn([](engine::Task<Provider> task,
                                    std::shared_ptr<std::optional<Provider>> out) -> engine::Task<void> {
            *out = co_await std::move(task);
        }(PopupLoginSelect::ShowAsync(), result));
        run(0.1);
        return result;
    }
    // Writes the player id preference as well as the record, so that p1 is both the current player
    // and a stored one. A null authId leaves the field unset, which is not the same as storing an
    // empty text.
    static void savePlayer(const char* authId) {
        auto player = std::make_shared<DBPlayer>();
        player->uid = "p1";
        if (authId != nullptr) player->auth_id = authId;
        GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, "p1");
        DBHelper::SavePlayer(player);
    }
    // A missing button and one whose object is switched off both count as not shown, so the caller
    // need not tell them apart.
    static bool shown(const engine::Handle<engine::ui::Button>& button) {
        return button && button->gameObject().activeSelf();
    }
};

TEST_F(PopupLoginSelectTest, FacebookIsHiddenForALinkedPlayerAndPlayGamesAndAppleAreNeverShown) {
    // The order of the rows matters: a saved player stays for the rows after it, so the case
    // without a player has to come first. An empty auth id still counts as not linked.
    struct Case {
        const char* authId;
        bool facebook;
    } cases[] = {{nullptr, true}, {"", true}, {"uid-1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.authId ? c.authId : "no player");
        if (c.authId != nullptr) savePlayer(c.authId);
        auto result = ask();
        PopupLoginSelect* popup = PopupLoginSelect::Instance();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(shown(popup->btnFacebook), c.facebook);
        EXPECT_FALSE(shown(popup->btnPlayService));
        EXPECT_FALSE(shown(popup->btnIOS));
        EXPECT_NE(driver.find("btnGoogle"), nullptr);
        // Closing answers the pending ask() with None and leaves no popup for the next row.
        EXPECT_TRUE(driver.click("BtnClose"));
        run(0.1);
        ASSERT_TRUE(*result);
        EXPECT_EQ(**result, Provider::None);
    }
}

TEST_F(PopupLoginSelectTest, EachButtonReportsItsProviderOnceAndRemovesThePopup) {
    struct Case {
        const char* button;  // null: the Apple action, whose button is hidden
        Provider provider;
    } cases[] = {{"btnFacebook", Provider::Facebook},
                 {"btnGoogle", Provider::Google},
                 {"BtnClose", Provider::None},
                 {nullptr, Provider::IOS}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "apple");
        int reports = 0;
        std::optional<Provider> heard;
        // The callback form is used because it can count: a second report would raise reports to
        // 2, while an awaitable delivers a single result and would hide it.
        PopupLoginSelect::getInstance()->Show([&](Provider provider) {
            ++reports;
            heard = provider;
        });
        run(0.1);
        // A handle can be tested after the popup has been destroyed, which a plain pointer does
        // not allow.
        const engine::Handle<PopupLoginSelect> popup(PopupLoginSelect::Instance());
        if (c.button != nullptr) {
            EXPECT_TRUE(driver.click(c.button));
        } else {
            popup->ClickIOSLogin();
        }
        // Read before another frame runs, so the report has to be made inside the click; the
        // removal gets 0.1 s more.
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(heard, c.provider);
        run(0.1);
        EXPECT_FALSE(popup) << "removed";
        EXPECT_EQ(PopupLoginSelect::Instance(), nullptr);
    }
}

TEST_F(PopupLoginSelectTest, ThePlayGamesButtonShowsTheComingSoonToastAndReportsNothing) {
    auto result = ask();
    PopupLoginSelect* popup = PopupLoginSelect::Instance();
    ASSERT_NE(popup, nullptr);
    // Calls the handler directly, because this button is not shown and the driver has nothing to
    // click.
    popup->ClickPlayGameServices();
    run(0.2);
    Toast* toast = Toast::getInstance();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->IsShowing());
    // The expected text is built with the localisation and upper-casing helpers, so the check does
    // not depend on one language's wording.
    EXPECT_EQ(toast->txt->text(), UiText::ToUpper(LanguageUtils::GetLocalizeString(
                                      "coming_soon", "Coming soon!", LanguageCategory::Default)));
    // The toast leaves the choice open: the slot is still empty and the same popup is still
    // active, ready for the Google choice below.
    EXPECT_FALSE(*result);
    ASSERT_EQ(PopupLoginSelect::Instance(), popup);
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    // Only the first report counts for the awaitable.
    popup->ClickGoogleLogin();
    run(0.1);
    ASSERT_TRUE(*result);
    EXPECT_EQ(**result, Provider::Google);
}

TEST_F(PopupLoginSelectTest, ScreenshotShowsTheProviderAndAccountButtons) {
    auto result = ask();
    run(0.4);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "popup-login-select.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    // Keeps the upper three bytes of the pixel as 0xRRGGBB.
    auto rgb = [&](int x, int y) { return image->at(x, y) >> 8; };
    // Left of the captions: Facebook blue, Google red; the account buttons below.
    EXPECT_EQ(rgb(320 - 180, 640 - 210), 0x3B5998u);
    // Both provider samples are at x 140, 100 pixels apart: Facebook at y 430 and Google at y 530.
    EXPECT_EQ(rgb(320 - 180, 640 - 110), 0xDB4437u);
    EXPECT_EQ(rgb(320 - 105 - 90, 640 + 300 + 30), 0x96342Eu);
    EXPECT_EQ(driver.text("btnFacebook"), "Facebook");
    EXPECT_EQ(driver.text("BtnSignOut"), "Sign out");
}

}  // namespace
