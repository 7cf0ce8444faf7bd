// Covers the start-up build of the hero stat model: after the database is open and the guest exists, the
// run state's model holds every stat and the power is in the progress record.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroRoster.h"
#include "game/startup/GameBoot.h"

namespace {

class GameBootStatTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        DBService::Shutdown();
        engine::setFolders({VEXBOLT_DEFAULT_PACKAGE_DIR, folder / "data"});
        DBHelper::ClearHeroCaches();
    }
    void TearDown() override {
        GameBoot::Stop();
        SavedStateTest::TearDown();
    }

    // The run state and its stat model live on an engine object.
    engine::Engine engine;
};

TEST_F(GameBootStatTest, StartBuildsTheStatModelOfTheNewGuest) {
    ASSERT_TRUE(GameBoot::Start().ok());
    ASSERT_TRUE(GameBoot::EnsureLocalPlayer().createdGuest);
    const HeroMainStatModel& stats = GameDataManager::getInstance()->m_HeroMainStat;
    EXPECT_EQ(stats.hero_main_stat.size(), 33u);
    EXPECT_GT(stats.GetHeroMainStat(HeroMainStat::ATK), 0);
    EXPECT_GT(stats.current_power, 0);
    auto game = DBHelper::GetGameData();
    ASSERT_TRUE(game && game->data);
    EXPECT_EQ(game->data->hero_power, stats.current_power);
}

}  // namespace
