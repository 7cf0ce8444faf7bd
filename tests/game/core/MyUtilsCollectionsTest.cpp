// Map merging and in-place shuffling of MyUtils.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/MyUtilsCollections.h"

namespace {

using Map = std::map<std::string, int>;

// The merge helpers write into their first argument and leave the second unchanged; they differ in
// who wins on a shared key. The shuffle tests run a second generator with the same seed and repeat
// the swaps by hand, so they fix the exact order and the number of draws.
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
    // Here the existing value wins: "a" stays 5 and only "b" is added. The two merges above
    // replace it with 1.
    EXPECT_EQ(newOnly, (Map{{"a", 5}, {"b", 2}}));
    EXPECT_EQ(added, (Map{{"a", 1}, {"b", 2}}));
    Map unchanged = {{"x", 9}};
    MyUtils::AddRange(unchanged, Map{});
    MyUtils::AddRangeNewOnly(unchanged, Map{});
    EXPECT_EQ(unchanged, (Map{{"x", 9}}));
    // Source and target are the same map, so the merge has to cope with reading what it writes.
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
    // An overwritten key keeps its place and a new one goes to the end: z stays first with its new
    // value 4, and a comes last.
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"z", 4}, {"m", 2}, {"a", 3}}));
}

TEST(MyUtilsCollectionsTest, ShuffleDrawsFromTheWholeListEveryStep) {
    engine::Random random(11);
    engine::Random replay(11);
    std::vector<std::string> list = {"a", "b", "c", "d", "e"};
    std::vector<std::string> expected = list;
    MyUtils::MixRandom(list, random);
    // Position i swaps with an index from the whole range 0 to 4, not just from the part not yet
    // visited. Narrowing the range would give another order for the same seed.
    for (size_t i = 0; i < expected.size(); ++i)
        std::swap(expected[i], expected[static_cast<size_t>(replay.Range(0, 5))]);
    EXPECT_EQ(list, expected);
    // Equal generators mean equal states, so an extra or missing draw would show here.
    EXPECT_EQ(random, replay);  // one draw per position, nothing more
}

TEST(MyUtilsCollectionsTest, ShuffleKeepsEveryItem) {
    engine::Random random(7);
    std::vector<int> empty;
    MyUtils::MixRandom(empty, random);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one = {4};
    MyUtils::MixRandom(one, random);
    EXPECT_EQ(one, std::vector<int>{4});
    std::vector<int> many(50);
    for (int i = 0; i < 50; ++i)
        many[static_cast<size_t>(i)] = i;
    MyUtils::MixRandom(many, random);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
    // The seed is fixed, so this outcome repeats on every run and is not left to chance.
    EXPECT_NE(many, sorted);
}

TEST(MyUtilsCollectionsTest, ShuffleDrawsOnlyFromTheStreamItIsGiven) {
    engine::random().reseed(99);
    // This is a copy, so it keeps the state from before the shuffle for the comparison at the end.
    const engine::Random gameplayBefore = engine::random().gameplay();
    engine::Random given(7);
    std::vector<int> list = {1, 2, 3, 4, 5, 6};
    MyUtils::MixRandom(list, given);
    engine::Random replay(7);
    std::vector<int> expected = {1, 2, 3, 4, 5, 6};
    for (size_t i = 0; i < expected.size(); ++i)
        std::swap(expected[i], expected[static_cast<size_t>(replay.Range(0, 6))]);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(given, replay);
    EXPECT_EQ(engine::random().gameplay(), gameplayBefore) << "the fight's stream is untouched";
}

}  // namespace
