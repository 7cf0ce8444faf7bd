// The mastery trees' rules: a node's unlock test, its level-up status and value, the stats the trees give
// the hero, and whether a tree has a node to level up now.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/resources/ResourceEnums.h"

class HeroMainStatModel;
struct DBMastery;

enum class MasteryType : int32_t { Common = 0, Promotion = 1 };

// The answer of the level-up test of one node.
struct MasteryLevelUpStatus {
    std::string namecode;  // the node's mastery_id
    MasteryBoost boost = MasteryBoost::None;
    int32_t current_level = 0;  // the stored level, capped at max_level
    int32_t max_level = 0;
    int32_t current_point = 0;  // unspent points of the node's tree
    int32_t require_point = 0;  // the row's cost
    float current_value = 0;
    float next_value = 0;  // at current_level + 1, even at the max level
    bool is_unlocked = false;
    int32_t error_code = 0;  // 0, MASTERY_LOCKED, MASTERY_MAX_LEVEL or MASTERY_LEVELUP_NOT_ENOUGH_POINT
    bool can_levelup = false;
};

class MasteryUtils {
public:
    // The tree text of a type: "common", "promotion".
    static std::string TreeText(MasteryType type);

    // Unlocked when every node its row requires (by node number, same tree) is at its max level; a row
    // without requirements is unlocked. A node or a required node without a row is locked (logged).
    static bool IsMasteryUnlock(const std::string& namecode);
    // Errors, first match wins: locked, at or above the max level, fewer points than the cost. A name code
    // without a row answers locked.
    static MasteryLevelUpStatus GetLevelUpStatus(const std::string& namecode);
    // The row's formula at `level`; 0 without a row, at level 0, or when the formula does not evaluate
    // (logged once per formula text).
    static float GetMasteryValue(const std::shared_ptr<DBMastery>& dbMastery, int32_t level);
    static float GetMasteryValue(const std::string& namecode, int32_t level);

    // True when some node of the tree can be levelled up now. Tier 0 is examined first; a tier is examined
    // only once a node of the tier above it is at its max level. False without points or game data.
    static bool IsMasteryUpgradeAble(MasteryType type);

    // Sums each levelled mastery's value (its formula at the player's level) by boost kind, per tree
    // ("common", "promotion"), and sets the common ATK, HP and ASPD and promotion ATK and HP slots of
    // `model` to the sums; a kind without a levelled node keeps its slot. Then,
    // with reload_all_stat, recomputes every stat.
    static void ApplyMasteryStat(HeroMainStatModel& model, bool reload_all_stat);
};
