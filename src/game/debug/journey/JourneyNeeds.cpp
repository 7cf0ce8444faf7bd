// The journey bot's reading of the unlock rules: which feature a quest kind is played through, how that
// feature opens, and what stands between the current quest and its goal.
#include "game/debug/journey/JourneyNeeds.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/core/EnumNames.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/quests/QuestQueueHelper.h"

namespace journey {

namespace {

using F = GameFeature;
using Q = QuestQueueType;

// The quest-index gates with their built-in defaults.
int32_t questIndexOf(GameFeature feature, int32_t defaultIndex) {
    // The key is the feature's enum name plus this suffix, so renaming an enum member also changes
    // which config entry is read.
    return DBHelper::GetConfigInt(EnumToString(feature) + "_unlock_by_quest_queue", defaultIndex);
}

std::string name(GameFeature feature) {
    return EnumToString(feature);
}

std::string chapterText(const ChapterPosition& c) {
    return fmt::format("{}-{}-{}", c.world, c.level, c.chapter);
}

// The features whose unlock rule is a story chapter cleared.
bool openedByChapter(GameFeature feature) {
    switch (feature) {
        case F::X2Speed:
        case F::FallenWarrior:
        case F::Favour:
        case F::Graveyard:
        case F::Patrol:
        case F::BeginnerChallenge:
        case F::TyrantDragon:
        case F::Trait:
        case F::DailyMission:
        case F::Alchemy:
            return true;
        default:
            return false;
    }
}

// Yields 1 when any link of the chain to the quest queue is missing, so closedBecause() can
// compare indexes without null checks of its own.
int32_t currentIndex() {
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data && gameData->data->quest_queue
               ? gameData->data->quest_queue->current_quest_index
               : 1;
}

// A row without data or without a value list counts as 0 values. BlockerOf() relies on this count
// to reject rows that WaitingFor() would otherwise index past their end.
size_t valuesOf(const DBQuestQueue& quest) {
    return quest.data && quest.data->list_value ? quest.data->list_value->size() : 0;
}

// Why `feature` is not open now, following its gate; empty when it is open.
std::string closedBecause(GameFeature feature, bool& forever) {
    // The flag is cleared on entry and set in the quest-index branch alone. The recursive call
    // shares it, so a child feature takes over its parent's verdict.
    forever = false;
    if (GameFeaturesUtils::IsUnlockedFeature(feature)) return {};
    const FeatureGate gate = GateOf(feature);
    // The parent is asked first because the child opens along with it. With Shop gated at 12 and
    // the player at quest 5, SummonGear yields "SummonGear needs the Shop, unlocked at quest 12"
    // and `forever` is true. An empty answer means the parent is already open, so the child is
    // merely late and `forever` stays false.
    if (gate.parent != F::None) {
        std::string parentWhy = closedBecause(gate.parent, forever);
        if (parentWhy.empty()) return fmt::format("{} is not unlocked yet", name(feature));
        return fmt::format("{} needs the {}, {}", name(feature), name(gate.parent), parentWhy);
    }
    if (gate.questIndex > 0) {
        // Reaching the gate index is enough: at quest 12 a gate of 12 is due, so the feature may
        // still open and the blocker is not permanent.
        if (currentIndex() >= gate.questIndex)
            return fmt::format("due at quest {} but not unlocked yet", gate.questIndex);
        // The current quest needs a feature that opens only at a later index, and the line cannot
        // get to that index without completing this quest. A current quest 20 that needs a feature
        // gated at 43 would wait for itself.
        forever = true;
        return fmt::format("unlocked at quest {}", gate.questIndex);
    }
    // From here on `forever` stays false: these conditions are met by playing on, not by moving
    // the quest line.
    if (openedByChapter(feature)) {
        const ChapterPosition at = GameFeaturesUtils::GetUnlockConditionByChapter(feature);
        return fmt::format("unlocked once {} is cleared", chapterText(at));
    }
    if (feature == F::Research) return "unlocked with the Graveyard and 200 research material";
    if (feature == F::MainUpgrade) return "unlocked by the first enemy killed";
    return "not unlocked yet";
}

}  // namespace

// A gate holds a quest index or a parent, not both. The parents named here have no parent
// themselves, which keeps the recursion in closedBecause() one level deep; a cycle among them
// would never end. The indexes are read from the config on each call.
FeatureGate GateOf(GameFeature feature) {
    switch (feature) {
        case F::Shop:
            return {questIndexOf(feature, 12), F::None};
        case F::SummonSkill:
            return {questIndexOf(feature, 25), F::None};
        case F::SummonPet:
            return {questIndexOf(feature, 36), F::None};
        case F::BossRaid:
            return {questIndexOf(feature, 43), F::None};
        case F::GoldRush:
            return {questIndexOf(feature, 44), F::None};
        case F::Summon:
        case F::SummonGear:
        case F::Loadout:
            return {0, F::Shop};
        case F::Skill:
        case F::Skill1:
            return {0, F::SummonSkill};
        case F::Pet:
        case F::Pet1:
            return {0, F::SummonPet};
        case F::Dungeon:
            return {0, F::BossRaid};
        case F::Castle:
            // Graveyard has no quest index, so the reason for a closed Castle ends in the chapter
            // that opens the Graveyard.
            return {0, F::Graveyard};
        default:
            // An empty gate sends closedBecause() on to its chapter rule and fixed texts.
            return {};
    }
}

// Returning None has two effects: BlockerOf() finds no feature gate to report, and
// PromisedFeatures() adds nothing for the row.
GameFeature FeatureOf(const DBQuestQueue& quest) {
    switch (DBHelper::QuestQueueTypeOf(quest)) {
        case Q::EnhanceATK:
        case Q::EnhanceHP:
        case Q::EnhanceASPD:
        case Q::EnhanceCriticalHitChance:
        case Q::EnhanceCriticalHitDamage:
        case Q::EnhanceHPReco:
        case Q::EnhanceDoubleShot:
        case Q::EnhanceTripleShot:
            return F::MainUpgrade;
        case Q::SummonGear:
            return F::SummonGear;
        case Q::SummonSkill:
            return F::SummonSkill;
        case Q::SummonPet:
            return F::SummonPet;
        case Q::ClearBossRaid:
            return F::BossRaid;
        case Q::ClearGoldRush:
            return F::GoldRush;
        case Q::ClearFallenWarrior:
            return F::FallenWarrior;
        case Q::MineTotalGraves:
            return F::Graveyard;
        case Q::ResearchUpgrade:
            return F::Research;
        case Q::TryTyrantDragon:
            return F::TyrantDragon;
        default:
            return F::None;
    }
}

std::optional<QuestBlocker> BlockerOf(const DBQuestQueue& quest) {
    // Faults of the row itself are looked for before the feature gate, since no unlock can cure
    // them. An empty result means neither the row nor a closed feature stands in the way; the
    // quest may still lack currency, keys or progress.
    const Q type = DBHelper::QuestQueueTypeOf(quest);
    const std::string kind = quest.quest_type.value_or("");
    switch (type) {
        case Q::None:
            return QuestBlocker{kind.empty() ? "a quest kind" : kind, "no quest kind of that name exists",
                                true};
        case Q::EnhanceHeroLevel:
            return QuestBlocker{"hero levels", "nothing counts hero levels for the quest line", true};
        case Q::TryNormal:
        case Q::ClearChapter:
            // WaitingFor() reads values 0 to 2 without a check of its own, so this minimum of
            // three must hold whenever no blocker is returned.
            if (valuesOf(quest) < 3)
                return QuestBlocker{"a story chapter", "the row names no world, level and chapter", true};
            break;
        case Q::ClearBossRaid:
        case Q::ClearGoldRush:
        case Q::ClearFallenWarrior:
            // The same bargain for dungeon quests: WaitingFor() reads value 0 unchecked.
            if (valuesOf(quest) < 1) return QuestBlocker{"a dungeon level", "the row names no level", true};
            break;
        default:
            break;
    }
    const GameFeature feature = FeatureOf(quest);
    if (feature == F::None) return std::nullopt;
    bool forever = false;
    std::string why = closedBecause(feature, forever);
    if (why.empty()) return std::nullopt;
    // Reasons built from a parent already begin with the feature's name, the others are only
    // predicates. "unlocked at quest 43" becomes "BossRaid is unlocked at quest 43", while
    // "SummonGear needs the Shop, ..." is left alone. Searching backwards from position 0 tests
    // the prefix only.
    if (why.rfind(name(feature), 0) != 0) why = fmt::format("{} is {}", name(feature), why);
    return QuestBlocker{name(feature), why, forever};
}

QuestBlocker WaitingFor(const DBQuestQueue& quest) {
    // This has to come first: the cases below dereference the quest's value list, and only an
    // empty answer here proves that it is long enough. Every result built further down leaves
    // `forever` false.
    if (std::optional<QuestBlocker> blocker = BlockerOf(quest)) return *blocker;
    const auto gameData = DBHelper::GetGameData();
    const double ruby = gameData ? gameData->ruby : 0;
    const double gold = gameData ? gameData->gold : 0;
    const int32_t summonPrice = DBHelper::GetConfigInt("summon_11_price", 500);
    switch (DBHelper::QuestQueueTypeOf(quest)) {
        case Q::SummonGear:
        case Q::SummonSkill:
        case Q::SummonPet:
            return {fmt::format("{} ruby a summon", summonPrice), fmt::format("{:.0f} ruby held", ruby)};
        case Q::DefeatEnemy:
            return {"enemies killed in story fights", "the story fight kills too few"};
        case Q::TryNormal:
        case Q::ClearChapter: {
            const auto& v = *quest.data->list_value;
            return {fmt::format("chapter {}-{}-{}", v[0], v[1], v[2]), "the hero has not got that far"};
        }
        case Q::ClearBossRaid:
        case Q::ClearGoldRush:
        case Q::ClearFallenWarrior:
            return {fmt::format("a dungeon won at level {}", (*quest.data->list_value)[0]),
                    "no key left or the level is not won"};
        case Q::MineTotalGraves:
            return {"graves mined", "no shovels left"};
        case Q::ResearchUpgrade:
            return {"research levels", "research not affordable or still running"};
        default:
            return {"gold for the upgrade", fmt::format("{:.0f} gold held", gold)};
    }
}

std::vector<GameFeature> PromisedFeatures(int32_t reachedIndex) {
    std::vector<GameFeature> promised;
    const auto add = [&](GameFeature feature) {
        // Keeps the first occurrence and its place. SummonGear, for instance, can come in both as
        // a child of Shop and through a claimed summon quest.
        if (feature != F::None && std::find(promised.begin(), promised.end(), feature) == promised.end())
            promised.push_back(feature);
    };
    for (const GameFeature gated : {F::Shop, F::SummonSkill, F::SummonPet, F::BossRaid, F::GoldRush}) {
        // A gate equal to the reached index counts as open. With the default gates and index 36,
        // Shop, SummonSkill and SummonPet pass, while BossRaid (43) and GoldRush (44) are skipped.
        if (GateOf(gated).questIndex > reachedIndex) continue;
        add(gated);
        // Children are matched through GateOf(), so its table decides who belongs to whom. A new
        // child feature must also be added to this list to be promised.
        for (const GameFeature child :
             {F::Summon, F::SummonGear, F::Loadout, F::Skill, F::Skill1, F::Pet, F::Pet1, F::Dungeon})
            if (GateOf(child).parent == gated) add(child);
    }
    // Strictly below, because the quest at the reached index is still open and only the ones
    // before it have been claimed.
    for (const auto& row : DBHelper::GetListDBQuestQueue())
        if (row && row->index < reachedIndex) add(FeatureOf(*row));
    return promised;
}

}  // namespace journey
