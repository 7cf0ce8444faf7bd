// Covers the flying box's prizes (ruby, gold, cooldown time) with their daily counts, and the cooldown
// buff's countdown.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "game/ads/FlyingBoxManager.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/DBHelper.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBUserProperty.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"

namespace {

// Tests claim boxes through OfflineLogic and compare the reward in the reply, the change in the
// balance and the daily count of that kind of box. The cooldown test also creates an engine,
// because the countdown advances with its steps.
class FlyingBoxRulesTest : public rulestest::RulesTest {
protected:
    // Both a missing map and a missing kind count as zero, so a test can ask for a count before
    // the first box has been claimed.
    int32_t boxes(const char* kind) const {
        const auto& counts = gameData->data->flying_box_daily_count;
        const int32_t* count = counts ? counts->get(kind) : nullptr;
        return count ? *count : 0;
    }
};

TEST_F(FlyingBoxRulesTest, TheRubyBoxPaysItsConfiguredRubyAndIsCounted) {
    struct Case {
        // With no row, or with text that is not a number such as "lots", the prize falls back to
        // 500 ruby. A readable "120" pays 120.
        const char* configured;  // null: no configuration row
        double ruby;
    } cases[] = {{nullptr, 500}, {"120", 120}, {"lots", 500}};
    int32_t counted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configured ? c.configured : "<none>");
        gamerules::ConfigRows rows;
        if (c.configured) rows.emplace_back("flying_box_Ruby_reward", c.configured);
        setConfig(rows);
        // The ruby adds up over the cases, so the prize is measured as a difference from the
        // balance just before the claim.
        const double before = gameData->ruby;
        auto reply = OfflineLogic::GetFlyingBoxRubyReward();
        ASSERT_EQ(reply->success, 1);
        ASSERT_TRUE(reply->data);
        EXPECT_EQ(reply->data->ruby, c.ruby);
        EXPECT_EQ(gameData->ruby - before, c.ruby);
        EXPECT_EQ(boxes("Ruby"), ++counted);
    }
    EXPECT_EQ(queuedGameDataUploads(), 0u) << "no upload is queued";
}

TEST_F(FlyingBoxRulesTest, TheGoldBoxPaysTheFirstChapterGoldOrTheStoredGoldOrIsRefused) {
    auto chapter = std::make_shared<DBChapter>();
    chapter->id = 1;
    // The name must match the current chapter set below, made from 2, 1 and 3, or the first box
    // would find no gold and be refused.
    chapter->name_code = "2_1_3";
    chapter->gold_scale = "1.5";
    DBHelper::SaveConfigs(RecordList<DBChapter>{chapter});
    gameData->data->current_story_mode_chapter = StoryModeChapterData::Make(2, 1, 3);
    struct Case {
        const char* what;
        // A value of 1 selects the chapter's gold and ignores the stored amount, so 99 is passed
        // over for 1800. With 0 the stored amount is paid as it is, and zero or less is refused.
        int32_t firstTime;
        double stored;
        int32_t error;
        double gold;
    } cases[] = {
        {"the first box", 1, 99, 0, 1800},
        {"a later box", 0, 250, 0, 250},
        {"no gold at all", 0, 0, ErrorCode::FLYING_BOX_GOLD_EMPTY, 0},
        {"a negative stored gold", 0, -40, ErrorCode::FLYING_BOX_GOLD_EMPTY, 0},
    };
    int32_t counted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gameData->data->flying_box_gold_first_time = c.firstTime;
        gameData->data->flying_box_gold_reward = c.stored;
        const double before = gameData->gold;
        auto reply = OfflineLogic::GetFlyingBoxGoldReward();
        EXPECT_EQ(reply->error_code, c.error);
        EXPECT_EQ(reply->success, c.error == 0 ? 1 : 0);
        EXPECT_EQ(gameData->gold - before, c.gold);
        // A refused box does not use up the daily count, so the total stops at 2 after the two
        // paid cases.
        if (c.error == 0) ++counted;
        EXPECT_EQ(boxes("Gold"), counted);
        EXPECT_EQ(gameData->data->flying_box_gold_first_time, c.firstTime) << "left as it is";
    }

    // The first box in a chapter without a row pays nothing and is refused.
    gameData->data->current_story_mode_chapter = StoryModeChapterData::Make(9, 9, 9);
    // The last case left the flag at 0, which would test the stored gold and not the missing
    // chapter row.
    gameData->data->flying_box_gold_first_time = 1;
    EXPECT_EQ(OfflineLogic::GetFlyingBoxGoldReward()->error_code, ErrorCode::FLYING_BOX_GOLD_EMPTY);
}

TEST_F(FlyingBoxRulesTest, CooldownBoxesAddTimeAndTheBuffCountsItDown) {
    // No engine running: the time is stored for the next start.
    for (int i = 0; i < 2; ++i) {
        auto reply = OfflineLogic::GetFlyingBoxCooldownReward();
        EXPECT_EQ(reply->success, 1);
        EXPECT_FALSE(reply->data);
    }
    // Each box adds 15 minutes, so two give 30, and both are counted although no buff is running
    // yet.
    EXPECT_EQ(gameData->data->flying_box_buff_time_remain, engine::TimeSpan::FromMinutes(30));
    EXPECT_EQ(boxes("Cooldown"), 2);

    // From here on the managers have an engine to run in. The next box extends the stored time to
    // 45 minutes, but the feature is still locked, so neither the countdown nor the bonus starts.
    engine::Engine loop;
    GameDataManager* manager = GameDataManager::getInstance();
    // Locked: the buff does not run.
    ASSERT_EQ(OfflineLogic::GetFlyingBoxCooldownReward()->success, 1);
    EXPECT_EQ(gameData->data->flying_box_buff_time_remain, engine::TimeSpan::FromMinutes(45));
    EXPECT_FALSE(FlyingBoxManager::getInstance()->isUpdatingBuff);
    EXPECT_EQ(manager->m_HeroMainStat.skillCooldownFlyingBox, 0);

    // Unlocked: the buff runs while time is left, one second of real time a tick.
    gameData->data->SetUnlockedFeature(GameFeature::FlyingBoxCooldown);
    gameData->data->flying_box_buff_time_remain = engine::TimeSpan::FromSeconds(2);
    ASSERT_EQ(OfflineLogic::GetFlyingBoxCooldownReward()->success, 1);
    EXPECT_TRUE(FlyingBoxManager::getInstance()->isUpdatingBuff);
    EXPECT_EQ(manager->m_HeroMainStat.skillCooldownFlyingBox, FlyingBoxManager::kCooldownBuff);
    // The 2 seconds plus 15 minutes make 902, and starting the buff takes the first second at
    // once, which leaves 901. The next box finds the buff running and adds exactly 900.
    EXPECT_EQ(gameData->data->flying_box_buff_time_remain, engine::TimeSpan::FromSeconds(15 * 60 + 1));
    ASSERT_EQ(OfflineLogic::GetFlyingBoxCooldownReward()->success, 1);
    EXPECT_EQ(gameData->data->flying_box_buff_time_remain, engine::TimeSpan::FromSeconds(30 * 60 + 1))
        << "a running buff is extended, not started twice";
    // Steps slightly longer than a second make sure that each one passes a tick. Three ticks bring
    // 1801 seconds down to 1798.
    for (int i = 0; i < 3; ++i)
        loop.step(1.01);
    EXPECT_EQ(gameData->data->flying_box_buff_time_remain, engine::TimeSpan::FromSeconds(30 * 60 - 2));

    gameData->data->flying_box_buff_time_remain = engine::TimeSpan();
    // The buff ends on the tick that finds no time left, so one more step is needed before the
    // flag and the bonus are cleared.
    loop.step(1.01);
    EXPECT_FALSE(FlyingBoxManager::getInstance()->isUpdatingBuff);
    EXPECT_EQ(manager->m_HeroMainStat.skillCooldownFlyingBox, 0);
    EXPECT_EQ(boxes("Cooldown"), 5);
}

}  // namespace
