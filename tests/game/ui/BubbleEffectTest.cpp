// Covers the wobble: with the usual 0.02 s physics step it rests for its countdown, shrinks by about 0.22 in
// its first steps, swings back for about 0.4 s in all, and repeats.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/loop/Engine.h"
#include "game/ui/BubbleEffect.h"

namespace {

TEST(BubbleEffectTest, RestsThenWobblesForAboutFourTenthsOfASecondAndRepeats) {
    engine::Engine engine;
    engine::GameObject* bubble = engine::GameObject::create("Bubble");
    bubble->transform().setLocalScale({2, 2, 1});
    bubble->addComponent<BubbleEffect>();
    std::vector<float> offsets;  // x scale minus the default, one per physics step
    for (int i = 0; i < 150; ++i) {
        engine.step(0.02);
        offsets.push_back(bubble->transform().localScale().x - 2.0f);
    }
    // Steps that are off the rest scale, as runs.
    std::vector<std::pair<int, int>> wobbles;
    for (int i = 0; i < static_cast<int>(offsets.size()); ++i) {
        const bool moving = offsets[static_cast<size_t>(i)] != 0.0f;
        if (moving && (wobbles.empty() || wobbles.back().second != i - 1)) wobbles.push_back({i, i});
        if (moving) wobbles.back().second = i;
    }
    ASSERT_EQ(wobbles.size(), 2u);
    EXPECT_NEAR(wobbles[0].first * 0.02, 1.0, 0.05);                            // after the rest
    EXPECT_NEAR((wobbles[0].second - wobbles[0].first + 1) * 0.02, 0.4, 0.03);  // about 0.4 s
    EXPECT_NEAR((wobbles[1].first - wobbles[0].second) * 0.02, 1.0, 0.1);       // rests again
    float deepest = 0.0f;
    for (int i = wobbles[0].first; i <= wobbles[0].first + 3; ++i)
        deepest = std::min(deepest, offsets[static_cast<size_t>(i)]);
    EXPECT_NEAR(deepest, -0.22f, 0.01f);
}

}  // namespace
