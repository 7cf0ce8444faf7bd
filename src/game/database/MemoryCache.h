// The set of record stores, one per record type, created on first use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/MainThread.h"
#include "game/database/CacheTable.h"

// Keeps one CacheTable per record type behind type-erased pointers and routes every typed call to
// the table of its T. The forwarding templates all go through GetCacheTable, which checks the
// thread and makes a missing table, so even a read or a delete leaves an empty one behind.
// NeedReloadCache does its own lookup to avoid that. The map owns the tables, so a reference from
// GetCacheTable must not be kept across ClearCache.
class MemoryCache {
public:
    template <CachableObject T>
    CacheTable<T>& GetCacheTable() {
        VEXBOLT_CHECK_MAIN_THREAD("the record cache");
        // A type seen for the first time gets a null pointer here, which the next line fills.
        auto& slot = cacheTableDict[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<CacheTable<T>>();
        // The cast has no runtime check: it holds because the slot under typeid(T) is only ever
        // filled with a CacheTable<T>.
        return static_cast<CacheTable<T>&>(*slot);
    }

    // True when T has no store yet (none is made) or an empty one.
    template <CachableObject T>
    bool NeedReloadCache() const {
        VEXBOLT_CHECK_MAIN_THREAD("the record cache");
        auto it = cacheTableDict.find(std::type_index(typeid(T)));
        // The end() test must stay first, since the right side dereferences the iterator.
        return it == cacheTableDict.end() || static_cast<const CacheTable<T>&>(*it->second).NeedReload();
    }

    template <CachableObject T>
    void AddItems(const std::vector<std::shared_ptr<T>>& items) {
        GetCacheTable<T>().AddItems(items);
    }
    template <CachableObject T>
    void DeleteId(const std::string& key) {
        GetCacheTable<T>().DeleteId(key);
    }
    template <CachableObject T>
    void DeleteIds(const std::vector<std::string>& keys) {
        GetCacheTable<T>().DeleteIds(keys);
    }
    template <CachableObject T>
    std::shared_ptr<T> GetItem(const std::string& key) {
        return GetCacheTable<T>().GetItem(key);
    }
    template <CachableObject T>
    std::optional<std::vector<std::shared_ptr<T>>> GetListItems() {
        return GetCacheTable<T>().GetListItems();
    }
    template <CachableObject T>
    void ReplaceItems(const std::vector<std::shared_ptr<T>>& items) {
        GetCacheTable<T>().ReplaceItems(items);
    }
    // T can be deduced here only from an argument that already is an optional; a plain vector goes
    // to the overload below.
    template <CachableObject T>
    void SaveConfigs(const std::optional<std::vector<std::shared_ptr<T>>>& items) {
        GetCacheTable<T>().SaveConfigs(items);
    }
    template <CachableObject T>
    void SaveConfigs(const std::vector<std::shared_ptr<T>>& items) {
        GetCacheTable<T>().SaveConfigs(items);
    }
    template <CachableObject T>
    void SaveItem(const std::shared_ptr<T>& item) {
        GetCacheTable<T>().SaveItem(item);
    }

    // Drops every store.
    void ClearCache() {
        VEXBOLT_CHECK_MAIN_THREAD("the record cache");
        cacheTableDict.clear();
    }

private:
    std::unordered_map<std::type_index, std::unique_ptr<CacheTableBase>> cacheTableDict;
};
