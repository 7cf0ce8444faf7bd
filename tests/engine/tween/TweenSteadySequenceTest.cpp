// A sequence of engine objects' plain writes (a rise, then two fades, as a hit number plays) writes, step
// by step and bit for bit, what the same sequence of plain callback setters writes, whatever is done to it
// on the way: pauses, time scale, a gone or killed target, a new ease, complete and restart.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace engine {
namespace {

// Builds one timeline twice, on engine objects through DOMove and ui::DOFade and on plain fields
// through getter and setter pairs, and demands equal values from both, without tolerance, after
// each update. Both builds go through finish(), which adds the same callback and settings, and
// both live in the current manager, so one update gives them the same time. The first test
// disturbs both alike before an update; the second keeps replacing running pairs. Callbacks hold
// Twin and Counts by reference, so these must stay at their addresses while a sequence plays.
constexpr double kSteadyStep = 1.0 / 60.0;
// Left alone, the timeline ends at 0.8 s, about 48 steps. The restart at step 33 stretches that to
// about 81, the longest case here.
constexpr int kSteadySteps = 90;  // past the end of every case
const Vec3 kSteadyRise(0.0f, 0.25f, 0.0f);

struct SteadyOwner : Component {};

// The sequence on engine objects.
struct Shown {
    GameObject* object = nullptr;
    SteadyOwner* owner = nullptr;
    ui::Image* label = nullptr;
    ui::Image* badge = nullptr;
    TweenHandle sequence;
    TweenHandle labelFade;
};

// The same timeline through setter callbacks, which always take the full playback.
struct Twin {
    Vec3 position{};
    float label = 1.0f;
    float badge = 1.0f;
    bool labelAlive = true;
    TweenHandle sequence;
    TweenHandle labelFade;
};

struct Counts {
    int calls = 0;
    int completions = 0;
};

TweenHandle finish(TweenHandle sequence, bool realTime, Counts& counts) {
    // 0.55 s falls halfway through the fades, which run over 0.3 .. 0.8. Auto-kill is off so that
    // the handles can still be asked for their state after the end.
    return sequence.insertCallback(0.55f, [&counts] { ++counts.calls; })
        .onComplete([&counts] { ++counts.completions; })
        .setAutoKill(false)
        .setIgnoreTimeScale(realTime);
}

void build(Shown& shown, bool realTime, Counts& counts) {
    shown.object = GameObject::create("Number");
    shown.owner = shown.object->addComponent<SteadyOwner>();
    shown.label = GameObject::create("Label", &shown.object->transform())->addComponent<ui::Image>();
    shown.badge = GameObject::create("Badge", &shown.object->transform())->addComponent<ui::Image>();
    // The fades take their start from the current alpha, so both images must begin at the twin's
    // 1.0.
    shown.label->setAlpha(1.0f);
    shown.badge->setAlpha(1.0f);
    TweenHandle sequence = TweenManager::current().sequence();
    // The fade's own handle is kept, as a case changes its ease and the step loop asks whether it
    // is complete.
    shown.labelFade = ui::DOFade(*shown.label, 0.0f, 0.5f);
    sequence.append(DOMove(*shown.object, kSteadyRise, 0.3f))
        .append(shown.labelFade)
        .join(ui::DOFade(*shown.badge, 0.0f, 0.5f));
    shown.sequence = finish(sequence, realTime, counts).setTarget(shown.owner, shown.owner->aliveCheck());
}

void build(Twin& twin, bool realTime, Counts& counts) {
    TweenManager& tweens = TweenManager::current();
    TweenHandle sequence = tweens.sequence();
    // The target and its check play the part of the label object: the kill case finds this fade by
    // the address, and the case of the gone label turns the check false.
    twin.labelFade =
        tweens.to([&twin] { return twin.label; }, [&twin](float v) { twin.label = v; }, 0.0f, 0.5f)
            .setTarget(&twin.label, [&twin] { return twin.labelAlive; });
    sequence
        .append(tweens.to([&twin] { return twin.position; }, [&twin](Vec3 v) { twin.position = v; },
                          kSteadyRise, 0.3f))
        .append(twin.labelFade)
        .join(tweens.to([&twin] { return twin.badge; }, [&twin](float v) { twin.badge = v; }, 0.0f, 0.5f));
    twin.sequence = finish(sequence, realTime, counts);
}

struct Interference {
    const char* name;
    bool realTime;
    // Done to both at the start of a step.
    std::function<void(int step, Shown&, Twin&)> act;
};

TEST(TweenSteadySequence, WritesWhatTheFullPlaybackWritesWhateverHappensOnTheWay) {
    const Interference cases[] = {
        {"left alone", true, [](int, Shown&, Twin&) {}},
        {"paused mid-fade", true,
         [](int step, Shown& shown, Twin& twin) {
             // Steps count from 0 and act runs before the update, so at 24 the sequence has played
             // 0.4 s and is 0.1 s into the fades. Resuming at 31 leaves out seven updates.
             if (step == 24) {
                 shown.sequence.pause();
                 twin.sequence.pause();
             }
             if (step == 31) {
                 shown.sequence.play();
                 twin.sequence.play();
             }
         }},
        {"the label gone mid-fade", true,
         [](int step, Shown& shown, Twin& twin) {
             if (step != 27) return;
             destroyImmediate(&shown.label->gameObject());
             twin.labelAlive = false;
         }},
        {"the label's tweens killed mid-fade", true,
         [](int step, Shown& shown, Twin& twin) {
             if (step != 29) return;
             EXPECT_EQ(ui::DOKill(*shown.label), 0);  // inside a sequence: cut loose, not counted
             EXPECT_EQ(TweenManager::current().killByTarget(&twin.label), 0);
         }},
        {"a new ease mid-fade", true,
         [](int step, Shown& shown, Twin& twin) {
             if (step != 26) return;
             shown.labelFade.setEase(Ease::InCubic);
             twin.labelFade.setEase(Ease::InCubic);
         }},
        {"completed mid-rise", true,
         [](int step, Shown& shown, Twin& twin) {
             // Only 0.15 s have played, so completing has to carry both sides through fades that
             // haven't begun and past the callback at 0.55 s.
             if (step != 9) return;
             shown.sequence.complete();
             twin.sequence.complete();
         }},
        {"restarted mid-fade", true,
         [](int step, Shown& shown, Twin& twin) {
             if (step != 33) return;
             shown.sequence.restart();
             twin.sequence.restart();
         }},
        {"game time slowed and stopped", false,
         [](int step, Shown&, Twin&) {
             // Only this case follows game time; the others ignore the scale. It runs eight steps
             // at 0.35 and three at a standstill before full speed returns.
             if (step == 12) TweenManager::current().setTimeScale(0.35f);
             if (step == 20) TweenManager::current().setTimeScale(0.0f);
             if (step == 23) TweenManager::current().setTimeScale(1.0f);
         }},
    };
    for (const Interference& how : cases) {
        SCOPED_TRACE(how.name);
        Engine engine;
        Counts shownCounts;
        Counts twinCounts;
        Shown shown;
        Twin twin;
        build(shown, how.realTime, shownCounts);
        build(twin, how.realTime, twinCounts);
        bool labelGone = false;
        for (int step = 0; step < kSteadySteps; ++step) {
            how.act(step, shown, twin);
            labelGone = labelGone || !twin.labelAlive;
            engine.tweens().update(kSteadyStep, kSteadyStep);
            ASSERT_EQ(shown.object->transform().position(), twin.position) << "step " << step;
            // The label's object is destroyed by now, so its pointer must not be read; the
            // position and the badge are still compared.
            if (!labelGone) {
                ASSERT_EQ(shown.label->alpha(), twin.label) << "step " << step;
            }
            ASSERT_EQ(shown.badge->alpha(), twin.badge) << "step " << step;
            ASSERT_EQ(shownCounts.calls, twinCounts.calls) << "step " << step;
            ASSERT_EQ(shownCounts.completions, twinCounts.completions) << "step " << step;
            ASSERT_EQ(shown.sequence.isPlaying(), twin.sequence.isPlaying()) << "step " << step;
            ASSERT_EQ(shown.sequence.isComplete(), twin.sequence.isComplete()) << "step " << step;
            ASSERT_EQ(shown.labelFade.isComplete(), twin.labelFade.isComplete()) << "step " << step;
        }
        // Equal counts could both be zero. These checks show that each case reached its callback
        // and its end, once.
        EXPECT_EQ(shownCounts.completions, 1);
        EXPECT_EQ(shownCounts.calls, 1);
        TweenManager::current().setTimeScale(1.0f);
    }
}

// Many numbers started a step apart, some replaced while they play, as a stream of hits does: every one
// writes what its twin writes.
TEST(TweenSteadySequence, AStreamOfReplacedSequencesMatchesItsTwins) {
    Engine engine;
    constexpr int kSteadyNumbers = 24;
    // Sized up front and never grown, since moving the elements would leave the callbacks with
    // dangling references.
    std::vector<Shown> shown(kSteadyNumbers);
    std::vector<Twin> twins(kSteadyNumbers);
    std::vector<Counts> shownCounts(kSteadyNumbers);
    std::vector<Counts> twinCounts(kSteadyNumbers);
    for (int step = 0; step < 3 * kSteadySteps; ++step) {
        // A slot comes round every 24 steps, so a sequence is replaced after 0.4 s, 0.1 s into its
        // fades.
        const int i = step % kSteadyNumbers;
        if (shown[i].object != nullptr) {
            shown[i].sequence.kill();
            twins[i].sequence.kill();
            destroyImmediate(shown[i].object);
        }
        // Reset in place, and only after the kill: the old setters write to these same fields and
        // would disturb the new run if they still played.
        twins[i] = Twin{};
        build(shown[i], true, shownCounts[i]);
        build(twins[i], true, twinCounts[i]);
        // Game time stands still; the sequences were built to follow real time.
        engine.tweens().update(0.0, kSteadyStep);
        for (int n = 0; n < kSteadyNumbers; ++n) {
            // Until step 23 some slots haven't been filled yet.
            if (shown[n].object == nullptr) continue;
            ASSERT_EQ(shown[n].object->transform().position(), twins[n].position) << step << " " << n;
            ASSERT_EQ(shown[n].label->alpha(), twins[n].label) << step << " " << n;
            ASSERT_EQ(shown[n].badge->alpha(), twins[n].badge) << step << " " << n;
            ASSERT_EQ(shownCounts[n].completions, twinCounts[n].completions) << step << " " << n;
        }
    }
}

}  // namespace
}  // namespace engine
