// Relic models and the four relic formulas, each compiled once per run and shared by every model; the
// enhance check, the descriptions and the relic dot.
#include "game/loadout/RelicUtils.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/text/NumberFormat.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/ConfigTexts.h"
#include "game/core/LanguageCategory.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/ProgressCalls.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/SkillFightCalls.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/server/ErrorCode.h"

namespace {

// Builds relic models, prices the relic summon and enhance, and answers the relic red dot and the
// skill descriptions. Models take attack and health formulas from four shared slots filled on
// first use, and skill formulas from a cache of compiled texts; ResetFormulas empties both. For
// the dot, each owned relic with a row is turned into a model and passed to CheckUpgradeRelic
// until one qualifies, with level and material read from the progress record. The object below
// registers the owned attack calculation with ProgressCalls while static objects are constructed.
const UpCallInstall relicOwnedAttack(ProgressCalls::RelicOwnedAttack,
                                     [](const std::shared_ptr<DBRelic>& row, int32_t level) {
                                         return RelicUtils::GetRelicModel(row, level).ATK;
                                     });

struct RelicFormula {
    const char* key;
    const char* defaultText;
};

// Low-level attack, low-level health, high-level attack, high-level health. The two low defaults differ in
// their first constant on purpose.
constexpr std::array<RelicFormula, 4> kFormulas{{
    {"fn_relic_atk_stat_0", "(0.44013 + 0.02216428 * (level - 1)) * Mathf.Pow(1.5, relic_class)"},
    {"fn_relic_hp_stat_0", "(0.4013 + 0.02216428 * (level - 1)) * Mathf.Pow(1.5, relic_class)"},
    {"fn_relic_atk_stat_2", "(180 * Mathf.Pow(1.022077105, level - 100)) * Mathf.Pow(1.07, relic_class)"},
    {"fn_relic_hp_stat_2", "(180 * Mathf.Pow(1.022077105, level - 100)) * Mathf.Pow(1.07, relic_class)"},
}};

// The same curve is written as arithmetic in enhanceCostAt, so change both together. It gives 5 at
// level 1 and 5.55 at level 2, which is charged as 6.
constexpr const char* kEnhanceCostDefault = "5 * Mathf.Pow(1.11, level - 1)";

std::string enhanceCostKey(int32_t relicClass) {
    return "fn_relic_enhance_cost_" + std::to_string(relicClass);
}

// The class's enhance cost formula, its configured text read on every call; the built-in text (reported)
// when that does not compile, null when neither does.
MyUtils::Formula enhanceCostFormula(const std::string& key) {
    // Reading the text on each call lets a changed configuration take effect at once, while an
    // unchanged text is found in CompileFormula's cache and not parsed again.
    const std::string text = ConfigTexts::Get(key, kEnhanceCostDefault).value_or(kEnhanceCostDefault);
    try {
        return RelicUtils::CompileFormula(text, {"level"});
    } catch (const std::exception& e) {
        MyUtils::ReportFormulaFailure(key, e.what());
    }
    try {
        return RelicUtils::CompileFormula(kEnhanceCostDefault, {"level"});
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::unordered_map<std::string, MyUtils::Formula>& compiledTexts() {
    // A function-local static is constructed on first use, so the cache is ready even for a call
    // made while other static objects are being set up.
    static std::unordered_map<std::string, MyUtils::Formula> compiled;
    return compiled;
}

// The cost at `level`, rounded half to even; the default cost when the formula is missing or fails.
double enhanceCostAt(const MyUtils::Formula& formula, const std::string& key, int32_t level) {
    // Computed first so that it stands when the formula is null or throws.
    double cost = 5 * std::pow(1.11, level - 1);
    try {
        if (formula) cost = (*formula)({static_cast<double>(level)});
    } catch (const std::exception& e) {
        MyUtils::ReportFormulaFailure(key, e.what());
    }
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. Infinity and NaN pass
    // through unchanged, which is why CheckUpgradeRelic tests for a finite cost.
    return std::nearbyint(cost);
}

std::array<MyUtils::Formula, 4>& slots() {
    static std::array<MyUtils::Formula, 4> compiled;
    return compiled;
}

MyUtils::Formula formula(size_t slot) {
    MyUtils::Formula& compiled = slots()[slot];
    // A filled slot is not compiled again, so new configured text for these four formulas is
    // picked up only after ResetFormulas.
    if (!compiled)
        compiled = MyUtils::ParseConfigFunc(kFormulas[slot].key, kFormulas[slot].defaultText,
                                            {"level", "relic_class"});
    return compiled;
}

}  // namespace

double RelicUtils::GetRelicSummonCost() {
    const auto rows = DBHelper::GetListDBRelic();
    const auto gameData = DBHelper::GetGameData();
    int32_t owned = 0;
    // Only owned relics that belong to the summon sequence raise the count; without game data the
    // price is that of a player who owns none.
    if (gameData && gameData->data && gameData->data->list_owned_relic)
        for (const auto& row : DBRelic::GetSummonSequence(rows))
            if (row->namecode && gameData->data->list_owned_relic->contains(*row->namecode)) ++owned;
    return DBRelic::GetSummonPrice(rows, owned);
}

void RelicModel::InitData() {
    // The index follows the order of kFormulas: slots 0 and 1 serve levels up to 99, slots 2 and 3
    // levels from 100, attack before health. At level 100 and class 0 the default text gives 180 *
    // 1 * 1 = 180.
    const size_t pair = level > 99 ? 2 : 0;
    fnATK = formula(pair);
    fnHP = formula(pair + 1);
    CalcStat();
}

void RelicModel::CalcStat() {
    // Works with the formulas InitData picked. After moving a model's level across the 99 to 100
    // border, call InitData, because this method alone stays on the old pair.
    const double relicClass = static_cast<double>(static_cast<int32_t>(relic_class));
    const double atLevel = static_cast<double>(level);
    ATK = fnATK ? (*fnATK)({atLevel, relicClass}) : 0.0;
    HP = fnHP ? (*fnHP)({atLevel, relicClass}) : 0.0;
    // Does nothing until the skill's formulas are compiled, as when GetRelicModel first runs
    // InitData.
    skill_model.UpdateStatValue(level);
}

RelicModel RelicUtils::GetRelicModel(const std::string& namecode, int32_t level) {
    return GetRelicModel(DBHelper::GetDBRelicByNamecode(namecode, DBHelper::GetListDBRelic()), level);
}

RelicModel RelicUtils::GetRelicModel(const std::shared_ptr<DBRelic>& data, int32_t level) {
    return GetRelicModel(DBHelper::GetGameData(), data, level);
}

RelicModel RelicUtils::GetRelicModel(const std::shared_ptr<DBGameData>& gameData,
                                     const std::shared_ptr<DBRelic>& data, int32_t level) {
    if (!data) return RelicModel{};
    // Level 0 stands for the player's own level of this relic, or 1 without game data.
    if (level == 0) {
        const std::string namecode = data->namecode.value_or("");
        level = gameData && gameData->data ? gameData->data->GetRelicLevel(namecode) : 1;
    }
    RelicModel model;
    model.namecode = data->namecode;
    model.relic_class = static_cast<RelicClass>(data->relic_class);
    model.level = level;
    // Class and level must be set by now: the level picks the formula pair and both are fed to it.
    model.InitData();
    model.skill_model.namecode = data->skill_data ? data->skill_data->namecode : data->namecode;
    model.skill_model.relicSkillData = data->skill_data;
    // Needs relicSkillData in place, since the formulas are compiled from it.
    model.skill_model.InitCalcValue(level);
    return model;
}

RelicActiveSkillModel* RelicUtils::GetRelicActiveSkillModel(const RelicModel& relicModel) {
    return SkillFightCalls::RelicSkillObject.callOr(nullptr, relicModel);
}

void RelicUtils::ApplyRelicStat(HeroMainStatModel& model, bool reload_all_stat) {
    const auto gameData = DBHelper::GetGameData();
    const double sum = gameData && gameData->data ? gameData->data->GetSumRelicOwnedEffect() : 0.0;
    ApplyRelicStat(model, sum, reload_all_stat);
}

void RelicUtils::ApplyRelicStat(HeroMainStatModel& model, double sum_stat, bool reload_all_stat) {
    // Attack and health both receive the same sum, assigned rather than added, so applying again
    // replaces the earlier value.
    model.atk_relic->value = sum_stat;
    model.hp_relic->value = sum_stat;
    if (reload_all_stat) model.UpdateAllStat();
}

MyUtils::Formula RelicUtils::CompileFormula(const std::string& text,
                                            const std::vector<std::string>& variables) {
    std::string key = text;
    for (const std::string& variable : variables) {
        // The zero byte keeps text and variable names apart; without it, text "a" with variable
        // "bc" and text "ab" with variable "c" would share one entry.
        key += '\0';
        key += variable;
    }
    auto& compiled = compiledTexts();
    if (const auto found = compiled.find(key); found != compiled.end()) return found->second;
    // A text that does not parse throws from here before anything is stored, so the caller handles
    // the error and the next call parses it again.
    MyUtils::Formula formula = MyUtils::ParseFunc(text, variables);
    compiled.emplace(std::move(key), formula);
    return formula;
}

void RelicUtils::ResetFormulas() {
    // Only the shared caches are dropped. A model built earlier keeps the formulas it holds until
    // it is initialised again.
    slots() = {};
    compiledTexts().clear();
}

double RelicUtils::GetRelicEnhanceCost(int32_t relicClass, int32_t level) {
    const std::string key = enhanceCostKey(relicClass);
    return enhanceCostAt(enhanceCostFormula(key), key, level);
}

bool RelicUtils::ShouldShowNotiRelic() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Relic)) return false;
    // The summon test comes first and, when true, spares building a model for each owned relic.
    return CanSummonRelic() || CanEnhanceAnyRelic();
}

bool RelicUtils::CanSummonRelic() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    const double cost = GetRelicSummonCost();
    // A price of 0 never counts as a possible summon, although any amount held would cover it.
    return cost != 0 && gameData->data->relic_material >= cost;
}

bool RelicUtils::CanEnhanceAnyRelic() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->list_owned_relic) return false;
    const auto rows = DBHelper::GetListDBRelic();
    for (const auto& [namecode, level] : *gameData->data->list_owned_relic) {
        const auto row = DBHelper::GetDBRelicByNamecode(namecode, rows);
        // An owned relic without a table row is skipped and cannot light the dot.
        if (!row) continue;
        const RelicModel model = GetRelicModel(gameData, row, 0);
        if (CheckUpgradeRelic(gameData, model, row).ShouldShowNoti()) return true;
    }
    return false;
}

RelicUpgradeStatus RelicUtils::CheckUpgradeRelic(const std::shared_ptr<DBGameData>& gameData,
                                                 const RelicModel& model,
                                                 const std::shared_ptr<DBRelic>& row) {
    RelicUpgradeStatus status;
    const DBUserProperty* progress = gameData ? gameData->data.get() : nullptr;
    // The level comes from the progress record, not from model.level, so a model built to preview
    // another level is still judged by what the player has.
    const int32_t level = progress && model.namecode ? progress->GetRelicLevel(*model.namecode) : 1;
    const int32_t relicClass = row ? row->relic_class : static_cast<int32_t>(model.relic_class);
    const double cost = GetRelicEnhanceCost(relicClass, level);
    const double held = progress ? progress->relic_material : 0;
    if (level < model.GetLimitedLevel()) {
        status.relic_status = RelicStatus::LevelUp;
        // A cost the enhance rule cannot charge allows no level-up.
        status.can_upgrade = std::isfinite(cost) && cost >= 0 && cost <= held;
        // A NaN cost compares false here and leaves the code at 0 while can_upgrade is false, so
        // go by can_upgrade to decide whether the level-up is allowed.
        status.error_code = held < cost ? ErrorCode::RELIC_NOT_ENOUGH_MATERIAL : 0;
    } else {
        status.relic_status = RelicStatus::Promotion;
        status.can_upgrade = false;
        status.error_code = ErrorCode::RELIC_LEVEL_LIMIT;
    }
    // Filled in on both branches, so the cost is present even when the relic is at its level
    // limit.
    status.material_require = cost;
    status.promotion_material_require = 10;
    return status;
}

std::string RelicUtils::GetRelicDesc(const RelicModel& model) {
    const auto& data = model.skill_model.relicSkillData;
    return GetRelicDesc(model.namecode, data ? data->value_type : std::nullopt, model.skill_model.main_value);
}

std::string RelicUtils::GetRelicDesc(const std::optional<std::string>& namecode,
                                     const std::optional<std::string>& value_type,
                                     const std::vector<double>& values) {
    const std::string format =
        LanguageUtils::GetLocalizeString(namecode.value_or("") + "_desc", " ", LanguageCategory::Relic);
    std::vector<std::string> args;
    const std::string type = value_type.value_or("");
    for (const double value : values) {
        // Percent values are held as fractions, so 0.25 is formatted from 25. Flat values lose
        // their decimals, and other types keep two, so 1.5 reads "1.50".
        if (type == "percent")
            args.push_back(AbbrevationUtils::AbbreviateNumber(value * 100, 2, 3, 3));
        else if (type == "flat")
            args.push_back(engine::formatFixed(value, 0));
        else
            args.push_back(engine::formatFixed(value, 2));
    }
    // With no values a single blank stands in, so a description containing {0} shows a space and
    // does not raise the missing-value warning.
    if (args.empty()) args.emplace_back(" ");
    return FormatPositional(format, args);
}

// Replaces {0}, {1} and so on by argument position: "Deals {0}% for {1}s" with "25" and "3"
// becomes "Deals 25% for 3s". The scan runs from brace to brace and copies the text between them.
std::string RelicUtils::FormatPositional(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    bool missing = false;
    size_t at = 0;
    while (at < format.size()) {
        const size_t open = format.find('{', at);
        // An opening brace with no closing one also ends the loop below; the rest of the text is
        // then copied as it stands.
        if (open == std::string::npos) break;
        const size_t close = format.find('}', open + 1);
        if (close == std::string::npos) break;
        const std::string_view inside(format.data() + open + 1, close - open - 1);
        // At most four digits keeps the index at 9999 or less, so the sum below cannot overflow.
        // Anything else in braces, such as {} or {name}, is kept with its braces.
        const bool isIndex = !inside.empty() && inside.size() <= 4 &&
                             inside.find_first_not_of("0123456789") == std::string_view::npos;
        out.append(format, at, open - at);
        if (isIndex) {
            size_t index = 0;
            for (const char digit : inside)
                index = index * 10 + static_cast<size_t>(digit - '0');
            if (index < args.size())
                out += args[index];
            else
                missing = true;
        } else {
            out.append(format, open, close - open + 1);
        }
        // Continues after the closing brace in the format, so braces inside an inserted argument
        // are not read as placeholders.
        at = close + 1;
    }
    out.append(format, at, std::string::npos);
    // One warning per call, however many placeholders had no value.
    if (missing)
        SimpleLog::LogWarning(fmt::format(
            "\"{}\" has more placeholders than its {} values; the rest are empty", format, args.size()));
    return out;
}
