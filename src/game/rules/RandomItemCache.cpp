// The random equipment cache and its file.
#include "game/rules/RandomItemCache.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Folders.h"
#include "engine/text/NumberFormat.h"
#include "game/core/MyUtilsFormula.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperLookups.h"
#include "game/gear/EquipmentUtils.h"

namespace {

std::filesystem::path cacheFile() {
    return engine::folders().dataDir / RandomItemCache::_jsonFileName;
}

// Holds the one cache behind a function, so it can be emptied by a reset and built again later.
std::unique_ptr<RandomItemCache>& instance() {
    static std::unique_ptr<RandomItemCache> cache;
    return cache;
}

bool hasText(const std::optional<std::string>& text) {
    return text && !text->empty();
}

// Answers an empty text when the draw gives no row or a row without a code; cachedCode treats such
// a text as not cached.
std::string randomCode() {
    const auto row = EquipmentUtils::GetRandomEquipment(0);
    return row && row->name_code ? *row->name_code : std::string();
}

}  // namespace

RandomItemCache::RandomItemCache() {
    LoadJson();
}

// The reset entry is registered once, on the first call. After a reset the next call builds a new
// cache and reads the file again, so a reference obtained earlier must not be kept across a reset.
RandomItemCache& RandomItemCache::getInstance() {
    static const engine::ResetEntry reset("random item cache", engine::ResetStage::Instances,
                                          [] { instance().reset(); });
    if (!instance()) instance() = std::make_unique<RandomItemCache>();
    return *instance();
}

void RandomItemCache::LoadJson() {
    randomCacheId.clear();
    const auto path = cacheFile();
    const std::optional<std::string> text = engine::readWholeFile(path);
    if (!text || text->empty()) return;
    // With exceptions turned off, broken text yields a discarded value, which then fails the
    // object check below.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        engine::log::error("{} is not a JSON object; the random item cache starts empty", path.string());
        return;
    }
    // Read into a separate map first: one bad value leaves the cache empty instead of half filled.
    OrderedMap<std::string, std::string> read;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            engine::log::error("{} holds a value that is not a text; the random item cache starts empty",
                               path.string());
            return;
        }
        read.set(key, value.get<std::string>());
    }
    randomCacheId = std::move(read);
}

// Drawn items live in memory until this is called, as RandomEquipment does not save them.
bool RandomItemCache::SaveJson() {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : randomCacheId)
        json[key] = value;
    const std::string text = json.dump();
    SimpleLog::Log("Save Random Cache:" + text);
    std::string error;
    if (!engine::writeFileAtomic(cacheFile(), text, error)) {
        engine::log::error("The random item cache was not saved: {}", error);
        return false;
    }
    return true;
}

void RandomItemCache::UpdateMaxLevel() {
    max_level = 10;
}

// Draws for an item that has a key but no fixed code, and stores two entries: for the key "a", the
// code under "a" and the level under "a_level". Calling it again for the same key replaces both.
void RandomItemCache::RandomEquipment(const EquipmentItem& item) {
    if (hasText(item.e_name_code) || !hasText(item.key)) return;
    randomCacheId.set(*item.key, randomCode());
    randomCacheId.set(*item.key + "_level", std::to_string(RandomLevel(item.level, item.flevel, max_level)));
}

// A fixed level wins, then the formula, and without either the level is drawn at random. The
// formula's result is rounded down and kept to at least 1: 7.9 gives 7, while 1.5 and -3 give 1.
int32_t RandomItemCache::RandomLevel(int32_t level, const std::optional<std::string>& flevel,
                                     int32_t maxLevel) const {
    if (level > 0) return level;
    if (!hasText(flevel)) return DBHelper::randomLevel();
    double value = 0;
    try {
        value = (*MyUtils::ParseFunc(*flevel, "max_level"))({static_cast<double>(maxLevel)});
    } catch (const MyUtils::FormulaError& error) {
        engine::log::error("The level formula \"{}\" does not compile ({}); level 1", *flevel, error.what());
        return 1;
    }
    // Infinite, NaN and too large values are caught before the cast, because converting a double
    // that does not fit an int32_t is undefined behaviour.
    if (!std::isfinite(value)) return 1;
    const double floored = std::floor(value);
    if (floored < 2) return 1;
    if (floored >= 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(floored);
}

// The pointer leads into the cache, so it must not be kept across a change of the map.
const std::string* RandomItemCache::cachedCode(const EquipmentItem& item) const {
    if (!hasText(item.key)) return nullptr;
    const std::string* code = randomCacheId.get(*item.key);
    return code && !code->empty() ? code : nullptr;
}

// With neither a fixed nor a cached code, each call draws anew and stores nothing, so two calls
// may answer different items.
std::string RandomItemCache::GetItemId(const EquipmentItem& item) const {
    if (hasText(item.e_name_code)) return *item.e_name_code;
    if (const std::string* code = cachedCode(item)) return *code;
    return randomCode();
}

// Does not draw: 0 means that no level is fixed or cached, or that the cached text is not a
// number.
int32_t RandomItemCache::GetItemLevel(const EquipmentItem& item) const {
    if (item.level > 0) return item.level;
    if (!hasText(item.key)) return 0;
    const std::string* text = randomCacheId.get(*item.key + "_level");
    if (!text) return 0;
    return engine::parseInt32(*text).value_or(0);
}

// The first item that has a key and no fixed code decides for the whole offer; items after it are
// not looked at. NotHas means that the offer has no such item.
CacheStatus RandomItemCache::IsExist(const OfferData& offer) const {
    for (const auto& item : offer.equipments) {
        if (!item || hasText(item->e_name_code) || !hasText(item->key)) continue;
        return cachedCode(*item) ? CacheStatus::Cached : CacheStatus::NotCached;
    }
    return CacheStatus::NotHas;
}
