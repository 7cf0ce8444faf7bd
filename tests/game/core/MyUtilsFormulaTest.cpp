// Covers the configured formulas: compiling and evaluating texts with the operators, constants and
// functions they use, the fixed formulas' defaults and configured texts, broken texts, and the caches.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/core/MyUtilsFormula.h"
#include "game/database/GameRulesFixture.h"

namespace {

using MyUtils::CompiledFormula;
using MyUtils::FormulaError;

// Compiles a text and evaluates it at once, for tests that need a result only; others keep the
// compiled formula to call it again. The compiler is tested first by itself, with operators,
// variables, errors and random draws. The fixture tests then go through the accessors, which take
// a text from the configuration or a built-in default, compile it and keep the result. Since
// formulas are kept, those tests change the configuration between calls to show what is read again
// and what is not.
double eval(const std::string& text, const std::vector<std::string>& variables,
            std::initializer_list<double> values) {
    return CompiledFormula(text, variables)(values);
}

// Power binds tighter than the sign, so -2^2 is -4, and a function result can be raised directly:
// 0.5*Mathf.Pow(2,3)^2 is 0.5*64. Subtraction and division run from the left, 12/4/3 = 1. Halves
// round away from zero, so round(-2.5) is -3, and floor goes down, so floor(-2.5) is -3 too.
TEST(CompiledFormulaTest, OperatorsBindAsInArithmetic) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"2*3^2", 18},
        {"-2^2", -4},
        {"10-4-3", 3},
        {"12/4/3", 1},
        {"2.5e1", 25},
        {" 1 + 2 ", 3},
        {"PI", std::numbers::pi},
        {"e", std::numbers::e},
        {"sqrt(16)", 4},
        {"abs(-3)", 3},
        {"ln(e)", 1},
        {"floor(2.7)", 2},
        {"floor(-2.5)", -3},
        {"ceiling(2.1)", 3},
        {"round(2.5)", 3},
        {"round(-2.5)", -3},
        {"round(2.4)", 2},
        {"sin(0)", 0},
        {"cos(0)", 1},
        {"tan(0)", 0},
        {"asin(1)", std::numbers::pi / 2},
        {"acos(1)", 0},
        {"atan(0)", 0},
        {"atan2(1, 1)", std::numbers::pi / 4},
        {"min(3, 1, 2)", 1},
        {"max(3, 7, 2)", 7},
        {"max(4)", 4},
        {"Mathf.Pow(1.5, 2)", 2.25},
        {"5 * Mathf.Pow(1.11, 0)", 5},
        {"0.5*Mathf.Pow(2,3)^2", 32},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(eval(c.text, {}, {}), c.expected) << c.text;
}

TEST(CompiledFormulaTest, VariablesBindByPosition) {
    const CompiledFormula f("base_stat*1.07^(level-1)*(1+(evolve-1)*0.09)", {"base_stat", "level", "evolve"});
    EXPECT_DOUBLE_EQ(f({100, 1, 1}), 100);
    // Level 3 gives 1.07 to the power 2 and evolve 2 gives the factor 1.09, about 124.79 in all.
    EXPECT_DOUBLE_EQ(f({100, 3, 2}), 100 * 1.07 * 1.07 * 1.09);
    const CompiledFormula swapped("a-b", {"b", "a"});
    // Values follow the order of the name list, not of the text: b is 1 and a is 5, so a-b is 4.
    EXPECT_DOUBLE_EQ(swapped({1, 5}), 4);
    // A variable named like a function of other evaluators is only a variable here.
    EXPECT_DOUBLE_EQ(eval("exp+exp*((level-1)*0.1)", {"exp", "level"}, {10, 3}), 12);
}

TEST(CompiledFormulaTest, BrokenTextsAndWrongValueCountsFail) {
    const char* broken[] = {"1+",  "(1+2",   "base*2", "foo(3)",        "2**3", "",
                            "1 2", "sqrt()", "min()",  "Mathf.Sqrt(4)", "x.5"};
    // These fail on construction, before any value is supplied, so a broken text shows up where it
    // is compiled. The unknown name "base" fails as well, since only "x" was declared.
    for (const char* text : broken)
        EXPECT_THROW(CompiledFormula(text, {"x"}), FormulaError) << text;
    // A variable may not hide a constant.
    EXPECT_THROW(CompiledFormula("e*2", {"e"}), FormulaError);
    const CompiledFormula f("x*2", {"x"});
    // The number of values must match the declared names exactly; too few and too many both throw.
    EXPECT_THROW(f({}), FormulaError);
    EXPECT_THROW(f({1, 2}), FormulaError);
}

TEST(CompiledFormulaTest, RandomDrawsComeFromTheFormulaStreamOnEveryEvaluation) {
    engine::random().reseed(42);
    const CompiledFormula f("rnd(10, 20)", {});
    const double first = f({});
    const double second = f({});
    EXPECT_GE(first, 10);
    EXPECT_LE(first, 20);
    // The draw happens on each call. If it were folded into a constant while compiling, both
    // results would be equal.
    EXPECT_NE(first, second);
    engine::random().reseed(42);
    // Reseeding alone brings back the first value, so the compiled formula keeps no random state
    // of its own.
    EXPECT_DOUBLE_EQ(f({}), first);
}

class MyUtilsFormulaTest : public gamerules::GameRulesTest {};

// Each accessor returns a pointer to a compiled formula, hence the dereference before the call. No
// configuration is set, so these results come from the built-in texts and guard them against
// accidental edits.
TEST_F(MyUtilsFormulaTest, DefaultsWithoutConfiguration) {
    EXPECT_EQ((*MyUtils::fnGetMaxLevel())({}), 60);
    EXPECT_EQ((*MyUtils::fnGetMinLevel())({}), 2);
    EXPECT_EQ((*MyUtils::fnExpRequire())({1}), 500);
    EXPECT_EQ((*MyUtils::fnExpRequire())({10}), 590);
    EXPECT_EQ((*MyUtils::GetStatsFunc())({250, 1, 1}), 250);
    EXPECT_EQ((*MyUtils::fnCalcStatWorld())({100, 3}), 300);
    EXPECT_EQ((*MyUtils::fnCalcStat15())({100, 3}), 400);
    EXPECT_EQ((*MyUtils::fnCalcStatBossRaid())({100, 3}), 600);
    EXPECT_EQ((*MyUtils::fnCalcStat8())({100, 3}), 300);
    EXPECT_EQ((*MyUtils::fnCalcStat3())({100, 2}), 500);
    EXPECT_EQ((*MyUtils::fnCalcStat6())({100, 2}), 300);
    EXPECT_EQ((*MyUtils::fnCalcBaseEXPLvUp())({}), 10);
    EXPECT_EQ((*MyUtils::fnCalcNextLevelAfter2())({10, 3}), 12);
    // Results stay fractional: 7.5 is not rounded, so a caller that needs whole numbers has to
    // round by itself.
    EXPECT_EQ((*MyUtils::fnCalcRewardNoClear())({15}), 7.5);
    EXPECT_EQ((*MyUtils::fnCalcEnemyChallenge())({100}), 125);
    EXPECT_EQ((*MyUtils::fnGetGoldDropRate3())({}), 20);
    EXPECT_EQ((*MyUtils::fnGetBombDropRate())({}), 10);
}

TEST_F(MyUtilsFormulaTest, ConfiguredTextsAreReadOnceAndLoadFuncRereadsItsTwo) {
    setConfig({{"level_ingame_max", "59.9"},
               {"player_level_up_func", "100*player_level"},
               {"calc_stats_func", "base_stat*level"}});
    // The first call reads and compiles the configured text, and 59.9 comes back untruncated.
    EXPECT_DOUBLE_EQ((*MyUtils::fnGetMaxLevel())({}), 59.9);
    EXPECT_EQ((*MyUtils::fnExpRequire())({3}), 300);
    EXPECT_EQ((*MyUtils::GetStatsFunc())({10, 4, 1}), 40);

    // All three rows change after their formulas were built, so the calls below can tell a kept
    // formula from one read again.
    setConfig({{"level_ingame_max", "70"},
               {"player_level_up_func", "7*player_level"},
               {"calc_stats_func", "base_stat+level"}});
    // A formula once built keeps its text for the run...
    EXPECT_DOUBLE_EQ((*MyUtils::fnGetMaxLevel())({}), 59.9);
    EXPECT_EQ((*MyUtils::fnExpRequire())({3}), 300);
    // ...except the two that LoadFunc builds again.
    MyUtils::LoadFunc();
    // The new texts are in force: 7*3 = 21, and below 10+4 = 14. The level limit stays at 59.9
    // because LoadFunc does not touch it.
    EXPECT_EQ((*MyUtils::fnExpRequire())({3}), 21);
    EXPECT_EQ((*MyUtils::GetStatsFunc())({10, 4, 1}), 14);
    EXPECT_DOUBLE_EQ((*MyUtils::fnGetMaxLevel())({}), 59.9);
}

TEST_F(MyUtilsFormulaTest, ABrokenConfiguredTextFallsBackToTheBuiltInTextAndLogsOnce) {
    setConfig({{"base_next_exp", "10*"},
               {"player_level_up_func", "player_level +* 2"},
               {"level_ingame_min", std::nullopt}});
    engine::log::Capture capture;
    EXPECT_EQ((*MyUtils::fnCalcBaseEXPLvUp())({}), 10);
    // The second call is deliberate: it must neither fail nor log again.
    EXPECT_EQ((*MyUtils::fnCalcBaseEXPLvUp())({}), 10);
    EXPECT_EQ((*MyUtils::fnExpRequire())({10}), 590);
    // Each reload meets the same broken text, yet the count below still expects a single line for
    // it.
    MyUtils::LoadFunc();
    MyUtils::LoadFunc();
    EXPECT_EQ((*MyUtils::fnExpRequire())({10}), 590);
    // A row holding null is a text that does not compile either.
    EXPECT_EQ((*MyUtils::fnGetMinLevel())({}), 2);
    int baseNextExp = 0, levelUp = 0;
    // Counts lines by the configuration key, so the wording of the message may change but the key
    // has to stay in it.
    for (const auto& line : capture.lines()) {
        baseNextExp += line.find("base_next_exp") != std::string::npos;
        levelUp += line.find("player_level_up_func") != std::string::npos;
    }
    EXPECT_EQ(baseNextExp, 1);
    EXPECT_EQ(levelUp, 1);
}

TEST_F(MyUtilsFormulaTest, ParseFunctionsCompileAnewAndReportBrokenTexts) {
    const auto one = MyUtils::ParseFunc("x*3", "x");
    EXPECT_EQ((*one)({2}), 6);
    // Comparing pointers shows that ParseFunc caches nothing: the same text gives a new object
    // each time.
    EXPECT_NE(MyUtils::ParseFunc("x*3", "x"), one);
    EXPECT_EQ((*MyUtils::ParseFunc("a/b", std::vector<std::string>{"a", "b"}))({6, 3}), 2);
    // A text passed in directly has no default to fall back on, so the error reaches the caller.
    EXPECT_THROW(MyUtils::ParseFunc("x*", "x"), FormulaError);

    EXPECT_EQ((*MyUtils::ParseConfigFunc("mine", "lv*2", {"lv"}))({4}), 8);
    setConfig({{"mine", "lv*5"}, {"bad", "lv*"}});
    // The row is picked up although the same key was parsed before it existed, so this function
    // does not remember its earlier answer.
    EXPECT_EQ((*MyUtils::ParseConfigFunc("mine", "lv*2", {"lv"}))({4}), 20);
    EXPECT_EQ((*MyUtils::ParseConfigFunc("bad", "lv*2", {"lv"}))({4}), 8);
    // When the default is broken too there is nothing left to use, and the error is thrown.
    EXPECT_THROW(MyUtils::ParseConfigFunc("bad", "lv*", {"lv"}), FormulaError);
}

TEST_F(MyUtilsFormulaTest, TheSameTextWithTwoVariableOrdersServesBothCallers) {
    const std::string text = "atk - level";
    const auto first = MyUtils::ParsePetFunc(text, {"atk", "level"});
    // The cache key has to include the variable order. With the text alone as key, this call would
    // get the first formula, read 3 as atk and 10 as level, and give -7.
    const auto second = MyUtils::ParsePetFunc(text, {"level", "atk"});
    EXPECT_EQ((*first)({10, 3}), 7);
    EXPECT_EQ((*second)({3, 10}), 7);
    // Each text and list is compiled once and kept.
    EXPECT_EQ(MyUtils::ParsePetFunc(text, {"atk", "level"}), first);
    EXPECT_EQ(MyUtils::ParsePetFunc(text, {"level", "atk"}), second);
    // The three kinds keep caches of their own.
    EXPECT_NE(MyUtils::ParseEquipmentFunc(text, {"atk", "level"}), first);
    EXPECT_EQ((*MyUtils::ParseGloveFunc(text, {"level", "atk"}))({3, 10}), 7);
    EXPECT_THROW(MyUtils::ParseEquipmentFunc("atk*", {"atk"}), FormulaError);
    // Asked twice on purpose: a failed compile must not leave an entry behind that the second call
    // would return.
    EXPECT_THROW(MyUtils::ParseEquipmentFunc("atk*", {"atk"}), FormulaError);
}

TEST_F(MyUtilsFormulaTest, CachedConfigTextsAreReadOncePerRun) {
    // A missing row reads as an empty text, and that answer is remembered as well.
    EXPECT_EQ(MyUtils::GetCachedStringConfig("gear_equipped_effect_1"), "");
    setConfig({{"gear_equipped_effect_1", "atk*2"}, {"gear_equipped_effect_2", "atk*3"}});
    // The row exists now, but the earlier empty answer stays. The configuration therefore has to
    // be in place before a key is first asked for.
    EXPECT_EQ(MyUtils::GetCachedStringConfig("gear_equipped_effect_1"), "");
    EXPECT_EQ(MyUtils::GetCachedStringConfig("gear_equipped_effect_2"), "atk*3");
    setConfig({{"gear_equipped_effect_2", "atk*4"}});
    // This key was first read after its row was set, so it keeps "atk*3" and the later change has
    // no effect.
    EXPECT_EQ(MyUtils::GetCachedStringConfig("gear_equipped_effect_2"), "atk*3");
}

}  // namespace
