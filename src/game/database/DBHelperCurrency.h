// Every change of gold, ruby and mini-event tokens, with its bookkeeping (spent totals, analytics user
// properties, the detail map, asset-change tracking, ruby spent told to the features that count it through
// CurrencyCalls); and the small key/value stores of the progress record: user properties, custom values and
// key counts.
//
// The currency operations never refuse a change: callers check funds first and save afterwards. Amounts
// are never cut to 32 bits; a 32-bit counter (ruby spent, token balances) stops at the end of its range.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/database/OrderedMap.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/MiniEventTables.h"

// A caller's description of a currency change: each operation sets "asset_type", "location",
// "change_type", "change_value", "change_before" and "change_after", overwriting earlier values.
using CurrencyDetails = OrderedMap<std::string, std::string>;

namespace DBHelper {

// Each does nothing without game data. `customData` may be null: the operation then fills a map of its own.
void IncreaseGold(const std::shared_ptr<DBGameData>& gameData, double value_change,
                  const std::string& location, CurrencyDetails* customData = nullptr, bool ForceAdd = false);
void DecreaseGold(const std::shared_ptr<DBGameData>& gameData, double value_change,
                  const std::string& location, CurrencyDetails* customData = nullptr);
void IncreaseRuby(const std::shared_ptr<DBGameData>& gameData, int64_t value_change,
                  const std::string& location, CurrencyDetails* customData = nullptr);
void DecreaseRuby(const std::shared_ptr<DBGameData>& gameData, int32_t value_change,
                  const std::string& location, CurrencyDetails* customData = nullptr);
// Only for a mini event the player has state for; otherwise nothing at all happens.
void IncreaseMiniEventToken(const std::shared_ptr<DBGameData>& gameData, MiniEventType type,
                            int64_t valueChange, const std::string& location,
                            CurrencyDetails* customData = nullptr);
void DecreaseMiniEventToken(const std::shared_ptr<DBGameData>& gameData, MiniEventType type,
                            int64_t valueChange, const std::string& location,
                            CurrencyDetails* customData = nullptr);

// The user-property map of the cached game data; writes hand the record back to the cache (no file write).
void ClearUserProperty(const std::string& key);
void SetUserProperty(const std::string& key, const std::string& value, bool forceUpdate = false);
// `defaultValue` when nothing, null or the empty text is stored.
std::string GetUserProperty(const std::string& key, const std::string& defaultValue);
int32_t GetUserPropertyInt(const std::string& key, int32_t defaultValue);

void SetUserCustom(const std::string& key, const std::string& value);
// `defaultValue` while the player has no custom map; with one, the stored text or null for a missing key.
std::optional<std::string> GetUserCustom(const std::string& key, std::optional<std::string> defaultValue);

void SetKey(const std::string& keyName, int32_t count);
// 0 when the key was never counted.
int32_t GetKey(const std::string& keyName);

}  // namespace DBHelper
