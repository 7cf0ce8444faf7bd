// Covers the profile and rename popups against the loopback server: the free first rename and the paid
// second one, a rename the ruby cannot pay (no request), a name the server refuses, no token, the cost label,
// the experience label, the medal selection's debounce and cell, the Facebook link, the log-out's order, and
// a headless screenshot.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Text.h"
#include "game-server/GameServer.h"
#include "game/account/AccountSignOut.h"
#include "game/account/OfflineMgr.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsFormula.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/screens/account/PopupChangeName.h"
#include "game/screens/account/PopupMedalInfo.h"
#include "game/screens/account/PopupUserProfile.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/AccountResponses.h"
#include "game/server/RequestRecords.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/services/ServerSettings.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "platform/facebook/Facebook.h"

namespace {

// Exercises the profile and rename popups with a local server behind the API service. Tests edit
// the shared game data or the rules configuration, open the popups, click by object name and
// compare labels, ruby, rename count and the requests the server received. A paid or free rename
// runs from the profile to the rename popup, through a name check on the server, and back to the
// profile's label. Tests that need the server to answer call signIn() first. Formula caches, the
// token, server settings and test mode are shared state, so the fixture resets them around each
// test.
class PopupUserProfileTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        // The caches are shared between tests, so a formula left by an earlier configuration would
        // otherwise decide the experience a level needs.
        MyUtils::ResetFormulaCaches();
        server = std::make_unique<gameserver::GameServer>(gameserver::GameServerOptions{});
        server->start();
        ServerSettings::current().SERVER_LIVE = server->baseUrl();
        api = APIService::getInstance();
        // Tests change this object in place and the popups read their ruby, level, experience and
        // rename count from it.
        gameData = OfflineMgr::InitData("p1");
    }
    void TearDown() override {
        // The log-out test turns this on; left set, it could show the log-out button in tests that
        // expect it hidden.
        Constants::TEST_MODE = false;
        APIHelper::ClearPlayerToken();
        ServerSettings::current() = ServerSettings{};
        MyUtils::ResetFormulaCaches();
        engine.world().destroyAll();  // the client goes before its server
        server.reset();
        GameUiTest::TearDown();
    }

    // Registers p1 with the server and stores the token from its reply. The tests for a missing
    // token rely on this being a separate step that they can leave out.
    void signIn() {
        DataServices::APIV2::Request::CreatePlayerData data;
        data.uid = "p1";
        std::string token;
        api->V2_CreatePlayer(data, [&](bool, int32_t, auto reply) {
            // Falls back to "-" so that a reply without a token also ends the wait, which looks
            // for a non-empty string.
            token = reply && reply->data ? reply->data->token.value_or("-") : "-";
        });
        ASSERT_TRUE(pumpUntil([&] { return !token.empty(); }));
        APIHelper::SetPlayerToken(token);
    }
    // Runs frames until done() holds, with a short wait for main-thread work before each frame.
    // done() is tested first, so a condition that already holds costs no frame. The deadline uses
    // real time because the server answers in real time, not in game time.
    template <class F>
    bool pumpUntil(F done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            engine.scheduler().waitForMainThreadWork(std::chrono::milliseconds(5));
            run(1.0 / 60.0);
        }
        return true;
    }

    // Returns a pointer, so it cannot use ASSERT macros, which need a void function; a missing
    // popup is recorded with EXPECT and skipped by the null check. Calling it again on an open
    // profile refreshes its labels.
    PopupUserProfile* openProfile() {
        PopupUserProfile* profile = PopupUserProfile::getInstance();
        EXPECT_NE(profile, nullptr);
        if (profile) profile->Show();
        run(0.1);
        return profile;
    }
    // Opens the rename from the profile, keeps the cost it shows and sends `name` in place of the current
    // one.
    void rename(const std::string& name) {
        ASSERT_TRUE(driver.click("BtnRename"));
        run(0.1);
        ASSERT_NE(driver.find("PopupChangeName"), nullptr);
        // Read before the update is sent, since the popup and its label are gone once the rename
        // ends.
        shownCost = costLabel();
        PopupChangeName::Instance()->txtName->setText(name);
        ASSERT_TRUE(driver.click("BtnUpdate")) << "the rename popup's button is on top";
    }
    bool renameOpen() const { return driver.find("PopupChangeName") != nullptr; }
    bool overlayUp() const { return PopupLoading::getInstance()->IsShowing(); }
    // Counts the name checks that reached the server, so 0 shows that a rename was stopped on the
    // client.
    int32_t nameChecks() const { return server->receivedCount(api->API_V2_CHECK_NAME); }
    std::string costLabel() const { return driver.text("txtRuby").value_or("<none>"); }

    std::unique_ptr<gameserver::GameServer> server;
    APIService* api = nullptr;
    std::shared_ptr<DBGameData> gameData;
    std::string shownCost;
};

TEST_F(PopupUserProfileTest, TheFirstRenameIsFreeAndTheSecondCostsTheConfiguredRuby) {
    signIn();
    gamerules::writeConfig({{"name_change_ruby", "100"}});
    gameData->ruby = 250;
    openProfile();
    // The second step builds on the first: 250 ruby stay 250 after the free rename, then the
    // configured 100 are taken, which leaves 150 and a count of 2.
    struct Step {
        const char* name;
        const char* cost;
        double rubyAfter;
        int32_t countAfter;
    } steps[] = {{"Alpha", "0", 250, 1}, {"Beta", "100", 150, 2}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        rename(s.name);
        EXPECT_EQ(shownCost, s.cost);
        // No frame has run since the click, so the overlay has to go up inside the click.
        EXPECT_TRUE(overlayUp());
        EXPECT_EQ(PopupLoading::getInstance()->Message(), "Saving...");
        // The rename popup closing marks the end of the request; the 0.3 s after it lets the
        // overlay finish closing.
        ASSERT_TRUE(pumpUntil([&] { return !renameOpen(); }));
        run(0.3);
        EXPECT_FALSE(overlayUp());
        EXPECT_EQ(gameData->ruby, s.rubyAfter);
        EXPECT_EQ(gameData->name_change_count, s.countAfter);
        EXPECT_EQ(driver.text("txtProfileName"), s.name) << "the profile shows the new name";
        EXPECT_TRUE(PopupMessage::Pending().empty());
    }
}

TEST_F(PopupUserProfileTest, TheCostLabelShowsWhatTheNextRenameTakes) {
    // A count of 0 makes the label 0 whatever the price. From 1 on the configured price applies,
    // and a missing or negative price also shows 0.
    struct Case {
        const char* what;
        int32_t count;
        std::optional<std::string> price;
        const char* label;
    } cases[] = {{"first rename", 0, "100", "0"},
                 {"paid rename", 1, "100", "100"},
                 {"no price configured", 1, std::nullopt, "0"},
                 {"price below zero", 2, "-1", "0"}};
    for (const Case& c : cases) {
        gameData->name_change_count = c.count;
        if (c.price) {
            gamerules::writeConfig({{"name_change_ruby", *c.price}});
        } else {
            // Replaces the configuration with an unrelated key, so that a configuration exists but
            // the price in it does not.
            gamerules::writeConfig({{"other", "1"}});
        }
        // The popup from the previous row is not closed, so showing it again has to work the label
        // out anew from the changed count and price.
        PopupChangeName::getInstance()->Show(nullptr);
        run(0.1);
        EXPECT_EQ(costLabel(), c.label) << c.what;
        EXPECT_EQ(PopupChangeName::Instance()->txtName->text(), "Guest") << "the current name to edit";
    }
}

TEST_F(PopupUserProfileTest, ARenameTheRubyCannotPayAsksNothingAndShowsTheShortfall) {
    signIn();
    gamerules::writeConfig({{"name_change_ruby", "100"}});
    // A count of 1 makes this a paid rename: the price is 100 and 50 ruby are there, so it falls
    // short by 50.
    gameData->name_change_count = 1;
    gameData->ruby = 50;
    openProfile();
    rename("Gamma");
    ASSERT_TRUE(pumpUntil([&] { return !renameOpen(); }));
    run(0.3);
    EXPECT_FALSE(overlayUp());
    // The shortfall is found before the name check, so the server sees nothing, and balance, count
    // and name stay as they were.
    EXPECT_EQ(nameChecks(), 0);
    EXPECT_EQ(gameData->ruby, 50);
    EXPECT_EQ(gameData->name_change_count, 1);
    EXPECT_EQ(driver.text("txtProfileName"), "Guest");
}

TEST_F(PopupUserProfileTest, ANameTheServerRefusesShowsItsError) {
    signIn();
    openProfile();
    rename("abcdefghijklmnopqrstu");  // 21 characters
    ASSERT_TRUE(pumpUntil([&] { return !renameOpen(); }));
    run(0.3);
    EXPECT_FALSE(overlayUp());
    // One request arrived, so the refusal came from the server and not from a check in the client.
    // The count below stays 0, which keeps the free rename for the next try.
    EXPECT_EQ(nameChecks(), 1);
    EXPECT_FALSE(PopupMessage::Pending().empty()) << "the error of the refusal";
    EXPECT_EQ(gameData->name_change_count, 0);
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Guest");
}

TEST_F(PopupUserProfileTest, WithoutATokenTheOverlayClosesAtOnceWithAnError) {
    openProfile();
    // There was no signIn(), so no reply can come. A short run is enough here, where the other
    // renames have to wait for the popup to close.
    rename("Delta");
    run(0.3);
    EXPECT_FALSE(overlayUp());
    EXPECT_FALSE(renameOpen());
    EXPECT_FALSE(PopupMessage::Pending().empty());
    EXPECT_EQ(nameChecks(), 0);
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Guest");
}

TEST_F(PopupUserProfileTest, AnEmptyNameDoesNothing) {
    openProfile();
    // The helper has already asserted that the click landed, so it is the handler that ignores the
    // empty text and leaves the popup open.
    rename("");
    run(0.3);
    EXPECT_TRUE(renameOpen());
    EXPECT_FALSE(overlayUp());
}

TEST_F(PopupUserProfileTest, TheBarShowsThePercentOfTheExperienceTheLevelNeeds) {
    // The label is the experience divided by what the level needs, as a percentage rounded down:
    // 250 of 500 gives 50, and 514 of 520 gives 98. A need of zero or below shows 100%, so such a
    // formula is not used as a divisor.
    struct Case {
        const char* formula;
        int32_t level;
        int64_t exp;
        const char* label;
    } cases[] = {
        {nullptr, 1, 250, "50%"},  // 500 needed
        {nullptr, 0, 250, "50%"},  // level 0 uses the formula with 1
        {nullptr, 3, 514, "98%"},  // 520 needed: 98.8 rounded down
        {"0", 4, 30, "100%"},     {"-5", 4, 30, "100%"},
    };
    for (const Case& c : cases) {
        if (c.formula) {
            gamerules::writeConfig({{"player_level_up_func", c.formula}});
        } else {
            // With no formula configured the default one applies, which needs 500 at level 1 and
            // 520 at level 3.
            gamerules::writeConfig({});
        }
        // Without this the cached formula of the previous row would still be in use after the
        // configuration changed.
        MyUtils::ResetFormulaCaches();
        gameData->level = c.level;
        gameData->exp = c.exp;
        openProfile();
        EXPECT_EQ(driver.text("txtExp"), c.label) << c.level << " " << c.exp;
        EXPECT_EQ(driver.text("txtLevel"), std::to_string(c.level));
        EXPECT_EQ(driver.text("txtProfileName"), "Guest");
        EXPECT_EQ(driver.find("btnLogout"), nullptr) << "log-out is for test builds";
    }
    // The last row left "-5" as the formula, so the default has to be restored before the
    // requirement is asked for directly.
    gamerules::writeConfig({});
    MyUtils::ResetFormulaCaches();
    EXPECT_EQ(PopupUserProfile::ExpRequire(1), 500);
    EXPECT_EQ(PopupUserProfile::ExpRequire(3), 520);
}

TEST_F(PopupUserProfileTest, ABurstOfSelectionsRunsOneUpdateAndALockedMedalOpensItsDetail) {
    PopupUserProfile* profile = openProfile();
    ASSERT_NE(profile, nullptr);
    std::vector<int32_t> raised;
    profile->changeMedal.addListener([&](int32_t id) { raised.push_back(id); });
    // Selections fall at 0, 0.3 and 0.6 s. At 0.9 s no update has run, since each selection
    // restarts the wait; 1.1 s later a single run has taken place, for medal 5, the last one
    // chosen.
    for (int32_t id : {3, 4, 5}) {
        PlayerMedalModel medal;
        medal.medalId = id;
        medal.isUnlocked = true;
        profile->SelectMedal(medal);
        run(0.3);
    }
    // The event is not delayed: it is raised for each selection, in order, while the update itself
    // still waits.
    EXPECT_EQ(raised, (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(profile->_updateMedal, 5);
    EXPECT_EQ(profile->UpdateMedalRuns(), 0);
    run(1.1);
    EXPECT_EQ(profile->UpdateMedalRuns(), 1);

    // isUnlocked keeps its default here, and that default has to mean locked for the detail popup
    // to open.
    PlayerMedalModel locked;
    locked.medalId = 9;
    locked.desc = "Win ten fights";
    profile->SelectMedal(locked);
    run(0.1);
    EXPECT_EQ(driver.text("txtDesc"), "Win ten fights");
    // Still 3 entries, so picking a locked medal raises no change event.
    EXPECT_EQ(raised.size(), 3u);
}

TEST_F(PopupUserProfileTest, AMedalCellShowsItsLockAndNameAndHandsBackItsMedal) {
    PopupUserProfile* profile = openProfile();
    ASSERT_NE(profile, nullptr);
    // The profile's cell template serves as the cell under test, so no medal list has to be
    // loaded.
    MedalItem* cell = profile->medalItemTemplate.get();
    ASSERT_NE(cell, nullptr);
    std::vector<int32_t> clicked;
    // Pressed with neither a medal nor a handler set, which the cell has to tolerate.
    cell->OnClick();  // nothing stored yet
    cell->OnClickMedal = [&](const PlayerMedalModel& medal) { clicked.push_back(medal.medalId); };
    for (const bool unlocked : {false, true}) {
        PlayerMedalModel medal;
        medal.medalId = unlocked ? 2 : 1;
        medal.isUnlocked = unlocked;
        medal.name = "First blood";
        cell->SetMedal(medal);
        EXPECT_EQ(cell->imgLock->gameObject().activeSelf(), !unlocked);
        // The cell shows the name in upper case, while the medal handed back on a click is
        // recognised by its id.
        EXPECT_EQ(cell->txtName->text(), "FIRST BLOOD");
        cell->OnClick();
    }
    EXPECT_EQ(clicked, (std::vector<int32_t>{1, 2}));
}

TEST_F(PopupUserProfileTest, TheLinkButtonLogsItsPlaceAndStartsTheFacebookSignIn) {
    // The recorders are emptied first, so that events and calls from earlier tests cannot satisfy
    // the checks below.
    sentanalytics::Clear();
    platform::facebookStandIn().reset();
    openProfile();
    ASSERT_TRUE(driver.click("btnLinkFB"));
    run(0.2);
    bool logged = false;
    for (const auto& event : sentanalytics::Events())
        if (event.name == "cfb") logged = sentanalytics::Param(event, "location") == "user_profile";
    EXPECT_TRUE(logged);
    // The sign-in may start by initialising Facebook or go straight to the login, so a call of
    // either kind counts as started.
    EXPECT_GT(platform::facebookStandIn().initCall.calls().size() +
                  platform::facebookStandIn().loginCall.calls().size(),
              0u);
    EXPECT_NE(PopupUserProfile::Instance(), nullptr) << "the profile stays while the sign-in runs";
}

TEST_F(PopupUserProfileTest, LogOutWipesThePreferencesBeforeItWritesTheRestartFlags) {
    signIn();
    // Linked, with nothing left to upload: the server holds the whole save.
    auto linked = std::make_shared<DBPlayer>(*DBHelper::GetPlayer());
    // Sign-out has refusals for a missing token, an unlinked player and pending uploads. signIn(),
    // this id and the emptied update queue remove those reasons in turn, so that the confirmation
    // can appear.
    linked->auth_id = "uid-linked";
    DBHelper::SavePlayer(linked);
    DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
    Constants::TEST_MODE = true;
    // These values differ from what an empty store gives back, so the wipe can be seen: this one
    // reads 121 before the answer and then falls back to the default -1.
    GamePlayerPrefs::SetInt("pref_show_rate", 121);
    GamePlayerPrefs::SaveCurHeroID("hero-7");
    GamePlayerPrefs::SetIsSaveOneSignalID(true);
    openProfile();
    if (Constants::IS_RELEASE_BUILD) {
        // Release builds refuse test mode, so the button stays hidden; its handler is what it runs.
        EXPECT_FALSE(driver.click("btnLogout"));
        PopupUserProfile::Instance()->OnClickLogOut();
    } else {
        ASSERT_TRUE(driver.click("btnLogout"));
    }
    ASSERT_FALSE(PopupMessage::Pending().empty()) << "log-out asks first";
    EXPECT_EQ(PopupMessage::Pending().front().msg, AccountSignOut::kConfirmMessage);
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_show_rate", -1), 121) << "nothing goes before the answer";
    // Gives the confirming answer. No frame runs before the checks that follow, so the wipe and
    // the restart flags have to be done inside this call.
    PopupMessage::getInstance()->OnClickRight();
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_show_rate", -1), -1);
    // This flag and the reload flag are written after the wipe. In the reverse order the wipe
    // would erase them, and the next start would not learn of the log-out.
    EXPECT_EQ(GamePlayerPrefs::GetInt(PopupUserProfile::kPrefClickLogout, 0), 1);
    EXPECT_TRUE(GamePlayerPrefs::IsShouldReloadPlayerData());
    EXPECT_FALSE(GamePlayerPrefs::IsSaveOneSignalID());
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "");
    EXPECT_EQ(APIHelper::GetPlayerToken(), "");
    EXPECT_EQ(DBHelper::GetPlayer(), nullptr);
    run(0.1);
    EXPECT_EQ(PopupUserProfile::Instance(), nullptr);
}

TEST_F(PopupUserProfileTest, ScreenshotShowsTheProfileAndTheRenamePopup) {
    // Level 1 needs 500 experience, so 250 fills half of the bar, which the pixel checks at the
    // end depend on.
    gameData->level = 1;
    gameData->exp = 250;
    openProfile();
    const auto dir = std::filesystem::path(::testing::TempDir());
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, dir / "popup-user-profile.png", 640, 1280, error)) << error;
    ASSERT_TRUE(driver.click("BtnRename"));
    run(0.1);
    ASSERT_TRUE(engine::writeScreenshot(engine, dir / "popup-change-name.png", 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(dir / "popup-user-profile.png", error);
    ASSERT_TRUE(image) << error;
    // The bar's fill (half of 460 wide from x 90) against the unfilled rest.
    EXPECT_EQ(image->at(120, 640 - 10) >> 8, 0x50C878u);
    // x 520 lies right of the half-way point at 90 + 230 = 320, so the fill colour must not appear
    // there.
    EXPECT_NE(image->at(520, 640 - 10) >> 8, 0x50C878u);
}

TEST_F(PopupUserProfileTest, TheSignOutConfirmationAndItsRefusalsFitTheMessageBox) {
    struct Case {
        const char* shot;
        const char* msg;
    } cases[] = {{"sign-out-confirm.png", AccountSignOut::kConfirmMessage},
                 {"sign-out-refused-no-token.png", AccountSignOut::kRefusedNoToken},
                 {"sign-out-refused-unlinked.png", AccountSignOut::kRefusedUnlinked},
                 {"sign-out-refused-pending.png", AccountSignOut::kRefusedPendingUploads},
                 {"sign-out-refused-given-up.png", AccountSignOut::kRefusedGivenUpUploads}};
    const auto dir = std::filesystem::path(::testing::TempDir());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        // This compares addresses, not characters, which works because the row holds the constant
        // itself. The confirmation goes through its real entry point, while the refusals are shown
        // as plain messages.
        if (c.msg == AccountSignOut::kConfirmMessage)
            AccountSignOut::Confirm(nullptr);
        else
            PopupMessage::Show(c.msg, "", "OK", nullptr, false);
        run(0.6);
        engine::ui::Text* text = PopupMessage::getInstance()->m_LbMsg.get();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), c.msg);
        const auto box = text->rectTransform().size();
        // Measures with the label's own font size and weight, wrapped at the box width. A longer
        // text then mostly shows up as extra lines, which the height check catches.
        const engine::TextMetrics drawn = engine::measureText(c.msg, text->fontSize(), text->bold(), box.x);
        EXPECT_LE(drawn.width, box.x) << "no line runs past the box";
        EXPECT_LE(drawn.height, box.y) << drawn.lineCount << " lines";
        std::string error;
        ASSERT_TRUE(engine::writeScreenshot(engine, dir / c.shot, 640, 1280, error)) << error;
        // Letters can be looked for in the picture if a font is available; the size checks above
        // run either way.
        if (engine::textFontAvailable()) {
            std::optional<engine::Image> image = engine::readImage(dir / c.shot, error);
            ASSERT_TRUE(image) << error;
            // The message's light letters stand out from the panel in their band between title and buttons.
            int lit = 0;
            // Scans y 560 to 679 and x 60 to 579, which is 120 * 520 = 62400 pixels. Exact matches
            // of the letter colour are counted, so blended edge pixels add nothing and 200 is a
            // low bar for readable text.
            for (int y = 640 - 80; y < 640 + 40; ++y)
                for (int x = 60; x < 580; ++x)
                    if ((image->at(x, y) >> 8) == 0xECECF2u) ++lit;
            EXPECT_GT(lit, 200);
        }
        // Closes this message and lets the close finish, so that the next row reads its own text
        // from the shared message box.
        PopupMessage::HidePopup();
        run(0.6);
    }
}

}  // namespace
