// Covers the feature "go to" jumps on the home screen, the one-time effects of a first unlock and the
// requirement toasts of locked features.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/MiniEventTables.h"
#include "game/home/FeatureUnlockRequire.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/PopupMailBox.h"
#include "game/home/SceneHome.h"
#include "game/home/UILoadout.h"
#include "game/home/mail/PopupMailbox.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/quests/QuestNotices.h"
#include "game/screens/ads/PopupAdRewards.h"
#include "game/screens/ads/PopupFavour.h"
#include "game/screens/ads/PopupHomeAdsRuby.h"
#include "game/screens/liveops/LiveOpsPopups.h"
#include "game/screens/shop/UIShop.h"
#include "game/screens/shop/UIShopSummon.h"
#include "game/server/MyTimeManager.h"
#include "game/ui/TabController.h"
#include "game/ui/Toast.h"
#include "platform/analytics/Analytics.h"

namespace {

using GF = GameFeature;

class FeatureNavigationTest : public hometest::HomeLoadedFixture {
protected:
    static bool unlocked(GF feature) { return GameFeaturesUtils::IsUnlockedFeature(feature); }
    static void unlock(GF feature) { GameFeaturesUtils::SetUnlockFeature(feature); }
    static int unlockEventsOf(GF feature) {
        int count = 0;
        for (const auto& event : platform::analyticsStandIn().events()) {
            if (event.name != "feature_unlock") continue;
            for (const auto& parameter : event.parameters)
                if (parameter.name == "feature_name" &&
                    parameter.value == platform::AnalyticsParameterValue(EnumToString(feature)))
                    ++count;
        }
        return count;
    }
    // Returns the empty string both when no toast object exists and when it is not showing, so
    // callers can write "no toast" as "". The short run first gives a toast that was just asked
    // for time to appear.
    std::string shownToast() {
        run(0.1);
        Toast* toast = Toast::getInstance();
        if (toast == nullptr || !toast->IsShowing()) return {};
        // The text is copied before the toast is hidden, and the hiding keeps the next call from
        // reading this toast again.
        const std::string text = toast->txt->text();
        toast->forceHideToast();
        return text;
    }
};

TEST_F(FeatureNavigationTest, FirstUnlockEffects) {
    // Shop: its three dependants unlocked, each reported once (SummonGear's own effect would report
    // Loadout a second time).
    unlock(GF::Shop);
    GameFeaturesUtils::OnFinishUnlockFeature(GF::Shop);
    for (const GF feature : {GF::Summon, GF::SummonGear, GF::Loadout}) {
        EXPECT_TRUE(unlocked(feature)) << EnumToString(feature);
        EXPECT_EQ(unlockEventsOf(feature), 1) << EnumToString(feature);
    }

    // Monopoly: a stored state is replaced by a fresh one, and the event hub unlocks with it.
    auto game = DBHelper::GetGameData();
    // Each value set here differs from what a fresh record holds (4 and 3 against 0, a claimed
    // step against none), so a record that was kept or merged fails a check below.
    auto stored = std::make_shared<MiniEventData>();
    stored->mini_event_ad_play = 4;
    stored->mini_event_daily_fill = 3;
    stored->reward_progress_claim->set("step_1", true);
    game->data->mini_event_data->set("mini_event_monopoly", stored);
    DBHelper::SaveGameData(game, false);
    unlock(GF::Monopoly);
    GameFeaturesUtils::OnFinishUnlockFeature(GF::Monopoly);
    const auto* entry = DBHelper::GetGameData()->data->mini_event_data->get("mini_event_monopoly");
    ASSERT_NE(entry, nullptr);
    // Compares the two shared pointers, not their contents. The test still holds the old record,
    // so its address cannot have been reused for the new one.
    ASSERT_NE(*entry, stored);
    // A missing claim map and an empty one both mean that nothing has been claimed.
    EXPECT_TRUE(!(*entry)->reward_progress_claim || (*entry)->reward_progress_claim->empty());
    EXPECT_EQ((*entry)->mini_event_ad_play, 0);
    EXPECT_EQ((*entry)->mini_event_daily_fill, 0);
    EXPECT_EQ((*entry)->mini_event_token, 2) << "the day's tokens, set by the new day's reset";
    EXPECT_TRUE(unlocked(GF::SpecialEvent));

    // Login7Day with another popup open: nothing shows.
    PopupMailBox::getInstance()->Show();
    unlock(GF::Login7Day);
    GameFeaturesUtils::OnFinishUnlockFeature(GF::Login7Day);
    // Null means that no calendar object was created at all, which is stricter than a calendar
    // that exists but is hidden.
    EXPECT_EQ(PopupLogin7Days::Instance(), nullptr);
    PopupMailBox* mail = PopupMailBox::Instance();
    ASSERT_NE(mail, nullptr);
    mail->RemovePopup();
    // With home idle it opens.
    GameFeaturesUtils::OnFinishUnlockFeature(GF::Login7Day);
    PopupLogin7Days* login = PopupLogin7Days::Instance();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->gameObject().activeSelf());
    login->RemovePopup();

    // BeginnerChallenge: a fresh challenge on day 1.
    game = DBHelper::GetGameData();
    // A leftover token count that the fresh challenge has to bring back to 0.
    game->data->challenge_7days->challenge_token = 9;
    unlock(GF::BeginnerChallenge);
    GameFeaturesUtils::OnFinishUnlockFeature(GF::BeginnerChallenge);
    EXPECT_EQ(DBHelper::GetGameData()->data->challenge_7days->challenge_token, 0);
    EXPECT_TRUE(DBHelper::IsInChallenge7Days());
}

// Tries three features while they are locked, then walks a table of unlocked ones, then the two
// that open a popup instead of a sub screen. The locked part has to come first, since the table
// unlocks the same three features for the rest of the test.
TEST_F(FeatureNavigationTest, GoToFeatureOpensWhereTheFeatureLives) {
    struct Case {
        GF feature;
        HomeSubScreen lands;
    };
    // Locked: nowhere, the shop included.
    for (const GF feature : {GF::Shop, GF::Pet, GF::Dungeon}) {
        GameFeaturesUtils::GoToFeature(feature);
        EXPECT_EQ(home->m_CurHomeSubScreen, HomeSubScreen::None) << EnumToString(feature);
    }
    // Two rows land on a screen named after another feature: BossRaid on the Dungeon screen and
    // Graveyard on the Castle screen.
    const Case cases[] = {{GF::Shop, HomeSubScreen::Shop},        {GF::Pet, HomeSubScreen::Pet},
                          {GF::Loadout, HomeSubScreen::Loadout},  {GF::Dungeon, HomeSubScreen::Dungeon},
                          {GF::BossRaid, HomeSubScreen::Dungeon}, {GF::Graveyard, HomeSubScreen::Castle}};
    for (const Case& c : cases) {
        // Unlocks add up from row to row: when BossRaid is tried, Shop, Pet, Loadout and Dungeon
        // are already open.
        unlock(c.feature);
        GameFeaturesUtils::GoToFeature(c.feature);
        EXPECT_EQ(home->m_CurHomeSubScreen, c.lands) << EnumToString(c.feature);
        // Without this, the BossRaid row would start on the Dungeon screen left by the row before
        // it and pass even if its jump did nothing.
        home->CloseAllTab();
    }

    // Mail and Favour open their popups.
    unlock(GF::Mail);
    GameFeaturesUtils::GoToFeature(GF::Mail);
    // PopupMailbox and the PopupMailBox of the first-unlock test are two different types whose
    // names differ only in one capital letter; mixing them up looks up the wrong popup.
    PopupMailbox* mail = PopupMailbox::Instance();
    ASSERT_NE(mail, nullptr);
    EXPECT_TRUE(mail->gameObject().activeSelf());
    mail->RemovePopup();
    unlock(GF::Favour);
    GameFeaturesUtils::GoToFeature(GF::Favour);
    PopupFavour* favour = PopupFavour::Instance();
    ASSERT_NE(favour, nullptr);
    EXPECT_TRUE(favour->gameObject().activeSelf());
    favour->RemovePopup();
}

TEST_F(FeatureNavigationTest, TheSummonsLandOnTheShopsTabZero) {
    auto* shop = home->panelShop->getComponent<UI::Shop::UIShop>();
    ASSERT_NE(shop, nullptr);
    for (const GF feature : {GF::SummonGear, GF::Summon, GF::SummonSkill, GF::SummonPet}) {
        unlock(feature);
        GameFeaturesUtils::GoToFeature(feature);
        TabController* tabs = shop->tabController.get();
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(home->m_CurHomeSubScreen, HomeSubScreen::Shop) << EnumToString(feature);
        EXPECT_EQ(tabs->current_tab, 0) << EnumToString(feature);
        // activeInHierarchy also takes the parents into account, so the page counts as showing
        // only if the shop around it is open too.
        EXPECT_TRUE(shop->uiShopSummon->gameObject().activeInHierarchy()) << "the summon page shows";
        // Leaves the strip on tab 1 before closing, so that from the second feature on, tab 0 is
        // not simply the tab that was used last.
        tabs->ShowTab(1);
        EXPECT_FALSE(shop->uiShopSummon->gameObject().activeInHierarchy());
        home->CloseAllTab();
    }
}

// Adds up game time around a pause: 0.1 s at normal speed, 1.0 s at scale 0 that counts for
// nothing, then 0.14 s. That makes 0.24 s, just past the 0.2 s after which the skill tab is
// chosen.
TEST_F(FeatureNavigationTest, SkillOpensTheLoadoutAtOnceAndItsSkillTabAfterPointTwoGameSeconds) {
    unlock(GF::Skill);
    unlock(GF::SummonSkill);
    GameFeaturesUtils::GoToFeature(GF::Skill);
    EXPECT_EQ(home->m_CurHomeSubScreen, HomeSubScreen::Loadout);
    EXPECT_TRUE(home->panelLoadout->activeSelf());
    UILoadout* loadout = UILoadout::Live();
    ASSERT_NE(loadout, nullptr);
    TabController* strip = loadout->m_TabController.get();
    ASSERT_NE(strip, nullptr);
    run(0.1);
    EXPECT_NE(loadout->currentTab, 1);
    // Paused: the tab waits for game time.
    engine::Time::setTimeScale(0.0f);
    // Five times the delay in real time; a wait measured in real time would have switched the tab
    // by now.
    run(1.0);
    EXPECT_NE(loadout->currentTab, 1);
    engine::Time::setTimeScale(1.0f);
    run(0.14);
    EXPECT_EQ(loadout->currentTab, 1);
    // The loadout's own tab number, the strip's number and the visible panel are checked
    // separately, since they are separate pieces of state that must agree.
    EXPECT_EQ(strip->current_tab, 1);
    EXPECT_TRUE(loadout->m_PanelSkill->activeSelf());
}

TEST_F(FeatureNavigationTest, RequirementToastsNameTheQuestChapterOrText) {
    struct Case {
        GF feature;
        std::string shown;
    };
    // The Skill row below expects Quest 30 because of this entry, which shows that the number in
    // the toast comes from the configuration.
    gamerules::writeConfig({{"Skill_unlock_by_quest_queue", "30"}});
    // An empty text means that no toast may show. The Skill2 text is built with the game's own
    // chapter naming, so a change to that naming does not break this row.
    const Case cases[] = {
        {GF::Relic, "Collect 10 Relic Materials once Fallen Warrior is open"},
        {GF::Gloves, "Unlocks with your first gloves, once Fallen Warrior is open"},
        {GF::BossRaid, ""},
        {GF::Loadout, "Unlock at Quest 12"},
        {GF::Shop, "Unlock at Quest 12"},
        {GF::SummonGear, "Unlock at Quest 12"},
        {GF::SummonSkill, "Unlock at Quest 25"},
        {GF::SummonPet, "Unlock at Quest 36"},
        {GF::Skill, "Unlock at Quest 30"},
        {GF::Pet, "Unlock at Quest 36"},
        {GF::Castle, "Unlock at Quest 72"},
        {GF::Skill2, "Unlock at " + GameUtils::GetStoryModeChapterName(1, 1, 10)},
    };
    for (const Case& c : cases) {
        FeatureUnlockRequire::ShowGameFeatureUnlockRequire(c.feature);
        // shownToast() also hides what it read. Otherwise the toast of Gloves could still be up
        // when BossRaid, the next row, expects none.
        EXPECT_EQ(shownToast(), c.shown) << EnumToString(c.feature);
    }
    // A requirement text the language file lacks shows its key's default.
    FeatureUnlockRequire::ShowGameFeatureRequire(GF::Weapon);
    // This goes through ShowGameFeatureRequire, not the ShowGameFeatureUnlockRequire of the loop;
    // the key is "require_" followed by the feature's name.
    EXPECT_EQ(shownToast(), "require_Weapon");
}

}  // namespace
