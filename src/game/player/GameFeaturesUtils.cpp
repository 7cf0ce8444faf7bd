// The unlock rule of every feature and the order in which new features are offered.
#include "game/player/GameFeaturesUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/player/FeatureUnlockCalls.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TkGameLog.h"

namespace {

using F = GameFeature;

// Keeps two answers about a feature apart: ruleHolds judges whether the player's progress meets
// its condition now, while IsUnlockedFeature, except for QuickPatrol, asks the unlock recorded in
// the player's data. GetListNewFeatureUnlock returns the features whose rule holds but whose
// unlock is not recorded, and SetUnlockFeature records and saves it. Chapter conditions come from
// the configuration, with the table below as the fallback.
struct DefaultChapter {
    GameFeature feature;
    ChapterPosition chapter;
};

// Each position reads world, level, chapter: Skill5 waits for chapter 10 of level 7 in world 1.
// The configuration key of a feature overrides its row.
constexpr DefaultChapter kDefaultCondition[] = {
    {F::X2Speed, {1, 1, 5}},
    {F::Skill2, {1, 1, 10}},
    {F::Skill3, {1, 2, 10}},
    {F::Skill4, {1, 4, 10}},
    {F::Skill5, {1, 7, 10}},
    {F::Skill6, {2, 1, 10}},
    {F::Pet2, {1, 2, 5}},
    {F::Pet3, {1, 3, 10}},
    {F::Pet4, {1, 6, 4}},
    {F::Pet5, {1, 9, 10}},
    {F::BattlePass, {1, 1, 10}},
    {F::Patrol, {1, 2, 2}},
    {F::DailyMission, {1, 2, 4}},
    {F::Favour, {1, 2, 5}},
    {F::BeginnerChallenge, {1, 1, 9}},
    {F::Login7Day, {1, 1, 8}},
    {F::FlyingBoxGold, {1, 2, 5}},
    {F::FlyingBoxRuby, {1, 2, 9}},
    {F::FlyingBoxCooldown, {1, 3, 4}},
    {F::FallenWarrior, {1, 7, 4}},
    {F::Graveyard, {1, 3, 9}},
    {F::TyrantDragon, {1, 9, 10}},
    {F::Trait, {1, 9, 10}},
    {F::WhackAMole, {1, 1, 10}},
    {F::Monopoly, {1, 2, 10}},
    {F::PunBall, {1, 1, 1}},
    {F::DungeonChallengeBalrog, {2, 5, 9}},
    {F::Alchemy, {2, 2, 5}},
};

// GetListNewFeatureUnlock returns features in this order and considers no others, so a new feature
// with a rule must also be placed here to be offered.
constexpr GameFeature kNewFeatureOrder[] = {
    F::Shop,
    F::Loadout,
    F::SummonPet,
    F::SummonSkill,
    F::BossRaid,
    F::GoldRush,
    F::StoryMode,
    F::X2Speed,
    F::Graveyard,
    F::FallenWarrior,
    F::Relic,
    F::TyrantDragon,
    F::Trait,
    F::DungeonChallengeBalrog,
    F::Gloves,
    F::Alchemy,
    F::HeroLevelup,
    F::Mastery,
    F::Skill2,
    F::Skill3,
    F::Skill4,
    F::Skill5,
    F::Skill6,
    F::Pet2,
    F::Pet3,
    F::Pet4,
    F::Pet5,
    F::Patrol,
    F::BeginnerChallenge,
    F::DailyMission,
    F::BattlePass,
    F::Favour,
    F::Login7Day,
    F::FlyingBoxRuby,
    F::FlyingBoxGold,
    F::FlyingBoxCooldown,
    F::GraveyardQuickMining,
    F::SpecialEvent,
    F::Monopoly,
    F::WhackAMole,
    F::PunBall,
};

ChapterPosition defaultChapter(GameFeature feature) {
    for (const auto& entry : kDefaultCondition)
        if (entry.feature == feature) return entry.chapter;
    // A feature without a row gets a value-initialized position, so one newly gated by chapter
    // needs a row or a configured value.
    return {};
}

// Three integers joined by "|"; further parts are ignored.
std::optional<ChapterPosition> parseChapter(std::string_view text) {
    int32_t parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        const size_t bar = text.find('|');
        // Only the first two parts need a bar after them: "1|2" fails on its second part, while
        // "1|2|10" is read whole.
        if (i < 2 && bar == std::string_view::npos) return std::nullopt;
        // Without a further bar, substr takes the whole rest, which is how the last part is read.
        // In "1|2|10|7" the third part stops at its bar and the 7 is left unread.
        const std::optional<int32_t> value = DBHelper::ParseConfigInt(text.substr(0, bar));
        if (!value) return std::nullopt;
        parts[i] = *value;
        text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
    }
    return ChapterPosition{parts[0], parts[1], parts[2]};
}

bool chapterCleared(GameFeature feature) {
    const ChapterPosition c = GameFeaturesUtils::GetUnlockConditionByChapter(feature);
    return GameUtils::IsClearStoryModeChapter(c.world, c.level, c.chapter);
}

bool chapterTried(GameFeature feature) {
    const ChapterPosition c = GameFeaturesUtils::GetUnlockConditionByChapter(feature);
    return GameUtils::IsTryStoryModeChapter(c.world, c.level, c.chapter);
}

// Conditions on another feature go through its recorded unlock, not its rule. With its chapter
// cleared, Skill2 still waits until the unlock of SummonSkill has been stored.
bool unlocked(GameFeature feature) {
    return GameFeaturesUtils::IsUnlockedFeature(feature);
}

bool questQueueReached(const DBUserProperty& data, GameFeature feature, int32_t defaultIndex) {
    // A player without a quest queue counts as being at index 0, short of the defaults used below,
    // which run from 12 to 44.
    const int32_t index = data.quest_queue ? data.quest_queue->current_quest_index : 0;
    // Reaching the index is enough: with the default of 12, Shop opens at 12. Its configuration
    // key is "Shop_unlock_by_quest_queue".
    return index >= DBHelper::GetConfigInt(EnumToString(feature) + "_unlock_by_quest_queue", defaultIndex);
}

bool ruleHolds(const DBUserProperty& data, GameFeature feature) {
    switch (feature) {
        case F::Shop:
            return questQueueReached(data, feature, 12);
        case F::SummonSkill:
            return questQueueReached(data, feature, 25);
        case F::SummonPet:
            return questQueueReached(data, feature, 36);
        case F::BossRaid:
            return questQueueReached(data, feature, 43);
        case F::GoldRush:
            return questQueueReached(data, feature, 44);
        case F::Skill2:
        case F::Skill3:
        case F::Skill4:
        case F::Skill5:
        case F::Skill6:
            return unlocked(F::SummonSkill) && chapterCleared(feature);
        case F::Pet2:
        case F::Pet3:
        case F::Pet4:
        case F::Pet5:
            return unlocked(F::SummonPet) && chapterCleared(feature);
        case F::BattlePass:
            // callOr(false) keeps the feature locked while no season check is installed, whatever
            // chapter was cleared.
            return FeatureUnlockCalls::BattlePassSeasonRuns.callOr(false) && chapterCleared(feature);
        case F::X2Speed:
        case F::FallenWarrior:
        case F::Favour:
        case F::Graveyard:
        case F::Patrol:
        case F::BeginnerChallenge:
        case F::TyrantDragon:
        case F::Trait:
        case F::DailyMission:
        case F::FlyingBoxRuby:
        case F::FlyingBoxGold:
        case F::FlyingBoxCooldown:
        case F::Monopoly:
        case F::WhackAMole:
        case F::Alchemy:
            return chapterCleared(feature);
        case F::DungeonChallengeBalrog:
            return chapterTried(feature);
        case F::Login7Day:
            // There are two ways in: clearing the chapter, or, once the Defeat unlock is recorded,
            // merely having tried it.
            return (unlocked(F::Defeat) && chapterTried(feature)) || chapterCleared(feature);
        case F::Gloves:
            return unlocked(F::FallenWarrior) && FeatureUnlockCalls::PlayerOwnsGloves.callOr(false);
        case F::Loadout:
            return unlocked(F::SummonGear);
        case F::Research:
            // Needs at least 200 of the material; 199 is not enough.
            return unlocked(F::Graveyard) && data.research_material > 199;
        case F::Mastery:
            return data.mastery_point_common > 0;
        case F::HeroLevelup:
            return data.hero_material > 0;
        case F::Defeat:
            // Read from the player preferences, not the game data; a missing entry counts as 0 and
            // keeps the rule false.
            return GamePlayerPrefs::GetInt("first_defeat", 0) > 0;
        case F::Relic:
            return unlocked(F::FallenWarrior) && data.relic_material >= 10;
        case F::GraveyardQuickMining:
            return unlocked(F::Mastery);
        case F::SpecialEvent:
            // One recorded unlock among the three events is enough to open the hub.
            return unlocked(F::WhackAMole) || unlocked(F::Monopoly) || unlocked(F::PunBall);
        case F::PunBall:
            return false;
        // A feature without a case has no condition, so a newly added enum member passes
        // CanUnlockFeature as soon as game data is present, until it gets a case of its own.
        default:
            return true;
    }
}

}  // namespace

bool GameFeaturesUtils::IsUnlockedFeature(GameFeature feature) {
    // QuickPatrol is judged by its rule on each call instead of by a recorded unlock. It has no
    // case in ruleHolds, so it is open whenever game data is present.
    if (feature == F::QuickPatrol) return CanUnlockFeature(feature);
    const auto gameData = DBHelper::GetGameData();
    // Without game data the feature counts as locked.
    return gameData && gameData->data && gameData->data->IsUnlockedFeature(feature);
}

bool GameFeaturesUtils::CanUnlockFeature(GameFeature feature) {
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data && ruleHolds(*gameData->data, feature);
}

ChapterPosition GameFeaturesUtils::GetUnlockConditionByChapter(GameFeature feature) {
    const ChapterPosition fallback = defaultChapter(feature);
    const std::string key = EnumToString(feature) + "_unlock_by_chapter";
    // The fallback is passed in the same text form as a configured value, so a missing key yields,
    // for Skill2, "1|1|10" and goes through the same parser.
    const std::string text = DBHelper::GetConfigString(key, fmt::format("{}|{}|{}", fallback.world,
                                                                        fallback.level, fallback.chapter))
                                 .value_or(std::string());
    // No value and an empty one both end here and use the table without a log entry; only text
    // that does not parse is logged.
    if (text.empty()) return fallback;
    if (const std::optional<ChapterPosition> parsed = parseChapter(text)) return *parsed;
    if (Constants::SHOW_LOG) SimpleLog::LogError("Config unlock world error: " + key);
    return fallback;
}

std::vector<GameFeature> GameFeaturesUtils::GetListNewFeatureUnlock() {
    std::vector<GameFeature> features;
    for (const GameFeature feature : kNewFeatureOrder)
        if (CanUnlockFeature(feature) && !IsUnlockedFeature(feature)) features.push_back(feature);
    return features;
}

void GameFeaturesUtils::SetUnlockFeature(GameFeature feature) {
    const auto gameData = DBHelper::GetGameData();
    // Without game data nothing is recorded and no analytics event is sent.
    if (!gameData || !gameData->data) return;
    gameData->data->SetUnlockedFeature(feature);
    DBHelper::SaveGameData(gameData, false);
    // Stays empty when the player has no current story chapter; the event is then still sent, with
    // an empty chapter_id.
    std::string chapter;
    if (const auto& current = gameData->data->current_story_mode_chapter)
        chapter = fmt::format("{}|{}|{}", current->world_id, current->level, current->chapter);
    TkGameLog::FirebaseLogEvent(
        "feature_unlock", AnalyticsParams{{"feature_name", EnumToString(feature)}, {"chapter_id", chapter}});
}

// The lists do not look at unlocks and may name locked features; GoToFeature ignores those. A
// reward type without a case gets an empty list.
std::vector<GameFeature> GameFeaturesUtils::FindFeatureToGetReward(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::gold:
            return {F::DailyEvent, F::Shop, F::Patrol, F::DailyMission, F::GoldRush};
        case RewardType::ruby:
            return {F::Shop, F::Achievement};
        case RewardType::shard:
            return {F::Shop, F::DailyEvent};
        case RewardType::equipment:
            return {F::Shop};
        case RewardType::material:
            return {F::Patrol, F::DailyMission};
        case RewardType::key:
            return {F::DailyMission};
        default:
            return {};
    }
}

std::string GameFeaturesUtils::GetFeatureName(GameFeature feature) {
    // The enum member name is the lookup key, so renaming a member also needs its localized text
    // renamed.
    return LanguageUtils::GetLocalizeShort(EnumToString(feature), LanguageCategory::GameFeatures);
}

std::optional<std::string> GameFeaturesUtils::GetFeatureImage(GameFeature feature) {
    // The image name is built from the member name too: Patrol uses "icFeature_Patrol", both as
    // the name and as the end of the path.
    const std::string name = "icFeature_" + EnumToString(feature);
    return GameUtils::LoadImage(name, "Images/GameFeatureIcon/" + name);
}

bool GameFeaturesUtils::IsFeatureOnMainScreen(GameFeature feature) {
    static constexpr GameFeature onMainScreen[] = {
        F::X2Speed,      F::Patrol,          F::BeginnerChallenge, F::PiggyBank,   F::BattlePass,
        F::DailyMission, F::GrowthFund,      F::SeasonEvent,       F::DailyEvent,  F::DailyReward,
        F::MonthlyCard,  F::SpecialDiscount, F::DailyChallenge,    F::QuickPatrol, F::Mail,
        F::AdRewards,    F::RemoveAds,
    };
    return std::find(std::begin(onMainScreen), std::end(onMainScreen), feature) != std::end(onMainScreen);
}

void GameFeaturesUtils::GoToFeature(GameFeature feature) {
    // A request for a locked feature is dropped without any message to the caller.
    if (!IsUnlockedFeature(feature)) return;
    FeatureUnlockCalls::HomeGoesToFeature.callIfAny(feature);
}

void GameFeaturesUtils::OnFinishUnlockFeature(GameFeature feature) {
    // Only notifies the home screen; recording the unlock is left to SetUnlockFeature.
    FeatureUnlockCalls::HomeFinishesUnlock.callIfAny(feature);
}
