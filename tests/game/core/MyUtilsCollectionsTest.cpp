// Map merging and in-place shuffling of MyUtils.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "game/core/MyUtilsCollections.h"

namespace {

using Map = std::map<std::string, int>;

TEST(MyUtilsCollectionsTest, MergingMaps) {
    const Map added = {{"a", 1}, {"b", 2}};
    Map range = {{"a", 5}};
    MyUtils::AddRange(range, added);
    EXPECT_EQ(range, (Map{{"a", 1}, {"b", 2}}));
    Map override = {{"a", 5}};
    MyUtils::AddRangeOverride(override, added);
    EXPECT_EQ(override, (Map{{"a", 1}, {"b", 2}}));
    Map newOnly = {{"a", 5}};
    MyUtils::AddRangeNewOnly(newOnly, added);
    EXPECT_EQ(newOnly, (Map{{"a", 5}, {"b", 2}}));
    EXPECT_EQ(added, (Map{{"a", 1}, {"b", 2}}));
    Map unchanged = {{"x", 9}};
    MyUtils::AddRange(unchanged, Map{});
    MyUtils::AddRangeNewOnly(unchanged, Map{});
    EXPECT_EQ(unchanged, (Map{{"x", 9}}));
    MyUtils::AddRange(unchanged, unchanged);
    EXPECT_EQ(unchanged, (Map{{"x", 9}}));
}

TEST(MyUtilsCollectionsTest, MergingKeepsAnInsertionOrderedMapInOrder) {
    nlohmann::ordered_map<std::string, int> dic;
    dic["z"] = 1;
    dic["m"] = 2;
    nlohmann::ordered_map<std::string, int> added;
    added["a"] = 3;
    added["z"] = 4;
    MyUtils::AddRange(dic, added);
    std::vector<std::pair<std::string, int>> entries(dic.begin(), dic.end());
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"z", 4}, {"m", 2}, {"a", 3}}));
}

TEST(MyUtilsCollectionsTest, ShuffleDrawsFromTheWholeListEveryStep) {
    std::vector<int> draws;
    auto scripted = [&draws, next = std::vector<int>{2, 0, 1}](int min, int max) mutable {
        EXPECT_EQ(min, 0);
        EXPECT_EQ(max, 3);
        draws.push_back(next[draws.size()]);
        return draws.back();
    };
    std::vector<std::string> list = {"a", "b", "c"};
    MyUtils::MixRandom(list, scripted);
    // i=0 swaps with 2: c b a; i=1 with 0: b c a; i=2 with 1: b a c.
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(draws.size(), 3U);
}

TEST(MyUtilsCollectionsTest, ShuffleKeepsEveryItem) {
    std::mt19937 engine(7);
    const auto range = [&](int min, int max) {
        return std::uniform_int_distribution<int>(min, max - 1)(engine);
    };
    std::vector<int> empty;
    MyUtils::MixRandom(empty, range);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one = {4};
    MyUtils::MixRandom(one, range);
    EXPECT_EQ(one, std::vector<int>{4});
    std::vector<int> many(50);
    for (int i = 0; i < 50; ++i)
        many[static_cast<size_t>(i)] = i;
    MyUtils::MixRandom(many, range);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
}

TEST(MyUtilsCollectionsTest, ADrawOutsideTheListIsRefused) {
    std::vector<int> list = {1, 2, 3};
    EXPECT_THROW(MyUtils::MixRandom(list, [](int, int max) { return max; }), std::out_of_range);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

}  // namespace
