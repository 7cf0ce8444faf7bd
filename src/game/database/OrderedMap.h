// A map that keeps its entries in the order their keys were first added: the dictionaries of the records,
// whose JSON form lists the entries in that order.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

// Entries live in one vector: the maps of the progress record hold a handful to a few hundred entries, where
// a linear search beats hashing and the order costs nothing. Erasing keeps the order of the others.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            (*this)[key] = value;
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    template <class Key>
    iterator find(const Key& key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == key) return it;
        return entries_.end();
    }
    template <class Key>
    const_iterator find(const Key& key) const {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == key) return it;
        return entries_.end();
    }
    template <class Key>
    bool contains(const Key& key) const {
        return find(key) != end();
    }

    // The value under `key`, or null.
    template <class Key>
    V* get(const Key& key) {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    template <class Key>
    const V* get(const Key& key) const {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }

    // Adds a default value at the end when the key is new.
    V& operator[](const K& key) {
        auto it = find(key);
        if (it != end()) return it->second;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }

    // Replaces the value of an existing key in its place, else appends.
    void set(const K& key, V value) {
        auto it = find(key);
        if (it != end())
            it->second = std::move(value);
        else
            entries_.emplace_back(key, std::move(value));
    }

    // Adds only a new key; true when it was added.
    std::pair<iterator, bool> emplace(const K& key, V value) {
        auto it = find(key);
        if (it != end()) return {it, false};
        entries_.emplace_back(key, std::move(value));
        return {std::prev(entries_.end()), true};
    }

    template <class Key>
    bool erase(const Key& key) {
        auto it = find(key);
        if (it == end()) return false;
        entries_.erase(it);
        return true;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries_;
};
