// Covers the tester gate and panel: taps of a player who is no tester count for nothing, a listed player id
// opens the panel on the fourth quick tap, the 2-s reset between taps, the toggling fourth taps and the home
// popup count; the switches and the test flags, the idempotent unlock buttons over the SQLite file, the
// login reset, the ad mediation debugger, and a screenshot of the expanded panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "game/account/OfflineMgr.h"
#include "game/core/Constants.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/SkillTables.h"
#include "game/debug/tester/CheckIsTesterController.h"
#include "game/debug/tester/LogConsole.h"
#include "game/debug/tester/UITestGame.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/HeroTestSupport.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/home/SceneHome.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/scene/ScreenLoading.h"
#include "game/screens/account/PopupUserProfile.h"
#include "game/ui/RewardUiFixture.h"
#include "platform/ads/AdMediation.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

// The fixture logs in with this id and listAsTester puts the same text in the remote list, so the
// tests that open the panel by tapping depend on the two staying equal.
constexpr const char* kTesterPanelPlayer = "tester-p1";

// Gives each test the data of a known player, the home scene and a tap gate on a bare object of
// its own, so taps can be sent without building the profile popup. The test flags and the time
// scale are global and outlive a test, which is why they are put back here.
class UITestGameTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        clearTestFlags();
        gameData = OfflineMgr::InitData(kTesterPanelPlayer);
        home = SceneHome::getInstance();
        gate = engine::GameObject::create("Avatar")->addComponent<CheckIsTesterController>();
    }
    // Some tests stop game time, and a check that fails halfway would leave the scale at 0 for the
    // next test. Setting it to 1 here covers that case, before the base fixture takes its own
    // state down.
    void TearDown() override {
        clearTestFlags();
        engine::Time::setTimeScale(1.0f);
        RewardUiTest::TearDown();
    }
    // Called before and after each test, because the flags are statics: a value set by one test,
    // or by a switch it clicked, would still hold in the next. A flag that a test here starts to
    // change belongs in this list too.
    static void clearTestFlags() {
        Constants::SHOW_LOG = false;
        Constants::SHOW_FPS = false;
        Constants::ENABLE_ALL_FEATURES = false;
        Constants::HIDE_BATTLE_UI = false;
        Constants::TEST_MODE = false;
        Constants::CHEAT_MODE = false;
    }
    // Names this device's player in the remote tester list.
    static void listAsTester() {
        // The player comes second in the comma-separated value, so a gate that compared the whole
        // value or looked at the first entry alone would not open the panel.
        platform::remoteConfigStandIn().activate(
            {{"list_tester", std::string("someone,") + kTesterPanelPlayer}});
    }
    // Taps the avatar at these game times (seconds from the first tap).
    void tapAt(std::initializer_list<double> times) {
        // Starting from the first time makes the first run 0 s long, so that tap comes at once,
        // and the size check keeps an empty list from being dereferenced. The times {0.0, 1.0,
        // 3.5, 4.0} become runs of 0, 1.0, 2.5 and 0.5 s. Nothing runs after the last tap.
        double now = times.size() > 0 ? *times.begin() : 0.0;
        for (double at : times) {
            run(at - now);
            now = at;
            gate->OnClickAva();
        }
    }
    // Calls the click handler directly and lets 0.1 s pass after each tap, the last one included.
    // Four taps take 0.4 s, far inside the 2-s limit, and the panel has had frames to update
    // before a test looks at it.
    void tap(int times) {
        for (int i = 0; i < times; ++i) {
            gate->OnClickAva();
            run(0.1);
        }
    }
    // Goes through Instance(), which stays null until a panel has been made, so asking does not
    // create one. getInstance() would make the panel and spoil the checks that none exists.
    bool panelShown() const {
        const UITestGame* panel = UITestGame::Instance();
        return panel != nullptr && panel->IsShown();
    }
    // Opens the panel without the tap gate, so tests of its switches and buttons need no tester
    // list. Expanding also raises the home popup count to 1. The result may be null, so callers
    // assert on it before use.
    UITestGame* expandedPanel() {
        UITestGame* panel = UITestGame::getInstance();
        if (panel == nullptr) return nullptr;
        panel->Show();
        panel->Expand();
        run(0.1);
        return panel;
    }

    std::shared_ptr<DBGameData> gameData;
    SceneHome* home = nullptr;
    CheckIsTesterController* gate = nullptr;
};

TEST_F(UITestGameTest, APlayerWhoIsNoTesterCountsNoTaps) {
    // Precondition: the player's own row does not mark a tester, which leaves the decision to the
    // remote list below, and that names two other ids.
    ASSERT_EQ(gameData->data->is_tester, 0);
    platform::remoteConfigStandIn().activate({{"list_tester", "someone,other"}});
    // Twelve taps are three full counts of four. A gate that counted them would show, hide and
    // show the panel again, and so end with it open.
    tap(12);
    EXPECT_EQ(gate->m_CountClickAva, 0);
    // The panel must not exist at all, not even hidden, and the driver must find no object by its
    // name.
    EXPECT_EQ(UITestGame::Instance(), nullptr);
    EXPECT_EQ(driver.find("UITestGame"), nullptr);
    EXPECT_EQ(home->GetPopupCount(), 0);
}

// Uses the gate that the profile popup's own template carries, not the fixture's, and clicks it
// through the button, so this covers the wiring from the button to the click handler as well as
// the presence of the component.
TEST_F(UITestGameTest, TheProfileAvatarCarriesTheGate) {
    listAsTester();
    engine::GameObject* profile = PopupUserProfile::BuildTemplate();
    ASSERT_NE(profile, nullptr);
    auto* avatarGate = profile->getComponentInChildren<CheckIsTesterController>(true);
    ASSERT_NE(avatarGate, nullptr);
    EXPECT_EQ(avatarGate->gameObject().name(), "avatar");
    auto* tap = avatarGate->gameObject().getComponent<engine::ui::Button>();
    ASSERT_NE(tap, nullptr);
    // The four clicks come with no time between them, which shows that the gate sets an upper
    // limit on the gap but no lower one.
    for (int i = 0; i < 4; ++i)
        tap->onClick().invoke();
    EXPECT_TRUE(panelShown());
}

TEST_F(UITestGameTest, AListedPlayerOpensThePanelOnTheFourthTap) {
    listAsTester();
    tap(3);
    EXPECT_EQ(gate->m_CountClickAva, 3);
    // Three taps are counted, yet no panel has been made: it is created by the fourth tap, not
    // prepared in advance.
    EXPECT_EQ(UITestGame::Instance(), nullptr);
    tap(1);
    // The fourth tap sets the count back to 0 instead of leaving it at 4, so the next round again
    // needs four taps.
    EXPECT_EQ(gate->m_CountClickAva, 0);
    ASSERT_TRUE(panelShown());
    EXPECT_TRUE(UITestGame::Instance()->IsExpanded());
    EXPECT_EQ(UITestGame::Instance()->m_CurLayout, UITestGame::LayoutTest::Main);
    EXPECT_NE(driver.find("LayoutMain"), nullptr);
    EXPECT_EQ(home->GetPopupCount(), 1);
}

// Each tap must follow the one before within 2 s of game time.
TEST_F(UITestGameTest, TapsFurtherApartThanTwoSecondsStartTheCountAgain) {
    listAsTester();
    // The limit holds for each gap, not for the whole series: the first case takes 4.5 s in all
    // but opens the panel, since no gap is over 1.5 s. In the second, the 2.5 s between 1.0 and
    // 3.5 clear the count, so the taps at 3.5 and 4.0 make just 2.
    struct Case {
        std::initializer_list<double> times;
        bool opens;
    } cases[] = {{{0.0, 1.5, 3.0, 4.5}, true}, {{0.0, 1.0, 3.5, 4.0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opens ? "1.5-s gaps" : "a 2.5-s gap");
        // The first case leaves the panel open, and a second case that failed to open it would
        // then pass for one that did. In the first round there is no panel yet and this is
        // skipped.
        if (UITestGame* panel = UITestGame::Instance()) panel->Hide();
        // Longer than the 2-s reset, so taps counted earlier cannot add to the coming case.
        run(2.5);
        tapAt(c.times);
        EXPECT_EQ(panelShown(), c.opens);
    }
    // The second case ends with two taps counted. As tapAt runs nothing after its last tap, this
    // brings the time to 2 s after it, when the reset is due.
    run(2.0);
    EXPECT_EQ(gate->m_CountClickAva, 0) << "the pending reset ran";
}

// The reset follows scaled game time: at scale 0, running 5 s does not bring it any closer, though
// that is well over the limit. The three taps from before the pause are kept, and one more after
// it completes the four.
TEST_F(UITestGameTest, APausedGameHoldsTheTapReset) {
    listAsTester();
    tap(3);
    engine::Time::setTimeScale(0.0f);
    run(5.0);
    EXPECT_EQ(gate->m_CountClickAva, 3);
    engine::Time::setTimeScale(1.0f);
    tap(1);
    EXPECT_TRUE(panelShown());
}

// Follows the toggle through three rounds of four taps: shown, hidden, shown. The home popup count
// goes 1, 0, 1 with it, so showing and hiding stay in balance and the scene is not left believing
// a popup is open.
TEST_F(UITestGameTest, TheEighthTapHidesThePanelAndReleasesTheHomePopupCount) {
    listAsTester();
    tap(4);
    ASSERT_TRUE(panelShown());
    ASSERT_EQ(home->GetPopupCount(), 1);
    tap(1);
    EXPECT_EQ(gate->m_CountClickAva, 1) << "a new count";
    // With the fifth tap already counted, these three make the second set of four, which hides the
    // panel instead of opening it.
    tap(3);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(home->GetPopupCount(), 0);
    tap(4);
    EXPECT_TRUE(panelShown());
    // The panel comes back expanded after being hidden, not as the small collapsed button that a
    // plain Show gives on a new panel.
    EXPECT_TRUE(UITestGame::Instance()->IsExpanded());
    EXPECT_EQ(home->GetPopupCount(), 1);
}

// The home popup count must follow changes of state, not calls. Each of Expand and Collapse is
// therefore also called when the panel is already in that state, to prove that the repeat neither
// adds nor takes away.
TEST_F(UITestGameTest, CollapsingAndExpandingCountTheHomePopupOnce) {
    UITestGame* panel = UITestGame::getInstance();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShown()) << "made hidden";
    EXPECT_EQ(UITestGame::getInstance(), panel) << "one panel";
    // Show alone brings up the collapsed form, with its small button. Expanding is a separate
    // step, and it is the one that raises the home popup count.
    panel->Show();
    run(0.1);
    EXPECT_FALSE(panel->IsExpanded());
    EXPECT_NE(driver.find("BtnTestCollapsed"), nullptr);
    EXPECT_EQ(home->GetPopupCount(), 0) << "the first collapse counts nothing";
    ASSERT_TRUE(driver.click("BtnTestCollapsed"));
    run(0.1);
    EXPECT_TRUE(panel->IsExpanded());
    // The panel is already expanded by the click, so this call must leave the count at 1, not
    // raise it to 2.
    panel->Expand();
    EXPECT_EQ(home->GetPopupCount(), 1);
    ASSERT_TRUE(driver.click("BtnCollapse"));
    run(0.1);
    EXPECT_FALSE(panel->IsExpanded());
    EXPECT_EQ(home->GetPopupCount(), 0);
    // A second collapse must not take the count below 0, which would hide the next real popup from
    // the scene's count.
    panel->Collapse();
    EXPECT_EQ(home->GetPopupCount(), 0);
}

TEST_F(UITestGameTest, TheSwitchesWriteTheTestFlags) {
    UITestGame* panel = expandedPanel();
    ASSERT_NE(panel, nullptr);
    // Pairs each switch with the address of the flag it writes, so one loop can click it on and
    // off again. Each round ends with the flag down, which the check after the loop relies on.
    struct Case {
        const char* toggle;
        BuildFlag* flag;
    } cases[] = {{"ToggleShowLog", &Constants::SHOW_LOG},
                 {"ToggleShowFPS", &Constants::SHOW_FPS},
                 {"ToggleEnableAllFeatures", &Constants::ENABLE_ALL_FEATURES},
                 {"ToggleHideBattleUI", &Constants::HIDE_BATTLE_UI}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        ASSERT_TRUE(driver.click(c.toggle));
        run(0.1);
        EXPECT_TRUE(*c.flag);
        ASSERT_TRUE(driver.click(c.toggle));
        run(0.1);
        EXPECT_FALSE(*c.flag);
    }
    // This switch has no row in the table above. Clicking it must leave all four of those flags
    // down.
    ASSERT_TRUE(driver.click("ToggleShowTestIngame"));
    run(0.1);
    EXPECT_FALSE(Constants::SHOW_LOG || Constants::SHOW_FPS || Constants::ENABLE_ALL_FEATURES ||
                 Constants::HIDE_BATTLE_UI);

    // Flags set elsewhere reach the switches on the next refresh.
    Constants::SHOW_FPS = true;
    Constants::HIDE_BATTLE_UI = true;
    panel->UpdateUI();
    EXPECT_TRUE(panel->m_ToggleShowFPS->isOn());
    EXPECT_TRUE(panel->m_ToggleHideBattleUI->isOn());
    EXPECT_FALSE(panel->m_ToggleShowLog->isOn());
    EXPECT_TRUE(Constants::SHOW_FPS) << "the refresh writes the same flag";
}

// The console shows only with the log switch on in a test build (TEST_MODE stays off in a release build).
TEST_F(UITestGameTest, TheLogConsoleShowsWithTheLogSwitchInATestBuildOnly) {
    UITestGame* panel = expandedPanel();
    ASSERT_NE(panel, nullptr);
    // The console comes into being with the panel but starts inactive, so it can be fetched before
    // anything has shown it.
    LogConsole* console = LogConsole::Instance();
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(console->gameObject().activeSelf());
    ASSERT_TRUE(driver.click("ToggleShowLog"));
    run(0.1);
    EXPECT_TRUE(Constants::SHOW_LOG);
    EXPECT_FALSE(console->gameObject().activeSelf()) << "no console without TEST_MODE";
    // Setting the flag directly does not show the console by itself. The panel works out the
    // console's visibility in UpdateUI, so the refresh is needed.
    Constants::TEST_MODE = true;
    panel->UpdateUI();
    // The expected value depends on the build that runs the test: shown in a test build, still
    // hidden in a release build, even with both flags on.
    EXPECT_EQ(console->gameObject().activeSelf(), !Constants::IS_RELEASE_BUILD);
    // Keeps the deliberate warning out of the test output. The console must receive the line all
    // the same, so it may not depend on stderr being on.
    engine::log::setStderrEnabled(false);
    engine::log::warn("tester console line {}", 7);
    engine::log::setStderrEnabled(true);
    run(0.1);
    // The lines are collected even in a release build, where the console stays hidden. The label
    // text is checked just where the console is shown.
    ASSERT_FALSE(console->Lines().empty());
    EXPECT_NE(console->Lines().back().find("tester console line 7"), std::string::npos);
    if (!Constants::IS_RELEASE_BUILD) {
        EXPECT_NE(console->m_LbLog->text().find("tester console line 7"), std::string::npos);
    }
    // TEST_MODE is still on here, so the log switch alone must be enough to hide the console.
    ASSERT_TRUE(driver.click("ToggleShowLog"));
    run(0.1);
    EXPECT_FALSE(console->gameObject().activeSelf());
}

TEST_F(UITestGameTest, UnlockAllHeroesAddsTheMissingHeroesOnceAtLevelOne) {
    RecordList<DBHeroConfig> configs;
    for (int32_t id = 1; id <= 10; ++id)
        configs.push_back(herotest::heroConfig(id, "Hero" + std::to_string(id)));
    DBHelper::SaveHeroConfigs(configs);
    // Empties the player's heroes so that the two saved below are the ones owned. This write goes
    // through DBService, so DBHelper's hero caches are cleared afterwards, lest they still hold
    // earlier heroes.
    DBService::getInstance().ReplaceItems(RecordList<DBPlayerHero>{});
    DBHelper::ClearHeroCaches();
    // Level 5 and promotion 3 are values the unlock does not give, so an owned hero that was
    // overwritten would show up as level 1 and promotion 1.
    for (const char* owned : {"Hero2", "Hero7"}) {
        auto hero = herotest::playerHero(std::string("owned-") + owned, owned, 5);
        hero->promotion = 3;
        DBHelper::SavePlayerHero(hero);
    }
    UITestGame* panel = expandedPanel();
    ASSERT_NE(panel, nullptr);
    // The first press must add 8 heroes to the 2 owned ones. The second finds nothing missing and
    // must leave the same 10 rows.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(driver.click("BtnUnlockAllHero"));
        run(0.1);
        std::map<std::string, int> rowsByHero;
        const auto rows = DBService::getInstance().GetList<DBPlayerHero>();
        EXPECT_EQ(rows.size(), 10u);
        for (const auto& row : rows) {
            const std::string code = row->hero_name_code.value_or("");
            ++rowsByHero[code];
            // The owned heroes must keep their values, so they skip the checks below, which
            // describe a newly added row.
            if (code == "Hero2" || code == "Hero7") {
                EXPECT_EQ(row->level, 5) << code;
                EXPECT_EQ(row->promotion, 3) << code;
                continue;
            }
            EXPECT_EQ(row->level, 1) << code;
            EXPECT_EQ(row->promotion, 1) << code;
            EXPECT_EQ(row->current_skin, 0) << code;
            EXPECT_EQ(row->uid.value_or("").size(), 36u) << code;
            EXPECT_EQ(row->playerUid, DBHelper::GetPlayerId()) << code;
        }
        // Ten rows alone could hide one hero stored twice and another left out. Ten distinct codes
        // among ten rows rule that out.
        EXPECT_EQ(rowsByHero.size(), 10u);
    }
}

TEST_F(UITestGameTest, UnlockButtonsAddWhatIsMissingAndKeepWhatIsOwned) {
    RecordList<DBEquipment> gear;
    for (const auto& [code, type] :
         {std::pair{"sword", "weapon"}, {"axe", "weapon"}, {"vest", "armor"}, {"plate", "armor"}}) {
        auto row = std::make_shared<DBEquipment>();
        // The id is taken before the row is added, so the empty list gives 1 and the four rows get
        // 1 to 4.
        row->id = static_cast<int32_t>(gear.size()) + 1;
        row->name_code = code;
        row->type = type;
        gear.push_back(row);
    }
    DBHelper::SaveConfigs(gear);
    RecordList<DBSkill> skills;
    for (const char* code : {"meteor", "axe_throw"}) {
        auto row = std::make_shared<DBSkill>();
        row->id = static_cast<int32_t>(skills.size()) + 1;
        row->namecode = code;
        skills.push_back(row);
    }
    DBHelper::SaveConfigs(skills);
    RecordList<DBPet> pets;
    for (const char* code : {"owl", "cat"}) {
        auto row = std::make_shared<DBPet>();
        row->id = static_cast<int32_t>(pets.size()) + 1;
        row->namecode = code;
        pets.push_back(row);
    }
    DBHelper::SaveConfigs(pets);
    auto& progress = *DBHelper::GetGameData()->data;
    // The owned maps can be null, so emplace first puts an empty one in place and then the entry
    // is set. The levels 4 and 3 differ from the 1 that an unlock gives, so an overwritten entry
    // would be seen.
    progress.list_owned_equipment.emplace();
    progress.list_owned_equipment->set("sword", 4);
    progress.list_owned_skill.emplace();
    progress.list_owned_skill->set("meteor", 3);
    progress.list_owned_pet.reset();  // a map the stored text left null

    UITestGame* panel = expandedPanel();
    ASSERT_NE(panel, nullptr);
    using Owned = std::vector<std::pair<std::string, int32_t>>;
    // Turns a map into a list of pairs in the map's own order, and a null map into an empty list.
    // The comparison therefore covers the order too: sword stays ahead of axe, which sorting by
    // key would swap.
    auto owned = [](const TextKeyMap<int32_t>& map) {
        Owned entries;
        if (map)
            for (const auto& [key, value] : *map)
                entries.emplace_back(key, value);
        return entries;
    };
    // The member pointer says which owned map a button fills. The rows build on one another: the
    // armor row expects the axe that the weapon row added, so their order matters.
    struct Case {
        const char* button;
        TextKeyMap<int32_t> DBUserProperty::*map;
        Owned expected;
    } cases[] = {
        {"BtnUnlockAllWeapon", &DBUserProperty::list_owned_equipment, {{"sword", 4}, {"axe", 1}}},
        {"BtnUnlockAllArmor",
         &DBUserProperty::list_owned_equipment,
         {{"sword", 4}, {"axe", 1}, {"vest", 1}, {"plate", 1}}},
        {"BtnUnlockAllSkill", &DBUserProperty::list_owned_skill, {{"meteor", 3}, {"axe_throw", 1}}},
        {"BtnUnlockAllPet", &DBUserProperty::list_owned_pet, {{"owl", 1}, {"cat", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The second press must change nothing: sword stays at 4, and axe stays at 1 rather than
        // rising or appearing twice.
        for (int press = 0; press < 2; ++press) {
            ASSERT_TRUE(driver.click(c.button));
            run(0.1);
            // The game data is fetched again after each press, so the check reads the current
            // record, and get() supplies the raw pointer that ->* works on.
            EXPECT_EQ(owned(DBHelper::GetGameData()->data.get()->*c.map), c.expected);
        }
    }
}

TEST_F(UITestGameTest, TheLoginResetClearsTheDaysAndKeepsTheUnlock) {
    auto& progress = *DBHelper::GetGameData()->data;
    progress.login_7_days_total_day = 5;
    progress.listRewardedLogin7Day.emplace();
    progress.listRewardedLogin7Day->set(1, true);
    progress.listRewardedLogin7Day->set(2, true);
    UITestGame* panel = expandedPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(driver.click("BtnResetLogin7Day"));
    run(0.1);
    const auto& after = *DBHelper::GetGameData()->data;
    EXPECT_EQ(after.login_7_days_total_day, 0);
    // The map of rewarded days must still be there and hold nothing. A reset that dropped the map
    // would fail here, before the emptiness check dereferences it.
    ASSERT_TRUE(after.listRewardedLogin7Day);
    EXPECT_TRUE(after.listRewardedLogin7Day->empty());
}

TEST_F(UITestGameTest, TheEventResetStartsTheEventOverAndRestartsFromTheSplashScene) {
    DBHelper::GetSeasonEventData(false)->season_event_token = 9;
    // Confirms that the token lookup reads the same event data that was just changed, so the 0
    // expected later really comes from the reset.
    ASSERT_EQ(DBHelper::GetUserEventToken(), 9);
    UITestGame* panel = expandedPanel();
    ASSERT_NE(panel, nullptr);
    engine::Time::setTimeScale(0.0f);  // a paused battle
    // No frames run after this call, so the checks see what the handler did by itself. It must
    // restore the time scale on its own, and the loading screen is seen at the start of its way to
    // the splash scene.
    panel->OnClickResetEventData();
    EXPECT_EQ(DBHelper::GetUserEventToken(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ScreenLoading* loading = ScreenLoading::getInstance();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->m_SceneName, "SplashScreen");
    EXPECT_TRUE(loading->IsShowing());
}

// The button collapses the panel but does not hide it: IsShown stays true, so the tester can
// expand it again, while the home popup count falls from 1 to 0.
TEST_F(UITestGameTest, TheAdButtonCollapsesThePanelAndOpensTheMediationDebugger) {
    UITestGame* panel = expandedPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(home->GetPopupCount(), 1);
    ASSERT_TRUE(driver.click("BtnTestAd"));
    run(0.1);
    EXPECT_EQ(platform::adMediationStandIn().mediationDebuggerShows(), 1);
    EXPECT_FALSE(panel->IsExpanded());
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(home->GetPopupCount(), 0);
}

TEST_F(UITestGameTest, ScreenshotShowsTheExpandedPanel) {
    UITestGame* panel = expandedPanel();
    ASSERT_NE(panel, nullptr);
    // Turns one switch on so that the picture shows both states. The flag is set directly, so
    // UpdateUI has to carry it to the switch before the frames are drawn.
    Constants::SHOW_FPS = true;
    panel->UpdateUI();
    run(0.2);
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(
        engine, std::filesystem::path(::testing::TempDir()) / "tester-panel-expanded.png", 640, 1280, error))
        << error;
    // The picture itself is not compared with anything, so these lookups are what makes a missing
    // control fail the test.
    for (const char* name :
         {"ToggleShowLog", "ToggleShowFPS", "ToggleEnableAllFeatures", "ToggleShowTestIngame",
          "ToggleHideBattleUI", "BtnUnlockAllWeapon", "BtnUnlockAllHero", "BtnTestAd", "BtnResetEventData",
          "BtnResetLogin7Day", "BtnBattle", "BtnCollapse"})
        EXPECT_NE(driver.find(name), nullptr) << name;
    EXPECT_EQ(driver.find("BtnBack"), nullptr) << "the main layout has no back button";
}

}  // namespace
