// The in-memory store of one record type: records by cache key, listed in the order their keys came in.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/database/RecordFields.h"

class CacheTableBase {
public:
    virtual ~CacheTableBase() = default;
};

template <CachableObject T>
class CacheTable final : public CacheTableBase {
public:
    using List = std::vector<std::shared_ptr<T>>;

    CacheTable() : revision_(NextRevision()) {}

    // A value that changes with every change of the store; no two stores of T share one, so a value
    // derived from the records can be kept until it changes.
    uint64_t Revision() const { return revision_; }

    std::shared_ptr<T> GetItem(const std::string& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : slots_[it->second];
    }

    // Replaces the entry under the record's key; records without a key never enter.
    void SaveItem(const std::shared_ptr<T>& item) {
        if (!item) return;
        std::string key = item->getId();
        if (key.empty()) return;
        revision_ = NextRevision();
        auto it = index_.find(key);
        if (it != index_.end()) {
            slots_[it->second] = item;
            return;
        }
        size_t slot = slots_.size();
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
            slots_[slot] = item;
        } else {
            slots_.push_back(item);
        }
        index_.emplace(std::move(key), slot);
    }

    void AddItems(const List& items) {
        for (const auto& item : items)
            SaveItem(item);
    }

    void ReplaceItems(const List& items) {
        ClearItems();
        AddItems(items);
    }

    // An absent list changes nothing; a present one replaces the whole store.
    void SaveConfigs(const std::optional<List>& items) {
        if (items) ReplaceItems(*items);
    }
    void SaveConfigs(const List& items) { ReplaceItems(items); }

    // A new list of the entries, or none when the store is empty.
    std::optional<List> GetListItems() const {
        if (index_.empty()) return std::nullopt;
        List list;
        list.reserve(index_.size());
        for (const auto& item : slots_)
            if (item) list.push_back(item);
        return list;
    }

    void DeleteIds(const std::vector<std::string>& keys) {
        for (const auto& key : keys)
            DeleteId(key);
    }

    // A freed position is taken by the next new key, the last freed first.
    void DeleteId(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        revision_ = NextRevision();
        slots_[it->second] = nullptr;
        freeSlots_.push_back(it->second);
        index_.erase(it);
    }

    void ClearItems() {
        revision_ = NextRevision();
        index_.clear();
        slots_.clear();
        freeSlots_.clear();
    }

    bool NeedReload() const { return index_.empty(); }

private:
    static uint64_t NextRevision() {
        static uint64_t last = 0;
        return ++last;
    }

    uint64_t revision_;
    std::unordered_map<std::string, size_t> index_;
    List slots_;  // empty slots are free positions
    std::vector<size_t> freeSlots_;
};
