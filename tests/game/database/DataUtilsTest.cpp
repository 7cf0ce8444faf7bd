// Map helpers: keys come out in the map's own order.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/database/DataUtils.h"

namespace {

TEST(DataUtils, GetKeysKeepsTheMapsOrder) {
    nlohmann::ordered_map<std::string, float> weights;
    weights["zeta"] = 1.5f;
    weights["alpha"] = 0.5f;
    weights["mid"] = 2.0f;
    EXPECT_EQ(DataUtils::GetKeys(weights), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_TRUE(DataUtils::GetKeys(nlohmann::ordered_map<std::string, float>()).empty());
}

}  // namespace
