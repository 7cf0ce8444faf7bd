// Covers the not-enough-resource popups on a real SQLite file with the server clock set by the test and a
// scripted rewarded ad: the daily ad box, its grant and count in the saved row, the next server day, the
// refill note, the dungeon box, rejected and missing requests, the go-to box, the ad paying the request it
// was pressed for, an ad not watched, a grant the file refuses; and the older popup's list of the features
// that yield a resource.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Preferences.h"
#include "game/ads/AdStandIn.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/FeatureNavigation.h"
#include "game/player/FeatureUnlockCalls.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/screens/shop/PopupNotEnoughResource.h"
#include "game/screens/shop/PopupNotEnoughResource2.h"
#include "game/server/MyTimeManager.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/RewardUiFixture.h"

namespace {

// Each test starts with a fresh player "p1" in the file, a server clock three hours ahead and
// scripted ads. Navigation is recorded instead of carried out.
class NotEnoughResourcePopupTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        // The same id as the saved row's playerUid, so DBHelper's current player and the row that
        // stored() looks up are the same.
        engine::preferences().SetString("game_player_id", "p1");
        auto gameData = DBGameData::NewGameData();
        gameData->playerUid = "p1";
        DBHelper::SaveGameData(gameData, true);
        MyTimeManager* time = MyTimeManager::getInstance();
        time->m_IsSyncTimeWithServer = true;
        // An offset from the device clock. The daily count test later raises it by 24 hours to
        // reach the next server day.
        time->m_DeltaTime = engine::TimeSpan::FromHours(3);
        CountFXManager::RevealFlyingRewards() = nullptr;
        visited().clear();
        // Replaces the real navigation, so a go-to press leaves a record that can be checked. The
        // hook is global, which is why TearDown puts FeatureNavigation::GoToFeature back.
        FeatureUnlockCalls::HomeGoesToFeature.install(
            [](GameFeature feature) { visited().push_back(feature); });
        adtest::startAds();
    }
    void TearDown() override {
        FeatureUnlockCalls::HomeGoesToFeature.install(&FeatureNavigation::GoToFeature);
        CountFXManager::RevealFlyingRewards() = nullptr;
        // The reveal popup would outlive the test, and two tests take a null Instance() as proof
        // that no reward was shown.
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ReleaseInstance();
        RewardUiTest::TearDown();
    }
    // A static function with a static list lets the navigation hook reach it without capturing the
    // fixture. The list survives from test to test, so SetUp clears it.
    static std::vector<GameFeature>& visited() {
        static std::vector<GameFeature> features;
        return features;
    }

    // An empty feature text asks for no go-to box and a reward of 0 for no ad box. With both, the
    // request is refused.
    static NotEnoughResourceData request(RewardType type, const char* feature, int32_t reward) {
        NotEnoughResourceData data;
        data.resourceType = type;
        data.targetGameFeature = feature;
        data.rewardCount = reward;
        return data;
    }
    // The popup is a shared instance, so a reference from an earlier call shows the state after
    // the latest one.
    PopupNotEnoughResource2& ask(const std::optional<NotEnoughResourceData>& data) {
        PopupNotEnoughResource2* popup = PopupNotEnoughResource2::getInstance();
        EXPECT_NE(popup, nullptr);
        popup->ShowNotEnoughResource(data);
        run(0.2);  // past a refusal's hide
        return *popup;
    }
    // An empty handle counts as hidden, and so does a part that is active itself but sits in an
    // inactive parent.
    static bool shown(const engine::Handle<engine::GameObject>& object) {
        return object.get() != nullptr && object->activeInHierarchy();
    }
    // The same check for components, which are asked through their game object. A handle to a game
    // object itself picks the overload above.
    template <class T>
    static bool shown(const engine::Handle<T>& part) {
        return part.get() != nullptr && part->gameObject().activeInHierarchy();
    }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    // The saved row, read back from the file.
    static std::shared_ptr<DBGameData> stored() {
        // Goes to the database service rather than to DBHelper's data, so a change that was made
        // only in memory does not pass for a saved one.
        for (const auto& row : DBService::getInstance().GetList<DBGameData>())
            if (row->playerUid == "p1") return row;
        return nullptr;
    }
    // A missing row, missing data, missing counts and a missing key all read as 0. Where the row
    // itself matters, assert it before trusting a 0. It also accepts the live row from DBHelper.
    static int32_t storedCount(const std::shared_ptr<DBGameData>& row, const char* resource) {
        if (!row || !row->data || !row->data->daily_resource_ad_count) return 0;
        const int32_t* count = row->data->daily_resource_ad_count->get(resource);
        return count != nullptr ? *count : 0;
    }
    // The first wait gives the reveal time to appear and the last lets its closing finish. Without
    // a reveal this only passes time.
    void closeTheReveal() {
        run(0.3);
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ClickOk();
        run(0.3);
    }
};

TEST_F(NotEnoughResourcePopupTest, OneAdADayGrantsAndCountsInTheSavedRowUntilTheNextServerDay) {
    // The go-to box needs an unlocked feature. Without this line the request would still be
    // accepted, but for its ad alone.
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Graveyard);
    PopupNotEnoughResource2& popup = ask(request(RewardType::graveyard_shovel, "Graveyard", 3));
    ASSERT_TRUE(popup.gameObject().activeSelf());
    EXPECT_TRUE(popup.EnableAdReward);
    EXPECT_TRUE(shown(popup.watchAdGetRewardBox));
    EXPECT_TRUE(shown(popup.gotoMiniGameModeBox));
    EXPECT_EQ(text(popup.txtRewardAdCount), "x3");
    EXPECT_EQ(text(popup.txtNotEnoughResource), "Not enough Shovels");

    // The ad's outcome is queued before the press, since the press starts the ad.
    adtest::queueRewarded({true});
    popup.OnClickWatchAdClaimReward();
    run(adtest::kRewardedCloseSeconds + 0.2);
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              std::vector<std::string>{"not_enough_resource_graveyard_shovel_ad"});
    EXPECT_FALSE(popup.gameObject().activeSelf());
    const auto row = stored();
    ASSERT_TRUE(row);
    // SetUp saved an unchanged new player, so a fresh NewGameData gives the amount before the
    // grant.
    EXPECT_EQ(row->data->graveyard_shovel, DBGameData::NewGameData()->data->graveyard_shovel + 3);
    EXPECT_EQ(storedCount(row, "graveyard_shovel"), 1);
    closeTheReveal();

    // The limit (1 without configuration) is reached for today: the go-to box alone.
    ask(request(RewardType::graveyard_shovel, "Graveyard", 3));
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_FALSE(popup.EnableAdReward);
    EXPECT_FALSE(shown(popup.watchAdGetRewardBox));
    EXPECT_TRUE(shown(popup.gotoMiniGameModeBox));

    // The next server day starts the counts again (the ad's focus loss left the clock unsynced).
    MyTimeManager* time = MyTimeManager::getInstance();
    time->m_IsSyncTimeWithServer = true;
    // 27 hours is the 3 from SetUp plus 24: the same time of day, one server day later.
    time->m_DeltaTime = engine::TimeSpan::FromHours(27);
    ask(request(RewardType::graveyard_shovel, "Graveyard", 3));
    EXPECT_TRUE(popup.EnableAdReward);
    EXPECT_TRUE(shown(popup.watchAdGetRewardBox));
    // Showing the popup is enough to reset the counts. No ad has been watched on the new day.
    EXPECT_EQ(storedCount(DBHelper::GetGameData(), "graveyard_shovel"), 0);
}

// A stored day that is unreadable, empty or old must not block the ad. The count of 5 is above the
// default limit of 1, so the ad box can be enabled only if the counts were cleared.
TEST_F(NotEnoughResourcePopupTest, AStoredDayThatIsNotTodaysCountsAsANewDay) {
    for (const char* stale : {"garbage", "", "0"}) {
        SCOPED_TRACE(stale);
        auto gameData = DBHelper::GetGameData();
        gameData->data->daily_resource_ad_count.emplace();
        gameData->data->daily_resource_ad_count->set("trait_material", 5);
        UserData::SetDataString(PopupNotEnoughResource2::kAdDayKey, stale);
        PopupNotEnoughResource2& popup = ask(request(RewardType::trait_material, "", 10));
        EXPECT_TRUE(popup.EnableAdReward);
        EXPECT_EQ(storedCount(DBHelper::GetGameData(), "trait_material"), 0);
        // Today's day must replace the old text, or every later request would clear the counts
        // again and the daily limit would never hold.
        EXPECT_NE(UserData::GetDataString(PopupNotEnoughResource2::kAdDayKey, ""), stale);
    }
}

TEST_F(NotEnoughResourcePopupTest, ShovelsShowTheRefillNoteAndOtherResourcesDoNot) {
    PopupNotEnoughResource2& popup = ask(request(RewardType::graveyard_shovel, "", 2));
    EXPECT_TRUE(shown(popup.descriptionBox));
    EXPECT_TRUE(shown(popup.iconTimeReset));
    EXPECT_EQ(text(popup.txtDescriptionBox), "Refills every day");
    // The same popup is reused, so the note left by the shovel request has to be hidden again.
    ask(request(RewardType::research_material, "", 2));
    EXPECT_FALSE(shown(popup.descriptionBox));
    EXPECT_FALSE(shown(popup.txtDescriptionBox));
}

// The reward of 0 switches the ad box off and leaves the go-to box alone. A dungeon mode shows a
// flag there, while another feature such as Research shows its own icon; the two exclude each
// other.
TEST_F(NotEnoughResourcePopupTest, ADungeonModeShowsTheDungeonBoxWithItsFlag) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::TyrantDragon);
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Research);
    PopupNotEnoughResource2& popup = ask(request(RewardType::hero_material, "TyrantDragon", 0));
    ASSERT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup.Feature(), GameFeature::TyrantDragon);
    EXPECT_TRUE(shown(popup.iconDungeon));
    EXPECT_FALSE(shown(popup.imgFeatureIcon));
    ASSERT_NE(popup.imgDungeonFlag.get(), nullptr);
    EXPECT_EQ(popup.imgDungeonFlag->sprite(), "Images/UI/Dungeon/Flag/flag_TyrantDragon");
    ASSERT_NE(popup.dungeonItemReward.get(), nullptr);
    EXPECT_EQ(popup.dungeonItemReward->data.type, RewardType::hero_material);
    EXPECT_FALSE(shown(popup.watchAdGetRewardBox));
    EXPECT_EQ(text(popup.txtGoToFeatureDesc), "Challenge the Tyrant Dragon");

    // Another feature shows its own icon.
    ask(request(RewardType::research_material, "Research", 0));
    EXPECT_FALSE(shown(popup.iconDungeon));
    EXPECT_TRUE(shown(popup.imgFeatureIcon));
    EXPECT_EQ(popup.imgFeatureIcon->sprite(), "Images/UI/GameFeatureIcon/ic_feature_Research");
}

TEST_F(NotEnoughResourcePopupTest, RequestsThatEnableNoBoxAreRejectedAndHideThePopup) {
    auto gameData = DBHelper::GetGameData();
    // An empty day makes the next request count as a new day, which clears the counts and stores
    // today. Only after that can the count be set to 1: set earlier, it would be wiped and the
    // first case would still get its ad box.
    UserData::SetDataString(PopupNotEnoughResource2::kAdDayKey, "");
    ask(request(RewardType::relic_material, "", 4));  // today's day is stored
    gameData->data->daily_resource_ad_count->set("relic_material", 1);
    // The first two cases rely on this feature being locked, so the go-to box cannot save them.
    ASSERT_FALSE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::BossRaid));
    struct Case {
        const char* why;
        std::optional<NotEnoughResourceData> data;
    } cases[] = {
        {"a locked feature with the limit reached", request(RewardType::relic_material, "BossRaid", 4)},
        {"a locked feature without reward", request(RewardType::gold, "BossRaid", 0)},
        {"no feature and no reward", request(RewardType::gold, "", 0)},
        {"no request", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case begins with an accepted ruby request. The popup is then open, so hiding it is
        // a visible effect, and Current() has a known value that a refused request must not
        // replace.
        PopupNotEnoughResource2& accepted = ask(request(RewardType::ruby, "", 5));
        ASSERT_TRUE(accepted.gameObject().activeSelf());
        PopupNotEnoughResource2& popup = ask(c.data);
        EXPECT_FALSE(popup.gameObject().activeSelf());
        ASSERT_TRUE(popup.Current());
        EXPECT_EQ(popup.Current()->resourceType, RewardType::ruby) << "the accepted request stays";
    }
}

// The reward is 0, so only the go-to box keeps this popup open. An unknown name still enables it
// and falls back to feature value 0, while an empty name enables no box at all.
TEST_F(NotEnoughResourcePopupTest, AFeatureTextNamingNoMemberKeepsTheGoToBoxWithFeatureZero) {
    PopupNotEnoughResource2& popup = ask(request(RewardType::gold, "NoSuchFeature", 0));
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_TRUE(popup.EnableGotoFeature);
    EXPECT_EQ(static_cast<int32_t>(popup.Feature()), 0);
}

TEST_F(NotEnoughResourcePopupTest, TheGoToBoxOpensTheFeatureRunsItsFollowUpAndHides) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Research);
    int followUps = 0;
    NotEnoughResourceData data = request(RewardType::research_material, "Research", 0);
    data.onFinishGoto = [&] { ++followUps; };
    PopupNotEnoughResource2& popup = ask(data);
    popup.OnClickGotoGameFeature();
    run(0.2);
    // The recorded list must hold exactly one entry, so a second navigation from the same press
    // would fail as well.
    EXPECT_EQ(visited(), std::vector<GameFeature>{GameFeature::Research});
    EXPECT_EQ(followUps, 1);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

// The press has to hold on to its own request. If the grant read the popup's current one when the
// ad closed, it would pay 7 rubies instead of 100 gold and run the wrong follow-up.
TEST_F(NotEnoughResourcePopupTest, AnAdPressedForGoldPaysGoldEvenWhenARubyRequestReplacedIt) {
    const double gold = DBHelper::GetGameData()->gold;
    const double ruby = DBHelper::GetGameData()->ruby;
    int goldFinished = 0;
    int rubyFinished = 0;
    NotEnoughResourceData forGold = request(RewardType::gold, "", 100);
    forGold.onFinishWatchAd = [&] { ++goldFinished; };
    NotEnoughResourceData forRuby = request(RewardType::ruby, "", 7);
    forRuby.onFinishWatchAd = [&] { ++rubyFinished; };
    PopupNotEnoughResource2& popup = ask(forGold);
    adtest::queueRewarded({true});
    popup.OnClickWatchAdClaimReward();
    popup.ShowNotEnoughResource(forRuby);  // accepted while the ad shows
    run(adtest::kRewardedCloseSeconds + 0.2);
    const auto row = stored();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->gold, gold + 100);
    EXPECT_EQ(row->ruby, ruby);
    // The daily count belongs to the request that was paid, so ruby keeps its ad for today.
    EXPECT_EQ(storedCount(row, "gold"), 1);
    EXPECT_EQ(storedCount(row, "ruby"), 0);
    // The follow-up of a watched ad is checked only after the reveal has been closed.
    closeTheReveal();
    EXPECT_EQ(goldFinished, 1);
    EXPECT_EQ(rubyFinished, 0);
}

// The queued false is an ad that closes without its reward. The popup stays open, while the
// follow-up runs all the same, so a follow-up must not take its call as proof of a grant.
TEST_F(NotEnoughResourcePopupTest, AnAdNotWatchedGrantsAndCountsNothingAndStillRunsItsFollowUp) {
    const double gold = DBHelper::GetGameData()->gold;
    int finished = 0;
    NotEnoughResourceData data = request(RewardType::gold, "", 100);
    data.onFinishWatchAd = [&] { ++finished; };
    PopupNotEnoughResource2& popup = ask(data);
    adtest::queueRewarded({false});
    popup.OnClickWatchAdClaimReward();
    run(adtest::kRewardedCloseSeconds + 0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold);
    EXPECT_EQ(storedCount(DBHelper::GetGameData(), "gold"), 0);
    // Memory and file are checked separately, because a count kept in only one of them would show
    // up after the next save or load.
    EXPECT_EQ(storedCount(stored(), "gold"), 0);
    EXPECT_EQ(PopupChestOpen2::Instance(), nullptr);
}

TEST_F(NotEnoughResourcePopupTest, AGrantThatCannotBeStoredLeavesNeitherTheRewardNorTheCount) {
    const double gold = DBHelper::GetGameData()->gold;
    int finished = 0;
    NotEnoughResourceData data = request(RewardType::gold, "", 100);
    data.onFinishWatchAd = [&] { ++finished; };
    PopupNotEnoughResource2& popup = ask(data);
    // The trigger aborts inserts into this table only, so saving the grant fails while the row can
    // still be read.
    DBService::getInstance().GetConnection().exec(
        R"(create trigger refuse before insert on "DBGameData" begin select raise(abort, 'disk full'); end;)");
    adtest::queueRewarded({true});
    popup.OnClickWatchAdClaimReward();
    run(adtest::kRewardedCloseSeconds + 0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(PopupChestOpen2::Instance(), nullptr) << "nothing granted, nothing shown";
    // The grant has to be taken back in memory too. Otherwise the player would see gold that the
    // file does not hold.
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold);
    EXPECT_EQ(storedCount(DBHelper::GetGameData(), "gold"), 0);
    EXPECT_EQ(stored()->gold, gold);
    EXPECT_EQ(storedCount(stored(), "gold"), 0);

    // Once the file takes writes again, the row written is the one without the grant.
    DBService::getInstance().GetConnection().exec(R"(drop trigger refuse)");
    DBHelper::ForceSaveGameData();
    // The forced save writes the live row as it stands, so any leftover of the failed grant would
    // surface in the file here.
    EXPECT_EQ(stored()->gold, gold);
    EXPECT_EQ(storedCount(stored(), "gold"), 0);
}

TEST_F(NotEnoughResourcePopupTest, TheCloseButtonAnswersTheBackKey) {
    PopupNotEnoughResource2& popup = ask(request(RewardType::gold, "", 100));
    ASSERT_TRUE(popup.gameObject().activeSelf());
    // The back key reaches the popup as Escape.
    driver.pressKey(engine::Key::Escape);
    run(0.3);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

TEST_F(NotEnoughResourcePopupTest, TheOlderPopupListsTheUnlockedFeaturesThatYieldGoldInOrder) {
    // Unlocked in the opposite order to the one expected below, so the list cannot simply follow
    // the order of unlocking.
    GameFeaturesUtils::SetUnlockFeature(GameFeature::GoldRush);
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Shop);
    PopupNotEnoughResource* popup = PopupNotEnoughResource::getInstance();
    ASSERT_NE(popup, nullptr);
    int goTo = 0;
    popup->Show(250, RewardType::gold, [&] { ++goTo; });
    run(0.1);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(text(popup->txtAmount), "250");
    std::vector<GameFeature> listed;
    engine::GameObject* list = popup->m_PanelListItemHowToGet.get();
    ASSERT_NE(list, nullptr);
    // Entries of an earlier showing may still be waiting for destruction and must not be counted.
    for (ItemHowToGet* entry : list->getComponentsInChildren<ItemHowToGet>())
        if (!entry->gameObject().isDestroyPending()) listed.push_back(entry->m_GameFeature);
    EXPECT_EQ(listed, (std::vector<GameFeature>{GameFeature::Shop, GameFeature::GoldRush}));
    ASSERT_NE(popup->m_ItemReward.get(), nullptr);
    EXPECT_EQ(popup->m_ItemReward->data.count, 250);

    // Entry 1 is GoldRush. One press runs the callback given to Show, hides the popup and opens
    // the feature.
    list->getComponentsInChildren<ItemHowToGet>()[1]->OnClickGoTo();
    EXPECT_EQ(goTo, 1);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(visited(), std::vector<GameFeature>{GameFeature::GoldRush});

    // A second showing lists afresh; a kind nothing yields lists nothing.
    popup->Show(3, RewardType::graveyard_sword, nullptr);
    run(0.1);
    size_t rows = 0;
    for (ItemHowToGet* entry : list->getComponentsInChildren<ItemHowToGet>())
        if (!entry->gameObject().isDestroyPending()) ++rows;
    EXPECT_EQ(rows, 0u);
}

}  // namespace
