// Relic models: a relic row at a level with its owned attack effect and health value from the configured
// relic formulas.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/MyUtilsFormula.h"
#include "game/database/models/RelicClass.h"
#include "game/loadout/RelicSkillModel.h"

struct DBGameData;
struct DBRelic;
class HeroMainStatModel;
class RelicActiveSkillModel;

// A relic's values at one level; the empty model (all zero, no name) stands for a relic without a row.
struct RelicModel {
    std::optional<std::string> namecode;
    RelicClass relic_class = RelicClass::Mask;
    int32_t level = 0;
    int32_t promotion = 0;  // no rule raises it
    double ATK = 0;         // owned attack effect as a fraction (0.44 shows as 44%)
    double HP = 0;
    RelicSkillModel skill_model;
    MyUtils::Formula fnATK;
    MyUtils::Formula fnHP;

    // Attaches the low-level formulas up to level 99, the high-level ones above, then computes the values.
    void InitData();
    // Recomputes ATK, HP and the skill values at the current level with the formulas already attached.
    void CalcStat();
    // The level cap: 20 per promotion above 100.
    int32_t GetLimitedLevel() const { return promotion * 20 + 100; }
};

enum class RelicStatus : int32_t { Unlock = 0, LevelUp = 1, Promotion = 2 };

// The enhance check of a relic: what the next level costs and whether it can be bought.
struct RelicUpgradeStatus {
    RelicStatus relic_status = RelicStatus::Unlock;
    double material_require = 0;
    int32_t promotion_material_require = 0;
    int32_t error_code = 0;
    bool can_upgrade = false;

    bool ShouldShowNoti() const { return can_upgrade; }
};

class RelicUtils {
public:
    // The relic material price of the next summon: the unlock cost of the relic of the summon sequence
    // (the rows with special 0, in table order) at the position of how many of them the player owns; 0 once
    // all are owned or when the first of them has no cost.
    static double GetRelicSummonCost();
    // The relic material an enhance from `level` costs: the class's formula "fn_relic_enhance_cost_{class}"
    // in (level), default 5 x 1.11^(level - 1), rounded half to even. A formula that fails gives the default.
    static double GetRelicEnhanceCost(int32_t relicClass, int32_t level);
    // The relic dot: relic unlocked, and a search can be paid or, failing that, some owned relic can be
    // levelled. False without game data.
    static bool ShouldShowNotiRelic();
    // The next search has a price and the relic material covers it.
    static bool CanSummonRelic();
    // Some owned relic with a row can be levelled now, by the enhance check of each in owned order.
    static bool CanEnhanceAnyRelic();

    // The enhance check of the relic: from the stored level (1 when not owned) and the row's class (the
    // model's without a row). LevelUp below the level cap (error 2500 while the material is short),
    // Promotion with error 2501 at it; the price of one level is computed in both cases.
    static RelicUpgradeStatus CheckUpgradeRelic(const std::shared_ptr<DBGameData>& gameData,
                                                const RelicModel& model, const std::shared_ptr<DBRelic>& row);

    // The localised "<namecode>_desc" text with {0}, {1}... filled by the skill values formatted by
    // `value_type` ("percent": x100 abbreviated, "flat": no decimals, else two decimals); a single " "
    // without values. Placeholders beyond the values read as empty text.
    static std::string GetRelicDesc(const RelicModel& model);
    static std::string GetRelicDesc(const std::optional<std::string>& namecode,
                                    const std::optional<std::string>& value_type,
                                    const std::vector<double>& values);
    // `format` with each {i} replaced by args[i]; an index past the arguments gives empty text and is
    // logged once per call. Braces that hold no index stay as they are.
    static std::string FormatPositional(const std::string& format, const std::vector<std::string>& args);

    // The model of the row at `level`; level 0 takes the player's level of the relic (1 when not owned)
    // from the cached game data, or from `gameData` when given.
    static RelicModel GetRelicModel(const std::string& namecode, int32_t level);
    static RelicModel GetRelicModel(const std::shared_ptr<DBRelic>& data, int32_t level);
    static RelicModel GetRelicModel(const std::shared_ptr<DBGameData>& gameData,
                                    const std::shared_ptr<DBRelic>& data, int32_t level);

    // A new battle object (its own object, a root of the scene) with a copy of the model; "bonded_mask"
    // and "demons_mask" cast magic_ball and magic_coin every first skill value seconds, any other relic
    // casts nothing. Made by the fight (SkillFightCalls); null when no fight is linked in.
    static RelicActiveSkillModel* GetRelicActiveSkillModel(const RelicModel& relicModel);

    // Sets the relic ATK and HP slots of `model` to the sum of the owned
    // relics' owned effects, or to `sum_stat`; then, with reload_all_stat, recomputes every stat.
    static void ApplyRelicStat(HeroMainStatModel& model, bool reload_all_stat);
    static void ApplyRelicStat(HeroMainStatModel& model, double sum_stat, bool reload_all_stat);

    // `text` compiled once per run for these variables and shared by every relic (the level-up costs and the
    // skill values); FormulaError, and nothing kept, when it does not compile.
    static MyUtils::Formula CompileFormula(const std::string& text,
                                           const std::vector<std::string>& variables);

    // Forgets the compiled relic formulas, as a new run starts.
    static void ResetFormulas();
};
