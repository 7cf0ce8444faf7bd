// Covers a challenge mission's play button over the home screen: the run state is prepared for the
// mission's world and holds the mission (no battle starts); offline with the connection required it shows
// the no-internet message and prepares nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/DBHelper.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/QuestTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/screens/quests/ChallengePlayItem.h"
#include "game/ui/PopupMessage.h"
#include "platform/reachability/Reachability.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

// A challenge card is placed on its own canvas over the loaded home scene and its play button is
// called directly. The outcome is read from GameDataManager, where the click leaves the mission
// and its world if it is allowed to go on. Each test sets the network state before the click.
class ChallengePlayOnHomeTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // A failed assertion here ends SetUp(), and the framework then skips the test body, so no
        // test runs with a null card.
        ASSERT_NE(loadHome(), nullptr);
        auto row = std::make_shared<DBChallengeMode>();
        row->id = 21;
        // World, number and index differ on purpose (2, 1 and 21), so a mix-up of these fields
        // shows in the expectations.
        row->world = 2;
        row->number = 1;
        row->index = 21;
        row->rewards = std::vector<ItemRewardDataConfig>{};
        DBHelper::SaveConfigs(RecordList<DBChallengeMode>{row});
        auto world = std::make_shared<DBWorldConfig>();
        world->id = 2;
        world->index = 2;
        world->type = "story";
        DBHelper::SaveConfigs(RecordList<DBWorldConfig>{world});
        card = ChallengePlayItem::Create(&engine::ui::createCanvas("Canvas")->gameObject());
        card->SetChallengeMode(row);
        // Cleared so that a model found after the click was put there by the click.
        GameDataManager::getInstance()->m_CurrentChallengeModel = nullptr;
    }
    void TearDown() override {
        // The network state is shared between tests, so it is put back before the scene is taken
        // down.
        platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
        PopupMessage::ClearPending();
        HomeSceneFixture::TearDown();
    }

    // Not owned: it lives under the canvas created in SetUp().
    ChallengePlayItem* card = nullptr;
};

// The chapter number comes from the mission's world (2) and the mission number from its number
// (1), not from its index of 21. The current world follows the mission as well.
TEST_F(ChallengePlayOnHomeTest, PlayPreparesTheMissionsWorldWithoutABattle) {
    platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    card->OnClickPlay();
    GameDataManager* manager = GameDataManager::getInstance();
    ASSERT_NE(manager->m_CurrentChallengeModel, nullptr);
    EXPECT_EQ(manager->m_CurrentChallengeModel->m_ChapNumber, 2);
    EXPECT_EQ(manager->m_CurrentChallengeModel->m_MissionNumber, 1);
    EXPECT_EQ(manager->m_CurWorld, 2);
}

TEST_F(ChallengePlayOnHomeTest, OfflineWithTheConnectionRequiredNothingIsPrepared) {
    platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
    // Being offline is only half of the condition; this setting is what makes the connection
    // required. It has to be active before the click.
    platform::remoteConfigStandIn().activate({{"endless_require_internet", "1"}});
    card->OnClickPlay();
    EXPECT_EQ(GameDataManager::getInstance()->m_CurrentChallengeModel, nullptr);
}

}  // namespace
