// What a quest of the main line needs before it can complete, which features the line promises by a quest
// index, and why a need cannot be had: the journey bot's reading of the unlock rules and the quest line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameFeature.h"
#include "game/database/records/QuestTables.h"

namespace journey {

// How a feature opens, as far as the bot needs to know.
struct FeatureGate {
    // The quest index from which the feature opens; 0 when no quest index gates it.
    int32_t questIndex = 0;
    // The feature whose first unlock unlocks this one with it (Shop for SummonGear); None when none.
    GameFeature parent = GameFeature::None;
};

FeatureGate GateOf(GameFeature feature);

// The feature the quest's kind is played through; None for kinds the story fight serves by itself.
GameFeature FeatureOf(const DBQuestQueue& quest);

// Why the quest cannot complete, when the bot can tell: `forever` when the line can never move past it
// (the feature it needs opens only at a later quest, nothing counts its kind, its row lacks its values).
struct QuestBlocker {
    std::string need;
    std::string why;
    bool forever = false;
};
std::optional<QuestBlocker> BlockerOf(const DBQuestQueue& quest);

// What the quest needs now and is missing, for the line of a quest that waited past its limit.
QuestBlocker WaitingFor(const DBQuestQueue& quest);

// The features the shipped line promises once the player's current quest index is `reachedIndex`: those
// opened by a quest index at or below it (with what opens alongside them) and those the claimed quests
// (below the index) are played through.
std::vector<GameFeature> PromisedFeatures(int32_t reachedIndex);

}  // namespace journey
