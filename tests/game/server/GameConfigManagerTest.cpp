// Covers the tuning holder: LoadInitValues over configured, missing and unreadable keys with its
// corrections, the frame rate, the home-button unlock levels, the maintenance stop with its link, and the
// configuration download's end; the maintenance message reaches the message box only through the hook that
// start-up installs.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/storage/Preferences.h"
#include "game/database/GameRulesFixture.h"
#include "game/server/APIHelper.h"
#include "game/server/GameConfigManager.h"
#include "game/services/SentAnalytics.h"
#include "game/startup/StartupMessages.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

class GameConfigManagerTest : public gamerules::GameRulesTest {
protected:
    // The engine is a member, so it already exists here and getInstance has a world to work in.
    // The static fields are copied before the test body can load anything over them.
    void SetUp() override {
        GameRulesTest::SetUp();
        manager = GameConfigManager::getInstance();
        saveStatics();
        StartupMessages::Install();
    }
    // Undoes SetUp in reverse: hooks first, then the static fields, then the base fixture.
    void TearDown() override {
        StartupMessages::Uninstall();
        restoreStatics();
        APIHelper::CONFIG_SET_NAME = "main";  // the configuration download sets it
        GameRulesTest::TearDown();
    }

    // The order of this list is a contract with restoreStatics, which reads it back by index. A
    // new static field has to be added in both places at the same position.
    void saveStatics() {
        statics = {GameConfigManager::CF_ENDLESS_EVENT_MAX_PERKS,
                   GameConfigManager::CF_ENDLESS_EVENT_WAVE_GET_PERK,
                   GameConfigManager::CF_ENDLESS_EVENT_MAX_WAVE,
                   GameConfigManager::CF_ENDLESS_EVENT_WAVE_DROP_PIECES,
                   GameConfigManager::CF_ENDLESS_EVENT_STAMINA,
                   GameConfigManager::CF_STORY_EVENT_STAMINA,
                   GameConfigManager::CF_SHOW_SETTING_IN_GAME,
                   GameConfigManager::CF_MINI_EVENT_DAILY_PLAY_ADS};
        // Kept apart because the list holds int32_t: a chance of 0.15 would not survive as a whole
        // number.
        graveChance = GameConfigManager::CF_GRAVEYARD_DOUBLE_GRAVE_CHANCE;
    }
    // Besides TearDown, the table test calls this before each row, so it must be able to run many
    // times from the one saved copy.
    void restoreStatics() {
        GameConfigManager::CF_ENDLESS_EVENT_MAX_PERKS = statics[0];
        GameConfigManager::CF_ENDLESS_EVENT_WAVE_GET_PERK = statics[1];
        GameConfigManager::CF_ENDLESS_EVENT_MAX_WAVE = statics[2];
        GameConfigManager::CF_ENDLESS_EVENT_WAVE_DROP_PIECES = statics[3];
        GameConfigManager::CF_ENDLESS_EVENT_STAMINA = statics[4];
        GameConfigManager::CF_STORY_EVENT_STAMINA = statics[5];
        GameConfigManager::CF_SHOW_SETTING_IN_GAME = statics[6];
        GameConfigManager::CF_MINI_EVENT_DAILY_PLAY_ADS = statics[7];
        GameConfigManager::CF_GRAVEYARD_DOUBLE_GRAVE_CHANCE = graveChance;
    }

    // Lives as long as the fixture object, so it is still there while TearDown runs.
    engine::Engine engine;
    GameConfigManager* manager = nullptr;
    std::vector<int32_t> statics;
    float graveChance = 0;
};

// The manager fetched in SetUp must come back on a second call, and its object must sit in the
// persistent scene, which is what lets it outlast a scene change.
TEST_F(GameConfigManagerTest, OneInstanceKeptAcrossScenesAndAPlacedOneIsFound) {
    EXPECT_EQ(GameConfigManager::getInstance(), manager);
    EXPECT_EQ(manager->gameObject().name(), "GameConfigManager");
    EXPECT_EQ(manager->gameObject().sceneId(), engine::World::kPersistentScene);
}

// A plain TEST without the fixture, because the fixture's SetUp calls getInstance and would have
// an instance before this one could be placed.
TEST(GameConfigManagerSceneTest, AManagerAlreadyInTheSceneIsTheInstance) {
    engine::Engine engine;
    auto* placed = engine::GameObject::create("Managers")->addComponent<GameConfigManager>();
    engine.runFrames(1);
    EXPECT_EQ(GameConfigManager::getInstance(), placed);
}

// No key is set here. The camera width still reads 32, the same number that a configured 28 is
// turned into in the table test; the other fields show the values they start with.
TEST_F(GameConfigManagerTest, WithoutConfigurationTheDefaultsStayExceptTheCameraWidth) {
    manager->LoadInitValues();
    EXPECT_EQ(manager->CF_DEFAULT_CAM_WIDTH, 32.0f);
    EXPECT_EQ(manager->CF_TIME_NEXT_WAVE, 10);
    EXPECT_EQ(manager->CF_KNOCKBACK_FORCE, 600.0f);
    EXPECT_EQ(manager->CF_SCALE_BULLET_SPEED_ENEMY, 1.0f);
    EXPECT_EQ(manager->CF_SAVE_ME_STORYMODE_MAX, 1);
    EXPECT_EQ(manager->CF_PET_MAX_LEVEL, 100);
    EXPECT_FALSE(manager->CF_TEST_ANIM_ENEMY);
    EXPECT_EQ(GameConfigManager::CF_STORY_EVENT_STAMINA, 5);
    EXPECT_EQ(GameConfigManager::CF_GRAVEYARD_DOUBLE_GRAVE_CHANCE, 0.15f);
    // The owned-effect formulas are never null after a load.
    EXPECT_EQ(manager->CF_GEAR_OWNED_EFFECT, "");
    EXPECT_EQ(manager->CF_PET_OWNED_EFFECT, "");
}

// Each row sets one key, loads it and reads one field. The rows pin these rules: a bullet speed
// below 0.8 becomes 1 rather than 0.8, so 0.79 gives 1 while 0.8 stays; the save-me counts drop
// their fraction towards zero, so 2.9 gives 2 and -1.9 gives -1; surrounding spaces and a
// thousands comma are accepted; and the animation switch is on for 1 but off for 0 and -1.
TEST_F(GameConfigManagerTest, ConfiguredValuesAndTheirCorrections) {
    struct Case {
        const char* key;
        const char* value;
        // Returns double so that int, bool and float fields share one column. A float field widens
        // exactly, which is why 0.8f and 0.3f are written as float literals: the double 0.8 is a
        // different number and would not compare equal.
        std::function<double(const GameConfigManager&)> field;
        double expected;
    } cases[] = {
        {"cf_default_cam_width", "30", [](auto& m) { return m.CF_DEFAULT_CAM_WIDTH; }, 30},
        {"cf_default_cam_width", "28", [](auto& m) { return m.CF_DEFAULT_CAM_WIDTH; }, 32},
        {"cf_default_cam_width", "28.5", [](auto& m) { return m.CF_DEFAULT_CAM_WIDTH; }, 28.5},
        {"scale_bullet_speed_enemy", "0.5", [](auto& m) { return m.CF_SCALE_BULLET_SPEED_ENEMY; }, 1},
        {"scale_bullet_speed_enemy", "0.8", [](auto& m) { return m.CF_SCALE_BULLET_SPEED_ENEMY; }, 0.8f},
        {"scale_bullet_speed_hero", "0.79", [](auto& m) { return m.CF_SCALE_BULLET_SPEED_HERO; }, 1},
        {"scale_bullet_speed_hero", "1.5", [](auto& m) { return m.CF_SCALE_BULLET_SPEED_HERO; }, 1.5},
        {"cf_save_me_story_max", "2.9", [](auto& m) { return m.CF_SAVE_ME_STORYMODE_MAX; }, 2},
        {"cf_save_me_story_max", "-1.9", [](auto& m) { return m.CF_SAVE_ME_STORYMODE_MAX; }, -1},
        {"cf_save_me_strike_max", "3", [](auto& m) { return m.CF_SAVE_ME_STRIKE_MAX; }, 3},
        {"cf_time_next_wave", "12", [](auto& m) { return m.CF_TIME_NEXT_WAVE; }, 12},
        // An integer key does not take a decimal text: the field keeps its value.
        {"cf_time_next_wave", "12.5", [](auto& m) { return m.CF_TIME_NEXT_WAVE; }, 10},
        {"cf_knockback_force", "1,200", [](auto& m) { return m.CF_KNOCKBACK_FORCE; }, 1200},
        {"cf_fake_hp_hero", "-0.5", [](auto& m) { return m.CF_FAKE_HP_HERO; }, -0.5},
        {"pet_max_level", "150", [](auto& m) { return m.CF_PET_MAX_LEVEL; }, 150},
        {"price_summon_35", " 2000 ", [](auto& m) { return m.CF_PRICE_SUMMON_35; }, 2000},
        {"cf_test_anim_enemy", "1", [](auto& m) { return m.CF_TEST_ANIM_ENEMY; }, 1},
        {"cf_test_anim_enemy", "0", [](auto& m) { return m.CF_TEST_ANIM_ENEMY; }, 0},
        {"cf_test_anim_enemy", "-1", [](auto& m) { return m.CF_TEST_ANIM_ENEMY; }, 0},
        {"event_story_stamina", "7", [](auto&) { return GameConfigManager::CF_STORY_EVENT_STAMINA; }, 7},
        {"show_home_first_run", "0", [](auto&) { return GameConfigManager::CF_SHOW_SETTING_IN_GAME; }, 0},
        {"graveyard_double_grave_chance", "0.3",
         [](auto&) { return GameConfigManager::CF_GRAVEYARD_DOUBLE_GRAVE_CHANCE; }, 0.3f},
    };
    for (const auto& c : cases) {
        // A new manager for each row, because an unreadable value leaves the field as it was.
        // After the row that sets cf_time_next_wave to 12, a reused manager would still hold 12
        // when the "12.5" row expects the starting 10.
        GameConfigManager fresh;
        // A new object does not reset static fields, so they are put back separately; otherwise
        // the 7 from event_story_stamina would stay for the rows after it.
        restoreStatics();
        setConfig({{c.key, c.value}});
        fresh.LoadInitValues();
        EXPECT_EQ(c.field(fresh), c.expected) << c.key << " = " << c.value;
    }
}

// The fields are first moved off their starting values, so that keeping a value can be told from
// resetting it: 4 instead of 1, true instead of false, 10 instead of 600. The knockback key is
// left out altogether, while the others hold text that cannot be read as their type.
TEST_F(GameConfigManagerTest, AMissingOrUnreadableKeyKeepsTheCurrentValue) {
    manager->CF_SAVE_ME_STORYMODE_MAX = 4;
    manager->CF_TEST_ANIM_ENEMY = true;
    manager->CF_KNOCKBACK_FORCE = 10;
    setConfig({{"cf_save_me_story_max", "many"},
               {"cf_test_anim_enemy", "yes"},
               {"cf_save_me_holdfast_max", "1e20"}});
    manager->LoadInitValues();
    EXPECT_EQ(manager->CF_SAVE_ME_STORYMODE_MAX, 4);
    EXPECT_TRUE(manager->CF_TEST_ANIM_ENEMY);
    EXPECT_EQ(manager->CF_KNOCKBACK_FORCE, 10.0f);
    // Beyond the int range: not cut into some other number.
    EXPECT_EQ(manager->CF_SAVE_ME_HOLDFAST_MAX, 1);
}

// A key present without a value (nullopt) must give an empty text, just as a missing key does.
TEST_F(GameConfigManagerTest, OwnedEffectTextsAndTheJumpLine) {
    setConfig({{"gear_owned_effect", "atk*level"},
               {"pet_owned_effect", std::nullopt},
               {"cf_min_jump_heigh_ratio", "0.5"}});
    // Has to exist before the load, since the jump line is logged during LoadInitValues.
    engine::log::Capture capture;
    manager->LoadInitValues();
    EXPECT_EQ(manager->CF_GEAR_OWNED_EFFECT, "atk*level");
    EXPECT_EQ(manager->CF_PET_OWNED_EFFECT, "");
    EXPECT_TRUE(capture.contains("Jump: min jump heigh ratio 0.5 - True"));
}

TEST_F(GameConfigManagerTest, FrameRateFollowsTheStoredPreference) {
    GameConfigManager::SetupFPS();
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    GameConfigManager::SetTargetFPS(30);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    // A second Preferences object reads the file itself, which proves that the rate reached the
    // disk and not only memory. The fallback of 0 cannot be mistaken for the expected 30.
    engine::Preferences stored(folder / "data" / "prefs.json");
    EXPECT_EQ(stored.GetInt("config_fps", 0), 30);
    // Moves the engine away from the stored 30; without this the next check would pass even if
    // SetupFPS did nothing.
    engine::Time::setTargetFrameRate(60);
    GameConfigManager::SetupFPS();
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    // A stored rate no engine can run keeps the current one.
    engine::preferences().SetInt("config_fps", 0);
    GameConfigManager::SetupFPS();
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
}

// The first block shows the levels used without configuration. The second gives each key a
// different number, so a getter that reads a neighbour's key fails. LoadInitValues is not called
// in between: the getters have to pick up the new keys themselves.
TEST_F(GameConfigManagerTest, HomeButtonUnlockLevels) {
    EXPECT_TRUE(GameConfigManager::IsUnlockHeroList());
    EXPECT_EQ(GameConfigManager::GetLevelUnlock_BattlePass(), 3);
    EXPECT_EQ(GameConfigManager::GetLevelUnlock_WeeklyEvent(), 3);
    EXPECT_EQ(GameConfigManager::GetLevelUnlock_Talent(), 2);
    EXPECT_EQ(GameConfigManager::GetLevelUnlock_Patrol(), 3);
    setConfig({{"bp_level_show", "5"},
               {"event_level_show", "6"},
               {"upgrade_level_show", "7"},
               {"level_unlock_patrol", "8"}});
    EXPECT_EQ(GameConfigManager::GetLevelUnlock_BattlePass(), 5);
    EXPECT_EQ(GameConfigManager::GetLevelUnlock_WeeklyEvent(), 6);
    EXPECT_EQ(GameConfigManager::GetLevelUnlock_Talent(), 7);
    EXPECT_EQ(GameConfigManager::GetLevelUnlock_Patrol(), 8);
}

TEST_F(GameConfigManagerTest, WithoutMaintenanceStartUpGoesOn) {
    int next = 0;
    // The next step runs inside the call, so its count is checked without stepping a frame.
    manager->CheckUpdateGameVersion([&] { ++next; });
    EXPECT_EQ(next, 1);
    EXPECT_TRUE(PopupMessage::Pending().empty());
    manager->CheckUpdateGameVersion(nullptr);  // no next action: nothing to call
    EXPECT_TRUE(PopupMessage::Pending().empty());
}

TEST_F(GameConfigManagerTest, MaintenanceShowsItsMessageAndNeverRunsTheNextStep) {
    platform::remoteConfigStandIn().activate({{"server_maintain", "1"},
                                              {"server_maintain_msg", "Back at 10:00"},
                                              {"server_maintain_link", "https://status.example.com/now"}});
    int next = 0;
    manager->CheckUpdateGameVersion([&] { ++next; });
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    const auto& shown = PopupMessage::Pending().front();
    EXPECT_EQ(shown.msg, "Back at 10:00");
    // The manager hands over the title as "Maintain", as the hook test below shows; the box holds
    // it in capitals.
    EXPECT_EQ(shown.title, "MAINTAIN");
    EXPECT_EQ(shown.lbMiddle, "OK");
    // Showing the message must not open the link; only the click on the button does.
    EXPECT_TRUE(platform::urlOpenerStandIn().opened().empty());

    EXPECT_TRUE(PopupMessage::ClickMiddle());
    EXPECT_EQ(platform::urlOpenerStandIn().opened(),
              std::vector<std::string>{"https://status.example.com/now"});
    EXPECT_TRUE(PopupMessage::Pending().empty());
    // Gives a next step that was merely postponed ten frames to show up before the count is
    // checked.
    engine.runFrames(10);
    EXPECT_EQ(next, 0);
}

TEST_F(GameConfigManagerTest, MaintenanceMessageGoesThroughTheInstalledHookOnly) {
    platform::remoteConfigStandIn().activate({{"server_maintain", "1"},
                                              {"server_maintain_msg", "Back at 10:00"},
                                              {"server_maintain_link", "https://status.example.com/now"}});
    int next = 0;
    // Takes away the hook that SetUp installed. Maintenance must still hold back the next step
    // when there is nobody to show the message.
    StartupMessages::Uninstall();
    manager->CheckUpdateGameVersion([&] { ++next; });
    EXPECT_TRUE(PopupMessage::Pending().empty());  // the database layer opens no box itself
    EXPECT_EQ(next, 0);

    std::vector<GameConfigManager::MaintenanceMessage> shown;
    // The hook is static while this lambda refers to a local list, so nothing may call it after
    // the test body ends.
    GameConfigManager::ShowMaintenanceMessage = [&](const GameConfigManager::MaintenanceMessage& message) {
        shown.push_back(message);
    };
    manager->CheckUpdateGameVersion([&] { ++next; });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Back at 10:00");
    EXPECT_EQ(shown[0].title, "Maintain");
    EXPECT_EQ(shown[0].buttonLabel, "OK");
    EXPECT_TRUE(shown[0].disableHide);
    EXPECT_TRUE(PopupMessage::Pending().empty());
    // Fatal on purpose: calling an empty std::function on the next line would throw.
    ASSERT_TRUE(shown[0].onButton);
    shown[0].onButton();
    EXPECT_EQ(platform::urlOpenerStandIn().opened(),
              std::vector<std::string>{"https://status.example.com/now"});
    EXPECT_EQ(next, 0);
}

// Only http and https links without a space are opened. Whatever the link, the box appears and its
// button can be clicked, so a refused link never leaves the player without a message. The value
// "2" shows that maintenance is not tied to "1".
TEST_F(GameConfigManagerTest, MaintenanceLinkOnlyOpensWebLinks) {
    struct Case {
        const char* link;
        bool opened;
    } cases[] = {
        {"", false},
        {"http://example.com", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://example.com/a b", false},
        {"https://example.com/$(reboot)", true},  // handed on as one argument, never to a shell
    };
    for (const auto& c : cases) {
        // Empties the list of opened links so that its size counts this row alone; otherwise the
        // last row would find two links, its own and the earlier http one.
        platform::urlOpenerStandIn().clear();
        platform::remoteConfigStandIn().activate(
            {{"server_maintain", "2"}, {"server_maintain_link", c.link}});
        manager->CheckUpdateGameVersion(nullptr);
        ASSERT_TRUE(PopupMessage::ClickMiddle()) << c.link;
        EXPECT_EQ(platform::urlOpenerStandIn().opened().size(), c.opened ? 1u : 0u) << c.link;
    }
}

TEST_F(GameConfigManagerTest, AConfigurationDownloadWithoutAServerReportsFailure) {
    std::vector<bool> outcomes;
    manager->UpdateGameConfig([&](bool ok) { outcomes.push_back(ok); });
    // No game server is configured: the request fails on its transfer thread and answers on a later frame.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (outcomes.empty() && std::chrono::steady_clock::now() < limit) {
        // Waits up to 20 ms for work to be handed to the main thread; the step after it is what
        // runs the callback.
        engine.scheduler().waitForMainThreadWork(std::chrono::milliseconds(20));
        engine.step(1.0 / 60.0);
    }
    // Catches both errors at once: an empty list means that the wait timed out, a longer one that
    // the callback ran twice.
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    const auto sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "load_config_fail");
    // The elapsed time differs from run to run, so only its presence is checked.
    EXPECT_NE(sentanalytics::Param(sent[0], "time"), "<unset>");

    // A finished download calls the latest callback first, then logs its outcome.
    sentanalytics::Clear();
    manager->UpdateGameConfig(nullptr);
    // Set after UpdateGameConfig, so this is the callback in place when the finish is reported by
    // hand below. No frame is stepped from here on, so the outcomes become the earlier false
    // followed by this true.
    manager->m_OnUpdateConfigComplete = [&](bool ok) { outcomes.push_back(ok); };
    manager->OnUpdateGameVersionFinished(true);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
    EXPECT_EQ(sentanalytics::Events().back().name, "load_config_success");
}

}  // namespace
