// Covers the in-battle settings popup over the home scene's fight: the pause and the coin text, the perk
// rows (more perks than rows, empty entries) with a screenshot, the reward grid, the sound and music
// switches across two showings, the support links from remote configuration, the tutorial set-up, and
// leaving the run: the confirmation texts, the quit event, the cleared mission and the way home, the
// daily-event end of a gold rush, and the recovery when a step fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/render/Screenshot.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/HomeBattleFixture.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/PopupSettingInGame.h"
#include "game/core/EnumNames.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/PerkModel.h"
#include "game/home/SceneHome.h"
#include "game/resources/LocalizationTable.h"
#include "game/scene/ScreenLoading.h"
#include "game/server/GameConfigManager.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/sound/SoundManager.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupMessage.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/url/UrlOpener.h"

namespace {

// A hero whose control cannot be stopped: leaving the run fails at its second step.
class StuckHero final : public HeroController {
public:
    void StopControl() override { throw std::runtime_error("the hero's control cannot be stopped"); }
};

// Each test runs against process-wide state: the run data, pause and fight flags, sound switches,
// remote configuration, opened links and logged events. SetUp puts that state into a known
// story-mode fight, and TearDown undoes what a test may have changed, so the tests do not depend
// on their order.
class PopupSettingInGameTest : public homebattletest::HomeBattleTest {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests can use runState and the
    // loaded home scene without checking them again. The base set-up comes first because loadHome
    // builds on it.
    void SetUp() override {
        HomeBattleTest::SetUp();
        LocalizationTable::getInstance().Reset();  // read again from this test's package folder
        ASSERT_NE(loadHome(), nullptr);
        runState = GameDataManager::getInstance();
        // Both perk lists start empty, so the rows a test sees come from the perks it adds itself.
        runState->m_ListPerks.clear();
        runState->m_ListPassivePerks.clear();
        runState->m_GameMode = GameMode::StoryMode;
        InGameManager::IS_ON_GAME = true;
        platform::urlOpenerStandIn().clear();
        sentanalytics::Clear();
    }
    // gtest also runs this after a failed assertion, which is why the shared switches are put back
    // here and not at the end of the tests that change them. The base fixture is torn down last,
    // in the reverse order of SetUp.
    void TearDown() override {
        InGameManager::IS_ON_GAME = false;
        platform::remoteConfigStandIn().activate({});
        platform::urlOpenerStandIn().clear();
        PopupMessage::ClearPending();
        // The tutorial test sets this to 0, which would hide the exit button for later tests.
        GameConfigManager::CF_SHOW_SETTING_IN_GAME = 1;
        SoundManager::SetSoundOn(true);
        SoundManager::SetMusicOn(true);
        LocalizationTable::getInstance().Reset();
        HomeBattleTest::TearDown();
    }

    // Builds a held perk with its name code taken from the enum and its level stored as the
    // current stacking. Each call returns a new object, so two entries of the same type are still
    // separate perks.
    static std::shared_ptr<PerkModel> perk(PerkType type, PerkCategory category, int32_t level) {
        auto held = std::make_shared<PerkModel>();
        held->m_PerkName = type;
        held->m_NameCode = EnumToString(type);
        held->m_Category = category;
        held->currentStacking = level;
        return held;
    }
    // Turns the rows into one flag per position, so a comparison also checks which row is shown
    // and not just how many. An empty handle counts as hidden and is never followed.
    static std::vector<bool> rowsShown(const std::vector<engine::Handle<PerkLevelInfo>>& rows) {
        std::vector<bool> shown;
        for (const auto& row : rows)
            shown.push_back(row && row->gameObject().activeSelf());
        return shown;
    }
    // Counts the events with this name since the last sentanalytics::Clear(), which SetUp calls
    // before each test.
    static size_t count(const std::string& name) {
        size_t found = 0;
        for (const auto& event : sentanalytics::Events())
            if (event.name == name) ++found;
        return found;
    }
    // Shows the settings as during a fight. It uses EXPECT because gtest's ASSERT macros need a
    // function returning void; if there is no popup, the failure is recorded and null is returned.
    PopupSettingInGame* showSettings() {
        PopupSettingInGame* popup = PopupSettingInGame::getInstance();
        EXPECT_NE(popup, nullptr);
        if (popup != nullptr) popup->ShowSettings(true);
        return popup;
    }
    // Confirms leaving in the message box.
    void confirmExit(PopupSettingInGame* popup) {
        // The left button of the box is "Exit level" and the right one is "Cancel". An ASSERT
        // failing in this helper leaves the helper, not the test that called it.
        popup->OnClickExit();
        PopupMessage* box = PopupMessage::getInstance();
        ASSERT_NE(box, nullptr);
        box->OnClickLeft();
    }

    // Points at the shared run data and does not own it; SetUp fills it in before the test body
    // runs.
    GameDataManager* runState = nullptr;
};

TEST_F(PopupSettingInGameTest, ShowingPausesWithTheCoinsAndListsOnlyTheHeldPerksThatHaveARow) {
    PopupSettingInGame* popup = PopupSettingInGame::getInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "a new popup is hidden";
    EXPECT_TRUE(PopupSettingInGame::CanShowSetting());
    EXPECT_NE(popup->m_Auth, nullptr) << "the sign-in service is taken at creation";

    // Seven entries for six rows, with repeated types, so the list is one too long and duplicates
    // must each take a row of their own.
    const PerkType active[] = {PerkType::OldSword,    PerkType::SwordOfLight, PerkType::Crossbow,
                               PerkType::IronMace,    PerkType::OldSword,     PerkType::Crossbow,
                               PerkType::SwordOfLight};
    for (PerkType type : active)
        runState->m_ListPerks.push_back(perk(type, PerkCategory::ActiveSkill, 2));
    // The gap in the middle is deliberate: perks at positions 0 and 2 must show in rows 0 and 2,
    // with row 1 hidden, instead of the later perk moving up.
    runState->m_ListPassivePerks = {perk(PerkType::IronMace, PerkCategory::PassiveSkill, 1), nullptr,
                                    perk(PerkType::Crossbow, PerkCategory::PassiveSkill, 3)};
    // 12345 / 1000 = 12.345, which the popup is expected to show as "12.34 A".
    runState->m_CoinCollected = 12345.0f;

    popup->ShowSettings(true);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_FALSE(PopupSettingInGame::CanShowSetting());
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_TRUE(popup->coinHolder->activeSelf());
    EXPECT_EQ(popup->lbCoin->text(), "12.34 A");
    ASSERT_EQ(popup->m_ListActivePerkInfo.size(), 6u);
    EXPECT_EQ(rowsShown(popup->m_ListActivePerkInfo), std::vector<bool>(6, true)) << "the seventh has no row";
    EXPECT_EQ(rowsShown(popup->m_ListPassivePerkInfo),
              (std::vector<bool>{true, false, true, false, false, false}));

    run(0.1);
    // The picture goes to the test's temporary folder and is not compared with anything; the check
    // is that it could be written. Its path is printed so that a person can look at it.
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "settings-in-game.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    std::cout << "screenshot: " << shot << "\n";

    // Going from seven perks to two shows that a later showing hides rows filled by an earlier
    // one: rows 0 and 1 stay, rows 2 to 5 go.
    runState->m_ListPerks.resize(2);
    popup->Hide();
    run(0.1);
    EXPECT_FALSE(InGameManager::IS_PAUSE) << "closing resumes the fight";
    popup->ShowSettings(false);
    EXPECT_FALSE(InGameManager::IS_PAUSE) << "outside a fight nothing pauses";
    EXPECT_EQ(rowsShown(popup->m_ListActivePerkInfo),
              (std::vector<bool>{true, true, false, false, false, false}));
    popup->RemovePopup();
    EXPECT_EQ(PopupSettingInGame::Instance(), nullptr);
}

TEST_F(PopupSettingInGameTest, ARewardGridListsTheItemsSmallerAndEachTapReachesTheAction) {
    PopupSettingInGame* popup = showSettings();
    engine::GameObject* grid = engine::GameObject::create("Grid");
    // Two non-zero amounts give two items, with the gold one first.
    auto reward = std::make_shared<OfferData>();
    reward->gold = 50;
    reward->ruby = 3;
    // The callback captures this list by reference, so the list has to outlive the taps made
    // through it.
    std::vector<ItemReward*> tapped;
    popup->Show(reward, grid, true, [&tapped](ItemReward* item) { tapped.push_back(item); });
    std::vector<ItemReward*> items;
    for (engine::Transform* child : grid->transform().children())
        items.push_back(child->gameObject().getComponent<ItemReward>());
    ASSERT_EQ(items.size(), 2u);
    for (ItemReward* item : items) {
        ASSERT_NE(item, nullptr);
        EXPECT_FLOAT_EQ(item->gameObject().transform().localScale().x, 0.75f);
        EXPECT_TRUE(item->data.hide_count);
    }
    EXPECT_EQ(items[0]->data.type, RewardType::gold);
    // Tapping the second item must report that very item once, which would catch a callback bound
    // to the wrong entry.
    items[1]->ClickItem();
    EXPECT_EQ(tapped, std::vector<ItemReward*>{items[1]});
    // Filling the same grid again must leave 2 children, not 4. The pointers in items belong to
    // the first filling and are not used after this.
    popup->Show(reward, grid, false, nullptr);
    EXPECT_EQ(grid->transform().children().size(), 2u) << "the grid is emptied first";
}

TEST_F(PopupSettingInGameTest, TheTogglesSwitchSoundAndMusicOffAndOnAlsoAfterASecondShow) {
    // Sound and music start in opposite states, so a toggle wired to the wrong setting would show
    // up at once.
    SoundManager::SetSoundOn(true);
    SoundManager::SetMusicOn(false);
    PopupSettingInGame* popup = showSettings();
    // The raw pointers can be kept through the loop because the popup is hidden and shown again
    // there, not removed.
    engine::ui::Toggle* sound = popup->m_ToggleSound.get();
    engine::ui::Toggle* music = popup->m_ToggleMusic.get();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(sound->isOn());
    EXPECT_TRUE(music->isOn()) << "a set toggle means off";

    // Each pass ends as it began, with sound on and music off, so the second repeats the first
    // with one more handler attached. Handlers that flipped the setting instead of setting it from
    // the toggle would cancel out when two of them run.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        sound->setIsOn(true);
        EXPECT_FALSE(SoundManager::GetSoundOn());
        EXPECT_FALSE(SoundManager::isSoundOn);
        music->setIsOn(false);
        EXPECT_TRUE(SoundManager::GetMusicOn());
        EXPECT_TRUE(SoundManager::isMusicOn);
        sound->setIsOn(false);
        music->setIsOn(true);
        EXPECT_TRUE(SoundManager::GetSoundOn());
        EXPECT_FALSE(SoundManager::GetMusicOn());
        // Showing again must read the toggles back from the saved settings: sound on gives an
        // unset toggle, music off a set one.
        popup->Hide();
        popup->ShowSettings(true);
        EXPECT_FALSE(sound->isOn());
        EXPECT_TRUE(music->isOn());
    }
    // One showing before the loop and one at the end of each of its two passes: 1 + 2 = 3.
    EXPECT_EQ(sound->onValueChanged().listenerCount(), 3u) << "each showing adds its handler";
}

TEST_F(PopupSettingInGameTest, SupportAndDiscordOpenTheSameSecureLinkAndUnsafeOrEmptyLinksOpenNothing) {
    PopupSettingInGame* popup = showSettings();
    struct Case {
        const char* name;
        std::string discord;
        std::vector<std::string> opened;
    };
    const std::string link = "https://discord.example.com/vexbolt";
    // The https case expects the link twice, once for "support" and once for "discord"; the
    // "unknown" action must add nothing. The other cases expect an empty list.
    const Case cases[] = {{"https", link, {link, link}},
                          {"empty", "", {}},
                          {"script", "javascript:alert(1)", {}},
                          {"file", "file:///etc/passwd", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::remoteConfigStandIn().activate({{"discord_url", c.discord}});
        // The record of opened links is emptied for each case, so the comparison covers just the
        // three clicks below.
        platform::urlOpenerStandIn().clear();
        popup->OnClickActionButton("support");
        popup->OnClickActionButton("discord");
        popup->OnClickActionButton("unknown");
        EXPECT_EQ(platform::urlOpenerStandIn().opened(), c.opened);
    }
    // "facebook" reads a configuration key of its own, not the one shared by the two actions
    // above.
    platform::remoteConfigStandIn().activate({{"facebook_url", "https://social.example.com/vexbolt"}});
    platform::urlOpenerStandIn().clear();
    popup->OnClickActionButton("facebook");
    EXPECT_EQ(platform::urlOpenerStandIn().opened(),
              std::vector<std::string>{"https://social.example.com/vexbolt"});
}

TEST_F(PopupSettingInGameTest, DuringATutorialTheExitHidesAndAnUnlinkedPlayerSeesTheLinkButton) {
    PopupSettingInGame* popup = showSettings();
    popup->UpdateOntutorial(true);
    EXPECT_FALSE(popup->m_BtnExitBattle->gameObject().activeSelf());
    EXPECT_TRUE(popup->btnLinkAccount->gameObject().activeSelf());

    popup->UpdateOntutorial(false);
    EXPECT_TRUE(popup->m_BtnExitBattle->gameObject().activeSelf());
    EXPECT_FALSE(popup->btnLinkAccount->gameObject().activeSelf());
    // With this setting at 0 the exit button stays hidden even outside a tutorial.
    GameConfigManager::CF_SHOW_SETTING_IN_GAME = 0;
    popup->UpdateOntutorial(false);
    EXPECT_FALSE(popup->m_BtnExitBattle->gameObject().activeSelf());

    // The player is copied first, so the stored record changes through SavePlayer and not by
    // editing the object the database handed out. A filled auth_id is what makes the player count
    // as linked.
    auto linked = std::make_shared<DBPlayer>(*DBHelper::GetPlayer());
    linked->auth_id = std::string("firebase-uid");
    DBHelper::SavePlayer(linked);
    popup->UpdateOntutorial(true);
    EXPECT_FALSE(popup->btnLinkAccount->gameObject().activeSelf());
}

TEST_F(PopupSettingInGameTest, ConfirmingTheExitLogsTheQuitClearsTheMissionAndOpensHome) {
    // Something has to be saved beforehand, or the later check for empty mission stats would pass
    // without any clearing.
    GamePlayerPrefs::SaveCurMissionStats("{\"saved\":1}");
    PopupSettingInGame* popup = showSettings();
    popup->OnClickExit();
    ASSERT_FALSE(PopupMessage::Pending().empty());
    PopupMessage* box = PopupMessage::getInstance();
    EXPECT_EQ(box->m_LbMsg->text(), "Any unsaved process will be lost.");
    EXPECT_EQ(box->m_LbLeft->text(), "Exit level");
    EXPECT_EQ(box->m_LbRight->text(), "Cancel");
    EXPECT_EQ(box->m_LbTitle->text(), "Exit level?");
    box->OnClickRight();
    // Lets time pass after cancelling, so that a delayed exit would be noticed by the checks
    // below.
    run(1.0);
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "cancel only closes the box";
    EXPECT_EQ(count("run_quit"), 0u);

    confirmExit(popup);
    EXPECT_FALSE(InGameManager::IS_ON_GAME);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(count("run_quit"), 1u);
    EXPECT_EQ(sentanalytics::Property("current_run_core_level"), "-1");
    EXPECT_EQ(count("daily_event_end"), 0u) << "a story run is no daily event";
    EXPECT_EQ(GamePlayerPrefs::GetCurMissionStats(), "");
    EXPECT_EQ(SceneHome::FromScene(), "StoryMode");
    EXPECT_EQ(SceneHome::ToTab(), "");
    ScreenLoading* loading = ScreenLoading::getInstance();
    EXPECT_TRUE(loading->IsShowing()) << "home opens behind the loading screen";
    EXPECT_EQ(loading->m_SceneName, "SceneHome");
    // The popup is gone after leaving, so the popup pointer must not be used from here on.
    EXPECT_EQ(PopupSettingInGame::Instance(), nullptr);
}

TEST_F(PopupSettingInGameTest, LeavingAGoldRushLogsTheDailyEventEndByHowItWasPaidFor) {
    struct Case {
        bool paidWithRuby;
        const char* startBy;
    };
    auto gameData = DBHelper::GetGameData();
    // One play used out of a maximum of 2 leaves 2 - 1 = 1, the start_count expected below.
    gameData->data->gold_mine_play_time = 1;
    for (const Case c : {Case{true, "ruby"}, Case{false, "free"}}) {
        SCOPED_TRACE(c.startBy);
        // Without this the second pass could find the daily_event_end of the first.
        sentanalytics::Clear();
        runState->m_GameMode = GameMode::GoldRush;
        runState->m_IsDailyRubyRun = c.paidWithRuby;
        // Leaving removes the popup, so each pass asks for it anew instead of keeping a pointer.
        confirmExit(showSettings());
        // The events are held in a local copy because end points into it and is read until the
        // pass is over.
        const auto events = sentanalytics::Events();
        const sentanalytics::Event* end = nullptr;
        for (const auto& event : events)
            if (event.name == "daily_event_end") end = &event;
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(sentanalytics::Param(*end, "start_by"), c.startBy);
        EXPECT_EQ(sentanalytics::Param(*end, "event_type"), "GoldRush");
        EXPECT_EQ(sentanalytics::Param(*end, "max_count"), "2");
        EXPECT_EQ(sentanalytics::Param(*end, "start_count"), "1") << "two plays a day, one played";
        EXPECT_EQ(sentanalytics::Param(*end, "complete_type"), "quit");
        // Gives the exit just started time to proceed before the next pass opens the settings
        // again.
        run(1.0);
    }
}

TEST_F(PopupSettingInGameTest, AnErrorWhileLeavingStillEndsOnTheHomeScreenWithTheMissionCleared) {
    GamePlayerPrefs::SaveCurMissionStats("{\"saved\":1}");
    engine::GameObject* object = engine::GameObject::create("StuckHero");
    // The object is switched off before the component is added, so the extra hero never joins an
    // active object in the scene.
    object->setActive(false);
    // The real hero is kept and put back right after the exit, so the later run and the tear-down
    // work with the scene's own hero again.
    const engine::Handle<HeroController> fighting = root->m_Hero;
    root->m_Hero = object->addComponent<StuckHero>();
    PopupSettingInGame* popup = showSettings();
    confirmExit(popup);
    root->m_Hero = fighting;

    // The exception from StopControl must not reach the test. The quit event is lost, but clearing
    // the mission, opening home and removing the popup must still happen.
    EXPECT_EQ(count("run_quit"), 0u) << "the steps after the failed one are skipped";
    EXPECT_EQ(GamePlayerPrefs::GetCurMissionStats(), "");
    EXPECT_EQ(SceneHome::FromScene(), "StoryMode");
    EXPECT_EQ(ScreenLoading::getInstance()->m_SceneName, "SceneHome");
    EXPECT_EQ(PopupSettingInGame::Instance(), nullptr);
    run(0.1);
    EXPECT_FALSE(InGameManager::IS_PAUSE) << "removing the popup resumed the fight";
}

}  // namespace
