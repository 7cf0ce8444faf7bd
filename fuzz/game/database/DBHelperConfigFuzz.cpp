// Fuzzes the key/value configuration: the integer and float rules of the configuration texts, and the typed
// getters over a configuration table read from the input (the server's row-list shape), which give the
// parsed value exactly when the key's row reads and the caller's default otherwise.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/JsonForm.h"
#include "game/database/RecordList.h"
#include "game/database/TextPieces.h"
#include "game/database/records/DBGameConfig.h"

namespace {

// Checks the raw input as a single value text, then builds a configuration table from it and puts
// that table in the shared memory cache. The getters read the cache by name, and their answers are
// compared with the row that firstRow finds and with the parsers applied to its value. The integer
// parser itself is held against referenceInt, a separate implementation of the rule. The cache is
// cleared at the end so that no rows reach the next input.
constexpr int32_t kIntDefault = -777;
constexpr float kFloatDefault = -0.25f;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The integer rule as documented: blanks, one optional leading sign, decimal digits, blanks; 32 bits.
std::optional<int32_t> referenceInt(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    // One sign at most, with no blank after it: " -7 " gives -7, while "- 7", "+-7" and a lone "-"
    // are refused.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping past 2^31 keeps the next multiplication far inside 64 bits. 2147483648 itself
        // must pass here, because with a minus sign it is the smallest 32-bit integer; without one
        // the range test below refuses it.
        if (value > int64_t{1} << 31) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

void checkValueText(std::string_view text) {
    const std::optional<int32_t> asInt = DBHelper::ParseConfigInt(text);
    FUZZ_CHECK(asInt == referenceInt(text), "an integer text reads by the documented rule");
    const std::optional<float> asFloat = DBHelper::ParseConfigFloat(text);
    if (asFloat) FUZZ_CHECK(std::isfinite(*asFloat), "a float text never reads as NaN or infinity");
    if (asInt) {
        FUZZ_CHECK(asFloat.has_value(), "an integer text also reads as a float");
        // Both sides round alike: 16777217 has no exact float and is expected as 16777216.
        FUZZ_CHECK(*asFloat == static_cast<float>(*asInt), "an integer text reads as the same float");
    }
    const std::optional<int32_t> lenient = ParseLenientInt(text);
    // Tested in one direction only, since the lenient reader may accept texts that the strict one
    // refuses.
    if (asInt) FUZZ_CHECK(lenient == asInt, "a strict integer text reads the same leniently");
}

// The first row wins when a name occurs twice, and null rows are skipped. The returned pointer is
// borrowed from the list, which must outlive it.
const DBGameConfig* firstRow(const RecordList<DBGameConfig>& rows, const std::string& name) {
    for (const auto& row : rows)
        if (row && row->name == name) return row.get();
    return nullptr;
}

void checkGetters(const std::string& name) {
    const RecordList<DBGameConfig> cached = DBHelper::GetList<DBGameConfig>();
    const DBGameConfig* row = firstRow(cached, name);
    const auto [hasInt, intValue] = DBHelper::GetGameConfigInt(name, kIntDefault);
    const auto [hasFloat, floatValue] = DBHelper::GetGameConfigFloat(name, kFloatDefault);
    const auto [hasText, textValue] = DBHelper::GetGameConfigString(name, std::string("default"));
    // A row without a value still counts as found for the text getter, whereas the number getters
    // report it as missing.
    FUZZ_CHECK(hasText == (row != nullptr), "a text is found exactly when the key has a row");
    if (row == nullptr || !row->value) {
        FUZZ_CHECK(!hasInt && intValue == kIntDefault, "no value gives the integer default");
        FUZZ_CHECK(!hasFloat && floatValue == kFloatDefault, "no value gives the float default");
        return;
    }
    FUZZ_CHECK(textValue == row->value, "the text getter gives the row's value");
    const std::optional<int32_t> asInt = DBHelper::ParseConfigInt(*row->value);
    // The flag is compared as well as the number, so a row that really holds "-777" is told apart
    // from the default.
    FUZZ_CHECK(hasInt == asInt.has_value() && intValue == asInt.value_or(kIntDefault),
               "the integer getter gives the parsed value or the default");
    FUZZ_CHECK(DBHelper::GetConfigInt(name, kIntDefault) == intValue, "both integer getters agree");
    const std::optional<float> asFloat = DBHelper::ParseConfigFloat(*row->value);
    FUZZ_CHECK(hasFloat == asFloat.has_value() && floatValue == asFloat.value_or(kFloatDefault),
               "the float getter gives the parsed value or the default");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpProcess();
    const std::string_view text = fuzz::text(data, size);
    checkValueText(text);

    RecordList<DBGameConfig> rows;
    try {
        rows = JsonForm::FromText<RecordList<DBGameConfig>>(text);
    } catch (const JsonFormError&) {
        // Not a table: the whole input is the value of one row.
        auto row = std::make_shared<DBGameConfig>();
        row->name = "fuzz_key";
        row->value = std::string(text);
        rows.push_back(row);
    }
    // A row the input cannot name keeps the store from ever being empty, so no getter reads the database.
    auto guard = std::make_shared<DBGameConfig>();
    // The explicit length keeps the leading NUL; built from the bare literal, the string would end
    // there and be empty.
    guard->name = std::string("\0guard", 6);
    rows.push_back(std::move(guard));
    // Moves the guard from the end to the front, so [a, b, guard] becomes [guard, a, b]. The other
    // rows keep their order, which decides between duplicate names.
    std::rotate(rows.begin(), rows.end() - 1, rows.end());
    DBHelper::memoryCache.ReplaceItems<DBGameConfig>(rows);
    for (const auto& row : rows) {
        if (!row || !row->name) continue;
        // Checks the value of a repeated name too, although the getters are compared only with the
        // first row of that name.
        if (row->value) checkValueText(*row->value);
        checkGetters(*row->name);
    }
    // Exercises the path without a row, where the getters must fall back to the caller's defaults.
    checkGetters("no such key in any table");
    DBHelper::memoryCache.ClearCache();
    return 0;
}
