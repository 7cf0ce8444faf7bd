// Covers the rating prompt's thresholds: which chapter codes prompt, what each prompt records, a player
// who skipped thresholds, and a player who has rated.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "game/database/GameRulesFixture.h"
#include "game/player/GamePlayerPrefs.h"
#include "game/startup/PopupRate.h"

namespace {

class PopupRateTest : public gamerules::GameRulesTest {
protected:
    // Prompts as the story start does; true when it prompted.
    bool spawnChapter(int32_t code) {
        if (PopupRate::CheckShow(code)) return false;
        PopupRate::getInstance()->ShowRate(code, nullptr);
        return true;
    }
    static std::string recorded() { return GamePlayerPrefs::GetString(PopupRate::kPrefShowRate, ""); }

    engine::Engine engine;
};

TEST_F(PopupRateTest, ANewPlayerIsPromptedAtEachThresholdOnce) {
    struct Step {
        int32_t code;
        bool prompts;
        const char* recordedAfter;
    } steps[] = {
        {111, false, ""},       {121, true, "121"},      {122, false, "121"},
        {131, true, "121|131"}, {135, false, "121|131"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.code);
        EXPECT_EQ(spawnChapter(step.code), step.prompts);
        EXPECT_EQ(recorded(), step.recordedAfter);
    }
}

TEST_F(PopupRateTest, APlayerPastSkippedThresholdsIsPromptedAtEverySpawnUntilTheRecordCatchesUp) {
    EXPECT_TRUE(spawnChapter(141));
    EXPECT_EQ(recorded(), "121");
    EXPECT_TRUE(spawnChapter(142));
    EXPECT_EQ(recorded(), "121|131");
    EXPECT_TRUE(spawnChapter(143));
    EXPECT_EQ(recorded(), "121|131|141");
    EXPECT_FALSE(spawnChapter(144));
}

TEST_F(PopupRateTest, ARatedPlayerIsNeverPromptedAndTheCloseActionRuns) {
    setConfig({{"show_rate_chapter", "5|x|9"}});
    EXPECT_EQ(PopupRate::Thresholds(), (std::vector<int32_t>{5, 0, 9}));
    int closed = 0;
    PopupRate::getInstance()->ShowRate(9, [&closed] { ++closed; });
    PopupRate::getInstance()->Hide();
    EXPECT_EQ(closed, 1);
    GamePlayerPrefs::SetInt(PopupRate::kPrefClickRate, 1);
    EXPECT_TRUE(PopupRate::CheckShow(999));
}

}  // namespace
