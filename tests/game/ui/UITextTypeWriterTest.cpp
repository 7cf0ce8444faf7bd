// Covers the typewriter label: the timings around punctuation, whole UTF-8 characters, empty and missing
// texts, restarts while typing, typing the label's own text on creation and the pause of game time.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiFixture.h"
#include "game/ui/UITextTypeWriter.h"

namespace {

using namespace engine::ui;

// 1/64 is exact in binary, so the recorded times can be compared with == and need no tolerance.
constexpr double kTypeFrame = 1.0 / 64.0;  // every wait below is a whole number of these frames

// One change of the label: the text it changed to and when. The defaulted comparison is exact for
// both.
struct Shown {
    double at;  // game seconds from the start of the test's run
    std::string text;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// GoogleTest finds this function through the argument's type and uses it to print a readable time
// and text when a comparison fails.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.at << " \"" << shown.text << "\"";
}

class UITextTypeWriterTest : public engine::ui::testing::UiTest {
protected:
    void SetUp() override {
        engine::log::setStderrEnabled(false);
        label = createText("Story", &canvas()->gameObject(), "");
        // Looks at the label once per frame and records it only when the text differs from the
        // last one seen. An entry's time is therefore the time of the frame in which the change
        // was noticed.
        hook = engine.addHook(engine::FrameHook::Tweens, [this] {
            if (label->text() != last) {
                last = label->text();
                shown.push_back({engine::Time::time() - origin, last});
            }
        });
    }
    void TearDown() override {
        engine.removeHook(hook);
        engine::Time::setTimeScale(1.0f);
        engine::log::setStderrEnabled(true);
    }
    // The object is inactive while the fields are set and is switched on last, so a writer that
    // plays on creation already has its label, delay and finish callback.
    UITextTypeWriter* writer(bool playOnAwake = false, float delayToStart = 0.0f) {
        engine::GameObject* object = &label->gameObject();
        object->setActive(false);
        auto* typing = object->addComponent<UITextTypeWriter>();
        typing->text = label;
        typing->playOnAwake = playOnAwake;
        typing->delayToStart = delayToStart;
        typing->OnFinishTextCallback = [this] { finishedAt.push_back(engine::Time::time() - origin); };
        object->setActive(true);
        return typing;
    }
    void run(double seconds) {
        engine.runFrames(static_cast<int64_t>(seconds / kTypeFrame + 0.5), kTypeFrame);
    }
    // Times are recorded from now, as delays are measured.
    void startClock() { origin = engine::Time::time(); }

    Text* label = nullptr;
    int hook = 0;
    double origin = 0.0;
    // The text the hook saw last. Tests empty it together with the record, so the blank label
    // during a start delay counts as no change and adds no entry.
    std::string last;
    std::vector<Shown> shown;
    std::vector<double> finishedAt;
};

TEST_F(UITextTypeWriterTest, PunctuationLengthensTheWaitsAroundTheNextCharacter) {
    constexpr double kStart = 0.25;
    // A plain character is followed by a wait of 0.125 s. In "a, b" the comma is held for 0.625 s
    // and the space after it for 0.5 s, so b comes at 0.125 + 0.625 + 0.5 = 1.25 s. In "a,.b" the
    // full stop follows another mark and is held for 1 s, and b is held for 0.5 s before the end
    // at 2.25 s.
    struct Case {
        std::string text;
        std::vector<Shown> expected;  // from the start of typing
        double finished;
    } cases[] = {
        {"a, b", {{0, "a"}, {0.125, "a,"}, {0.75, "a, "}, {1.25, "a, b"}}, 1.375},
        {"Hi.", {{0, "H"}, {0.125, "Hi"}, {0.25, "Hi."}}, 0.375},  // no longer wait after the last mark
        {"a,.b", {{0, "a"}, {0.125, "a,"}, {0.75, "a,."}, {1.75, "a,.b"}}, 2.25},
    };
    UITextTypeWriter* typing = writer();
    for (const Case& c : cases) {
        typing->lastCharPunctuation = false;  // a text ending in a mark leaves it set
        shown.clear();
        finishedAt.clear();
        last.clear();
        typing->ChangeText(c.text, static_cast<float>(kStart));
        // No frame runs between ChangeText and this call, so the clock and the start delay begin
        // at the same moment.
        startClock();
        run(3.0);
        std::vector<Shown> fromStart = shown;
        for (Shown& entry : fromStart)
            entry.at -= kStart;
        EXPECT_EQ(fromStart, c.expected) << c.text;
        // The finish time keeps the delay: for "a, b" it is 0.25 + 1.375 = 1.625 s. The
        // one-element list also proves that the callback ran just once.
        EXPECT_EQ(finishedAt, (std::vector<double>{kStart + c.finished})) << c.text;
    }
}

TEST_F(UITextTypeWriterTest, TypesWholeUtf8CharactersAfterTheStartDelay) {
    UITextTypeWriter* typing = writer();
    label->setText("old");
    // The four characters take 2, 3, 4 and 1 bytes. Typing byte by byte would show broken
    // characters and add more than the four expected entries.
    typing->ChangeText(std::string("\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80x"),
                       0.5f);  // é, a CJK letter, an emoji
    // The old text must be gone before any frame runs, not only when typing begins.
    EXPECT_EQ(label->text(), "");
    startClock();
    run(2.0);
    const std::vector<Shown> expected = {
        {0.5, "\xC3\xA9"},
        {0.625, "\xC3\xA9\xE6\xBC\xA2"},
        {0.75, "\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80"},
        {0.875, "\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80x"},
    };
    EXPECT_EQ(shown, expected);
}

TEST_F(UITextTypeWriterTest, EmptyAndMissingTextsFinishRightAfterTheStartDelay) {
    UITextTypeWriter* typing = writer();
    // An absent text must behave just like an empty one: the label is cleared at once and the
    // finish is reported.
    for (const std::optional<std::string>& text :
         {std::optional<std::string>(""), std::optional<std::string>()}) {
        label->setText("left over");
        finishedAt.clear();
        typing->ChangeText(text, 0.25f);
        EXPECT_EQ(label->text(), "");
        startClock();
        run(1.0);
        // With no character to wait for, the finish comes exactly at the end of the 0.25 s delay,
        // and only once.
        EXPECT_EQ(finishedAt, (std::vector<double>{0.25}));
        EXPECT_EQ(label->text(), "");
    }
}

TEST_F(UITextTypeWriterTest, ANewTextStopsTheOldOneAtOnce) {
    UITextTypeWriter* typing = writer();
    typing->ChangeText(std::string("abcdef"), 0.0f);
    run(0.25);
    EXPECT_EQ(label->text(), "ab");
    typing->ChangeText(std::string("xy"), 0.5f);
    EXPECT_EQ(label->text(), "");
    startClock();
    // Drops what the first text recorded, so that the list below holds only the second text's
    // steps.
    shown.clear();
    last.clear();
    // Long enough for the rest of "abcdef" to have been typed as well, so a first text still
    // running would show up in either list.
    run(2.0);
    EXPECT_EQ(shown, (std::vector<Shown>{{0.5, "x"}, {0.625, "xy"}}));
    EXPECT_EQ(finishedAt, (std::vector<double>{0.75}));  // the first text never finished
}

TEST_F(UITextTypeWriterTest, TypesItsLabelsOwnTextOnCreationAndHaltsWhilePaused) {
    const engine::log::TestModeLog testModeLog;
    engine::log::Capture capture;
    label->setText("Go");
    UITextTypeWriter* typing = writer(true, 0.25f);
    // The writer took its story from the label and blanked the label at once, before the first
    // frame.
    EXPECT_EQ(typing->story, "Go");
    EXPECT_EQ(label->text(), "");
    startClock();
    run(0.25);
    EXPECT_EQ(label->text(), "G");
    EXPECT_TRUE(capture.contains("Invoke play"));
    // With the time scale at 0 the frames go on but game time does not, so the second character
    // stays due. It appears only after the scale is back at 1.
    engine::Time::setTimeScale(0.0f);
    run(1.0);
    EXPECT_EQ(label->text(), "G");
    engine::Time::setTimeScale(1.0f);
    run(0.5);
    EXPECT_EQ(label->text(), "Go");
    EXPECT_EQ(finishedAt.size(), 1u);
}

}  // namespace
