// Built-in configuration assets by resource path: absent (with a log line) unless registered, by type.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/resources/ConfigAssets.h"
#include "game/resources/FallbackConfigs.h"

namespace {

struct OtherAsset {
    int value = 0;
};

TEST(ConfigAssetsTest, LookupsAnswerAbsentUntilAnAssetIsRegistered) {
    ConfigAssets::Clear();
    EXPECT_EQ(ConfigAssets::Path("Enemy", "orc1"), "Config/Enemy/orc1");
    engine::log::Capture capture;
    EXPECT_FALSE(EnemyConfig::Load("orc1"));
    EXPECT_FALSE(PetConfig::Load("white_chicken"));
    EXPECT_TRUE(capture.contains("Config/Enemy/orc1"));

    auto asset = std::make_shared<const EnemyConfig>();
    ConfigAssets::Register<EnemyConfig>("Config/Enemy/orc1", asset);
    EXPECT_EQ(EnemyConfig::Load("orc1"), asset);
    EXPECT_FALSE(ConfigAssets::Load<OtherAsset>("Config/Enemy/orc1"));  // another type at that path
    EXPECT_FALSE(EnemyConfig::Load("Orc1"));                            // paths match exactly
    ConfigAssets::Clear();
    EXPECT_FALSE(EnemyConfig::Load("orc1"));
}

}  // namespace
