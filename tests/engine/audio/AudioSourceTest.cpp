// Audio sources on the silent backend: exact timing of plays, one-shots, loops, scheduled starts, stops and
// pauses, volume clamping and the gains that reach the backend.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "AudioTestFiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"

namespace {

using audio_test::memoryClip;
using engine::AudioChannel;
using engine::AudioSource;
using engine::AudioSystem;
using engine::SilentAudioBackend;

class AudioSourceTest : public ::testing::Test {
protected:
    // The system takes ownership of the backend, so the raw pointer is saved before the move. It
    // is valid only while system lives.
    AudioSourceTest() {
        auto backend = std::make_unique<SilentAudioBackend>();
        silent = backend.get();
        system = std::make_unique<AudioSystem>(std::move(backend));
    }

    // The audio clock moves only through these updates, so no test waits for real time. Most steps
    // are binary fractions such as 0.125, whose sums are exact, which lets positions be compared
    // without slack.
    void step(double seconds, int times = 1) {
        for (int i = 0; i < times; ++i)
            system->update(seconds);
    }
    size_t voices() const { return silent->voices().size(); }
    // For tests that expect exactly one voice. The reference points into the backend's own
    // container, so fetch it again after anything that may end or replace the voice.
    const SilentAudioBackend::Voice& onlyVoice() const {
        EXPECT_EQ(silent->voices().size(), 1u);
        return silent->voices().begin()->second;
    }

    SilentAudioBackend* silent = nullptr;
    std::unique_ptr<AudioSystem> system;
};

TEST_F(AudioSourceTest, APlayedClipEndsExactlyAtItsLength) {
    AudioSource source = system->createSource();
    source.setClip(memoryClip("tone", 0.5));
    source.play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(onlyVoice().clipPath, "Sound/tone");
    step(0.125, 3);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.375);
    // The fourth step brings the position to exactly 0.5. Ending resets the time to 0 and releases
    // the voice in the same update.
    step(0.125);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
    EXPECT_EQ(voices(), 0u);

    // Steps that do not sum exactly (ten of 0.1 make 0.9999999999999999) still end at the length.
    source.setClip(memoryClip("second", 1.0));
    source.play();
    // Nine steps leave the clip short of its end by about a whole step, so the tolerance that ends
    // it after the tenth must stay far smaller than 0.1.
    step(0.1, 9);
    EXPECT_TRUE(source.isPlaying());
    step(0.1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsEndAfterTheirOwnLengthsOverTheMainClip) {
    AudioSource source = system->createSource();
    source.setClip(memoryClip("music", 1.0));
    source.setLoop(true);
    source.play();
    source.playOneShot(memoryClip("hit", 0.25));
    source.playOneShot(memoryClip("hit", 0.25), 0.5f);
    // The same clip played twice gets two voices, next to the one of the looping main clip.
    EXPECT_EQ(voices(), 3u);
    step(0.25);
    EXPECT_EQ(voices(), 1u);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.25);
    EXPECT_EQ(source.clip()->name, "music");

    // One-shots alone keep a source playing until the last ends.
    AudioSource effects = system->createSource();
    effects.playOneShot(memoryClip("a", 0.25));
    effects.playOneShot(memoryClip("b", 0.5));
    step(0.25);
    EXPECT_TRUE(effects.isPlaying());
    // The time is that of the main clip only, so it stays 0 although "b" is halfway through.
    EXPECT_EQ(effects.time(), 0.0);
    step(0.25);
    EXPECT_FALSE(effects.isPlaying());
}

TEST_F(AudioSourceTest, ALoopWrapsWithoutRestartingItsVoice) {
    AudioSource source = system->createSource(AudioChannel::Music);
    source.setClip(memoryClip("loop", 0.5));
    source.setLoop(true);
    source.play();
    // Kept to compare later: the same id after several wraps shows that the voice was not ended
    // and started anew.
    const engine::AudioVoice voice = silent->voices().begin()->first;
    // Five steps make 1.25 seconds, which is two full passes of 0.5 and 0.25 into the third.
    step(0.25, 5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.25);
    EXPECT_EQ(silent->voices().begin()->first, voice);
    EXPECT_TRUE(onlyVoice().loop);

    // Switched off, the loop plays to the end of its pass and stops there.
    source.setLoop(false);
    // The loop was at 0.25 when it was switched off, so this step reaches 0.375 and the next one
    // the end at 0.5.
    step(0.125);
    EXPECT_TRUE(source.isPlaying());
    step(0.125);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(voices(), 0u);
}

TEST_F(AudioSourceTest, LoopingSwitchedOnWhilePlayingGivesTheDeviceALoopingVoice) {
    AudioSource source = system->createSource();
    source.setClip(memoryClip("tone", 0.5));
    source.play();
    EXPECT_FALSE(onlyVoice().loop);
    source.setLoop(true);
    // Without the loop the clip would end at 0.5. With it, 0.75 seconds wrap to 0.25, and the
    // backend's voice must say so too, or the device would fall silent while the source counts on.
    step(0.375, 2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.25);
    EXPECT_TRUE(onlyVoice().loop);
}

TEST_F(AudioSourceTest, AScheduledStartBeginsOnTheAudioClock) {
    AudioSource source = system->createSource();
    source.setClip(memoryClip("main", 0.5));
    // Moves the clock off zero, so that a start time wrongly taken as a delay would show: the
    // start below is at 1.25 on the clock.
    step(1.0);
    source.playScheduled(system->audioTime() + 0.25);
    // A source waiting for its start counts as playing, though it has no voice yet.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(voices(), 0u);
    step(0.125);
    EXPECT_EQ(voices(), 0u);
    EXPECT_EQ(source.time(), 0.0);
    // The start falls inside this step, so the clip is that far in when the step ends.
    step(0.25);
    EXPECT_EQ(voices(), 1u);
    // The clock went from 1.125 to 1.375, past the start at 1.25, which leaves 0.125 already
    // played.
    EXPECT_DOUBLE_EQ(source.time(), 0.125);
    step(0.375);
    EXPECT_FALSE(source.isPlaying());

    // A time already past starts at once.
    source.playScheduled(system->audioTime() - 1.0);
    EXPECT_EQ(voices(), 1u);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, AnIntroThenAScheduledClipPlayWithoutAGap) {
    AudioSource source = system->createSource();
    const auto intro = memoryClip("intro", 0.25);
    source.setClip(memoryClip("main", 0.5));
    source.playOneShot(intro);
    // The one-shot starts now, so adding its length to the current clock puts the main clip's
    // start exactly at the intro's end.
    source.playScheduled(system->audioTime() + intro->length);
    for (int i = 0; i < 5; ++i) {
        step(0.125);
        EXPECT_TRUE(source.isPlaying()) << "step " << i;
        // The second step lands on the changeover at 0.25, where the intro's voice must end and
        // the main one begin within the same update. Two voices would mean an overlap, none a gap.
        EXPECT_EQ(voices(), 1u) << "step " << i;
    }
    // The sixth step reaches 0.75, the sum of 0.25 and 0.5.
    step(0.125);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, StopEndsEverythingTheSourcePlays) {
    AudioSource source = system->createSource();
    source.setClip(memoryClip("loop", 0.5));
    source.setLoop(true);
    source.play();
    source.playOneShot(memoryClip("hit", 1.0));
    step(0.25);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
    EXPECT_EQ(voices(), 0u);

    // Stopping must also cancel a start that is still pending. The clip and loop flag are still
    // set, so a forgotten start would be playing after the next second.
    source.playDelayed(0.5);
    source.stop();
    step(1.0);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(voices(), 0u);
}

TEST_F(AudioSourceTest, PauseHoldsPositionsAndScheduledStarts) {
    AudioSource source = system->createSource();
    source.setClip(memoryClip("tone", 1.0));
    source.play();
    source.playOneShot(memoryClip("hit", 0.5));
    step(0.25);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    for (const auto& [id, voice] : silent->voices())
        EXPECT_TRUE(voice.paused);
    // Far longer than either clip, so any time counted during the pause would end them both.
    step(10.0);
    EXPECT_DOUBLE_EQ(source.time(), 0.25);
    EXPECT_EQ(voices(), 2u);
    source.unPause();
    for (const auto& [id, voice] : silent->voices())
        EXPECT_FALSE(voice.paused);
    // The hit had 0.25 of its 0.5 left and ends here, while the tone goes on to 0.5.
    step(0.25);
    EXPECT_EQ(voices(), 1u);
    EXPECT_DOUBLE_EQ(source.time(), 0.5);

    AudioSource later = system->createSource();
    later.setClip(memoryClip("later", 0.5));
    later.playDelayed(0.5);
    step(0.25);
    later.pause();
    // The pause comes with 0.25 of the delay left, and these 5 seconds must not use it up. After
    // it, 0.125 still waits, and the next 0.25 covers the last 0.125 of delay and 0.125 of the
    // clip.
    step(5.0);
    later.unPause();
    step(0.125);
    EXPECT_EQ(later.time(), 0.0);
    step(0.25);
    EXPECT_DOUBLE_EQ(later.time(), 0.125);

    // Pausing a silent source does nothing; play() ends a pause and starts over.
    AudioSource idle = system->createSource();
    idle.pause();
    EXPECT_FALSE(idle.isPaused());
    AudioSource again = system->createSource();
    again.setClip(memoryClip("again", 1.0));
    again.play();
    step(0.25);
    again.pause();
    again.play();
    EXPECT_FALSE(again.isPaused());
    EXPECT_EQ(again.time(), 0.0);
    EXPECT_TRUE(again.isPlaying());
}

TEST_F(AudioSourceTest, VolumesAreClampedToTheUnitRange) {
    const float inf = std::numeric_limits<float>::infinity();
    // Comparisons with NaN are false, so a plain range check would let it through. It has to
    // become 0, or it would spread into every gain it is multiplied with.
    struct Case {
        float given;
        float kept;
    } cases[] = {{0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {-0.25f, 0.0f},
                 {2.0f, 1.0f}, {inf, 1.0f},  {-inf, 0.0f}, {std::nanf(""), 0.0f}};
    AudioSource source = system->createSource();
    for (const Case& c : cases) {
        source.setVolume(c.given);
        EXPECT_EQ(source.volume(), c.kept) << c.given;
        system->setMasterVolume(c.given);
        EXPECT_EQ(system->masterVolume(), c.kept) << c.given;
        system->setChannelVolume(AudioChannel::Music, c.given);
        EXPECT_EQ(system->channelVolume(AudioChannel::Music), c.kept) << c.given;

        // With the source and master back at 1, the gain shows the one-shot's own volume. The
        // Music volume set above stays as it is and must not count here, since 0.5 would then give
        // 0.25.
        source.setVolume(1.0f);
        system->setMasterVolume(1.0f);
        source.playOneShot(memoryClip("hit", 1.0), c.given);
        EXPECT_EQ(onlyVoice().gain, c.kept) << c.given;
        // Ends the hit so that the next case again finds a single voice.
        source.stop();
    }
}

TEST_F(AudioSourceTest, GainsCombineSourceChannelAndMasterAndFollowChanges) {
    AudioSource music = system->createSource(AudioChannel::Music);
    music.setClip(memoryClip("track", 2.0));
    music.setVolume(0.5f);
    system->setChannelVolume(AudioChannel::Music, 0.5f);
    system->setMasterVolume(0.5f);
    music.play();
    // The gain is the product 0.5 * 0.5 * 0.5. No step runs between the changes and checks here,
    // so each change must reach the voice at once and not at the next update.
    EXPECT_FLOAT_EQ(onlyVoice().gain, 0.125f);

    system->setMasterVolume(1.0f);
    EXPECT_FLOAT_EQ(onlyVoice().gain, 0.25f);
    music.setMute(true);
    EXPECT_EQ(onlyVoice().gain, 0.0f);
    music.setMute(false);
    system->setChannelMuted(AudioChannel::Music, true);
    EXPECT_EQ(onlyVoice().gain, 0.0f);
    // Muting the other channel changes nothing here.
    system->setChannelMuted(AudioChannel::Music, false);
    system->setChannelMuted(AudioChannel::Sound, true);
    EXPECT_FLOAT_EQ(onlyVoice().gain, 0.25f);
    // The voice is already playing, so moving the source must apply the new channel's mute to it.
    music.setChannel(AudioChannel::Sound);
    EXPECT_EQ(onlyVoice().gain, 0.0f);

    // A muted source keeps its timing.
    step(2.0);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioSourceTest, MissingAndEmptyClipsPlayNothing) {
    AudioSource source = system->createSource();
    source.play();
    // With no clip to start, nothing may be left pending, or the source would count as playing.
    source.playScheduled(system->audioTime() + 1.0);
    source.playOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());

    // A clip of zero length is treated like a missing one and never gets a voice.
    source.setClip(memoryClip("empty", 0.0));
    source.play();
    source.playOneShot(memoryClip("empty", 0.0));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(voices(), 0u);

    // A new clip stops the main clip but not the one-shots.
    source.setClip(memoryClip("tone", 1.0));
    source.play();
    source.playOneShot(memoryClip("hit", 1.0));
    source.setClip(memoryClip("other", 1.0));
    EXPECT_EQ(source.time(), 0.0);
    EXPECT_EQ(voices(), 1u);
    EXPECT_EQ(onlyVoice().clipPath, "Sound/hit");
}

TEST_F(AudioSourceTest, BadDeltasAreIgnored) {
    AudioSource source = system->createSource();
    source.setClip(memoryClip("tone", 1.0));
    source.play();
    // The clock must keep its value: adding NaN or infinity would spoil it for good, and a
    // negative step would turn it back.
    for (double delta : {-1.0, 0.0, std::nan(""), std::numeric_limits<double>::infinity()})
        system->update(delta);
    EXPECT_EQ(system->audioTime(), 0.0);
    EXPECT_EQ(source.time(), 0.0);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, SourcesStopWhenDestroyedAndDetachWhenTheirSystemGoes) {
    {
        AudioSource source = system->createSource();
        source.setClip(memoryClip("tone", 1.0));
        source.play();
        EXPECT_EQ(system->sourceCount(), 1u);
        EXPECT_EQ(system->playingSourceCount(), 1u);
        // The move hands over the running clip and leaves the old handle detached, so when both
        // are destroyed the source is removed once.
        AudioSource moved = std::move(source);
        EXPECT_FALSE(source.attached());
        EXPECT_TRUE(moved.isPlaying());
    }
    EXPECT_EQ(system->sourceCount(), 0u);
    EXPECT_EQ(voices(), 0u);

    AudioSource survivor = system->createSource();
    survivor.setClip(memoryClip("tone", 1.0));
    survivor.play();
    // Destroys the system, and with it the backend, while a source still refers to them. From here
    // on silent dangles, so voices() and onlyVoice() must not be called.
    system.reset();
    EXPECT_FALSE(survivor.attached());
    EXPECT_FALSE(survivor.isPlaying());
    survivor.play();
    survivor.setVolume(0.5f);
    // The clip was set before the system went, so null shows that a detached source no longer
    // gives access to its earlier state.
    EXPECT_EQ(survivor.clip(), nullptr);

    // A default-constructed source was never attached, and playing on it must do nothing as well.
    AudioSource detached;
    detached.playOneShot(memoryClip("tone", 1.0));
    EXPECT_FALSE(detached.isPlaying());
}

}  // namespace
