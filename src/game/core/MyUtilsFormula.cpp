// The formula compiler on muParser, the fixed formulas of the configuration and the formula caches.
#include "game/core/MyUtilsFormula.h"

#include <muParser.h>

#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/core/ConfigTexts.h"
#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"

namespace MyUtils {
namespace {

// ---- the names formulas may use beyond muParser's operators ----

double fnRound(double v) {
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return std::round(v);
}
double fnMin(const double* args, int count) {
    // The first argument is read without looking at `count`, so at least one is required.
    // std::fmin prefers a number over NaN, so one NaN among numbers does not spread to the result.
    double result = args[0];
    for (int i = 1; i < count; ++i)
        result = std::fmin(result, args[i]);
    return result;
}
double fnMax(const double* args, int count) {
    // Starting from the first argument rather than from 0 keeps all-negative lists right: max(-3,
    // -1) is -1.
    double result = args[0];
    for (int i = 1; i < count; ++i)
        result = std::fmax(result, args[i]);
    return result;
}
double fnRnd(double min, double max) {
    // Evaluations share one stream, so evaluating a formula with rnd one extra time shifts the
    // draws that later ones get.
    return engine::random().stream("formula").Range(min, max);
}

double fnPow(double base, double exponent) {
    return std::pow(base, exponent);
}

void defineNames(mu::Parser& parser) {
    // "." joins the name of the power function that configured texts write as Mathf.Pow(a, b).
    parser.DefineNameChars("0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.");
    // Removes muParser's own functions and constants, so that formulas see just the names defined
    // below; the built-in operators stay. The name characters have to be set before the functions
    // are defined, because muParser checks each name against them and would reject "Mathf.Pow".
    parser.ClearFun();
    parser.ClearConst();
    // muParser refuses a variable that has the name of a constant, so a formula whose variable
    // list holds "PI" or "e" does not compile.
    parser.DefineConst("PI", std::numbers::pi);
    parser.DefineConst("e", std::numbers::e);
    // The casts choose the double overload; the bare name of an overloaded std function would be
    // ambiguous here.
    parser.DefineFun("sqrt", static_cast<double (*)(double)>(std::sqrt));
    parser.DefineFun("abs", static_cast<double (*)(double)>(std::fabs));
    parser.DefineFun("ln", static_cast<double (*)(double)>(std::log));
    parser.DefineFun("floor", static_cast<double (*)(double)>(std::floor));
    parser.DefineFun("ceiling", static_cast<double (*)(double)>(std::ceil));
    parser.DefineFun("round", fnRound);
    // Angles are in radians, here and in the inverse functions below.
    parser.DefineFun("sin", static_cast<double (*)(double)>(std::sin));
    parser.DefineFun("cos", static_cast<double (*)(double)>(std::cos));
    parser.DefineFun("tan", static_cast<double (*)(double)>(std::tan));
    parser.DefineFun("asin", static_cast<double (*)(double)>(std::asin));
    parser.DefineFun("acos", static_cast<double (*)(double)>(std::acos));
    parser.DefineFun("atan", static_cast<double (*)(double)>(std::atan));
    parser.DefineFun("atan2", static_cast<double (*)(double, double)>(std::atan2));
    parser.DefineFun("min", fnMin);
    parser.DefineFun("max", fnMax);
    parser.DefineFun("Mathf.Pow", fnPow);
    // A draw must happen at every evaluation, so the optimiser may not fold it into a constant.
    parser.DefineFun("rnd", fnRnd, false);
}

}  // namespace

// ---- compiled formulas ----

struct CompiledFormula::Impl {
    std::string text;
    std::vector<std::string> variables;
    std::unique_ptr<double[]> values;  // the parser reads each variable from its slot here
    // Declared after `values` so that it is destroyed first and never outlives the slots it points
    // to.
    mu::Parser parser;
};

CompiledFormula::CompiledFormula(std::string text, std::vector<std::string> variables)
    : impl_(std::make_unique<Impl>()) {
    impl_->text = std::move(text);
    impl_->variables = std::move(variables);
    // Must be allocated at its final size before DefineVar takes the addresses of its elements;
    // growing or replacing the array later would leave the parser with dangling pointers. The
    // slots start at 0.
    impl_->values = std::make_unique<double[]>(impl_->variables.size());
    try {
        defineNames(impl_->parser);
        for (size_t i = 0; i < impl_->variables.size(); ++i)
            impl_->parser.DefineVar(impl_->variables[i], &impl_->values[i]);
        impl_->parser.SetExpr(impl_->text);
        // Parses the whole text; names that are neither known nor variables come back as used variables.
        for (const auto& [name, slot] : impl_->parser.GetUsedVar()) {
            // With variables {"base"}, the text "base*lvl" reports "base" and "lvl" as used; "lvl"
            // matches nothing and is rejected now, not at the first evaluation.
            bool known = false;
            for (const auto& variable : impl_->variables)
                known = known || variable == name;
            if (!known) throw FormulaError("unknown name \"" + name + "\" in \"" + impl_->text + "\"");
        }
    } catch (const mu::Parser::exception_type& e) {
        // Turns muParser's exception into FormulaError, so callers need to catch one type only.
        // The FormulaError thrown in the loop above is not a muParser exception and leaves with
        // its own message.
        throw FormulaError(e.GetMsg() + " in \"" + impl_->text + "\"");
    }
}

// Defined here because Impl is complete only in this source file, and unique_ptr needs the
// complete type to delete it.
CompiledFormula::~CompiledFormula() = default;

double CompiledFormula::operator()(std::span<const double> values) const {
    // More values than variables would be written past the end of the slots; fewer would leave
    // numbers from the previous call in use.
    if (values.size() != impl_->variables.size())
        throw FormulaError("\"" + impl_->text + "\" takes " + std::to_string(impl_->variables.size()) +
                           " values, given " + std::to_string(values.size()));
    // Although the method is const, it writes into slots that are shared by every holder of this
    // formula. All of them are overwritten on each call, so nothing carries over from one call to
    // the next.
    for (size_t i = 0; i < values.size(); ++i)
        impl_->values[i] = values[i];
    try {
        // The result is not checked for being finite: sqrt(-1) comes back as NaN, and the caller
        // has to deal with it.
        return impl_->parser.Eval();
    } catch (const mu::Parser::exception_type& e) {
        throw FormulaError(e.GetMsg() + " in \"" + impl_->text + "\"");
    }
}

const std::string& CompiledFormula::text() const {
    return impl_->text;
}

const std::vector<std::string>& CompiledFormula::variables() const {
    return impl_->variables;
}

// ---- fixed formulas and caches ----

namespace {

// One row of the table: the configuration key, the text used when the configuration has none or a
// broken one, and the variable names in the order in which callers pass their values.
struct FixedFormula {
    const char* key;
    const char* defaultText;
    std::vector<std::string> variables;
};

// Indexes both the rows of fixedFormulas() and FormulaState::slots, so the enumerators and the
// rows must stay in the same order: CalcStat8 is 4 and picks the fifth row,
// "power_enemy_scale_time_8". A new formula needs an enumerator before SlotCount and a row at the
// same position; a row too few still compiles and leaves the last key null.
enum Slot : size_t {
    ExpRequire,
    CalcStatWorld,
    CalcStat15,
    CalcStatBossRaid,
    CalcStat8,
    CalcStat3,
    CalcStat6,
    CalcBaseEXPLvUp,
    CalcGreenEXP,
    CalcBigGreenEXP,
    CalcBlueEXP,
    CalcYellowEXP,
    CalcGoldValue,
    CalcPileOfGoldValue,
    CalcBagOfGoldValue,
    GetMaxLevel,
    GetMinLevel,
    GetGoldDropRate,
    GetGoldDropRate2,
    GetGoldDropRate3,
    GetMeatDropRate,
    GetMagnetDropRate,
    GetBombDropRate,
    CalcNextLevelAfter2,
    CalcRewardNoClear,
    CalcEnemyChallenge,
    SlotCount,
};

const std::array<FixedFormula, SlotCount>& fixedFormulas() {
    static const std::array<FixedFormula, SlotCount> table = {{
        {"player_level_up_func", "500+(player_level-1)*10", {"player_level"}},
        {"power_enemy_scale_world", "base_hp + (base_hp * (n-1))", {"base_hp", "n"}},
        {"power_enemy_scale_time_15", "base_stat*((n-1) *2)", {"base_stat", "n"}},
        {"power_scale_boss_raid", "base_stat*n*2", {"base_stat", "n"}},
        {"power_enemy_scale_time_8", "base_stat*n", {"base_stat", "n"}},
        {"power_enemy_scale_time_3", "base_stat*n*2.5", {"base_stat", "n"}},
        {"power_enemy_scale_time_6", "base_stat*n*1.5", {"base_stat", "n"}},
        {"base_next_exp", "10", {}},
        {"base_green_exp_drop", "1", {}},
        {"base_biggreen_exp_drop", "2", {}},
        {"base_blue_exp_drop", "5", {}},
        {"base_yellow_exp_drop", "10", {}},
        {"base_gold_drop", "1", {}},
        {"base_goldpile_drop", "5", {}},
        {"base_goldbag_drop", "10", {}},
        {"level_ingame_max", "60", {}},
        {"level_ingame_min", "2", {}},
        {"drop_item_ingame_gold", "20", {}},
        {"drop_item_ingame_gold2", "20", {}},
        {"drop_item_ingame_gold3", "20", {}},
        {"drop_item_ingame_hp", "10", {}},
        {"drop_item_ingame_magnet", "10", {}},
        {"drop_item_ingame_boom", "10", {}},
        {"calc_next_level_after_2", "exp+exp*((level-1)*0.1)", {"exp", "level"}},
        {"reward_no_clear_chap", "reward_clear_chap*0.5", {"reward_clear_chap"}},
        {"power_enemy_challenge_mode", "base_stat+(base_stat*0.25)", {"base_stat"}},
    }};
    return table;
}

constexpr const char* kStatsKey = "calc_stats_func";
// ^ binds tighter than *, so growth is 7% compounded per level, times 9% of the base factor per
// evolve step. With base_stat 100, level 2 and evolve 2 it gives 100 * 1.07 * 1.09 = 116.63; at
// level 1 and evolve 1 it gives 100.
constexpr const char* kStatsDefault = "base_stat*1.07^(level-1)*(1+(evolve-1)*0.09)";

// Process-wide and main thread only, like the callers.
struct FormulaState {
    // A null entry means not compiled yet; fixed() fills it on demand.
    std::array<Formula, SlotCount> slots;
    Formula fnCalcStats;
    // Tells "tried and failed" from "not tried yet", as fnCalcStats is null in both cases. Without
    // it GetStatsFunc would reload a broken text on every call.
    bool statsBroken = false;
    // Keyed by the text and the variable list together.
    std::unordered_map<std::string, Formula> cache_EquipFunc, cache_PetFunc, cache_GloveFunc;
    std::unordered_map<std::string, std::string> cache_ConfigString;
    // Shared by reportBroken and ReportFormulaFailure: a key reported by one of them is silent in
    // the other as well.
    std::set<std::string> reportedKeys;
};

FormulaState& state() {
    // Built on first use, so it does not depend on the initialisation order of other source files.
    static FormulaState s;
    return s;
}

Formula compile(const std::string& text, std::vector<std::string> variables) {
    return std::make_shared<const CompiledFormula>(text, std::move(variables));
}

void reportBroken(const std::string& key, const std::string& text, const std::string& error,
                  const char* fallback) {
    // insert() reports false in `second` when the key was already there. A different broken text
    // under the same key therefore stays unlogged until the caches are reset.
    if (!state().reportedKeys.insert(key).second) return;
    engine::log::warn("Configured formula {} \"{}\" does not compile ({}); {}", key, text, error, fallback);
}

std::string configuredText(const std::string& key, const std::string& defaultText) {
    return ConfigTexts::Get(key, defaultText).value_or(std::string());
}

// The configured text compiled, else the built-in text.
Formula compileFixed(const std::string& key, const std::string& defaultText,
                     const std::vector<std::string>& variables) {
    const std::string text = configuredText(key, defaultText);
    try {
        return compile(text, variables);
    } catch (const FormulaError& e) {
        reportBroken(key, text, e.what(), "its built-in text is used");
        // Runs inside the handler, so an exception from here reaches the caller. The built-in
        // texts must therefore compile by themselves for the fixed formulas never to throw.
        return compile(defaultText, variables);
    }
}

Formula fixed(Slot slot) {
    // A reference, so the assignment below fills the slot itself. Once filled, it ignores later
    // configuration changes until ResetFormulaCaches or, for ExpRequire, LoadFunc.
    Formula& stored = state().slots[slot];
    if (!stored) {
        const FixedFormula& entry = fixedFormulas()[slot];
        stored = compileFixed(entry.key, entry.defaultText, entry.variables);
    }
    return stored;
}

std::string cacheKey(const std::string& func, const std::vector<std::string>& variables) {
    std::string key = func;
    // The NUL marks where the text ends; without it the text "n" with variable "a" and the text
    // "na," with no variables would share a key. Variable order is part of the key because values
    // are bound by position.
    key += '\0';
    for (const auto& variable : variables) {
        key += variable;
        key += ',';
    }
    return key;
}

Formula cached(std::unordered_map<std::string, Formula>& cache, const std::string& func,
               const std::vector<std::string>& variables) {
    const std::string key = cacheKey(func, variables);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Compiling comes before storing, so a text that throws leaves the cache unchanged and is
    // compiled again on the next call.
    Formula formula = compile(func, variables);
    cache.emplace(key, formula);
    return formula;
}

}  // namespace

// The built-in text gives 500 at level 1 and 540 at level 5. As with the getters below, the
// returned pointer keeps its formula alive even after the caches are reset.
Formula fnExpRequire() {
    return fixed(ExpRequire);
}
Formula fnCalcStatWorld() {
    return fixed(CalcStatWorld);
}
// With the built-in text, n = 1 gives 0; base_stat 100 and n = 3 give 100 * (2 * 2) = 400.
Formula fnCalcStat15() {
    return fixed(CalcStat15);
}
Formula fnCalcStatBossRaid() {
    return fixed(CalcStatBossRaid);
}
Formula fnCalcStat8() {
    return fixed(CalcStat8);
}
Formula fnCalcStat3() {
    return fixed(CalcStat3);
}
Formula fnCalcStat6() {
    return fixed(CalcStat6);
}
// Has no variables, so it must be evaluated with an empty list of values; the same holds for the
// getters from here to fnGetBombDropRate.
Formula fnCalcBaseEXPLvUp() {
    return fixed(CalcBaseEXPLvUp);
}
Formula fnCalcGreenEXP() {
    return fixed(CalcGreenEXP);
}
Formula fnCalcBigGreenEXP() {
    return fixed(CalcBigGreenEXP);
}
Formula fnCalcBlueEXP() {
    return fixed(CalcBlueEXP);
}
Formula fnCalcYellowEXP() {
    return fixed(CalcYellowEXP);
}
Formula fnCalcGoldValue() {
    return fixed(CalcGoldValue);
}
Formula fnCalcPileOfGoldValue() {
    return fixed(CalcPileOfGoldValue);
}
Formula fnCalcBagOfGoldValue() {
    return fixed(CalcBagOfGoldValue);
}
Formula fnGetMaxLevel() {
    return fixed(GetMaxLevel);
}
Formula fnGetMinLevel() {
    return fixed(GetMinLevel);
}
Formula fnGetGoldDropRate() {
    return fixed(GetGoldDropRate);
}
Formula fnGetGoldDropRate2() {
    return fixed(GetGoldDropRate2);
}
Formula fnGetGoldDropRate3() {
    return fixed(GetGoldDropRate3);
}
Formula fnGetMeatDropRate() {
    return fixed(GetMeatDropRate);
}
Formula fnGetMagnetDropRate() {
    return fixed(GetMagnetDropRate);
}
Formula fnGetBombDropRate() {
    return fixed(GetBombDropRate);
}
// Values go in the order exp, level. With the built-in text, 100 and 6 give 100 + 100 * 0.5 = 150.
Formula fnCalcNextLevelAfter2() {
    return fixed(CalcNextLevelAfter2);
}
Formula fnCalcRewardNoClear() {
    return fixed(CalcRewardNoClear);
}
// The built-in text adds a quarter: 100 becomes 125.
Formula fnCalcEnemyChallenge() {
    return fixed(CalcEnemyChallenge);
}

// Replaces just the level-up and stat formulas; other slots already filled keep their old text,
// and so do formulas that callers obtained earlier.
void LoadFunc() {
    const FixedFormula& exp = fixedFormulas()[ExpRequire];
    // Fetched for the log line; compileFixed looks the key up again itself.
    const std::string expText = configuredText(exp.key, exp.defaultText);
    if (Constants::SHOW_LOG) SimpleLog::Log("Func: player_level_up_func - " + expText);
    state().slots[ExpRequire] = compileFixed(exp.key, exp.defaultText, exp.variables);

    const std::string statsText = configuredText(kStatsKey, kStatsDefault);
    if (Constants::SHOW_LOG) SimpleLog::Log("Func: calc_stats_func -  " + statsText);
    try {
        state().fnCalcStats = compile(statsText, {"base_stat", "level", "evolve"});
        state().statsBroken = false;
    } catch (const FormulaError& e) {
        // Unlike the fixed formulas, a broken text here does not fall back to kStatsDefault, which
        // serves only when the configuration has no text. The old formula is dropped too, so
        // callers see null and not outdated growth.
        state().fnCalcStats = nullptr;
        state().statsBroken = true;
        reportBroken(kStatsKey, statsText, e.what(), "stats use the fallback growth");
    }
}

Formula GetStatsFunc() {
    // After a failure this returns null without another try; an explicit LoadFunc or a reset is
    // needed to pick up a corrected text. The first call also recompiles the level-up formula, as
    // LoadFunc does both.
    if (!state().fnCalcStats && !state().statsBroken) LoadFunc();
    return state().fnCalcStats;
}

Formula ParseFunc(const std::string& func, const std::string& variable) {
    if (Constants::SHOW_LOG) SimpleLog::Log("Func: " + func);
    return compile(func, {variable});
}

Formula ParseFunc(const std::string& func, const std::vector<std::string>& variables) {
    return compile(func, variables);
}

Formula ParseConfigFunc(const std::string& config_name, const std::string& defaultValue,
                        const std::vector<std::string>& variables) {
    const std::string text = ConfigTexts::Get(config_name, defaultValue).value_or(std::string());
    try {
        return compile(text, variables);
    } catch (const FormulaError& e) {
        reportBroken(config_name, text, e.what(), "the built-in text is used");
        // Not guarded: when `defaultValue` is broken as well, its FormulaError goes to the caller.
        return compile(defaultValue, variables);
    }
}

Formula ParseEquipmentFunc(const std::string& func, const std::vector<std::string>& variables) {
    // Callers with the same text and variables get the same object. The caches are separate, so a
    // text used for both equipment and pets is compiled once for each.
    return cached(state().cache_EquipFunc, func, variables);
}

Formula ParsePetFunc(const std::string& func, const std::vector<std::string>& variables) {
    return cached(state().cache_PetFunc, func, variables);
}

Formula ParseGloveFunc(const std::string& func, const std::vector<std::string>& variables) {
    return cached(state().cache_GloveFunc, func, variables);
}

std::string GetCachedStringConfig(const std::string& namecode) {
    auto& texts = state().cache_ConfigString;
    if (auto it = texts.find(namecode); it != texts.end()) return it->second;
    std::string text = ConfigTexts::Get(namecode, std::string()).value_or(std::string());
    // Empty results are stored too, so a namecode without a row is looked up only once; a row
    // added later stays unseen until the reset.
    texts.emplace(namecode, text);
    return text;
}

void ReportFormulaFailure(const std::string& key, const std::string& message) {
    if (state().reportedKeys.insert(key).second) engine::log::warn("Formula {} failed: {}", key, message);
}

void ResetFormulaCaches() {
    // Assigning a fresh state clears every field at once, including statsBroken, so the next
    // GetStatsFunc loads again. A field added to FormulaState is reset here without further code.
    state() = FormulaState();
}

}  // namespace MyUtils
