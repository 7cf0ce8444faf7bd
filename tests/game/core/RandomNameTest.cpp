// Display names from the fixed list and random 8-character names.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/core/MyUtilsText.h"
#include "game/core/RandomName.h"

namespace {

// Checks the fixed list of names and the two ways to get a random one: GetName picks a list entry,
// and MyUtils::RandomName builds eight letters or digits. Both accept a random stream, so a fixed
// seed makes the draws repeatable. Called without a stream, they must leave the gameplay stream as
// it was.
TEST(RandomNameTest, ListHoldsTheGivenNamesThenTheFurtherOnes) {
    EXPECT_EQ(RandomName::ListName[0], "James");
    EXPECT_EQ(RandomName::ListName[23], "Lisa");
    EXPECT_EQ(RandomName::ListName[99], "Maria");
    std::set<std::string_view> distinct(RandomName::ListName.begin(), RandomName::ListName.end());
    EXPECT_EQ(distinct.size(), 137U);  // Lisa and Scott appear twice
    for (std::string_view name : RandomName::ListName) {
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), 11U) << name;
    }
}

TEST(RandomNameTest, GetNameReachesEveryEntry) {
    engine::Random random(3);
    std::set<std::string> seen;
    // With fewer than 150 entries, 5000 draws give each more than 30 chances on average, so a name
    // left out points to a wrong index range.
    for (int i = 0; i < 5000; ++i) {
        const std::string name = RandomName::GetName(random);
        EXPECT_NE(std::find(RandomName::ListName.begin(), RandomName::ListName.end(), name),
                  RandomName::ListName.end());
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), 137U);
}

TEST(RandomNameTest, GetNameDoesNotDrawFromTheGameplayStream) {
    engine::random().reseed(5);
    // A copy of the stream's state, compared by value afterwards. A single draw by either name
    // call would shift the later gameplay numbers of a seeded run.
    const engine::Random before = engine::random().gameplay();
    RandomName::GetName();
    MyUtils::RandomName();
    EXPECT_EQ(engine::random().gameplay(), before);
}

TEST(RandomNameTest, RandomCharacterNames) {
    engine::Random random(8);
    std::set<std::string> names;
    for (int i = 0; i < 200; ++i) {
        const std::string name = MyUtils::RandomName(random);
        ASSERT_EQ(name.size(), 8U);
        for (char c : name)
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << name;
        names.insert(name);
    }
    // There are 62 to the 8th, about 2.2e14, possible names, so a repeat among 200 is practically
    // ruled out.
    EXPECT_EQ(names.size(), 200U);
    // The same stream state gives the same name.
    engine::Random first(8);
    engine::Random second(8);
    EXPECT_EQ(MyUtils::RandomName(first), MyUtils::RandomName(second));
}

}  // namespace
