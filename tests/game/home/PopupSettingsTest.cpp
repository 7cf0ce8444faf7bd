// Covers the main menu and the settings popup over the home scene, headless by widget name: the menu's
// entries and delayed hide, the show on the info tab from the menu (battle running) and from a battle
// (paused until it closes), the language button, the optional info rows, the copies to the clipboard, the
// exit and the removal that completes a pending hide, the toggles bound once, the links, the back key, the
// tab switch and its captions' contrast, the preference widgets, and a screenshot of the info tab.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Screen.h"
#include "engine/loop/Time.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutAudit.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/session/InGameManager.h"
#include "game/core/BuildConfigs.h"
#include "game/core/GameEvent.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/CastleRecords.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GameMode.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/PopupMailBox.h"
#include "game/home/PopupMainMenu.h"
#include "game/home/PopupSettings.h"
#include "game/home/SceneHome.h"
#include "game/home/UIHeader.h"
#include "game/player/GameSetting.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"
#include "game/ui/DroplistSetting.h"
#include "game/ui/ItemSetting.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ToggleSetting.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/url/UrlOpener.h"

namespace {

namespace fs = std::filesystem;

// False for a null handle and for an object whose parent is inactive, which activeSelf() alone
// would miss.
bool shown(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// Every test starts with the home scene loaded and a named player stored. The popup is reached in
// two ways: openFromMenu clicks through the header's menu and leaves the battle running,
// openInBattle calls the popup directly and pauses it.
class PopupSettingsTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on
        // the scene being there.
        ASSERT_NE(loadHome(), nullptr);
        run(1.5);  // past the opening cover
        // A copy of the stored player is changed and then saved, so the new name and id go in
        // through SavePlayer. The labels checked later come from these two values.
        auto player = std::make_shared<DBPlayer>(*DBHelper::GetPlayer());
        player->username = "Rowan Vale";
        player->game_id = "G-20261229";
        DBHelper::SavePlayer(player);
    }
    void TearDown() override {
        // The pause flag and the time scale are static and outlive a test, and some tests end with
        // the popup open and the battle paused. The resume comes first, while the scene still
        // exists.
        InGameManager::ResumeGame(0);
        HomeSceneFixture::TearDown();
    }

    // The scene's count of open popups, or -1 without a scene. Tests compare it with a reading
    // taken earlier, so popups already open do not matter.
    static int32_t openCount() {
        const SceneHome* home = SceneHome::Instance();
        return home != nullptr ? home->GetPopupCount() : -1;
    }
    // Both the pause flag and the time scale must agree, so a resume that restored only one of
    // them would not pass.
    static bool battleRunning() { return !InGameManager::IS_PAUSE && engine::Time::timeScale() > 0.0f; }

    // The settings popup opened from the header's main menu.
    PopupSettings* openFromMenu() {
        // Goes through the real buttons, with half a second after each click for the popup to come
        // up. Null means that the header, the button or the settings popup was not there.
        UIHeader* header = UIHeader::Instance();
        if (header == nullptr) return nullptr;
        header->ClickSettings();
        run(0.5);
        if (!driver.click("BtnSetting")) return nullptr;
        run(0.5);
        return PopupSettings::Instance();
    }
    PopupSettings* openInBattle() {
        // getInstance() yields a popup again even after the last one was removed, while Instance()
        // then answers null; the tests use Instance() to see that a popup is gone.
        PopupSettings* popup = PopupSettings::getInstance();
        if (popup != nullptr) popup->ShowSettings(true);
        run(0.5);
        return popup;
    }

    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(PopupSettingsTest, TheMainMenuOpensTheSettingsOnTheInfoTabWithTheBattleRunning) {
    UIHeader::Instance()->ClickSettings();
    run(0.5);
    PopupMainMenu* menu = PopupMainMenu::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->gameObject().activeInHierarchy());
    EXPECT_EQ(driver.text("BtnSetting"), "SETTINGS");
    EXPECT_EQ(driver.text("BtnMailbox"), "MAILBOX");
    EXPECT_EQ(driver.text("BtnSleepMode"), "SLEEP MODE");
    ASSERT_TRUE(driver.click("BtnSetting"));
    EXPECT_TRUE(menu->gameObject().activeInHierarchy()) << "the menu's hide comes 0.1 s later";
    // Goes past the 0.1 s delay, so the menu must be hidden by now.
    run(0.2);
    EXPECT_FALSE(menu->gameObject().activeInHierarchy());

    PopupSettings* popup = PopupSettings::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    // Tab 1 is the player info and tab 2 the settings; the panel checks below say the same.
    EXPECT_EQ(popup->currentTab, 1);
    EXPECT_TRUE(shown(popup->panelUserInfo));
    EXPECT_FALSE(shown(popup->panelSetting));
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(popup->btnHideIngames.empty());
    for (const auto& object : popup->btnHideIngames)
        EXPECT_TRUE(object && object->activeSelf());
    EXPECT_TRUE(battleRunning());
    // The same stored name is shown twice: in capitals on the info tab and as stored in the
    // settings tab's label.
    EXPECT_EQ(popup->txtPlayerName->text(), "ROWAN VALE");
    EXPECT_EQ(popup->txtStage->text(), "Stage");
    EXPECT_EQ(popup->txtPlayerHero->text(), "1/2") << "the Knight of two configured heroes";
    EXPECT_EQ(popup->m_LbPlayerID->text(), "Player ID: G-20261229");
    EXPECT_EQ(popup->m_LbUserName->text(), "Rowan Vale");
}

TEST_F(PopupSettingsTest, TheMenuOpensTheMailboxAndSleepModeOnlyHidesIt) {
    UIHeader::Instance()->ClickSettings();
    run(0.5);
    ASSERT_TRUE(driver.click("BtnMailbox"));
    run(0.5);
    ASSERT_NE(PopupMailBox::Instance(), nullptr);
    EXPECT_TRUE(PopupMailBox::Instance()->gameObject().activeInHierarchy());
    EXPECT_FALSE(PopupMainMenu::Instance()->gameObject().activeInHierarchy());
    // The back key closes the mailbox, so the count read next does not include it.
    driver.pressKey(engine::Key::Escape);
    run(0.3);
    EXPECT_FALSE(PopupMailBox::Instance()->gameObject().activeInHierarchy());

    const int32_t before = openCount();
    UIHeader::Instance()->ClickSettings();
    run(0.5);
    // The menu counts as one open popup; hiding it through the sleep button must bring the count
    // back to before.
    EXPECT_EQ(openCount(), before + 1);
    ASSERT_TRUE(driver.click("BtnSleepMode"));
    run(0.3);
    EXPECT_FALSE(PopupMainMenu::Instance()->gameObject().activeInHierarchy());
    EXPECT_EQ(PopupSettings::Instance(), nullptr) << "nothing else opened";
    EXPECT_EQ(openCount(), before);
}

TEST_F(PopupSettingsTest, OpenedInBattleItHidesItsObjectsAndTheBattleStaysPausedUntilItCloses) {
    const int32_t before = openCount();
    PopupSettings* popup = openInBattle();
    ASSERT_NE(popup, nullptr);
    for (const auto& object : popup->btnHideIngames)
        EXPECT_FALSE(object && object->activeSelf());
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(openCount(), before + 1);
    // Two seconds would reveal a resume that comes on a timer instead of on closing.
    run(2.0);
    EXPECT_TRUE(InGameManager::IS_PAUSE) << "still paused while the popup is open";
    EXPECT_EQ(popup->currentTab, 1);

    // The exit button resumes the battle and counts the popup closed once.
    ASSERT_TRUE(driver.click("BtnClose"));
    run(0.5);
    EXPECT_EQ(PopupSettings::Instance(), nullptr) << "removed";
    EXPECT_EQ(openCount(), before);
    // The popup is gone after the first wait, but the battle is only checked after this further
    // second. The wait also gives a second, late count-down the chance to show in openCount().
    run(1.0);
    EXPECT_TRUE(battleRunning());
    EXPECT_EQ(openCount(), before);

    // The back key is the exit button too.
    popup = openInBattle();
    ASSERT_NE(popup, nullptr);
    driver.pressKey(engine::Key::Escape);
    run(1.0);
    EXPECT_EQ(PopupSettings::Instance(), nullptr);
    EXPECT_EQ(openCount(), before);
    EXPECT_TRUE(battleRunning());
}

TEST_F(PopupSettingsTest, AHideCompletesLaterAndARemovalCompletesItAtOnceWithoutALateSecondOne) {
    const int32_t before = openCount();
    PopupSettings* popup = openInBattle();
    ASSERT_NE(popup, nullptr);
    // Hide only asks for the hide: with no frame run, the popup is still active and still counted.
    popup->Hide();
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    EXPECT_EQ(openCount(), before + 1);
    run(0.2);
    // Hiding leaves the object in place but inactive, so the pointer stays usable; after
    // RemovePopup it must not be used again.
    EXPECT_FALSE(popup->gameObject().activeInHierarchy());
    EXPECT_EQ(openCount(), before);
    run(1.0);
    EXPECT_TRUE(battleRunning());

    // Hidden, then removed before the hide completed: closed once, and nothing runs on the gone popup.
    popup = openInBattle();
    ASSERT_NE(popup, nullptr);
    popup->Hide();
    // The removal completes the pending hide within this call, so the count is back at before
    // without a frame being run.
    popup->RemovePopup();
    EXPECT_EQ(openCount(), before);
    // Runs past the moment the pending hide would have come. If it still ran, the count would drop
    // to before - 1.
    run(0.5);
    EXPECT_EQ(PopupSettings::Instance(), nullptr);
    EXPECT_EQ(openCount(), before);

    // A show right after a hide request stays up.
    popup = openInBattle();
    popup->Hide();
    // The new show must cancel the pending hide. The count ends at before + 1, not before + 2, so
    // a hide and show in a row leave the popup counted once.
    popup->ShowSettings(false);
    run(0.5);
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    EXPECT_EQ(openCount(), before + 1);
    popup->RemovePopup();
}

TEST_F(PopupSettingsTest, TheLanguageButtonShowsOnlyWithMoreThanOneEnabledLanguage) {
    // Going from one language to two and back shows that the button is switched both ways, not
    // only turned on.
    const struct {
        const char* languages;
        bool shown;
    } cases[] = {{"en", false}, {"en,pt", true}, {"en", false}};
    for (const auto& c : cases) {
        // The remote value is set before the popup opens, because the button's state is checked
        // right after the show.
        platform::remoteConfigStandIn().activate({{MyFirebase::LANGUAGE_ENABLE(), c.languages}});
        PopupSettings* popup = openInBattle();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_BtnLocalize->gameObject().activeSelf(), c.shown) << c.languages;
        // Each case removes its popup, so the next one starts from a new show and the scene's
        // count does not grow.
        popup->RemovePopup();
        run(0.2);
    }
}

TEST_F(PopupSettingsTest, TheOptionalInfoRowsShowOnlyForTheModesThePlayerHas) {
    PopupSettings* popup = openFromMenu();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(shown(popup->itemInfoGraveyard));
    EXPECT_FALSE(shown(popup->itemInfoBossRaid));
    EXPECT_FALSE(shown(popup->itemInfoGoldRush));

    auto current = DBHelper::GetGameData();
    // Graveyard level 3 and a boss raid best of 5 give the player two of the three optional modes;
    // gold rush gets nothing, so its row must stay hidden.
    current->data->graveyard_data = std::make_shared<CastleGraveyardData>();
    current->data->graveyard_data->level = 3;
    current->data->SetDungeonBestLevel(GameMode::BossRaid, 5);
    DBHelper::SaveGameData(current, false);
    // The data changed while the popup was open. Leaving the info tab and coming back fills its
    // rows again from the saved data.
    popup->OnClickSwitchTab(2);
    popup->OnClickSwitchTab(1);
    EXPECT_TRUE(shown(popup->itemInfoGraveyard));
    EXPECT_EQ(popup->txtGraveyardFloor->text(), "Graveyard");
    EXPECT_EQ(popup->txtPlayerGraveyardFloor->text(), "Floor - 3");
    EXPECT_TRUE(shown(popup->itemInfoBossRaid));
    EXPECT_EQ(popup->txtBossRaidFloor->text(), "Boss Raid");
    EXPECT_EQ(popup->txtPlayerBossRaidFloor->text(), "Level - 5");
    EXPECT_FALSE(shown(popup->itemInfoGoldRush));
}

TEST_F(PopupSettingsTest, CopyIdCopiesThePrefixedIdAndCopyVersionTheVersionLabel) {
    PopupSettings* popup = openFromMenu();
    ASSERT_NE(popup, nullptr);
    // The copy buttons sit on the settings tab, while the popup opens on the info tab.
    ASSERT_TRUE(driver.click("BtnTabSetting"));
    run(0.5);
    ASSERT_TRUE(driver.click("BtnCopyID"));
    EXPECT_EQ(platform::clipboardStandIn().text(), "Player ID: G-20261229");
    ASSERT_TRUE(driver.click("BtnCopyVersion"));
    const std::string version = popup->m_LbAppversion->text->text();
    // Rules out a match between two empty strings. The clipboard still holds the player id from
    // the first copy, so a version copy that did nothing would fail the next check.
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(platform::clipboardStandIn().text(), version);
}

TEST_F(PopupSettingsTest, TheTabsSwitchPanelsAndSlideTheHighlightInRealTime) {
    PopupSettings* popup = openInBattle();  // time stands still: the slide runs on real time
    ASSERT_NE(popup, nullptr);
    // The highlight's place under the info tab, taken while that tab is shown. Its place under the
    // settings tab is the mirror image, with x turned to -x.
    const engine::Vec2 infoPlace = popup->m_TabHandlePosition;
    // With x at 0 both places would be the same and the slide could not be seen.
    ASSERT_NE(infoPlace.x, 0.0f);
    ASSERT_TRUE(driver.click("BtnTabSetting"));
    // The tab number and the panels change with the click; only the highlight takes time, so its
    // position is checked after the wait.
    EXPECT_EQ(popup->currentTab, 2);
    EXPECT_TRUE(shown(popup->panelSetting));
    EXPECT_FALSE(shown(popup->panelUserInfo));
    run(0.5);
    EXPECT_FLOAT_EQ(popup->m_SelectedTab->anchoredPosition().x, -infoPlace.x);
    ASSERT_TRUE(driver.click("BtnTabInfo"));
    run(0.5);
    EXPECT_EQ(popup->currentTab, 1);
    EXPECT_TRUE(shown(popup->panelUserInfo));
    EXPECT_FALSE(shown(popup->panelSetting));
    EXPECT_FLOAT_EQ(popup->m_SelectedTab->anchoredPosition().x, infoPlace.x);
    // A later show keeps the first place it took.
    popup->RemovePopup();
    run(0.2);
    popup = openInBattle();
    // The position is the base for both tab places, so taking it again from a highlight that has
    // moved would shift them.
    EXPECT_EQ(popup->m_TabHandlePosition.x, infoPlace.x);
}

// Both tab captions read over what lies behind them (the highlight or the strip) on either tab.
TEST_F(PopupSettingsTest, TheTabCaptionsReadOnWhicheverTabIsShown) {
    PopupSettings* popup = openInBattle();
    ASSERT_NE(popup, nullptr);
    const engine::ScreenInfo screen{engine::Screen::width(), engine::Screen::height()};
    // The popup opens on the info tab, so starting with the settings tab makes both clicks real
    // switches.
    for (const char* tab : {"BtnTabSetting", "BtnTabInfo"}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(driver.click(tab));
        run(0.5);  // the highlight has slid under the tab
        std::string error;
        // Rendered again for each tab, since the highlight now lies behind the other caption. On
        // failure the optional is empty and error holds the reason.
        const std::optional<engine::RgbImage> backdrop =
            engine::ui::renderBackdrop(engine.world(), screen, error);
        ASSERT_TRUE(backdrop.has_value()) << error;
        engine::ui::AuditOptions options;
        options.screen = screen;
        // The options keep only a pointer, so the backdrop must outlive the audit; it lives until
        // the end of this pass.
        options.backdrop = &*backdrop;
        int captions = 0;
        for (const engine::ui::AuditFinding& finding :
             engine::ui::auditLayout(popup->gameObject(), options)) {
            // The audit covers the whole popup, but only findings below the Tabs node are judged
            // here.
            if (finding.nodePath.find("/Tabs/") == std::string::npos) continue;
            ++captions;
            // Reports each finding with its path and detail and goes on, so one run lists all of
            // them.
            ADD_FAILURE() << engine::ui::auditKindName(finding.kind) << " " << finding.nodePath << ": "
                          << finding.detail;
        }
        EXPECT_EQ(captions, 0);
    }
}

TEST_F(PopupSettingsTest, ThreeShowsAndOneVibrationChangeWriteOneSave) {
    GameSetting* setting = GameSetting::getInstance();
    // How many failed writes one save makes, measured on a save of its own.
    int32_t perSave = 0;
    {
        engine::clearFileFaults();
        // While this object lives, renames onto prefs.json fail and are counted. Its scope ends
        // before the plain Save below, which can then write the file.
        const engine::ScopedFileFault fault({engine::FileOp::Rename, "prefs.json", 5, 0, -1});
        // Stores the value the option already has, so the measurement changes no setting.
        setting->SaveSetting_Notification(setting->NOTIFICATION);
        perSave = engine::fileFaultHits();
    }
    // A zero here would let the comparison further down pass without any save at all.
    ASSERT_GT(perSave, 0);
    GamePlayerPrefs::Save();

    PopupSettings* popup = nullptr;
    // Shows the same popup three times without removing it, and leaves the third show open. If
    // every show bound the switches again, the one change below would save three times and give 3
    // * perSave hits.
    for (int i = 0; i < 3; ++i) {
        popup = openInBattle();
        ASSERT_NE(popup, nullptr);
        if (i < 2) {
            popup->Hide();
            run(0.3);
        }
    }
    // The switch has to be on, or setting it to off would change nothing and save nothing.
    ASSERT_TRUE(popup->m_ToggleVibration->isOn());
    {
        engine::clearFileFaults();
        const engine::ScopedFileFault fault({engine::FileOp::Rename, "prefs.json", 5, 0, -1});
        popup->m_ToggleVibration->setIsOn(false);
        EXPECT_EQ(engine::fileFaultHits(), perSave) << "one save";
    }
    engine::clearFileFaults();
    // With the fault cleared the write must succeed, after the failed attempts above.
    EXPECT_TRUE(GamePlayerPrefs::Save());
    EXPECT_FALSE(setting->VIBRATION);
    // The fallback 9 is neither on nor off, so a 0 can only come from a stored value.
    EXPECT_EQ(GamePlayerPrefs::GetInt("setting_VIBRATION", 9), 0);

    // The other switches reach their options; the audio ones through the sound manager.
    popup->m_ToogleNotification->setIsOn(false);
    popup->m_ToggleAutoSleep->setIsOn(false);
    popup->m_ToggleMusic->setIsOn(false);
    EXPECT_FALSE(setting->NOTIFICATION);
    EXPECT_FALSE(setting->AUTO_SLEEP);
    EXPECT_FALSE(setting->MUSIC);
    EXPECT_EQ(GamePlayerPrefs::GetInt("setting_MUSIC", 9), 0);
    // A new show starts each switch from its option.
    popup->RemovePopup();
    run(0.2);
    popup = openInBattle();
    // The new popup reads the options: vibration and music were switched off above, while sound
    // was never touched and stays on.
    EXPECT_FALSE(popup->m_ToggleVibration->isOn());
    EXPECT_FALSE(popup->m_ToggleMusic->isOn());
    EXPECT_TRUE(popup->m_ToggleSound->isOn());
}

TEST_F(PopupSettingsTest, TheDropDownsSetTheJoystickAndTheFrameRate) {
    PopupSettings* popup = openInBattle();
    ASSERT_NE(popup, nullptr);
    // Plain pointers taken from the popup's references, either of which may be null; hence the
    // check before use.
    DroplistSetting* fps = popup->m_FPSSettings.get();
    DroplistSetting* joystick = popup->m_JoystickSetting.get();
    ASSERT_TRUE(fps != nullptr && joystick != nullptr);
    EXPECT_EQ(fps->m_ControlDropdown->value(), 1) << "the stored mode";
    EXPECT_EQ(joystick->m_ControlDropdown->value(), 1);
    // Modes 1 and 2 both give 60 frames, so the option keeps the chosen index while the preference
    // and the engine get the rate. Choosing index 2 stores mode 2 and rate 60. The last case shows
    // that the rate also goes back down.
    const struct {
        int32_t index;
        int32_t fps;
    } cases[] = {{0, 30}, {1, 60}, {2, 60}, {0, 30}};
    for (const auto& c : cases) {
        // Calls the widget's handler directly; the joystick below goes through real clicks on the
        // list.
        fps->OnValueChanged(c.index);
        EXPECT_EQ(GameSetting::getInstance()->FPS_MODE, c.index);
        EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_CONFIG_FPS, 0), c.fps) << c.index;
        EXPECT_EQ(engine::Time::targetFrameRate(), c.fps) << c.index;
    }
    ASSERT_TRUE(driver.click("BtnTabSetting"));
    run(0.5);
    ASSERT_TRUE(driver.click("m_JoystickSetting"));
    // The list names its entries by index and caption, so this click chooses index 2.
    ASSERT_TRUE(driver.click("Item 2: Dynamic"));
    EXPECT_EQ(GameSetting::getInstance()->JOYSTICK_TYPE, 2);
    EXPECT_EQ(GamePlayerPrefs::GetInt("setting_JOYSTICK_TYPE", 9), 2);
}

TEST_F(PopupSettingsTest, TheLinksOpenOnlyWhenSetAndThePopupButtonsOpenTheirPopups) {
    PopupSettings* popup = openFromMenu();
    ASSERT_NE(popup, nullptr);
    // The shipped build leaves the community links empty: nothing opens.
    popup->OnClickActionButton("discord");
    popup->OnClickActionButton("support");
    popup->OnClickTermOfService();
    popup->OnClickPrivacyPolicy();
    popup->OnClickSupport();
    // An action name the popup does not know must be ignored.
    popup->OnClickActionButton("unknown");
    EXPECT_TRUE(platform::urlOpenerStandIn().opened().empty());
    // The fan page link is read when the button is used, so a value set after the popup opened
    // still counts.
    platform::remoteConfigStandIn().activate({{MyFirebase::KEY_FACEBOOK_URL, "https://example.org/fans"}});
    popup->OnClickActionButton("facebook");
    // Comparing the whole list also shows that none of the earlier calls opened anything.
    EXPECT_EQ(platform::urlOpenerStandIn().opened(), std::vector<std::string>{"https://example.org/fans"});
    ASSERT_TRUE(driver.click("BtnTabSetting"));
    run(0.3);
    ASSERT_TRUE(driver.click("m_BtnGiftCode"));
    run(0.5);
    EXPECT_NE(driver.find("PopupGiftCode"), nullptr);
}

TEST_F(PopupSettingsTest, TheFixedAndCommunityLinksAreTheBuildsOwn) {
    PopupSettings* popup = openFromMenu();
    ASSERT_NE(popup, nullptr);
    // A build whose settings name every link.
    const engine::Folders shipped = engine::folders();
    const fs::path package = folder / "linked-package";
    fs::create_directories(package / "BuildConfig");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the settings are read again.
    std::ofstream(package / "BuildConfig" / "BuildConfigs.json")
        << R"({"URL_DISCORD": "https://chat.example.org/invite", "URL_FANPAGE": "https://example.org/fans",)"
        << R"( "URL_TERMS_OF_SERVICE": "https://example.org/terms", "URL_PRIVACY_POLICY": "https://example.org/privacy",)"
        << R"( "URL_SUPPORT": "https://chat.example.org/support"})";
    // Only the package folder changes; the data folder stays the same, so saved preferences and
    // player data are still found.
    engine::setFolders({package, shipped.dataDir});
    // Drops the settings already loaded, so the next read comes from the new folder. The popup was
    // opened before this, so the links must be looked up at the click.
    BuildConfigs::Reset();
    ASSERT_TRUE(driver.click("BtnTabSetting"));
    run(0.5);
    for (const char* button :
         {"m_BtnDiscord", "BtnTermOfService", "BtnPrivacyPolicy", "BtnSupport", "m_BtnFanpage"})
        EXPECT_TRUE(driver.click(button)) << button;
    popup->OnClickActionButton("support");
    // The folders and settings are put back before the ASSERT below, which could end the test
    // early.
    engine::setFolders(shipped);
    BuildConfigs::Reset();
    // The fan page button opens the remote value "facebook_url", whose default was taken from the build's
    // settings at start (empty then), so it opens nothing here.
    const std::vector<std::string> opened = platform::urlOpenerStandIn().opened();
    // Four of the five buttons open a link, and the direct "support" call adds the fifth.
    ASSERT_EQ(opened.size(), 5u);
    EXPECT_EQ(opened[0], "https://chat.example.org/invite");
    EXPECT_EQ(opened[1], "https://example.org/terms");
    EXPECT_EQ(opened[2], "https://example.org/privacy");
    EXPECT_EQ(opened[3], "https://chat.example.org/support");
    // The "support" action and the support button lead to different links: this one repeats the
    // first entry, the button opened the fourth.
    EXPECT_EQ(opened.back(), "https://chat.example.org/invite") << "support opens the chat-server invite";
}

TEST_F(PopupSettingsTest, TheLanguageLabelFollowsTheChosenLanguageWhileShown) {
    PopupSettings* popup = openFromMenu();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtLanguage->text(), "[EN] LANGUAGE");
    GamePlayerPrefs::SaveLocalize("pt");
    // The label changes on this notification, not on the save before it. No frame is run in
    // between, so it must be updated within the call.
    engine::notifications().PostNotification(std::string(GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE),
                                             nullptr);
    EXPECT_EQ(popup->txtLanguage->text(), "[PT] LANGUAGE");
}

TEST_F(PopupSettingsTest, ScreenshotShowsTheInfoTab) {
    auto current = DBHelper::GetGameData();
    // Saved before the popup opens, so the gold rush row is there at the first show without
    // switching tabs.
    current->data->SetDungeonBestLevel(GameMode::GoldRush, 4);
    DBHelper::SaveGameData(current, false);
    PopupSettings* popup = openFromMenu();
    ASSERT_NE(popup, nullptr);
    run(0.5);
    const fs::path shot = fs::path(::testing::TempDir()) / "settings-info-tab.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    // Reading the file back shows that a valid image was written, not just that a file exists.
    ASSERT_TRUE(engine::readImage(shot, error)) << error;
    EXPECT_TRUE(shown(popup->itemInfoGoldRush));
    EXPECT_EQ(popup->txtPlayerGoldRushFloor->text(), "Level - 4");
    // The settings tab and the main menu, to look at beside it.
    ASSERT_TRUE(driver.click("BtnTabSetting"));
    run(0.6);
    ASSERT_TRUE(engine::writeScreenshot(engine, fs::path(::testing::TempDir()) / "settings-settings-tab.png",
                                        360, 640, error))
        << error;
    // The settings popup goes first, so the menu is pictured without it.
    popup->RemovePopup();
    UIHeader::Instance()->ClickSettings();
    run(0.6);
    ASSERT_TRUE(engine::writeScreenshot(engine, fs::path(::testing::TempDir()) / "settings-main-menu.png",
                                        360, 640, error))
        << error;
}

// ---- the preference widgets ----

class PreferenceWidgetsTest : public hometest::HomeSceneFixture {
protected:
    // These tests never load the home scene; the widgets hang from a bare canvas made here, one
    // for each call.
    engine::GameObject* canvas() { return &engine::ui::createCanvas("Widgets", {10})->gameObject(); }
};

TEST_F(PreferenceWidgetsTest, AReverseToggleStartsOnForAStoredZeroAndStoresOneWhenSwitchedOff) {
    GamePlayerPrefs::SetInt("pref_hide_hints", 0);
    engine::GameObject* root = canvas();
    engine::GameObject* object = engine::ui::createElement("Hints", root);
    auto* toggle = object->addComponent<engine::ui::Toggle>();
    engine::ui::Image* image = engine::ui::createImage("Cross", object);
    auto* setting = object->addComponent<ToggleSetting>();
    // The fields must be set before the first engine step, because the component reads them when
    // it starts.
    setting->prefKey = "pref_hide_hints";
    setting->toggle = toggle;
    setting->isReverse = true;
    setting->isImageToggle = true;
    setting->imageToggle = image;
    engine.step(kFrame);
    // Reversed, a stored 0 reads as on and a stored 1 as off, so switching off below writes 1 and
    // switching on again writes 0.
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FALSE(image->enabled()) << "the image shows while the switch reads off";
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_hide_hints", 9), 0) << "nothing stored at start";
    toggle->setIsOn(false);
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_hide_hints", 9), 1);
    EXPECT_TRUE(image->enabled());
    toggle->setIsOn(true);
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_hide_hints", 9), 0);

    // A plain switch reads a stored 3 as on; without a key nothing is read or stored.
    GamePlayerPrefs::SetInt("pref_plain", 3);
    engine::GameObject* plainObject = engine::ui::createElement("Plain", root);
    auto* plain = plainObject->addComponent<engine::ui::Toggle>();
    auto* plainSetting = plainObject->addComponent<ToggleSetting>();
    plainSetting->prefKey = "pref_plain";
    plainSetting->toggle = plain;
    engine::GameObject* keylessObject = engine::ui::createElement("Keyless", root);
    auto* keyless = keylessObject->addComponent<engine::ui::Toggle>();
    // This component gets a toggle but no key.
    keylessObject->addComponent<ToggleSetting>()->toggle = keyless;
    engine.step(kFrame);
    // Any stored value other than 0 counts as on here, not only 1, as the 3 shows.
    EXPECT_TRUE(plain->isOn());
    keyless->setIsOn(true);
    EXPECT_FALSE(engine::preferences().HasKey("")) << "no empty key written";
}

TEST_F(PreferenceWidgetsTest, AnItemSettingTellsItsStateTwiceAtStartAndStoresItsFlips) {
    GamePlayerPrefs::SetInt("pref_item", 0);
    engine::GameObject* root = canvas();
    engine::GameObject* object = engine::ui::createElement("Item", root);
    engine::GameObject* on = engine::ui::createElement("On", object);
    engine::GameObject* off = engine::ui::createElement("Off", object);
    auto* item = object->addComponent<ItemSetting>();
    item->prefKey = "pref_item";
    item->iconOn = on;
    item->iconOff = off;
    std::vector<bool> told;
    // Set before the step, since the start already calls it.
    item->onTouch = [&](bool state) { told.push_back(state); };
    engine.step(kFrame);
    // A handler must stand being told the same state twice before the player has touched anything.
    EXPECT_EQ(told, (std::vector<bool>{false, false}));
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // Flips the stored 0 to 1, swaps the two icons and tells the handler the new state.
    item->OnClickSwitch();
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_item", 9), 1);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_EQ(told.back(), true);

    // With nothing stored its default (1) is on.
    engine::GameObject* fresh = engine::ui::createElement("Fresh", root);
    auto* freshItem = fresh->addComponent<ItemSetting>();
    freshItem->prefKey = "pref_item_fresh";
    int calls = 0;
    // Adds 1 for on and 100 for off, so a sum of 2 means exactly two calls, both with on; one of
    // each would give 101.
    freshItem->onTouch = [&](bool state) { calls += state ? 1 : 100; };
    engine.step(kFrame);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(freshItem->is_enable);
}

TEST_F(PreferenceWidgetsTest, ADropListTranslatesItsOptionsAndHandsTheChoiceOn) {
    engine::GameObject* root = canvas();
    engine::GameObject* object = engine::ui::createElement("List", root);
    object->addComponent<engine::ui::Image>();
    auto* dropdown = object->addComponent<engine::ui::Dropdown>();
    dropdown->setCaptionText(
        engine::ui::createText("Label", object, "", engine::ui::ElementOptions::stretch()));
    auto* list = object->addComponent<DroplistSetting>();
    list->m_ControlDropdown = dropdown;
    MyDropListData ok;
    ok.text = "ok";  // "Default/ok" has a text in the language file
    MyDropListData plain;
    plain.text = "No Such Text";
    list->m_MyOptionDataList = {ok, plain};
    std::vector<int32_t> chosen;
    list->onValueChanged = [&](int32_t index) { chosen.push_back(index); };
    // Called by hand before any frame has run, so the options must be filled by this call and not
    // by the component's start.
    list->InitializeDroplist();
    ASSERT_EQ(dropdown->options().size(), 2u);
    // Only the difference from the key is checked, so the test does not depend on the wording in
    // the language file. A text without an entry stays as it is.
    EXPECT_NE(dropdown->options()[0].text, "ok");
    EXPECT_EQ(dropdown->options()[1].text, "No Such Text");
    // Selecting through the widget moves the list to 1 without calling onValueChanged, so
    // restoring a stored choice is not taken for a new one.
    list->SetValue(1);
    EXPECT_TRUE(chosen.empty()) << "selecting is not choosing";
    engine.step(kFrame);
    // A change on the dropdown itself counts as a choice. It goes from 1 to 0, so the value really
    // changes, and the handler gets exactly one call with the new index.
    dropdown->setValue(0);
    EXPECT_EQ(chosen, std::vector<int32_t>{0});
}

}  // namespace
