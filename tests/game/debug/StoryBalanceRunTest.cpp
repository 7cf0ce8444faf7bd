// Covers the balance run over the shipped content from a fresh start: the first chapters can be won, every
// fight of many seeded runs with upgrades between them ends, and the curve has no cliff: the hero who has
// just cleared a chapter and spent his gold never falls in the first wave of the next one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/database/DBHelper.h"
#include "game/database/records/BattleTables.h"
#include "game/debug/StoryBalanceRun.h"
#include "game/startup/SceneFlowFixture.h"

namespace {

class StoryBalanceRunTest : public sceneflow::SceneFlowTest, public ::testing::WithParamInterface<uint64_t> {
protected:
    StoryBalanceRunTest() : SceneFlowTest(options()) {}

    static sceneflow::SceneFlowOptions options() {
        sceneflow::SceneFlowOptions options;
        options.seed = GetParam();
        return options;
    }

    StoryBalanceResult play(const StoryBalanceOptions& options) {
        engineLoop->scenes().loadSceneAsync(SceneConfig::SCENE_SPLASH);
        return StoryBalanceRun(*engineLoop, options).Run();
    }

    static const StoryChapterRow* row(const StoryBalanceResult& result, int32_t index) {
        for (const StoryChapterRow& chapter : result.chapters)
            if (chapter.index == index) return &chapter;
        return nullptr;
    }
};

class FirstChaptersTest : public StoryBalanceRunTest {};

TEST_P(FirstChaptersTest, AFreshHeroWinsTheFirstChapterAndThePolicyTheFirstThreeWithinThreeTries) {
    StoryBalanceOptions options;
    options.chapters = 3;
    options.maxTries = 3;
    options.dungeonsAfterChapter = 0;
    const StoryBalanceResult result = play(options);
    const std::string table = StoryBalanceRun::FormatTable(result);
    ASSERT_FALSE(result.stalled) << table;
    const StoryChapterRow* first = row(result, 1);
    ASSERT_NE(first, nullptr) << table;
    // The first fight comes before any upgrade.
    EXPECT_EQ(first->tries, 1) << table;
    EXPECT_GE(first->wins, 1) << table;
    for (int32_t index = 2; index <= 3; ++index) {
        const StoryChapterRow* chapter = row(result, index);
        ASSERT_NE(chapter, nullptr) << "chapter " << index << "\n" << table;
        EXPECT_GE(chapter->wins, 1) << "chapter " << index << "\n" << table;
        EXPECT_LE(chapter->tries, 3) << "chapter " << index << "\n" << table;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstChaptersTest, ::testing::Values(4u, 9u));

class EveryFightEndsTest : public StoryBalanceRunTest {};

// Ten fights per seed, upgrades bought between them: none of them may stop half way.
TEST_P(EveryFightEndsTest, TenFightsWithUpgradesBetweenThemAllEndInAWinOrALoss) {
    StoryBalanceOptions options;
    options.chapters = 100;
    options.maxTries = 100;
    options.maxFights = 10;
    options.dungeonsAfterChapter = 0;
    options.stallSeconds = 300;
    const StoryBalanceResult result = play(options);
    const std::string table = StoryBalanceRun::FormatTable(result);
    EXPECT_FALSE(result.stalled) << table;
    EXPECT_EQ(result.fights.size(), 10u) << table;
}

INSTANTIATE_TEST_SUITE_P(Seeds, EveryFightEndsTest, ::testing::Values(1u, 2u, 3u, 5u, 7u));

// Chapters the arrival test plays: in the optimised build through 1-3-10 (about 3 s a seed); the sanitizer
// and debug builds run the game many times slower, so there it stops after 1-2-2, still past the step from
// the last chapter of level 1 to the first of level 2.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
constexpr int32_t kArrivalChapters = 30;
#else
constexpr int32_t kArrivalChapters = 12;
#endif

class ChapterArrivalTest : public StoryBalanceRunTest {};

TEST_P(ChapterArrivalTest, NoChapterIsLostInItsFirstWaveRightAfterTheChapterBeforeWasWon) {
    StoryBalanceOptions options;
    options.chapters = kArrivalChapters;
    const StoryBalanceResult result = play(options);
    const std::string table = StoryBalanceRun::FormatTable(result);
    ASSERT_FALSE(result.stalled) << table;
    // 1-2-1 comes after the boss chapter 1-1-10, where a harder room starts.
    const StoryChapterRow* levelOneEnd = row(result, 10);
    const StoryChapterRow* levelTwoStart = row(result, 11);
    ASSERT_NE(levelOneEnd, nullptr) << table;
    ASSERT_NE(levelTwoStart, nullptr) << table;
    EXPECT_GE(levelOneEnd->wins, 1) << table;
    EXPECT_EQ(levelTwoStart->level, 2) << table;
    EXPECT_EQ(levelTwoStart->chapter, 1) << table;
    EXPECT_EQ(levelTwoStart->firstWaveLossesAfterWin, 0)
        << "1-2-1 killed the hero who had just cleared 1-1-10\n"
        << table;
    // Every chapter of the span is reached and won; losses later in a chapter are allowed.
    for (int32_t index = 1; index <= kArrivalChapters; ++index) {
        const StoryChapterRow* chapter = row(result, index);
        ASSERT_NE(chapter, nullptr) << "chapter " << index << " never reached\n" << table;
        EXPECT_GE(chapter->wins, 1) << "chapter " << index << "\n" << table;
        EXPECT_EQ(chapter->firstWaveLossesAfterWin, 0) << "chapter " << index << "\n" << table;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChapterArrivalTest, ::testing::Values(4u, 9u));

// A chapter whose enemies hit far above the curve: the run marks the loss right after the chapter before.
class FirstWaveLossMarkTest : public StoryBalanceRunTest {};

TEST_P(FirstWaveLossMarkTest, AFirstWaveLossRightAfterTheWinBeforeIsCountedAndMarked) {
    auto chapters = DBHelper::GetList<DBChapter>();
    bool raised = false;
    for (auto& chapter : chapters) {
        if (chapter->name_code != DBChapter::NameCodeOf(1, 1, 2)) continue;
        auto harsh = std::make_shared<DBChapter>(*chapter);
        harsh->atk_scale = "1000";
        chapter = harsh;
        raised = true;
    }
    ASSERT_TRUE(raised);
    DBHelper::SaveConfigs(chapters);

    StoryBalanceOptions options;
    options.chapters = 2;
    options.maxTries = 1;
    options.dungeonsAfterChapter = 0;
    const StoryBalanceResult result = play(options);
    const std::string table = StoryBalanceRun::FormatTable(result);
    ASSERT_FALSE(result.stalled) << table;
    const StoryChapterRow* first = row(result, 1);
    const StoryChapterRow* second = row(result, 2);
    ASSERT_NE(first, nullptr) << table;
    ASSERT_NE(second, nullptr) << table;
    EXPECT_EQ(first->firstWaveLossesAfterWin, 0) << table;
    EXPECT_EQ(second->wins, 0) << table;
    EXPECT_EQ(second->firstWaveLossesAfterWin, 1) << table;
    ASSERT_EQ(second->lossStages.size(), 1u) << table;
    EXPECT_EQ(second->lossStages[0].rfind("w1.", 0), 0u) << table;
    EXPECT_EQ(second->lossStages[0].back(), '*') << table;
    EXPECT_NE(table.find("*: lost in the first wave right after the chapter before was won"),
              std::string::npos)
        << table;
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstWaveLossMarkTest, ::testing::Values(4u));

}  // namespace
