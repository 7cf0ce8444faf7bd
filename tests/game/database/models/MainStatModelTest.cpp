// Covers the stat node: multiplicative chains, sums and a node without children.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/database/models/MainStatModel.h"

namespace {

// A multiple chain starts from its first child and applies the later ones as bonuses: 30 * 1.5 *
// 1.2 = 54. After a zero base, 0.5 takes the base's place, and the zeros behind it leave it at
// 0.5.
TEST(MainStatModelTest, ChainsAndSums) {
    using T = MainStatModel::MainStatCalcType;
    auto leaf = [](double v) {
        return MainStatModel::NewMainStat(HeroMainStat::ATK, T::additive, v, std::nullopt);
    };
    struct Case {
        const char* name;
        T type;
        std::vector<double> children;
        double expected;
    } cases[] = {
        {"base then bonuses", T::multiple, {30, 0.5, 0.2}, 54},
        {"zero base: the next child is the base", T::multiple, {0, 0.5, 0, 0}, 0.5},
        {"zero bonus keeps the value", T::multiple, {10, 0, 0}, 10},
        {"sum", T::additive, {0.1, 0.2, 0.3}, 0.6},
    };
    for (const Case& c : cases) {
        MainStatModel::Children children;
        for (double v : c.children)
            children.push_back(leaf(v));
        // The stored 99 equals no expected result, so a CalcValue that returned it instead of
        // combining the children would fail every case.
        auto root = MainStatModel::NewMainStat(HeroMainStat::ATK, c.type, 99, children);
        EXPECT_NEAR(root->CalcValue(), c.expected, 1e-12) << c.name;
        // CalcValue must also write its result into the node, since value is read here after the
        // call.
        EXPECT_NEAR(root->value, c.expected, 1e-12) << c.name;
    }
    auto lone = MainStatModel::NewMainStat(HeroMainStat::HP, T::multiple, 7, MainStatModel::Children{});
    EXPECT_EQ(lone->CalcValue(), 7);  // no children: the stored value
}

}  // namespace
