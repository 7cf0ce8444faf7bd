// Covers the dungeon hub of the home scene and its entry popups, headless: the rows' keys and ad buttons,
// the level picker's bounds, the rewarded ad that adds a key and starts a gold-rush run (won, with the saved
// counts read back from the file), failing and repeated ad taps, a boss-raid run on the shipped rows, the
// reward and guide popups, the back key, and a screenshot of the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/DrawPass.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "game/ads/AdStandIn.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/SideModeTables.h"
#include "game/home/FeatureNavigation.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/player/GameUtils.h"
#include "game/player/UserData.h"
#include "game/screens/modes/dungeons/DungeonPopups.h"
#include "game/screens/modes/dungeons/DungeonScreenCalls.h"
#include "game/screens/modes/dungeons/UIDungeon.h"
#include "platform/reachability/Reachability.h"

namespace {

namespace fs = std::filesystem;

// Runs the hub and its popups against config rows and player progress that each test writes
// through DBHelper. The order matters: special config rows are saved first, then loadWith loads
// the home scene and sets keys and ads, and then the hub or a popup is opened. Clicks are mostly
// direct method calls, and delayed effects such as ads, hides and run starts appear after run()
// has moved time on. Results are read from labels and sprites, the battle controller, the progress
// in memory and, for the won run, the stored progress. The file-level lobby variables link a
// replaced callback with the TearDown that puts it back.
template <class T>
RecordList<T> dungeonHubShippedRows(const char* table) {
    std::ifstream in(fs::path(VEXBOLT_SOURCE_DIR) / "assets" / "db" / (std::string(table) + ".json"));
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    RecordList<T> rows;
    JsonForm::ReadTextInto(text, rows);
    return rows;
}

// Looks at the whole parent chain, so a popup under an inactive parent counts as hidden. Null
// counts as hidden too, which lets tests pass Instance() for a popup that may not have been
// created yet.
bool dungeonHubShown(const engine::Component* component) {
    return component != nullptr && component->gameObject().activeInHierarchy();
}

std::string dungeonHubText(const engine::Handle<engine::ui::Text>& label) {
    const engine::ui::Text* text = label.get();
    return text != nullptr ? text->text() : "<none>";
}

std::string dungeonHubSprite(const engine::Handle<engine::ui::Image>& image) {
    const engine::ui::Image* face = image.get();
    return face != nullptr ? face->sprite() : "<none>";
}

// The level picker's arrow: interactable and fully drawn, or neither.
bool dungeonHubArrowEnabled(const engine::Handle<engine::ui::Button>& button,
                            const engine::Handle<engine::ui::Image>& image) {
    // The alpha is checked on each call, so a test that asks only whether an arrow is enabled also
    // checks its look: 1.0 when on, 0.5 when off.
    const bool interactable = button->interactable();
    EXPECT_FLOAT_EQ(image->alpha(), interactable ? 1.0f : 0.5f);
    return interactable;
}

// Kept at file level because the lambda that replaces the lobby captures nothing and needs a place
// to leave the level. The test sets it to 0 first, so 7 can only come from the call.
int32_t dungeonHubChallengeLobbyLevel = 0;
// The lobby's own answer, put back after a test that replaced it.
UpCall<bool(int32_t)>::Answer dungeonHubLobbyAnswer = nullptr;
// A separate flag is needed because the answer being put back may itself be null, so a null answer
// cannot mean "nothing was replaced".
bool dungeonHubLobbyReplaced = false;

// SetUp does not load the home scene; loadWith does. That gap lets a test save its own config rows
// before the scene exists.
class UIDungeonTest : public hometest::HomeSceneFixture {
protected:
    // Four modes get the same row: two daily keys, two ads and a level cap of 10. The expected
    // texts rest on these numbers, for example "Watch Ads (1/2)" after one watched ad.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        RecordList<DBDungeon> rows;
        int32_t id = 0;
        // Tyrant dragon has no row: its hub row shows the defaults.
        for (const GameMode mode : {GameMode::BossRaid, GameMode::GoldRush, GameMode::FallenWarrior,
                                    GameMode::DungeonChallengeBalrog}) {
            auto row = std::make_shared<DBDungeon>();
            row->id = ++id;
            row->name_code = EnumToString(mode);
            row->daily_key = 2;
            row->ads_key = 2;
            row->max_level = 10;
            row->time = 90;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
        platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        // Runs even when the test stopped at a fatal assertion, so the replaced lobby answer
        // cannot leak into another test. The exchange reads the flag and clears it in one step,
        // which makes the restore happen once.
        if (std::exchange(dungeonHubLobbyReplaced, false))
            DungeonScreenCalls::ChallengeBalrogLobbyShows.install(
                std::exchange(dungeonHubLobbyAnswer, nullptr));
        platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
        HomeSceneFixture::TearDown();
    }

    // The home scene with every dungeon unlocked, today's refill done, and the given keys and watched ads.
    void loadWith(const std::map<GameMode, std::pair<int32_t, int32_t>>& keysAndAds,
                  std::optional<GameFeature> locked = std::nullopt) {
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_NE(loadHome(), nullptr);
        adtest::startAds();
        auto current = DBHelper::GetGameData();
        for (const GameFeature feature :
             {GameFeature::Dungeon, GameFeature::BossRaid, GameFeature::GoldRush, GameFeature::FallenWarrior,
              GameFeature::TyrantDragon, GameFeature::DungeonChallengeBalrog})
            if (feature != locked) current->data->SetUnlockedFeature(feature);
        // The pair is keys first, then ads already watched, not ads left. With two ads a day, {0,
        // 2} means no key and no ad left.
        for (const auto& [mode, counts] : keysAndAds) {
            current->data->SetDungeonKey(mode, counts.first);
            current->data->SetDungeonAdsTime(mode, counts.second);
        }
        // Marks today's refill as done. Without it, opening the hub would refill the keys and
        // overwrite the counts set above.
        DBHelper::SetDungeonActiveDay();
        DBHelper::SaveGameData(current, false);
    }
    // Opens the hub through the home screen's own dungeon button. The result can be null, so
    // callers assert it before use.
    UIDungeon* openHub() {
        SceneHome::Instance()->OnClickDungeon();
        run(0.1);
        return UIDungeon::Live();
    }
    // Needs an open hub, since Live() is dereferenced without a check. Answers null when no row
    // has the mode.
    DungeonItem* row(GameMode mode) {
        for (const auto& item : UIDungeon::Live()->m_ListDungeonItem)
            if (item && item->m_GameMode == mode) return item.get();
        return nullptr;
    }
    // Sets the upper bound of the level picker. The level that a popup opens on is a separate
    // value, passed to Show.
    void setBest(GameMode mode, int32_t best) {
        auto current = DBHelper::GetGameData();
        current->data->SetDungeonBestLevel(mode, best);
        DBHelper::SaveGameData(current, false);
    }

    // Sends real key presses through the engine's input, for the back key; the other actions are
    // called directly on the popups.
    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(UIDungeonTest, ARowWithoutKeysShowsItsAdsLeftAndOpensItsPopupOnlyWhileAnAdIsLeft) {
    // Ads left are the limit minus the watched ones: boss raid 2 - 2 = 0, grey; gold rush 2 - 1 =
    // 1, orange. Fallen warrior has keys, so its row shows the enter button in place of the ad
    // button.
    loadWith({{GameMode::BossRaid, {0, 2}}, {GameMode::GoldRush, {0, 1}}, {GameMode::FallenWarrior, {2, 0}}});
    ASSERT_NE(openHub(), nullptr);

    DungeonItem* raid = row(GameMode::BossRaid);
    ASSERT_NE(raid, nullptr);
    EXPECT_TRUE(raid->btnAds->gameObject().activeSelf());
    EXPECT_FALSE(raid->btnEnter->gameObject().activeSelf());
    EXPECT_EQ(dungeonHubSprite(raid->btnAds), "Images/UI/btn_gray");
    EXPECT_EQ(dungeonHubText(raid->m_txtAds), "Watch Ads (0/2)");
    EXPECT_EQ(dungeonHubText(raid->m_txtKey), "0/2");
    raid->OnClickWatchAd();
    EXPECT_FALSE(dungeonHubShown(PopupBossRaid::Instance())) << "no ad left today";

    DungeonItem* rush = row(GameMode::GoldRush);
    EXPECT_EQ(dungeonHubSprite(rush->btnAds), "Images/UI/btn_orange");
    EXPECT_EQ(dungeonHubText(rush->m_txtAds), "Watch Ads (1/2)");
    rush->OnClickWatchAd();
    ASSERT_TRUE(dungeonHubShown(PopupGoldRush::Instance()));
    // No best level was saved for this mode, so the popup opens on level 1.
    EXPECT_EQ(PopupGoldRush::Instance()->level, 1) << "the best level";

    DungeonItem* warrior = row(GameMode::FallenWarrior);
    EXPECT_TRUE(warrior->btnEnter->gameObject().activeSelf());
    EXPECT_FALSE(warrior->btnAds->gameObject().activeSelf());
    EXPECT_EQ(dungeonHubSprite(warrior->btnEnter), "Images/UI/btn_green");
    EXPECT_EQ(dungeonHubText(warrior->m_txtKey), "2/2");

    DungeonItem* dragon = row(GameMode::TyrantDragon);
    // The mode has no entry in the map either, so it has no keys. Only the limits after the slash
    // and the ads come from the defaults.
    EXPECT_EQ(dungeonHubText(dragon->m_txtKey), "0/2") << "no row: 2 daily keys";
    EXPECT_EQ(dungeonHubText(dragon->m_txtAds), "Watch Ads (5/5)") << "no row: 5 ads";
    EXPECT_FALSE(dragon->lockPanel->activeSelf());
}

TEST_F(UIDungeonTest, OpeningTheHubOnANewDayRefillsTheKeysAndShowsTheTimeToMidnight) {
    loadWith({{GameMode::BossRaid, {0, 0}}}, GameFeature::TyrantDragon);
    // Removes the day mark that loadWith has just written, which makes the next opening count as a
    // new day. It must come between the two calls.
    UserData::ClearKey(DBHelper::kDungeonActiveDayKey);
    UIDungeon* hub = openHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(dungeonHubText(row(GameMode::BossRaid)->m_txtKey), "2/2");
    const std::string shown = dungeonHubText(hub->txtTimeRemain);
    // rfind with position 0 looks at the start alone, so this checks the prefix.
    EXPECT_EQ(shown.rfind("Time remain: ", 0), 0u) << shown;
    EXPECT_NE(shown.find('m'), std::string::npos) << shown;
    // The text follows the clock once a second of real time.
    clock->advanceSeconds(125);
    // Just over a second, enough for one tick of the hub's timer.
    run(1.05);
    // Read after the run from the moved clock, so the label matches only if it was refreshed
    // within that second.
    const auto left = static_cast<int>(GameUtils::GetTimeRemainToNextDay());
    EXPECT_EQ(dungeonHubText(hub->txtTimeRemain), "Time remain: " + MyUtils::FormatTimeSecondsSimple(left));
    EXPECT_NE(dungeonHubText(hub->txtTimeRemain), shown);
    EXPECT_TRUE(row(GameMode::TyrantDragon)->lockPanel->activeSelf()) << "a locked mode";
    EXPECT_FALSE(row(GameMode::BossRaid)->lockPanel->activeSelf());
}

TEST_F(UIDungeonTest, TheShownHubHearsKeyRewardsAndScrollsForTheTutorial) {
    loadWith({{GameMode::BossRaid, {0, 0}}});
    UIDungeon* hub = openHub();
    ASSERT_NE(hub, nullptr);
    const std::string_view event = GameConstants::GameEvent::EVENT_UPDATE_UI_DUNGEON;
    ASSERT_EQ(IngameNotificationCenter::DefaultCenter().ObserverCount(event), 1u);
    auto current = DBHelper::GetGameData();
    // Changes the progress in memory without telling the hub. The label can follow only through
    // the notification posted next, and 3/2 shows that rewards may lift the keys above the daily
    // number.
    current->data->SetDungeonKey(GameMode::BossRaid, 3);
    IngameNotificationCenter::DefaultCenter().PostNotification(event);
    EXPECT_EQ(dungeonHubText(row(GameMode::BossRaid)->m_txtKey), "3/2");

    hub->ScrollToEnd();
    // The jump comes 0.25 s after the call: at 0.2 s the list is still at the top (1.0), and at
    // 0.3 s it is at the bottom (0.0).
    run(0.2);
    EXPECT_FLOAT_EQ(hub->scrollRect->verticalNormalizedPosition(), 1.0f) << "0.25 s later";
    run(0.1);
    EXPECT_FLOAT_EQ(hub->scrollRect->verticalNormalizedPosition(), 0.0f);
    hub->ScrollToStart();
    run(0.15);
    EXPECT_FLOAT_EQ(hub->scrollRect->verticalNormalizedPosition(), 1.0f);

    SceneHome::Instance()->OnClickLoadOut();
    run(0.1);
    EXPECT_FALSE(dungeonHubShown(hub));
    // Leaving the tab must remove the observer, or a hidden hub would go on reacting to key
    // rewards.
    EXPECT_EQ(IngameNotificationCenter::DefaultCenter().ObserverCount(event), 0u) << "only while shown";
}

TEST_F(UIDungeonTest, TheLevelPickerStopsAtTheBestLevelAndTheLevelCap) {
    loadWith({{GameMode::BossRaid, {1, 0}}});
    PopupBossRaid* popup = PopupBossRaid::getInstance();
    ASSERT_NE(popup, nullptr);

    setBest(GameMode::BossRaid, 4);
    // Level 3 lies between 1 and the best level 4, so both arrows are on. One step up reaches 4,
    // which turns the next arrow off and shows the highest-level mark.
    popup->Show(3);
    EXPECT_TRUE(dungeonHubArrowEnabled(popup->btnNextLevel, popup->imgBtnNextLevel));
    EXPECT_TRUE(dungeonHubArrowEnabled(popup->btnPrevLevel, popup->imgBtnPrevLevel));
    EXPECT_FALSE(popup->maskHighestLevel->activeSelf());
    popup->OnClickNextLevel();
    EXPECT_EQ(popup->level, 4);
    EXPECT_EQ(dungeonHubText(popup->txtLevel), "4");
    EXPECT_FALSE(dungeonHubArrowEnabled(popup->btnNextLevel, popup->imgBtnNextLevel));
    EXPECT_TRUE(popup->maskHighestLevel->activeSelf()) << "only on the best level";
    // Calls the handler directly, past the disabled button, so the handler has to keep the bound
    // itself.
    popup->OnClickNextLevel();
    EXPECT_EQ(popup->level, 4) << "not past the best level";

    setBest(GameMode::BossRaid, 1);
    // With a best level of 1 the lower and upper bounds meet, so both arrows are off.
    popup->Show(1);
    EXPECT_FALSE(dungeonHubArrowEnabled(popup->btnNextLevel, popup->imgBtnNextLevel));
    EXPECT_FALSE(dungeonHubArrowEnabled(popup->btnPrevLevel, popup->imgBtnPrevLevel));
    popup->OnClickPrevLevel();
    EXPECT_EQ(popup->level, 1);

    // A best level above the cap opens as it is, and the next arrow stays off.
    setBest(GameMode::BossRaid, 12);
    // The cap is 10: 12 is not lowered to it, the next arrow is off, and the previous arrow still
    // leads down.
    popup->Show(12);
    EXPECT_EQ(dungeonHubText(popup->txtLevel), "12");
    EXPECT_FALSE(dungeonHubArrowEnabled(popup->btnNextLevel, popup->imgBtnNextLevel));
    EXPECT_TRUE(dungeonHubArrowEnabled(popup->btnPrevLevel, popup->imgBtnPrevLevel));
    EXPECT_EQ(dungeonHubText(popup->txtKeys), "1/2");
}

TEST_F(UIDungeonTest, AWatchedAdWithoutKeysStartsTheGoldRushAndAWinLeavesNoKeyAndOneMoreAdSaved) {
    auto rush = std::make_shared<DBGoldRush>();
    rush->id = 1;
    rush->level = 1;
    rush->hp = "400";
    rush->reward = "1A";
    // Saved before loadWith, so the scene loads with this single level in place.
    DBHelper::SaveConfigs(RecordList<DBGoldRush>{rush});
    loadWith({{GameMode::GoldRush, {0, 0}}});
    ASSERT_NE(openHub(), nullptr);
    // The hub's ad button only opens the popup. The ad itself starts from the popup's own button
    // below.
    UIDungeon::Live()->OnClickAd(GameMode::GoldRush);
    PopupGoldRush* popup = PopupGoldRush::Instance();
    ASSERT_TRUE(dungeonHubShown(popup));
    EXPECT_TRUE(popup->btnAds->gameObject().activeSelf());
    const int64_t story = controller->fightId();
    // Kept as a baseline, because the total of watched ads is counted apart from the mode's own
    // daily ads.
    const int32_t tracked = DBHelper::GetGameData()->data->ad_watched;

    adtest::queueRewarded({true});
    popup->OnClickAds();
    EXPECT_TRUE(popup->IsAdPending());
    popup->OnClickAds();  // a second tap while the ad shows
    run(adtest::kRewardedCloseSeconds + 0.2);
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              (std::vector<std::string>{"dungeon_ads_GoldRush"}));
    EXPECT_FALSE(popup->IsAdPending());
    EXPECT_FALSE(dungeonHubShown(popup)) << "hidden once the run starts";
    auto current = DBHelper::GetGameData();
    // Read between the ad's reward and the end of the run: the key has been added but not yet
    // spent.
    EXPECT_EQ(current->data->GetDungeonKey(GameMode::GoldRush), 1);
    EXPECT_EQ(current->data->GetDungeonAdsTime(GameMode::GoldRush), 1);
    EXPECT_EQ(current->data->ad_watched, tracked + 1) << "the watched ad is tracked";
    EXPECT_EQ(dungeonHubText(row(GameMode::GoldRush)->m_txtKey), "1/2") << "the hub refreshed";

    run(1.1);
    ASSERT_EQ(controller->m_GameMode, GameMode::GoldRush);
    // Exactly one more than before, so the double tap did not start two fights.
    EXPECT_EQ(controller->fightId(), story + 1);
    ASSERT_TRUE(killUntil([&] { return controller->END_GAME; }));
    run(4.2);  // the reward popup, the story fight and the hub refresh
    EXPECT_EQ(dungeonHubText(row(GameMode::GoldRush)->m_txtKey), "0/2");
    // Checks the stored progress and not the copy in memory. The key goes 0 + 1 - 1 = 0, while the
    // ad count stays at 1.
    const auto stored = storedProgress();
    EXPECT_EQ(stored->GetDungeonKey(GameMode::GoldRush), 0) << "one added, one spent";
    EXPECT_EQ(stored->GetDungeonAdsTime(GameMode::GoldRush), 1);
}

TEST_F(UIDungeonTest, AFailedOrSkippedAdChangesNothingAndLeavesThePopupOpen) {
    loadWith({{GameMode::GoldRush, {0, 0}}});
    PopupGoldRush* popup = PopupGoldRush::getInstance();
    popup->Show(1);
    const int64_t story = controller->fightId();
    const int32_t tracked = DBHelper::GetGameData()->data->ad_watched;
    // Queues an ad that ends without a reward.
    adtest::queueRewarded({false});
    popup->OnClickAds();
    // The extra 1.5 s is longer than a run needs to start after an ad, so a wrongly started fight
    // would show up in the checks below.
    run(adtest::kRewardedCloseSeconds + 1.5);
    EXPECT_TRUE(dungeonHubShown(popup));
    EXPECT_FALSE(popup->IsAdPending());
    auto current = DBHelper::GetGameData();
    EXPECT_EQ(current->data->GetDungeonKey(GameMode::GoldRush), 0);
    EXPECT_EQ(current->data->GetDungeonAdsTime(GameMode::GoldRush), 0);
    EXPECT_EQ(current->data->ad_watched, tracked);
    EXPECT_EQ(controller->fightId(), story);
    EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);

    // Without a key the enter button does nothing either.
    popup->OnClickEnter();
    run(1.2);
    EXPECT_TRUE(dungeonHubShown(popup));
    EXPECT_EQ(controller->fightId(), story);
}

TEST_F(UIDungeonTest, WithoutABattleRootEnterStartsNothingAndThePopupStillHides) {
    loadWith({{GameMode::GoldRush, {1, 0}}});
    engine::destroy(&InGameBase::instance->gameObject());
    // The destroyed object is gone only after time has passed. The assertion then confirms that
    // the battle root is missing before the popup is used.
    run(0.1);
    ASSERT_EQ(InGameBase::instance.get(), nullptr);
    PopupGoldRush* popup = PopupGoldRush::getInstance();
    popup->Show(1);
    popup->OnClickEnter();
    run(0.2);
    EXPECT_FALSE(dungeonHubShown(popup));
    // The key is kept, since no run came of the tap.
    EXPECT_EQ(DBHelper::GetGameData()->data->GetDungeonKey(GameMode::GoldRush), 1);
}

TEST_F(UIDungeonTest, ABossRaidRunOnTheShippedRowsSpawnsEveryWavesEnemiesAndPaysItsLevel) {
    // Replaces the boss raid table with the game's own rows, so the test also covers the data that
    // ships with it.
    DBHelper::SaveConfigs(dungeonHubShippedRows<DBBossRaid>("DBBossRaid"));
    loadWith({{GameMode::BossRaid, {1, 0}}});
    setBest(GameMode::BossRaid, 3);
    // Taken before the run, as the payout is checked as a difference from it.
    const double rubies = DBHelper::GetGameData()->ruby;
    PopupBossRaid* popup = PopupBossRaid::getInstance();
    popup->Show(3);
    popup->OnClickEnter();
    run(1.2);
    ASSERT_EQ(controller->m_GameMode, GameMode::BossRaid);
    const auto model = DBHelper::GetBossRaidModelBylevel(3);
    ASSERT_TRUE(model);
    EXPECT_GT(model->hp, 0);
    EXPECT_DOUBLE_EQ(controller->roomModel->m_BossHPScale, model->hp);
    const size_t waves = controller->roomModel->m_ListWaveData->size();
    ASSERT_GT(waves, 0u);
    // One flag per wave, filled while the fight runs. Looking only at the end would miss a wave
    // that never had an enemy.
    std::vector<bool> seen(waves, false);
    ASSERT_TRUE(killUntil([&] {
        const auto wave = static_cast<size_t>(controller->current_wave_index);
        // The cast turns a negative index into a huge one, so the single comparison keeps both
        // ends in range. A wave counts once an enemy is alive in it.
        if (wave < waves && !controller->listAliveEnemy.empty()) seen[wave] = true;
        // The fight's end alone stops the loop; the flags are judged afterwards, so each empty
        // wave is reported by its number.
        return controller->END_GAME;
    }));
    for (size_t wave = 0; wave < waves; ++wave)
        EXPECT_TRUE(seen[wave]) << "wave " << wave << " spawned no enemy";
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->ruby, rubies + DBHelper::GetBossRaidReward(3));
}

TEST_F(UIDungeonTest, TheRewardPopupShowsTheModesIconAndOneDecimalAndKeepsItsCloseAction) {
    loadWith({});
    PopupDungeonReward* popup = PopupDungeonReward::getInstance();
    ASSERT_NE(popup, nullptr);
    struct Case {
        GameMode mode;
        double count;
        const char* icon;
        const char* text;
    };
    // The order matters: the challenge mode sets no icon of its own and is expected to show the
    // one left by the tyrant dragon before it. The texts cover the number format: 9999 stays
    // whole, 12345 becomes 12.3A, and 150000 becomes 150A without an empty decimal.
    const Case cases[] = {{GameMode::BossRaid, 9999, "Images/UI/icon_ruby", "9999"},
                          {GameMode::GoldRush, 12345, "Images/UI/icon_gold", "12.3A"},
                          {GameMode::FallenWarrior, 150000, "Images/UI/relic_material", "150A"},
                          {GameMode::TyrantDragon, 40, "Images/UI/trait_material", "40"},
                          {GameMode::DungeonChallengeBalrog, 3, "Images/UI/trait_material", "3"}};
    int32_t closes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.mode));
        // Only the first show passes an action. The later ones pass null, and the count must still
        // rise by one at each close.
        if (c.mode == GameMode::BossRaid)
            popup->Show(c.mode, 1, c.count, [&closes] { ++closes; });
        else
            popup->Show(c.mode, 1, c.count, nullptr);
        EXPECT_EQ(dungeonHubSprite(popup->imgRewardType), c.icon) << "other modes keep the last icon";
        EXPECT_EQ(dungeonHubText(popup->txtRewardCount), c.text);
        const int32_t before = closes;
        // The click hides nothing yet and runs no action. Both follow 0.1 s later, so the checks
        // stand on either side of that moment.
        popup->OnClickClose();
        EXPECT_TRUE(dungeonHubShown(popup)) << "hidden 0.1 s later";
        EXPECT_EQ(closes, before);
        run(0.15);
        EXPECT_FALSE(dungeonHubShown(popup));
        EXPECT_EQ(closes, before + 1) << "the first action is kept";
    }
}

TEST_F(UIDungeonTest, TheGuideNamesTheModeAndTheBackKeyClosesEachPopup) {
    loadWith({{GameMode::BossRaid, {1, 0}}});
    PopupBossRaid* raid = PopupBossRaid::getInstance();
    raid->Show(1);
    run(0.5);
    raid->OnClickShowGuide();
    PopupDungeonInformation* guide = PopupDungeonInformation::Instance();
    ASSERT_TRUE(dungeonHubShown(guide));
    EXPECT_EQ(dungeonHubText(guide->txtTitle), "Boss Raid");
    EXPECT_EQ(dungeonHubText(guide->txtDesc), "Defeat the bosses before time runs out to earn Rubies.");
    // Closing the guide must leave the popup beneath it open.
    guide->Hide();
    run(0.2);
    EXPECT_FALSE(dungeonHubShown(guide));
    EXPECT_TRUE(dungeonHubShown(raid));

    // One popup open at a time: a back press reaches every open close button at once.
    for (engine::Component* popup : std::initializer_list<engine::Component*>{raid, guide}) {
        // The raid popup is still open from above, so only the guide has to be shown when its turn
        // comes.
        if (popup == guide) guide->Show(GameMode::GoldRush);
        run(0.5);
        ASSERT_TRUE(dungeonHubShown(popup));
        driver.pressKey(engine::Key::Escape);
        run(0.2);
        EXPECT_FALSE(dungeonHubShown(popup)) << popup->gameObject().name();
    }

    PopupDungeonReward* reward = PopupDungeonReward::getInstance();
    reward->Show(GameMode::GoldRush, 1, 100, nullptr);
    run(0.5);
    driver.pressKey(engine::Key::Escape);
    run(0.2);
    EXPECT_FALSE(dungeonHubShown(reward));
}

TEST_F(UIDungeonTest, TheGenericEntryShowsTheChallengeLevelAndOpensItsLobbyInsteadOfAFight) {
    loadWith({{GameMode::DungeonChallengeBalrog, {1, 0}}});
    setBest(GameMode::DungeonChallengeBalrog, 7);
    // The entry is built under a holder of its own, without the hub. The test owns the holder and
    // destroys it at the end.
    engine::GameObject* holder = engine::ui::createElement("EntryHolder", nullptr);
    PopupDungeonEntry* entry = PopupDungeonEntry::Build(holder, GameMode::DungeonChallengeBalrog);
    int32_t hides = 0;
    entry->onHide = [&hides] { ++hides; };
    dungeonHubChallengeLobbyLevel = 0;
    // Set together with the replacement, so that TearDown knows it has to restore the old answer.
    dungeonHubLobbyReplaced = true;
    dungeonHubLobbyAnswer = DungeonScreenCalls::ChallengeBalrogLobbyShows.install([](int32_t level) {
        dungeonHubChallengeLobbyLevel = level;
        // Answering true reports the lobby as shown, so the entry must leave the start of the
        // fight to it.
        return true;
    });
    entry->Show();
    // Show takes no level here; 7 is the saved best level.
    EXPECT_EQ(entry->level, 7);
    EXPECT_EQ(dungeonHubText(entry->txtReward), "Lv. 7");
    EXPECT_EQ(dungeonHubText(entry->txtKeys), "1/2");
    const int64_t story = controller->fightId();
    entry->OnClickEnter();
    // Read with no run() in between, so the lobby must be called within the click itself.
    EXPECT_EQ(dungeonHubChallengeLobbyLevel, 7);
    EXPECT_EQ(hides, 1);
    // Long enough for a run to start, so the unchanged fight id proves that none did.
    run(1.2);
    EXPECT_EQ(controller->fightId(), story) << "the lobby starts the fight, not the entry";
    EXPECT_EQ(DBHelper::GetGameData()->data->GetDungeonKey(GameMode::DungeonChallengeBalrog), 1)
        << "entry spends nothing";
    engine::destroy(holder);
}

TEST_F(UIDungeonTest, FeatureShortcutsOpenTheDungeonTabAndTheModesEntryAtItsBestLevel) {
    loadWith({{GameMode::GoldRush, {1, 0}}, {GameMode::BossRaid, {1, 0}}});
    setBest(GameMode::GoldRush, 5);
    // The general dungeon feature leads to the tab, while a mode's feature also opens that mode's
    // popup at its best level.
    FeatureNavigation::GoToFeature(GameFeature::Dungeon);
    run(0.1);
    EXPECT_EQ(SceneHome::Instance()->m_CurHomeSubScreen, HomeSubScreen::Dungeon);
    EXPECT_TRUE(dungeonHubShown(UIDungeon::Live()));
    EXPECT_FALSE(dungeonHubShown(PopupGoldRush::Instance())) << "the tab alone";

    FeatureNavigation::GoToFeature(GameFeature::GoldRush);
    run(0.1);
    ASSERT_TRUE(dungeonHubShown(PopupGoldRush::Instance()));
    EXPECT_EQ(PopupGoldRush::Instance()->level, 5);
    // Closes the first popup before the next shortcut is tried.
    PopupGoldRush::Instance()->Hide();
    run(0.2);
    FeatureNavigation::GoToFeature(GameFeature::BossRaid);
    run(0.1);
    EXPECT_TRUE(dungeonHubShown(PopupBossRaid::Instance()));
}

// Writes the screen to a PNG under the test folder (to look at) and answers the texts drawn.
std::vector<std::string> dungeonHubShot(engine::Engine& engine, const std::string& name) {
    const fs::path shotFile = fs::path(::testing::TempDir()) / (name + ".png");
    std::string error;
    EXPECT_TRUE(engine::writeScreenshot(engine, shotFile, 360, 640, error)) << error;
    // Reads the picture back, which proves that the file holds a decodable image and was not
    // merely created.
    EXPECT_TRUE(engine::readImage(shotFile, error)) << error;
    engine::DrawList frame;
    // The texts come from a frame built separately at the same size, not from the pixels of the
    // picture.
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, frame);
    std::vector<std::string> texts;
    for (const engine::DrawCommand& command : frame.commands())
        if (command.op == engine::DrawOp::Text && command.color.a > 0.5f)
            texts.emplace_back(frame.string(command));
    return texts;
}

// Compares whole strings: "2" is not found in "2/2", so each number has to be drawn as a label of
// its own.
bool dungeonHubDrawn(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(UIDungeonTest, ScreenshotsOfTheHubAndItsPopupsShowTheirRowsAndNumbers) {
    DBHelper::SaveConfigs(dungeonHubShippedRows<DBBossRaid>("DBBossRaid"));
    loadWith({{GameMode::BossRaid, {0, 0}}, {GameMode::GoldRush, {0, 1}}, {GameMode::FallenWarrior, {2, 0}}});
    setBest(GameMode::BossRaid, 3);
    ASSERT_NE(openHub(), nullptr);
    // Time for the opening to settle, because faint text would be left out of the list.
    run(0.5);
    const auto hub = dungeonHubShot(engine, "dungeon-hub");
    for (const char* name : {"Boss Raid", "Gold Rush", "Fallen Warrior", "Tyrant Dragon", "Challenge Balrog"})
        EXPECT_TRUE(dungeonHubDrawn(hub, name)) << name;
    EXPECT_TRUE(dungeonHubDrawn(hub, "Watch Ads (1/2)"));
    EXPECT_TRUE(dungeonHubDrawn(hub, "2/2"));

    UIDungeon::Live()->OnClickAd(GameMode::BossRaid);
    run(0.5);
    const auto entry = dungeonHubShot(engine, "dungeon-boss-raid");
    for (const char* text : {"Boss Raid", "3", "Best", "0/2", "Watch Ads"})
        EXPECT_TRUE(dungeonHubDrawn(entry, text)) << text;
    // Formats the expected reward from the shipped rows, so a change to the table does not break
    // the test. Level 3 is the best level set above.
    EXPECT_TRUE(
        dungeonHubDrawn(entry, AbbrevationUtils::AbbreviateNumber(DBHelper::GetBossRaidReward(3), 0, 4, 3)));

    PopupBossRaid::Instance()->OnClickShowGuide();
    run(0.5);
    const auto guide = dungeonHubShot(engine, "dungeon-guide");
    EXPECT_TRUE(dungeonHubDrawn(guide, "Defeat the bosses before time runs out to earn Rubies."));
    // Both popups are closed, so the last picture is taken without them.
    PopupDungeonInformation::Instance()->Hide();
    PopupBossRaid::Instance()->Hide();

    PopupDungeonReward::getInstance()->Show(GameMode::GoldRush, 1, 15300, nullptr);
    run(0.5);
    // 15300 is shown in thousands with one decimal: 15.3A.
    EXPECT_TRUE(dungeonHubDrawn(dungeonHubShot(engine, "dungeon-reward"), "15.3A"));
}

}  // namespace
