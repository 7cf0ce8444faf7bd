// The record stores: key order with reused positions, list replacement rules and keyless records.
#include <gtest/gtest.h>

#include "game/database/CacheTable.h"
#include "game/database/MemoryCache.h"

namespace {

// Records go into a CacheTable by adding, saving and replacing, and the order of their keys is
// read back to show which position each one took. The table gets a record's key from getId, so
// this small type is all it needs. MemoryCache is checked on top of that: it keeps a separate
// store for each record type.
struct Item {
    std::string key;
    int value = 0;
    std::string getId() const { return key; }
};

std::shared_ptr<Item> item(std::string key, int value = 0) {
    return std::make_shared<Item>(Item{std::move(key), value});
}

std::vector<std::string> keys(const CacheTable<Item>& table) {
    std::vector<std::string> result;
    // An empty store returns no list at all, which becomes an empty vector here.
    if (auto list = table.GetListItems())
        for (const auto& i : *list)
            result.push_back(i->key);
    return result;
}

TEST(CacheTable, ListsKeysInArrivalOrderReusingTheLastFreedPositionFirst) {
    CacheTable<Item> table;
    table.AddItems({item("a"), item("b"), item("c"), item("d")});
    table.SaveItem(item("b", 2));  // a replaced entry keeps its place
    EXPECT_EQ(keys(table), (std::vector<std::string>{"a", "b", "c", "d"}));
    auto b = table.GetItem("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->value, 2);

    // Frees b's position 1 and then d's position 3; the unknown key is ignored. The last freed is
    // used first, so e goes to 3, f to 1, and g is appended at 4.
    table.DeleteIds({"b", "d", "missing"});
    table.SaveItem(item("e"));  // takes d's position, freed last
    table.SaveItem(item("f"));  // then b's
    table.SaveItem(item("g"));
    EXPECT_EQ(keys(table), (std::vector<std::string>{"a", "f", "c", "e", "g"}));

    table.ClearItems();
    // If clearing had left the old positions to be reused last first, y would be listed before z.
    table.AddItems({item("z"), item("y")});
    EXPECT_EQ(keys(table), (std::vector<std::string>{"z", "y"}));
}

TEST(CacheTable, ListReplacementRules) {
    CacheTable<Item> table;
    EXPECT_FALSE(table.GetListItems().has_value()) << "an empty store lists none, not an empty list";
    EXPECT_TRUE(table.NeedReload());

    table.AddItems({item("a"), item("b")});
    table.SaveConfigs(std::nullopt);
    EXPECT_EQ(keys(table), (std::vector<std::string>{"a", "b"})) << "an absent list changes nothing";
    // A list that is present replaces the whole content; a and b are not merged with c.
    table.SaveConfigs(std::vector<std::shared_ptr<Item>>{item("c")});
    EXPECT_EQ(keys(table), (std::vector<std::string>{"c"}));
    table.ReplaceItems({});
    EXPECT_TRUE(table.NeedReload());
}

TEST(CacheTable, KeysAreExactAndEmptyKeysNeverEnter) {
    CacheTable<Item> table;
    // The empty key and the null pointer are skipped without keeping Key out.
    table.AddItems({item(""), item("Key"), nullptr});
    EXPECT_EQ(keys(table), (std::vector<std::string>{"Key"}));
    EXPECT_FALSE(table.GetItem(""));
    EXPECT_FALSE(table.GetItem("key"));
    EXPECT_TRUE(table.GetItem("Key"));
}

TEST(MemoryCache, StoresArePerTypeAndAskingForAReloadMakesNone) {
    // Never stored; it only gives the cache a second type to be asked about.
    struct Other {
        std::string getId() const { return "o"; }
    };
    MemoryCache cache;
    EXPECT_TRUE(cache.NeedReloadCache<Item>());
    cache.SaveItem(item("a"));
    EXPECT_FALSE(cache.NeedReloadCache<Item>());
    EXPECT_TRUE(cache.NeedReloadCache<Other>());
    // The key exists, but in the store for Item, and a lookup does not cross types.
    EXPECT_FALSE(cache.GetItem<Other>("a"));
    auto a = cache.GetItem<Item>("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->key, "a");
    cache.ClearCache();
    EXPECT_TRUE(cache.NeedReloadCache<Item>());
}

}  // namespace
