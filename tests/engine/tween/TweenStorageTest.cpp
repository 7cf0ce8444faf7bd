// The manager's own records: nodes that stay put while callbacks make many tweens, and the index by target
// as a target gains and loses tweens.
#include <gtest/gtest.h>

#include <vector>

#include "TweenTestSupport.h"

namespace engine::testing {
namespace {

class TweenStorageTest : public TweenFixture {};

TEST_F(TweenStorageTest, TweensPlayOnWhileTheirCallbacksMakeTenThousandTweens) {
    std::vector<float> made(20000, 0.0f);
    auto makeTweens = [&](size_t from) {
        for (size_t i = from; i < from + 10000; ++i) {
            float* value = &made[i];
            tweens.to([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.5f);
        }
    };
    Probe tween;
    Probe nested;
    bool completed = false;
    tween.to(tweens, 10.0f, 1.0f).onStart([&] { makeTweens(0); }).onComplete([&] { completed = true; });
    TweenHandle sequence = tweens.sequence();
    sequence.insertCallback(0.0f, [&] { makeTweens(10000); }).append(nested.to(tweens, 4.0f, 1.0f));

    step(0.5);
    EXPECT_FLOAT_EQ(tween.value, 5.0f);
    EXPECT_FLOAT_EQ(nested.value, 2.0f);
    step(0.5);
    EXPECT_EQ(tween.value, 10.0f);
    EXPECT_EQ(nested.value, 4.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(sequence.isActive());
    for (float value : made)
        ASSERT_EQ(value, 1.0f);  // made in the first update, played out in the second
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenStorageTest, KillByTargetFindsEveryTweenOfATargetWithFewOrMany) {
    for (const int count : {1, 3, 4, 9}) {
        SCOPED_TRACE(count);
        int target = 0;
        int other = 0;
        std::vector<Probe> probes(static_cast<size_t>(count));
        std::vector<TweenHandle> handles;
        for (Probe& probe : probes)
            handles.push_back(probe.to(tweens, 1.0f, 1.0f).setTarget(&target));
        Probe outsider;
        outsider.to(tweens, 1.0f, 1.0f).setTarget(&other);
        // A kill and a retarget take tweens out of the target's list; the rest stay findable.
        handles.front().kill();
        if (count > 1) handles.back().setTarget(&other);
        step(0.1);
        const int left = count > 1 ? count - 2 : 0;
        EXPECT_EQ(tweens.completeByTarget(&target), left);
        EXPECT_EQ(tweens.killByTarget(&target), 0);  // completing them killed them
        for (size_t i = 1; i + 1 < probes.size(); ++i)
            EXPECT_EQ(probes[i].value, 1.0f);
        EXPECT_EQ(tweens.killByTarget(&other), count > 1 ? 2 : 1);
        EXPECT_EQ(tweens.activeCount(), 0);
    }
}

}  // namespace
}  // namespace engine::testing
