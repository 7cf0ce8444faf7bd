// The facade through which the game reads and writes records: the record cache in front of the file.
//
// DBHelper is a namespace rather than a class so that each feature family (heroes, gear, shop, ...) adds its
// operations from its own header; callers write DBHelper::GetList<T>() either way.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/SimpleLog.h"
#include "game/database/DBService.h"
#include "game/database/MemoryCache.h"

// A subsystem that keeps models built from a table's rows specialises this for that record type, next to
// the record's declaration, to refresh the models after DBHelper writes rows of that type.
template <class T>
struct DBWriteHooks {
    // After AddNewItem / AddNewItems with at least one record.
    static void AfterAdd(const RecordList<T>&) {}
    // After ReplaceItems with at least one record.
    static void AfterReplace(const RecordList<T>&) {}
};

namespace DBHelper {

// Used from the main thread only.
inline MemoryCache memoryCache;

namespace detail {
// Fills an empty store from the whole table and returns the rows read.
template <DBRecord T>
RecordList<T> loadTable() {
    RecordList<T> rows = DBService::getInstance().GetList<T>();
    memoryCache.AddItems<T>(rows);
    return rows;
}
}  // namespace detail

// The cached list; the whole table is read when the store is empty. Never fails: errors are logged and
// give an empty list.
template <DBRecord T>
RecordList<T> GetList() {
    try {
        if (auto cached = memoryCache.GetListItems<T>()) return std::move(*cached);
        return detail::loadTable<T>();
    } catch (const std::exception& e) {
        SimpleLog::LogError(T::fields().tableName() + " List error: " + e.what() + " - StackTrace: ");
        return {};
    }
}

// The record under the cache key, reading the table first when the store is empty.
template <DBRecord T>
std::shared_ptr<T> GetItemById(const std::string& itemId) {
    if (memoryCache.NeedReloadCache<T>()) detail::loadTable<T>();
    return memoryCache.GetItem<T>(itemId);
}

// Insert or replace, cache first. A store that was never filled is filled from the table first, so a
// later GetList still lists the whole table.
template <DBRecord T>
void AddNewItem(const std::shared_ptr<T>& item) {
    if (!item) return;
    if (memoryCache.NeedReloadCache<T>()) detail::loadTable<T>();
    memoryCache.SaveItem(item);
    DBService::getInstance().AddNewItem(item);
    DBWriteHooks<T>::AfterAdd({item});
}

template <DBRecord T>
void AddNewItems(const RecordList<T>& items) {
    if (items.empty()) return;
    if (memoryCache.NeedReloadCache<T>()) detail::loadTable<T>();
    memoryCache.AddItems(items);
    DBService::getInstance().AddNewItems(items);
    DBWriteHooks<T>::AfterAdd(items);
}

// The table and the store end up holding exactly `items`. The file is written first: when it fails, the
// store keeps what the file still holds.
template <DBRecord T>
void ReplaceItems(const RecordList<T>& items) {
    DBService::getInstance().ReplaceItems(items);
    memoryCache.ReplaceItems(items);
    if (!items.empty()) DBWriteHooks<T>::AfterReplace(items);
}

// As ReplaceItems for a present list; an absent list changes neither the store nor the file.
template <DBRecord T>
void SaveConfigs(const std::optional<RecordList<T>>& items) {
    if (!items) return;
    DBService::getInstance().SaveConfigs(*items);
    memoryCache.SaveConfigs(*items);
}
template <DBRecord T>
void SaveConfigs(const RecordList<T>& items) {
    DBService::getInstance().SaveConfigs(items);
    memoryCache.SaveConfigs(items);
}

// Empties the record cache.
void ClearCache();
// Forgets every cached record (the cached game-data and player rows too) and empties the player tables.
// Fails with DBException, changing nothing, while the stored progress row cannot be read.
void ClearAllPlayerData();

}  // namespace DBHelper
