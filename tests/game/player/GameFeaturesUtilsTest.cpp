// Covers feature unlocking: a case per rule family (quest queue, chapter cleared or tried, another feature,
// a resource, a preference), configured unlock chapters, the new-feature list and its order, and marking a
// feature unlocked.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/ImageFile.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/LocalizationTable.h"
#include "game/services/SentAnalytics.h"
#include "support/TestFolders.h"

namespace {

using F = GameFeature;

// Every test starts from the blank guest made by freshPlayer(). The helpers then move that player
// to a chapter or mark features as unlocked, and GameFeaturesUtils is asked what follows. Rules
// may read the chapter the player stands on, the chapter last tried, the quest index, owned
// materials, items, preferences or config, so a test has to set exactly the ones its rule reads.
class GameFeaturesUtilsTest : public gamerules::GameRulesTest {
public:  // the case table's arrangements reach in from outside the test body
    using GameRulesTest::setConfig;

    void SetUp() override {
        GameRulesTest::SetUp();
        freshPlayer();
    }

    // A new guest at the first chapter and quest, with nothing unlocked.
    void freshPlayer() {
        // Both pointers are replaced together, so anything written through data lands in the guest
        // that was just made.
        gameData = makeGuest();
        data = gameData->data;
        // Puts an empty list in place of the old one, so no feature counts as unlocked through an
        // earlier entry.
        data->list_features_unlock.emplace();
        standAt(1, 1, 1);
        // The tried chapter is kept apart from the current one, because some rules accept a
        // chapter that was tried while others want it cleared.
        data->try_story_mode_chapter = StoryModeChapterData::Make(1, 1, 1);
        data->quest_queue->current_quest_index = 1;
    }

    // This sets the chapter the player is on, which is not yet cleared. To clear chapter 5 of a
    // level, a test has to stand on chapter 6.
    void standAt(int32_t world, int32_t level, int32_t chapter) const {
        data->current_story_mode_chapter = StoryModeChapterData::Make(world, level, chapter);
    }
    // Used for rules that ask for another feature first, such as the skill slots, which need
    // SummonSkill.
    void unlock(std::initializer_list<GameFeature> features) const {
        for (GameFeature feature : features)
            data->SetUnlockedFeature(feature);
    }

    // The row and its property object belong together. Change them through freshPlayer() so that
    // they never point to different players.
    std::shared_ptr<DBGameData> gameData;
    std::shared_ptr<DBUserProperty> data;
};

// Each case changes only what its rule needs on a fresh player, and many come in pairs on either
// side of a limit: quest 11 against 12 for the shop, or 199 against 200 research material.
TEST_F(GameFeaturesUtilsTest, EachRuleFamily) {
    struct Case {
        const char* name;
        GameFeature feature;
        // The fixture is passed in as an argument, so the table's lambdas need no capture and can
        // still reach the player data and the config.
        std::function<void(GameFeaturesUtilsTest&)> arrange;
        bool canUnlock;
    } cases[] = {
        {"quest queue below", F::Shop, [](auto& t) { t.data->quest_queue->current_quest_index = 11; }, false},
        {"quest queue reached", F::Shop, [](auto& t) { t.data->quest_queue->current_quest_index = 12; },
         true},
        {"quest queue configured", F::GoldRush,
         [](auto& t) {
             // Config replaces the built-in quest number, and reaching it exactly is enough: index
             // 5 meets a setting of 5.
             t.setConfig({{"GoldRush_unlock_by_quest_queue", "5"}});
             t.data->quest_queue->current_quest_index = 5;
         },
         true},
        {"chapter not cleared while standing on it", F::X2Speed, [](auto& t) { t.standAt(1, 1, 5); }, false},
        {"chapter cleared", F::X2Speed, [](auto& t) { t.standAt(1, 1, 6); }, true},
        {"configured chapter", F::X2Speed,
         [](auto& t) {
             // Standing on 1-2-1 is past the default chapter 1-1-5 but short of the configured
             // 1-3-2, so a false result proves that the setting is used.
             t.setConfig({{"X2Speed_unlock_by_chapter", "1|3|2"}});
             t.standAt(1, 2, 1);
         },
         false},
        {"chapter tried", F::DungeonChallengeBalrog,
         [](auto& t) { t.data->try_story_mode_chapter = StoryModeChapterData::Make(2, 5, 9); }, true},
        {"chapter not yet tried", F::DungeonChallengeBalrog,
         [](auto& t) { t.data->try_story_mode_chapter = StoryModeChapterData::Make(2, 5, 8); }, false},
        {"skill slot without its summon", F::Skill2, [](auto& t) { t.standAt(3, 1, 1); }, false},
        {"skill slot", F::Skill2,
         [](auto& t) {
             // Chapter 1-1-10 is cleared once the player stands on 1-2-1. The case before shows
             // that even 3-1-1 is not enough without SummonSkill.
             t.standAt(1, 2, 1);
             t.unlock({F::SummonSkill});
         },
         true},
        {"pet slot", F::Pet5,
         [](auto& t) {
             t.standAt(1, 10, 1);
             t.unlock({F::SummonPet});
         },
         true},
        {"another feature", F::Loadout, [](auto& t) { t.unlock({F::SummonGear}); }, true},
        {"another feature missing", F::Loadout, [](auto&) {}, false},
        {"any of three features", F::SpecialEvent, [](auto& t) { t.unlock({F::WhackAMole}); }, true},
        {"mastery unlocks quick mining", F::GraveyardQuickMining, [](auto& t) { t.unlock({F::Mastery}); },
         true},
        {"research material short", F::Research,
         [](auto& t) {
             // One unit short with the required feature in place, so only the amount can be the
             // reason for the refusal.
             t.unlock({F::Graveyard});
             t.data->research_material = 199;
         },
         false},
        {"research", F::Research,
         [](auto& t) {
             // The limit itself counts as enough, so the comparison has to include 200.
             t.unlock({F::Graveyard});
             t.data->research_material = 200;
         },
         true},
        {"relic", F::Relic,
         [](auto& t) {
             t.unlock({F::FallenWarrior});
             t.data->relic_material = 10;
         },
         true},
        {"mastery points", F::Mastery, [](auto& t) { t.data->mastery_point_common = 1; }, true},
        {"hero material", F::HeroLevelup, [](auto& t) { t.data->hero_material = 1; }, true},
        {"gloves need a pair", F::Gloves, [](auto& t) { t.unlock({F::FallenWarrior}); }, false},
        {"gloves", F::Gloves,
         [](auto& t) {
             // The same feature without an owned pair is refused in the case above, so both
             // conditions have to hold together.
             t.unlock({F::FallenWarrior});
             auto gloves = std::make_shared<DBPlayerGloves>();
             gloves->uid = "g-1";
             DBHelper::AddNewItem(gloves);
         },
         true},
        {"first defeat", F::Defeat, [](auto&) { engine::preferences().SetInt("first_defeat", 1); }, true},
        {"no defeat yet", F::Defeat, [](auto&) {}, false},
        {"login after a defeat once the chapter was tried", F::Login7Day,
         [](auto& t) {
             // The login feature has two ways in: a defeat together with having tried 1-1-8, or
             // having cleared 1-1-8 by standing on 1-1-9. Standing on 1-1-8 with no defeat gives
             // neither.
             t.unlock({F::Defeat});
             t.data->try_story_mode_chapter = StoryModeChapterData::Make(1, 1, 8);
         },
         true},
        {"login by clearing", F::Login7Day, [](auto& t) { t.standAt(1, 1, 9); }, true},
        {"login neither", F::Login7Day, [](auto& t) { t.standAt(1, 1, 8); }, false},
        {"battle pass needs a running season", F::BattlePass, [](auto& t) { t.standAt(3, 1, 1); }, false},
        {"battle pass", F::BattlePass,
         [](auto& t) {
             t.standAt(1, 2, 1);
             auto season = std::make_shared<DBBattlePassSeason>();
             season->id = 1;
             season->season = 4;
             season->show = 1;
             // The dates are set around the present moment, one day back and six days ahead, so
             // the season is running whenever the test is run.
             season->start_date = engine::Clock::UtcNow().AddDays(-1);
             season->end_date = engine::Clock::UtcNow().AddDays(6);
             DBHelper::SaveConfigs(RecordList<DBBattlePassSeason>{season});
         },
         true},
        {"punball never", F::PunBall, [](auto& t) { t.standAt(9, 1, 1); }, false},
        {"story mode always", F::StoryMode, [](auto&) {}, true},
        {"none always", F::None, [](auto&) {}, true},
    };
    for (const auto& c : cases) {
        freshPlayer();
        c.arrange(*this);
        EXPECT_EQ(GameFeaturesUtils::CanUnlockFeature(c.feature), c.canUnlock) << c.name;
        // A case may also change state outside the player: the defeat preference, the gloves, the
        // season rows and the config. freshPlayer() does not reset these, so they are cleared here
        // or a later case could pass because of an earlier one.
        engine::preferences().DeleteKey("first_defeat");
        DBHelper::ReplaceItems(RecordList<DBPlayerGloves>{});
        DBHelper::SaveConfigs(RecordList<DBBattlePassSeason>{});
        setConfig({});
    }
}

TEST_F(GameFeaturesUtilsTest, UnlockChapters) {
    // With no config each feature has its own default, and Shop, which unlocks by quest, reports
    // the very first chapter.
    EXPECT_EQ(GameFeaturesUtils::GetUnlockConditionByChapter(F::Skill2), (ChapterPosition{1, 1, 10}));
    EXPECT_EQ(GameFeaturesUtils::GetUnlockConditionByChapter(F::Alchemy), (ChapterPosition{2, 2, 5}));
    EXPECT_EQ(GameFeaturesUtils::GetUnlockConditionByChapter(F::Shop), (ChapterPosition{1, 1, 1}));
    // A setting counts only if its first three parts are numbers. Spaces are ignored and so is a
    // fourth part, so " 3 | 1 |2|extra" gives 3-1-2. Plain text, two parts, an empty value or a
    // letter in the middle all fall back to the feature's default.
    setConfig({{"Skill2_unlock_by_chapter", "1|3|2"},
               {"Skill3_unlock_by_chapter", "abc"},
               {"Skill4_unlock_by_chapter", "1|2"},
               {"Skill5_unlock_by_chapter", ""},
               {"Skill6_unlock_by_chapter", " 3 | 1 |2|extra"},
               {"Pet2_unlock_by_chapter", "1|x|2"}});
    EXPECT_EQ(GameFeaturesUtils::GetUnlockConditionByChapter(F::Skill2), (ChapterPosition{1, 3, 2}));
    EXPECT_EQ(GameFeaturesUtils::GetUnlockConditionByChapter(F::Skill3), (ChapterPosition{1, 2, 10}));
    EXPECT_EQ(GameFeaturesUtils::GetUnlockConditionByChapter(F::Skill4), (ChapterPosition{1, 4, 10}));
    EXPECT_EQ(GameFeaturesUtils::GetUnlockConditionByChapter(F::Skill5), (ChapterPosition{1, 7, 10}));
    EXPECT_EQ(GameFeaturesUtils::GetUnlockConditionByChapter(F::Skill6), (ChapterPosition{3, 1, 2}));
    EXPECT_EQ(GameFeaturesUtils::GetUnlockConditionByChapter(F::Pet2), (ChapterPosition{1, 2, 5}));

    unlock({F::SummonSkill});
    // The configured chapter has to be cleared and not just reached, so 1-3-2 is refused and 1-3-3
    // is accepted.
    standAt(1, 3, 2);
    EXPECT_FALSE(GameFeaturesUtils::CanUnlockFeature(F::Skill2));
    standAt(1, 3, 3);
    EXPECT_TRUE(GameFeaturesUtils::CanUnlockFeature(F::Skill2));
}

TEST_F(GameFeaturesUtilsTest, UnlockedSetAndQuickPatrol) {
    EXPECT_FALSE(GameFeaturesUtils::IsUnlockedFeature(F::Shop));
    // An entry alone does not unlock anything: 0 still reads as locked, while 2 reads as unlocked,
    // so the value need not be exactly 1.
    data->list_features_unlock->set("Shop", 0);
    EXPECT_FALSE(GameFeaturesUtils::IsUnlockedFeature(F::Shop));
    data->list_features_unlock->set("Shop", 2);
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(F::Shop));
    // Quick patrol has no entry in the list and still counts as unlocked, as long as there is a
    // player.
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(F::QuickPatrol));
    // The cached rows are dropped along with the stored ones, because a cached player could
    // otherwise still answer. With no player at all even story mode, which is normally always
    // allowed, is refused, and the list of new features is empty.
    DBHelper::ForgetCachedPlayerRows();
    DBHelper::ReplaceItems(RecordList<DBGameData>{});
    EXPECT_FALSE(GameFeaturesUtils::IsUnlockedFeature(F::QuickPatrol));
    EXPECT_FALSE(GameFeaturesUtils::CanUnlockFeature(F::StoryMode));
    EXPECT_TRUE(GameFeaturesUtils::GetListNewFeatureUnlock().empty());
}

TEST_F(GameFeaturesUtilsTest, NewFeaturesComeInTheHomeScreensOrderEachOnce) {
    EXPECT_EQ(GameFeaturesUtils::GetListNewFeatureUnlock(), std::vector<GameFeature>{F::StoryMode});

    // A high quest index and a far chapter, both current and tried, meet the quest and chapter
    // rules at the same time, so many features come up in one call.
    data->quest_queue->current_quest_index = 50;
    standAt(2, 3, 1);
    data->try_story_mode_chapter = StoryModeChapterData::Make(2, 3, 1);
    // The whole list is compared, so its order and the absence of repeats are both checked.
    const std::vector<GameFeature> first = {
        F::Shop,      F::SummonPet, F::SummonSkill,   F::BossRaid,          F::GoldRush,
        F::StoryMode, F::X2Speed,   F::Graveyard,     F::FallenWarrior,     F::TyrantDragon,
        F::Trait,     F::Alchemy,   F::Patrol,        F::BeginnerChallenge, F::DailyMission,
        F::Favour,    F::Login7Day, F::FlyingBoxRuby, F::FlyingBoxGold,     F::FlyingBoxCooldown,
        F::Monopoly,  F::WhackAMole};
    EXPECT_EQ(GameFeaturesUtils::GetListNewFeatureUnlock(), first);

    for (GameFeature feature : first)
        GameFeaturesUtils::SetUnlockFeature(feature);
    // The second list holds features whose requirement was only unlocked by the first: skill slots
    // after SummonSkill, pet slots after SummonPet, and SpecialEvent after features such as
    // WhackAMole. A single call therefore does not follow such chains, and the caller has to mark
    // the first batch before the next one appears.
    data->mastery_point_common = 1;
    EXPECT_EQ(GameFeaturesUtils::GetListNewFeatureUnlock(),
              (std::vector<GameFeature>{F::Mastery, F::Skill2, F::Skill3, F::Skill4, F::Skill5, F::Skill6,
                                        F::Pet2, F::Pet3, F::Pet4, F::Pet5, F::SpecialEvent}));
}

TEST_F(GameFeaturesUtilsTest, SettingAFeatureUnlockedReportsItWithTheCurrentChapter) {
    // This position is what the event has to carry, once as "2|3|4" and once as "2_3_4".
    standAt(2, 3, 4);
    GameFeaturesUtils::SetUnlockFeature(F::Relic);
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(F::Relic));
    EXPECT_EQ(mapValue(data->list_features_unlock, "Relic", 0), 1);
    const auto sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "feature_unlock");
    // Sent at once in its text form, with the chapter the caller did not give.
    EXPECT_EQ(sentanalytics::Texts(sent[0]),
              (std::vector<std::pair<std::string, std::string>>{
                  {"feature_name", "Relic"}, {"chapter_id", "2|3|4"}, {"world_level_chapter", "2_3_4"}}));

    // Saves and then reopens the database, so the last check reads the unlock from storage and not
    // from the object in memory.
    ASSERT_TRUE(DBHelper::PersitGameData());
    openDatabase();
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(F::Relic));
}

// The lists are compared in order, so the sequence in which places are suggested is part of what
// is tested. A reward with no known source, such as a skin, gives an empty list and not an error.
// No fixture is needed, because these answers are asked for without setting up a player.
TEST(GameFeaturesUtilsTablesTest, WhereMissingResourcesAreEarnedAndWhatSitsOnTheMainScreen) {
    EXPECT_EQ(GameFeaturesUtils::FindFeatureToGetReward(RewardType::gold),
              (std::vector<GameFeature>{F::DailyEvent, F::Shop, F::Patrol, F::DailyMission, F::GoldRush}));
    EXPECT_EQ(GameFeaturesUtils::FindFeatureToGetReward(RewardType::ruby),
              (std::vector<GameFeature>{F::Shop, F::Achievement}));
    EXPECT_EQ(GameFeaturesUtils::FindFeatureToGetReward(RewardType::shard),
              (std::vector<GameFeature>{F::Shop, F::DailyEvent}));
    EXPECT_EQ(GameFeaturesUtils::FindFeatureToGetReward(RewardType::equipment),
              std::vector<GameFeature>{F::Shop});
    EXPECT_EQ(GameFeaturesUtils::FindFeatureToGetReward(RewardType::material),
              (std::vector<GameFeature>{F::Patrol, F::DailyMission}));
    EXPECT_EQ(GameFeaturesUtils::FindFeatureToGetReward(RewardType::key),
              std::vector<GameFeature>{F::DailyMission});
    EXPECT_TRUE(GameFeaturesUtils::FindFeatureToGetReward(RewardType::skin).empty());

    EXPECT_TRUE(GameFeaturesUtils::IsFeatureOnMainScreen(F::QuickPatrol));
    EXPECT_TRUE(GameFeaturesUtils::IsFeatureOnMainScreen(F::RemoveAds));
    EXPECT_FALSE(GameFeaturesUtils::IsFeatureOnMainScreen(F::Shop));
}

// A feature's name is its text in the language table, and its enum name where the table has none.
TEST(GameFeaturesUtilsNameTest, AFeatureIsNamedByItsTextOrElseByItsEnumName) {
    LocalizationTable& texts = LocalizationTable::getInstance();
    // Only PiggyBank is given a text, so GrowthFund has to fall back to its enum name.
    ASSERT_TRUE(texts.LoadFromText(R"({"GameFeatures/PiggyBank": {"en": "Piggy Bank"}})"));
    EXPECT_EQ(GameFeaturesUtils::GetFeatureName(F::PiggyBank), "Piggy Bank");
    EXPECT_EQ(GameFeaturesUtils::GetFeatureName(F::GrowthFund), "GrowthFund");
    // The table is a shared instance, so the loaded text is removed again before other tests ask
    // for names.
    texts.Reset();
}

TEST(GameFeaturesUtilsImageTest, EveryFeatureHasADecodableIcon) {
    const engine::Folders saved = engine::folders();
    const std::filesystem::path assets = std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets";
    // Only the assets folder is redirected to the shipped one; the data folder stays as it was.
    engine::setFolders({assets, saved.dataDir});
    // Walks the enum's own name table, so a newly added feature without an icon fails here with no
    // change to the test.
    for (const auto& entry : EnumNames<GameFeature>::entries) {
        const std::optional<std::string> sprite = GameFeaturesUtils::GetFeatureImage(entry.value);
        // Stops the test before the optional is read, since a feature without an image path has
        // nothing to compare.
        ASSERT_TRUE(sprite) << entry.name;
        // The path is relative and has no extension, so ".png" is added only when the file is
        // read. For Shop this gives Images/GameFeatureIcon/icFeature_Shop.
        EXPECT_EQ(*sprite, std::string("Images/GameFeatureIcon/icFeature_") + std::string(entry.name));
        std::string error;
        EXPECT_TRUE(engine::readImage(assets / (*sprite + ".png"), error)) << entry.name << ": " << error;
    }
    // The folder setting is shared by the whole process, so the earlier one is put back for the
    // tests that follow.
    engine::setFolders(saved);
}

}  // namespace
