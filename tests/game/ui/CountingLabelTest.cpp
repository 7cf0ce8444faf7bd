// Covers the counting label: its steps and pulses in game time, the callback, counting down, a count
// replacing a running one and labels that are not active.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUiFixture.h"
#include "LivePart.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/CountingLabel.h"

namespace {

constexpr double kCountingFrame = 0.001;

class CountingLabelTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        canvas = engine::ui::createCanvas("Canvas");
        engine::ui::Text* text = engine::ui::createText("Points", &canvas->gameObject(), "0");
        text->transform().setLocalScale({2.0f, 2.0f, 1.0f});
        label = text->gameObject().addComponent<CountingLabel>();
    }
    std::string shown() const { return gameui::live(label->lbCount).text(); }
    float scale() const { return label->transform().localScale().x; }
    // Steps 1 ms frames for `seconds`, noting every text shown on the way.
    std::vector<std::string> watch(double seconds) {
        std::vector<std::string> texts;
        for (int i = 0; i < static_cast<int>(seconds / kCountingFrame + 0.5); ++i) {
            engine.step(kCountingFrame);
            if (texts.empty() || texts.back() != shown()) texts.push_back(shown());
        }
        return texts;
    }

    engine::ui::Canvas* canvas = nullptr;
    CountingLabel* label = nullptr;
};

TEST_F(CountingLabelTest, TakesItsTextAndScaleFromItsObject) {
    ASSERT_NE(label->lbCount.get(), nullptr);
    EXPECT_EQ(label->originScale, (engine::Vec3{2.0f, 2.0f, 1.0f}));
    label->SetValue(42);
    EXPECT_EQ(shown(), "42");
    EXPECT_FLOAT_EQ(label->countValue, 42.0f);
}

TEST_F(CountingLabelTest, CountsUpToSevenInTenPulsingStepsAndCallsBackOnce) {
    int finished = 0;
    label->CountTo(7, 1.0f, [&] { ++finished; });
    EXPECT_TRUE(label->IsCounting());
    engine.runFrames(40, kCountingFrame);  // the first half step: resting size, no value yet
    EXPECT_EQ(shown(), "0");
    EXPECT_FLOAT_EQ(scale(), 2.0f);
    engine.runFrames(20, kCountingFrame);  // the first step shows enlarged
    EXPECT_FLOAT_EQ(scale(), 2.2f);
    EXPECT_EQ(shown(), "0");  // 0.7 shows as 0
    engine.runFrames(50, kCountingFrame);
    EXPECT_FLOAT_EQ(scale(), 2.0f);

    const std::vector<std::string> texts = watch(1.0);
    for (const std::string& text : texts)
        EXPECT_LE(std::stoi(text), 7) << text;
    EXPECT_EQ(shown(), "7");
    EXPECT_FLOAT_EQ(label->countValue, 7.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(label->IsCounting());
    EXPECT_FLOAT_EQ(scale(), 2.0f);  // a finished label rests at its own size
}

TEST_F(CountingLabelTest, ShortAndEmptyCountsTakeOneStep) {
    struct Case {
        const char* name;
        int32_t from;
        int32_t to;
        float time;
        float pulse;  // the scale shown by the step
    } cases[] = {
        {"a count of no time lasts 0.1 s", 0, 100, 0.0f, 2.2f},
        {"the value already shown does not pulse", 5, 5, 1.0f, 2.0f},
    };
    for (const Case& c : cases) {
        label->SetValue(c.from);
        int finished = 0;
        label->CountTo(c.to, c.time, [&] { ++finished; });
        engine.runFrames(60, kCountingFrame);  // just past the first step
        EXPECT_EQ(shown(), std::to_string(c.to)) << c.name;
        EXPECT_FLOAT_EQ(scale(), c.pulse) << c.name;
        EXPECT_EQ(finished, 0) << c.name;
        engine.runFrames(50, kCountingFrame);
        EXPECT_EQ(finished, 1) << c.name;
    }
}

TEST_F(CountingLabelTest, CountingDownEndsAtOrBelowTheTarget) {
    label->SetValue(100);
    int finished = 0;
    label->CountTo(40, 0.5f, [&] { ++finished; });
    EXPECT_FALSE(label->isGrow);
    const std::vector<std::string> texts = watch(0.6);
    ASSERT_GE(texts.size(), 5u);
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_LT(std::stoi(texts[i]), std::stoi(texts[i - 1]));
    EXPECT_EQ(shown(), "40");
    EXPECT_EQ(finished, 1);
}

TEST_F(CountingLabelTest, GameTimePausesTheCount) {
    label->CountTo(10, 1.0f);
    engine.runFrames(300, kCountingFrame);
    const std::string before = shown();
    engine::Time::setTimeScale(0.0f);
    engine.runFrames(2000, kCountingFrame);
    EXPECT_EQ(shown(), before);
    engine::Time::setTimeScale(1.0f);
    engine.runFrames(1000, kCountingFrame);
    EXPECT_EQ(shown(), "10");
}

TEST_F(CountingLabelTest, ANewCountStopsTheRunningOne) {
    int first = 0;
    int second = 0;
    label->CountTo(1000, 1.0f, [&] { ++first; });
    engine.runFrames(500, kCountingFrame);
    const float reached = label->countValue;
    EXPECT_GT(reached, 0.0f);
    label->CountTo(0, 1.0f, [&] { ++second; });
    const std::vector<std::string> texts = watch(1.2);
    // Only the new count moves the label: downward all the way, from where the old one stood.
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_LT(std::stoi(texts[i]), std::stoi(texts[i - 1]));
    EXPECT_LE(std::stoi(texts.front()), static_cast<int>(reached));
    EXPECT_EQ(shown(), "0");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CountingLabelTest, InactiveLabelsShowTheTargetAtOnce) {
    int finished = 0;
    label->gameObject().setActive(false);
    label->CountTo(250, 1.0f, [&] { ++finished; });
    EXPECT_EQ(shown(), "250");
    EXPECT_EQ(label->targetValue, 250);
    engine.runFrames(2000, kCountingFrame);
    EXPECT_EQ(finished, 0);

    // A count cut short by hiding the label leaves the target shown, without the callback.
    label->gameObject().setActive(true);
    label->CountTo(500, 1.0f, [&] { ++finished; });
    engine.runFrames(300, kCountingFrame);
    label->gameObject().setActive(false);
    EXPECT_EQ(shown(), "500");
    EXPECT_FLOAT_EQ(scale(), 2.0f);
    label->gameObject().setActive(true);
    engine.runFrames(2000, kCountingFrame);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(shown(), "500");
}

}  // namespace
