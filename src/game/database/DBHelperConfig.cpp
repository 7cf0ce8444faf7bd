// Lookups and parse rules of the key/value game configuration.
#include "game/database/DBHelperConfig.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/text/NumberFormat.h"
#include "game/core/ConfigTexts.h"
#include "game/core/StringUtils.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBConfigVersion.h"

namespace DBHelper {

namespace {

// Fills the slot while namespace-scope objects are initialised, which lets lower layers read
// configuration texts without including this one.
const UpCallInstall configTexts(ConfigTexts::Answer, GetConfigString);

constexpr std::string_view kCurrencySign = "\u00a4";  // the invariant culture's currency symbol

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Returns a view into the caller's text, so that text must outlive the result. A text of blanks
// only gives an empty view.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes signs and the currency sign off one end of the text; false when either appears twice.
bool takeAffixes(std::string_view& text, bool atFront, int& signs, bool& negative, bool& currency) {
    // Loops so that signs and the currency sign may come in either order at the same end. It stops
    // at the first other character or when nothing is left.
    for (;;) {
        if (text.empty()) return true;
        const char c = atFront ? text.front() : text.back();
        const bool hasCurrency = atFront ? text.starts_with(kCurrencySign) : text.ends_with(kCurrencySign);
        if (c == '+' || c == '-') {
            // Signs are only counted here. The count runs on over both ends, and ParseConfigFloat
            // rejects a total above one.
            ++signs;
            negative = c == '-';
            atFront ? text.remove_prefix(1) : text.remove_suffix(1);
        } else if (hasCurrency) {
            // The flag is shared by the calls for both ends, so one currency sign in front and
            // another behind are refused too.
            if (currency) return false;
            currency = true;
            atFront ? text.remove_prefix(kCurrencySign.size()) : text.remove_suffix(kCurrencySign.size());
        } else {
            return true;
        }
    }
}

// Drops the group separators, which may only stand between digits of the whole part.
std::optional<std::string> withoutGroupSeparators(std::string_view body) {
    std::string out;
    out.reserve(body.size());
    bool inWholePart = true;
    for (const char c : body) {
        if (c == ',') {
            // Looks at the last character kept, and commas are not kept. "1,234.5" gives "1234.5"
            // and "1,,000" gives "1000", while ",5" and "1.2,3" are refused.
            if (!inWholePart || out.empty() || !isDigit(out.back())) return std::nullopt;
            continue;
        }
        if (!isDigit(c)) inWholePart = false;
        out += c;
    }
    return out;
}

}  // namespace

std::optional<int32_t> ParseConfigInt(std::string_view text) {
    return engine::parseInt32(text);
}

std::optional<float> ParseConfigFloat(std::string_view text) {
    std::string_view body = trimmed(text);
    bool negative = false;
    bool parentheses = false;
    if (body.starts_with('(')) {
        if (!body.ends_with(')')) return std::nullopt;
        // Parentheses mean a negative number: "(5)" gives -5. The inside is not trimmed again, so
        // "( 5)" is refused by the first-character test below.
        parentheses = true;
        body = body.substr(1, body.size() - 2);
    }
    int signs = 0;
    bool currency = false;
    // The front is stripped before the back, with shared counters. "-¤1,234.5" loses its sign and
    // currency sign in front, leaving "1,234.5", and ends as -1234.5. A sign behind works as well:
    // "5-" gives -5.
    if (!takeAffixes(body, true, signs, negative, currency) ||
        !takeAffixes(body, false, signs, negative, currency))
        return std::nullopt;
    // Refuses "+5-" for its two signs, "(-5)" for being marked negative twice, and "()" or a lone
    // sign for having no digits.
    if (signs > 1 || (parentheses && signs > 0) || body.empty()) return std::nullopt;
    // Keeps word forms such as "nan" or "inf" from reaching the number parser.
    if (!isDigit(body.front()) && body.front() != '.') return std::nullopt;
    const std::optional<std::string> digits = withoutGroupSeparators(body);
    if (!digits) return std::nullopt;
    const std::optional<float> value = engine::parseFloat(*digits);
    if (!value) return std::nullopt;
    // The parser saw the digits without their sign, so it is put back here.
    return (negative || parentheses) ? -*value : *value;
}

std::shared_ptr<DBGameConfig> GetGameConfigByName(const std::optional<std::string>& name) {
    if (!name) return nullptr;
    // The comparison is exact, letter case included, and the first match in list order wins. A row
    // without a name never matches. Each lookup scans the list, so keep results that are needed
    // often.
    for (const auto& row : GetList<DBGameConfig>())
        if (row && StringUtils::CompareStringAlphabet(row->name, *name, false)) return row;
    return nullptr;
}

std::optional<std::string> GetConfigString(const std::string& name, std::optional<std::string> defaultValue) {
    // Drops the found flag. The default stands in only for a missing row; a row whose value is
    // absent gives an absent text.
    return GetGameConfigString(name, std::move(defaultValue)).second;
}

int32_t GetConfigInt(const std::string& name, int32_t defaultValue) {
    return GetGameConfigInt(name, defaultValue).second;
}

float GetConfigFloat(const std::string& name, float defaultValue) {
    return GetGameConfigFloat(name, defaultValue).second;
}

std::pair<bool, int32_t> GetGameConfigInt(const std::string& name, int32_t defaultValue) {
    const auto row = GetGameConfigByName(name);
    if (!row || !row->value) return {false, defaultValue};
    const std::optional<int32_t> value = ParseConfigInt(*row->value);
    // A value that does not parse counts as not found, so the caller gets false and the default
    // just as for a missing row.
    return value ? std::pair{true, *value} : std::pair{false, defaultValue};
}

std::pair<bool, float> GetGameConfigFloat(const std::string& name, float defaultValue) {
    const auto row = GetGameConfigByName(name);
    if (!row || !row->value) return {false, defaultValue};
    const std::optional<float> value = ParseConfigFloat(*row->value);
    return value ? std::pair{true, *value} : std::pair{false, defaultValue};
}

std::pair<bool, std::optional<std::string>> GetGameConfigString(const std::string& name,
                                                                std::optional<std::string> defaultValue) {
    const auto row = GetGameConfigByName(name);
    if (!row) return {false, std::move(defaultValue)};
    // True means that the row exists, even when its value is absent, unlike the number lookups
    // above, which then report false.
    return {true, row->value};
}

std::optional<std::string> GetConfigSetName() {
    try {
        // Asks the database service directly instead of the record cache, so each call reads anew.
        // Only the first row counts.
        const RecordList<DBConfigVersion> versions = DBService::getInstance().GetConfigVersions();
        // With no version row the result is the four-letter text "null", not an absent value.
        // Absent is returned only when the row itself has no set name.
        if (versions.empty() || !versions.front()) return std::string("null");
        return versions.front()->config_set_name;
    } catch (const std::exception& e) {
        engine::log::warn("Configuration set name unreadable: {}", e.what());
        return std::string();
    }
}

int32_t GetVersionInt(const std::string& name, int32_t defaultValue) {
    try {
        const auto row = DBService::getInstance().GetConfigVersion(name);
        // A missing row and a failed read both give the default, but only the failure is logged.
        return row ? row->version : defaultValue;
    } catch (const std::exception& e) {
        engine::log::warn("Configuration version of {} unreadable: {}", name, e.what());
        return defaultValue;
    }
}

}  // namespace DBHelper
