// Tweens of engine objects inside sequences write, step by step, what the same tween writes on its own,
// whatever its ease, delay, loops and callbacks, and a replayed sequence writes its first play again.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/tween/TransformTweens.h"

namespace engine {
namespace {

// Plays tweens of engine objects through the frame loop and compares two runs step by step: a move
// on its own against the same move inside a sequence, and a sequence's first play against its
// replay. Comparing after every frame catches differences on the way that equal end values would
// hide. The engine must be created first, because TweenManager::current() then gives the manager
// its frames advance. The 80 steps last 1.33 s, past the longest sequence of 1.2 s.
constexpr double kStepSeconds = 1.0 / 60.0;
constexpr int kSteps = 80;  // past the end of every case
const Vec3 kEnd(4.0f, -2.0f, 1.0f);

struct MoveOptions {
    const char* name;
    Ease ease;
    float delay;
    int32_t loops;
    LoopType loopType;
    bool counted;  // with an onUpdate callback
};

// Builds the same tween for either object, so the comparison differs only in who plays it. The
// callback keeps a reference to updates, which therefore has to outlive the tween.
TweenHandle configuredMove(GameObject& object, const MoveOptions& options, int& updates) {
    TweenHandle move = DOLocalMove(object, kEnd, 0.5f)
                           .setEase(options.ease)
                           .setDelay(options.delay)
                           .setLoops(options.loops, options.loopType);
    if (options.counted) move.onUpdate([&updates] { ++updates; });
    return move;
}

TEST(TweenObjectSequence, AMoveInsideASequenceWritesWhatItWritesOnItsOwn) {
    const MoveOptions cases[] = {
        {"out quad", Ease::OutQuad, 0.0f, 1, LoopType::Restart, false},
        {"back ease past its ends", Ease::InOutBack, 0.0f, 1, LoopType::Restart, false},
        {"after a delay", Ease::Linear, 0.15f, 1, LoopType::Restart, false},
        {"two yoyo loops", Ease::InQuad, 0.0f, 2, LoopType::Yoyo, false},
        {"two incremental loops", Ease::OutCubic, 0.0f, 2, LoopType::Incremental, false},
        {"with an update callback", Ease::OutQuad, 0.0f, 1, LoopType::Restart, true},
    };
    for (const MoveOptions& options : cases) {
        SCOPED_TRACE(options.name);
        Engine engine;
        GameObject* alone = GameObject::create("Alone");
        GameObject* inside = GameObject::create("Inside");
        GameObject* other = GameObject::create("Other");
        int aloneUpdates = 0;
        int insideUpdates = 0;
        configuredMove(*alone, options, aloneUpdates);
        TweenHandle sequence = TweenManager::current().sequence();
        // The joined move runs beside the tested one for 1.2 s, longer than any case (two loops of
        // 0.5 s make 1 s). The sequence thus stays alive after the inner tween has ended, and a
        // stray write in that time would show.
        sequence.append(configuredMove(*inside, options, insideUpdates))
            .join(DOLocalMove(*other, Vec3(1.0f, 1.0f), 1.2f));
        for (int step = 0; step < kSteps; ++step) {
            engine.runFrames(1, kStepSeconds);
            const Vec3 expected = alone->transform().localPosition();
            const Vec3 actual = inside->transform().localPosition();
            // An assertion that stops at the first differing step, since all later steps would
            // most likely differ too.
            ASSERT_NEAR(actual.x, expected.x, 1e-5f) << "step " << step;
            ASSERT_NEAR(actual.y, expected.y, 1e-5f) << "step " << step;
            ASSERT_NEAR(actual.z, expected.z, 1e-5f) << "step " << step;
        }
        EXPECT_EQ(insideUpdates, aloneUpdates);
        EXPECT_FALSE(sequence.isActive());
    }
}

TEST(TweenObjectSequence, AKeptSequenceRestartedWritesItsFirstPlayAgain) {
    Engine engine;
    GameObject* first = GameObject::create("First");
    GameObject* second = GameObject::create("Second");
    int completions = 0;
    TweenHandle sequence = TweenManager::current().sequence();
    // The parts play one after the other, 0.3 s and then 0.4 s, so 0.7 s or 42 frames in all; the
    // 50 steps of a play go past the end.
    sequence.append(DOLocalMove(*first, Vec3(3.0f, 0.0f), 0.3f))
        .append(DOScale(*second, 2.0f, 0.4f))
        .setAutoKill(false)
        .onComplete([&completions] { ++completions; });
    auto play = [&] {
        std::vector<float> seen;
        for (int step = 0; step < 50; ++step) {
            engine.runFrames(1, kStepSeconds);
            seen.push_back(first->transform().localPosition().x);
            seen.push_back(second->transform().localScale().x);
        }
        return seen;
    };
    const std::vector<float> once = play();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(first->transform().localPosition(), Vec3(3.0f, 0.0f));
    EXPECT_EQ(second->transform().localScale(), Vec3(2.0f, 2.0f, 2.0f));
    // Rewinds both targets at once, before another frame runs, including the move that had ended
    // long before the scale did.
    sequence.restart();
    EXPECT_EQ(first->transform().localPosition(), Vec3(0.0f, 0.0f));
    EXPECT_EQ(second->transform().localScale(), Vec3(1.0f, 1.0f, 1.0f));
    // Compared without tolerance: the replay gets the same steps from the same start, so each
    // sample has to be identical.
    EXPECT_EQ(play(), once);
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace engine
