// Castle research rules: the tree's shape and unlocks, the level table, the quantities of one node, the
// skip price, and the research bonuses of the hero stat model.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/castle/research/ResearchType.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordList.h"

class HeroMainStatModel;
struct DBResearch;
struct DBUserProperty;

namespace DBHelper {
// Every research row, in table order.
RecordList<DBResearch> GetListDBResearch();
// The rows of that node (type exact), in table order: the row at position i is level i + 1.
RecordList<DBResearch> GetListDBResearchByType(const std::string& type);
// The first research row of that type (exact) and level, in table order; null when there is none.
std::shared_ptr<DBResearch> GetDBResearchByTypeAndLevel(const std::string& type, int32_t level);
}  // namespace DBHelper

// A node's place in the tree: its tier (1 to 12) and the positions, in the previous tier's node list
// (ordered by ResearchType value), of the nodes it requires at their last level.
struct ResearchNodePlace {
    int32_t tier = 0;
    std::vector<int32_t> links;
};

using ResearchMap = OrderedMap<ResearchType, ResearchNodePlace>;
// Tier -> its nodes in ResearchType order.
using ResearchRows = OrderedMap<int32_t, std::vector<ResearchType>>;

// One node of the tree with its rows, its level and whether it is unlocked: what a node widget shows.
class ResearchNodeModel {
public:
    ResearchType type = ResearchType::ImprovedCooking;
    RecordList<DBResearch> rows;  // level order
    int32_t level = 0;
    bool unlocked = false;

    // The node as the player's progress record and the level table have it now.
    static ResearchNodeModel Load(ResearchType type);

    // The last level: the row count.
    int32_t GetMaxLevel() const;
    // The node's whole bonus at level L: 0 at level 0 (or below) and without rows; past the rows the last
    // row's.
    float GetResearchValue(int32_t L) const;
    // The souls of the step from level L to L + 1: 0 below level 0 and without rows; past the rows the last
    // row's.
    int32_t GetResearchPrice(int32_t L) const;
    // The seconds of the step from level L to L + 1 at research speed 0: 0 outside the rows.
    double GetResearchTime(int32_t L) const;
    // Below its last level and unlocked.
    bool CanResearch() const;
};

class CastleResearchUtils {
public:
    static constexpr const char* kResearchIconFolder = "Images/UI/ResearchIcon/";
    static constexpr const char* kDefaultResearchIcon = "Images/UI/ResearchIcon/ImprovedCooking";
    static constexpr int32_t kSkipRubiesPerMinute = 10;

    // A new map of the 24 nodes, inserted in ResearchType order.
    static ResearchMap GetResearchMap();
    // The map's tiers with their nodes, by rising tier.
    static ResearchRows GetListResearchRow(const ResearchMap& map);
    // The node's icon sprite; ImprovedCooking's when the node has none (none when neither is stored).
    static std::optional<std::string> GetResearchIcon(const std::string& namecode);

    // A tier-1 node is unlocked; any other node when every node it links to is unlocked and at its last
    // level (a level at least its row count).
    static bool IsResearchUnlock(ResearchType type, const DBUserProperty& progress,
                                 const RecordList<DBResearch>& rows);
    // Against the cached progress record and level table; locked without game data (tier 1 excepted).
    static bool IsResearchUnlock(ResearchType type);

    // 10 rubies per whole minute left: the last partial minute is free, so under 60 s (or a research past
    // its time) costs 0. The rule and the research screen both price a skip with it.
    static int32_t GetSkipResearchPrice(double secondsLeft);

    // Completes the stored research: its level is set (the running game's research stats rebuilt), the
    // research cleared, the game data saved (cached) and the quest line's research total recorded. The
    // completed node's name; none when no research is stored or there is no game data. Callers decide that
    // its time is up.
    static std::optional<std::string> CompleteCurrentResearch();

    // For each researched entry (type, level >= 1) of the progress record, adds the value of the research
    // row of that type and level to the slot of its boost (ATK, HP, ShovelChargeSpeed, ShovelLimit,
    // SoulObtain, ResearchSpeed; other boosts are ignored) of `model`;
    // then, with reload_all_stat, recomputes every stat.
    static void ApplyResearchStat(HeroMainStatModel& model, bool reload_all_stat);
};
