// The key/value game configuration as the facade reads it: a text, integer or float per key with the
// caller's default, the pair forms that also tell whether the key was there and usable, and the version
// bookkeeping of the configuration sets.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/database/records/DBGameConfig.h"

namespace DBHelper {

// Configuration texts as the getters read them. An integer is optional blanks, one optional leading sign,
// decimal digits and optional blanks, within 32 bits ("12.0", "1,000" and "1e3" do not read). A float also
// takes a trailing sign or parentheses for a negative value, "," between the digits before the point, an
// exponent and the currency sign; NaN and infinity texts and values beyond the float range do not read.
std::optional<int32_t> ParseConfigInt(std::string_view text);
std::optional<float> ParseConfigFloat(std::string_view text);

// The first cached row whose name equals `name` exactly (case-sensitive, no trimming); null when none.
// Each call scans the cached list: callers that read a key often keep their own copy.
std::shared_ptr<DBGameConfig> GetGameConfigByName(const std::optional<std::string>& name);

// The row's value (null too, when the row holds null); `defaultValue` when there is no row.
std::optional<std::string> GetConfigString(const std::string& name, std::optional<std::string> defaultValue);
// `defaultValue` when there is no row or its text does not read.
int32_t GetConfigInt(const std::string& name, int32_t defaultValue);
float GetConfigFloat(const std::string& name, float defaultValue);

// (true, value) when the row exists and its text reads, else (false, defaultValue).
std::pair<bool, int32_t> GetGameConfigInt(const std::string& name, int32_t defaultValue);
std::pair<bool, float> GetGameConfigFloat(const std::string& name, float defaultValue);
// (true, the row's value, null included) when the row exists, else (false, defaultValue).
std::pair<bool, std::optional<std::string>> GetGameConfigString(const std::string& name,
                                                                std::optional<std::string> defaultValue);

// `config_set_name` of the first configuration-version row; "null" when there are none, the empty text
// when the table cannot be read.
std::optional<std::string> GetConfigSetName();
// `version` of the configuration-version row of that name, else `defaultValue` (also when unreadable).
int32_t GetVersionInt(const std::string& name, int32_t defaultValue);

}  // namespace DBHelper
