// Fuzzes the formula compiler and evaluator (muParser underneath). The input is a line of variable names
// joined by "," and the formula text after it. Compiling and evaluating either give a value or fail with
// FormulaError; a text that fails is never cached.
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "game/core/MyUtilsFormula.h"

namespace {

// Compiles the formula text twice over, directly with ParseFunc and through the cache of
// ParseEquipmentFunc, and demands that both succeed or both fail. A fresh formula is then
// evaluated with the right number of values and with one too many. The caches are emptied after
// each input, so the next one starts with a real compile.
constexpr size_t kMaxVariables = 8;

// Empty names are kept and names past the eighth are dropped: "a,,b" gives "a", "" and "b", and an
// empty line gives one empty name.
std::vector<std::string> variableNames(std::string_view line) {
    std::vector<std::string> names;
    while (names.size() < kMaxVariables) {
        const size_t comma = line.find(',');
        names.emplace_back(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    return names;
}

void evaluate(const MyUtils::CompiledFormula& formula) {
    std::vector<double> values;
    // The values run -2.0, -0.5, 1.0, 2.5 and so on, which mixes signs and fractions.
    for (size_t i = 0; i < formula.variables().size(); ++i)
        values.push_back(1.5 * static_cast<double>(i) - 2.0);
    try {
        (void)formula(values);
    } catch (const MyUtils::FormulaError&) {
    }
    values.push_back(0.0);
    bool refused = false;
    try {
        (void)formula(values);
    } catch (const MyUtils::FormulaError&) {
        refused = true;
    }
    FUZZ_CHECK(refused, "a formula refuses a value count other than its variables'");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpProcess();
    std::string_view input = fuzz::text(data, size);
    // "x,y\nx+y" gives the variables x and y and the text "x+y"; without a newline the whole input
    // is the formula.
    const size_t newline = input.find('\n');
    const std::vector<std::string> variables =
        variableNames(newline == std::string_view::npos ? std::string_view() : input.substr(0, newline));
    const std::string text(newline == std::string_view::npos ? input : input.substr(newline + 1));

    MyUtils::Formula formula;
    try {
        formula = MyUtils::ParseFunc(text, variables);
    } catch (const MyUtils::FormulaError&) {
    }
    if (formula) {
        FUZZ_CHECK(formula->text() == text && formula->variables() == variables,
                   "a formula keeps its text and variables");
        evaluate(*formula);
    }

    MyUtils::Formula cached;
    try {
        cached = MyUtils::ParseEquipmentFunc(text, variables);
    } catch (const MyUtils::FormulaError&) {
    }
    FUZZ_CHECK((cached != nullptr) == (formula != nullptr), "the cached compile agrees with a fresh one");
    try {
        // Compares pointers: the second request must return the very object of the first, or throw
        // again if the first threw.
        const MyUtils::Formula again = MyUtils::ParseEquipmentFunc(text, variables);
        FUZZ_CHECK(cached != nullptr && again == cached, "a compiled text is compiled once");
    } catch (const MyUtils::FormulaError&) {
        FUZZ_CHECK(cached == nullptr, "a text that failed is not cached");
    }
    MyUtils::ResetFormulaCaches();
    return 0;
}
