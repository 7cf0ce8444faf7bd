// TakeLast and GetOrDefault.
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/MiscExtensions.h"

namespace {

// Checks the tail of a sequence for counts above, equal to and below its length, and map lookups
// that fall back to a given value.
TEST(MiscExtensionsTest, TakeLastKeepsOrder) {
    const std::vector<std::string> abc = {"a", "b", "c"};
    struct Case {
        int n;
        std::vector<std::string> expected;
    } cases[] = {
        {5, {"a", "b", "c"}}, {3, {"a", "b", "c"}}, {2, {"b", "c"}}, {1, {"c"}}, {0, {}}, {-1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MiscExtensions::TakeLast(abc, c.n), c.expected) << c.n;
    // An empty source gives an empty result even when items are asked for.
    EXPECT_TRUE(MiscExtensions::TakeLast(std::vector<int>{}, 3).empty());
    // The result has the container type of the source, so a list yields a list.
    EXPECT_EQ(MiscExtensions::TakeLast(std::list<int>{1, 2, 3, 4}, 2), (std::list<int>{3, 4}));
}

TEST(MiscExtensionsTest, GetOrDefault) {
    const std::map<std::string, int> values = {{"a", 1}};
    EXPECT_EQ(DictionaryCustomExtensions::GetOrDefault(values, "a", 7), 1);
    EXPECT_EQ(DictionaryCustomExtensions::GetOrDefault(values, "b", 7), 7);
    EXPECT_EQ(DictionaryCustomExtensions::GetOrDefault(&values, "a", 7), 1);
    // The lookup also takes a pointer, and a null map behaves like an empty one: the default comes
    // back.
    const std::unordered_map<int, std::string>* absent = nullptr;
    EXPECT_EQ(DictionaryCustomExtensions::GetOrDefault(absent, 3, "none"), "none");
}

}  // namespace
