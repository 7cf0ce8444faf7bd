// Covers the balance run over the shipped content from a fresh start: the first chapters can be won, and
// every fight of many seeded runs with upgrades between them ends.
#include <gtest/gtest.h>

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

}  // namespace
