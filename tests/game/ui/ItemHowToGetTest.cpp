// Covers the missing-resource row: the feature's name and the way to it, which only an unlocked feature
// takes.
#include <gtest/gtest.h>

#include <vector>

#include "GameUiFixture.h"
#include "LivePart.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/home/FeatureNavigation.h"
#include "game/player/FeatureUnlockCalls.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/ui/ItemHowToGet.h"

namespace {

// Puts the row on a text label over a saved player record and replaces the global jump to a
// feature with a recorder. SetData() gives the row its feature and a close callback, and
// OnClickGoTo() runs that callback and then asks for the jump only if the feature is unlocked. The
// recorder lets the test see the jump without a home screen, and TearDown() puts the real one
// back.
class ItemHowToGetTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        // The same id goes into the preferences and into the playerUid of the record saved below.
        engine::preferences().SetString("game_player_id", "p1");
        auto gameData = DBGameData::NewGameData();
        gameData->playerUid = "p1";
        DBHelper::SaveGameData(gameData, true);
        engine::ui::Canvas* canvas = engine::ui::createCanvas("Canvas");
        engine::ui::Text* label = engine::ui::createText("FeatureName", &canvas->gameObject(), "");
        row = label->gameObject().addComponent<ItemHowToGet>();
        row->m_LbFeatureName = label;
        // The list is static and outlives each fixture, so entries from an earlier test must be
        // cleared.
        visited().clear();
        // The recorder captures nothing; it reaches its list through the static visited(), and so
        // holds no pointer to a fixture that may be gone.
        FeatureUnlockCalls::HomeGoesToFeature.install(
            [](GameFeature feature) { visited().push_back(feature); });
    }
    void TearDown() override {
        // Back to the home screen's jump, as the game installs it.
        FeatureUnlockCalls::HomeGoesToFeature.install(&FeatureNavigation::GoToFeature);
        GameUiTest::TearDown();
    }
    static std::vector<GameFeature>& visited() {
        static std::vector<GameFeature> features;
        return features;
    }
    ItemHowToGet* row = nullptr;
};

TEST_F(ItemHowToGetTest, ShowsTheFeatureNameAndGoesOnlyToUnlockedFeatures) {
    int closed = 0;
    row->SetData(GameFeature::Pet, [&] { ++closed; });
    EXPECT_EQ(gameui::live(row->m_LbFeatureName).text(), GameFeaturesUtils::GetFeatureName(GameFeature::Pet));
    // An assertion, since the locked half of the test means nothing if the feature starts out
    // unlocked.
    ASSERT_FALSE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Pet));
    row->OnClickGoTo();
    // The callback runs even for a locked feature, so the popup closes although nothing is
    // visited.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(visited().empty());

    GameFeaturesUtils::SetUnlockFeature(GameFeature::Pet);
    // The row needs no new SetData(); the unlock is looked up at the click.
    row->OnClickGoTo();
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(visited(), std::vector<GameFeature>{GameFeature::Pet});

    row->SetData(GameFeature::Pet, nullptr);  // a row without a callback still goes
    row->OnClickGoTo();
    // The list keeps growing: one visit from the unlocked click above and one from this click.
    EXPECT_EQ(visited().size(), 2u);
}

}  // namespace
