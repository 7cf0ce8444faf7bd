// MyUtils configured formulas: balance formulas kept as arithmetic texts in the key/value configuration,
// compiled once and evaluated with numbers bound by position to their variable names.
//
// Texts use decimal numbers, + - * / ^ (power, tighter than * and /), parentheses, variable names of
// letters, digits and underscores, the constants PI and e, and the functions sqrt, abs, ln, floor,
// ceiling, round (halves away from zero), sin, cos, tan, asin, acos, atan, atan2(y, x), min and max (one
// or more arguments), Mathf.Pow(a, b) (a to the power b) and rnd(min, max) (a real drawn from [min, max] on
// the "formula" random stream). A name that is none of these and not a variable makes the text fail to
// compile.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace MyUtils {

class FormulaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CompiledFormula {
public:
    // Throws FormulaError when the text does not compile.
    CompiledFormula(std::string text, std::vector<std::string> variables);
    ~CompiledFormula();
    CompiledFormula(const CompiledFormula&) = delete;
    CompiledFormula& operator=(const CompiledFormula&) = delete;

    // One value per variable, in the variables' order; FormulaError for another count or a failed
    // evaluation. Main thread only: the bound values live in the formula.
    double operator()(std::span<const double> values) const;
    double operator()(std::initializer_list<double> values) const {
        return (*this)(std::span<const double>(values.begin(), values.size()));
    }

    const std::string& text() const;
    const std::vector<std::string>& variables() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

using Formula = std::shared_ptr<const CompiledFormula>;

// The fixed formulas, each compiled from its configuration key on first use and kept for the run. A
// configured text that does not compile gives the built-in text instead (logged once per key); these
// never throw and never give null.
Formula fnExpRequire();
Formula fnCalcStatWorld();
Formula fnCalcStat15();
Formula fnCalcStatBossRaid();
Formula fnCalcStat8();
Formula fnCalcStat3();
Formula fnCalcStat6();
Formula fnCalcBaseEXPLvUp();
Formula fnCalcGreenEXP();
Formula fnCalcBigGreenEXP();
Formula fnCalcBlueEXP();
Formula fnCalcYellowEXP();
Formula fnCalcGoldValue();
Formula fnCalcPileOfGoldValue();
Formula fnCalcBagOfGoldValue();
Formula fnGetMaxLevel();
Formula fnGetMinLevel();
Formula fnGetGoldDropRate();
Formula fnGetGoldDropRate2();
Formula fnGetGoldDropRate3();
Formula fnGetMeatDropRate();
Formula fnGetMagnetDropRate();
Formula fnGetBombDropRate();
Formula fnCalcNextLevelAfter2();
Formula fnCalcRewardNoClear();
Formula fnCalcEnemyChallenge();

// Compiles "player_level_up_func" and "calc_stats_func" again from the current configuration.
void LoadFunc();
// The stat formula ("calc_stats_func": base_stat, level, evolve), loaded on first use. Null while the
// configured text does not compile (logged once); GameUtils::CalcStat then uses its own fallback.
Formula GetStatsFunc();

// Compile anew on every call; FormulaError when the text does not compile.
Formula ParseFunc(const std::string& func, const std::string& variable);
Formula ParseFunc(const std::string& func, const std::vector<std::string>& variables);
// The configured text of `config_name` (else `defaultValue`) compiled anew. A configured text that does
// not compile gives `defaultValue` compiled (logged once per key); FormulaError when that fails too.
Formula ParseConfigFunc(const std::string& config_name, const std::string& defaultValue,
                        const std::vector<std::string>& variables);

// Compiled once per run for each text and variable list together, one cache per kind; FormulaError (and
// nothing cached) when the text does not compile.
Formula ParseEquipmentFunc(const std::string& func, const std::vector<std::string>& variables);
Formula ParsePetFunc(const std::string& func, const std::vector<std::string>& variables);
Formula ParseGloveFunc(const std::string& func, const std::vector<std::string>& variables);

// The configuration text of `namecode` ("" without a row), read once per run.
std::string GetCachedStringConfig(const std::string& namecode);

// Logs a formula's failure as a warning, once per key until the caches are reset.
void ReportFormulaFailure(const std::string& key, const std::string& message);

// Forgets every compiled formula, cached text and logged failure, as a new run starts.
void ResetFormulaCaches();

}  // namespace MyUtils
