// The SDL2_mixer backend on SDL's dummy audio driver: opening, playing a generated tone, one device at a
// time, clips outliving the device, and the fallback to the silent backend when no device opens.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "AudioTestFiles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/storage/Folders.h"

namespace {

using engine::AudioBackendKind;
using engine::AudioClipRef;
using engine::AudioSystem;

// Sets SDL's audio driver while it lives.
class ScopedAudioDriver {
public:
    explicit ScopedAudioDriver(const char* driver) {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once setenv runs.
        if (const char* old = ::getenv("SDL_AUDIODRIVER")) previous_ = old;
        ::setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~ScopedAudioDriver() {
        // The optional tells a variable that was unset from one set to an empty string, so each
        // returns to its own earlier state.
        if (previous_)
            ::setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
    }
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

private:
    std::optional<std::string> previous_;
};

// Runs against the default package folder, where the generated sounds lie, with the dummy driver
// selected. Each test builds its own AudioSystem and skips itself if that fell back to the silent
// backend.
class SdlMixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::setStderrEnabled(false);
        previous = engine::folders();
        engine::Folders folders = previous;
        folders.packageDir = engine::Folders::defaults().packageDir;
        engine::setFolders(folders);
    }
    void TearDown() override {
        engine::setFolders(previous);
        engine::log::setStderrEnabled(true);
    }

    static engine::AudioSystemOptions mixerOptions() {
        engine::AudioSystemOptions options;
        options.backend = AudioBackendKind::SdlMixer;
        return options;
    }

    engine::Folders previous;
    // As a member, the driver is chosen before the test body opens a device and stays chosen until
    // after TearDown, when the systems local to the test are already gone.
    ScopedAudioDriver driver{"dummy"};
};

TEST_F(SdlMixerAudioBackendTest, PlaysAGeneratedToneOnTheDummyDevice) {
    AudioSystem audio(mixerOptions());
    if (audio.backendName() != "sdl-mixer") GTEST_SKIP() << "SDL has no dummy audio driver here";
    const AudioClipRef clip = audio.loadClip("Sound/sfx_click");
    ASSERT_NE(clip, nullptr);
    // With the mixer backend a loaded clip carries decoded data, unlike a clip from a silent
    // system.
    ASSERT_NE(clip->data, nullptr);
    // The decoded length matches the file's (resampling to the device rate may round by a frame).
    EXPECT_NEAR(clip->length, 0.25, 0.001);

    engine::AudioSource source = audio.createSource();
    source.setClip(clip);
    source.setVolume(0.5f);
    source.play();
    // The one-shot sounds beside the clip already playing on this source; the pause and resume
    // that follow must leave the source playing.
    source.playOneShot(clip, 0.5f);
    source.pause();
    source.unPause();
    audio.setMasterVolume(0.25f);
    EXPECT_TRUE(source.isPlaying());
    // Playing time moves by the seconds passed to update, not by waiting: one update of the clip's
    // length ends both the played clip and the one-shot.
    audio.update(clip->length);
    EXPECT_FALSE(source.isPlaying());

    source.setLoop(true);
    source.play();
    // One second is about four passes of the 0.25 second clip, so a source that did not loop would
    // have ended by now.
    audio.update(1.0);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(SdlMixerAudioBackendTest, TheDeviceOpensOnceAndASecondSystemRunsSilent) {
    AudioSystem first(mixerOptions());
    if (first.backendName() != "sdl-mixer") GTEST_SKIP() << "SDL has no dummy audio driver here";
    // Starts after the first system has opened the device, so the line found comes from the
    // second. The first must stay alive, as it is what keeps the device taken.
    engine::log::Capture capture;
    AudioSystem second(mixerOptions());
    EXPECT_EQ(second.backendName(), "silent");
    EXPECT_TRUE(capture.contains("audio device unavailable (the audio device is already open)"));
}

TEST_F(SdlMixerAudioBackendTest, ClipsMayOutliveTheDevice) {
    // The clip and source are declared outside the block so that they are still held when the
    // system that made them is destroyed.
    AudioClipRef clip;
    engine::AudioSource source;
    {
        AudioSystem audio(mixerOptions());
        if (audio.backendName() != "sdl-mixer") GTEST_SKIP() << "SDL has no dummy audio driver here";
        clip = audio.loadClip("Sound/sfx_popup");
        ASSERT_NE(clip, nullptr);
        source = audio.createSource();
        source.setClip(clip);
        source.play();
    }
    // A source whose system is gone can still be asked, and answers that nothing plays.
    EXPECT_FALSE(source.isPlaying());
    // The device is closed; the clip plays silently on another system and is freed safely.
    AudioSystem silent;
    engine::AudioSource other = silent.createSource();
    other.playOneShot(clip);
    EXPECT_TRUE(other.isPlaying());
    other.stop();
    // Drops the test's own reference while no mixer system exists, before another is opened.
    clip.reset();
    AudioSystem reopened(mixerOptions());
    // Opening again succeeds only because the destroyed system gave up the device.
    EXPECT_EQ(reopened.backendName(), "sdl-mixer");
}

TEST_F(SdlMixerAudioBackendTest, AnUnreadableFileIsAbsent) {
    AudioSystem audio(mixerOptions());
    if (audio.backendName() != "sdl-mixer") GTEST_SKIP() << "SDL has no dummy audio driver here";
    // Created after the system, it takes over from the folder chosen in SetUp and hands it back
    // before TearDown. The WAV written into it is cut to 30 bytes: 12 of RIFF header, 8 of chunk
    // header and 10 of the 16-byte format body, so it ends before any data chunk.
    audio_test::TempPackage package;
    package.write("Sound/broken.wav", audio_test::wavBytes({.dataSize = 0xFFFFFFFF}).substr(0, 30));
    package.write("Sound/noise.ogg", "OggS and nothing else");
    engine::log::Capture capture;
    EXPECT_EQ(audio.loadClip("Sound/broken"), nullptr);
    EXPECT_EQ(audio.loadClip("Sound/noise"), nullptr);
    EXPECT_TRUE(capture.contains("audio clip Sound/broken unusable"));
    EXPECT_TRUE(capture.contains("audio clip Sound/noise unusable"));
}

TEST(SdlMixerFallbackTest, WithoutADeviceTheSystemRunsSilentAfterOneLogLine) {
    ScopedAudioDriver driver("no-such-driver");
    engine::log::setStderrEnabled(false);
    engine::log::Capture capture;
    engine::AudioSystemOptions options;
    options.backend = AudioBackendKind::SdlMixer;
    AudioSystem audio(options);
    // Turned back on before the assertions, because a failing ASSERT returns at once and would
    // leave stderr off for later tests.
    engine::log::setStderrEnabled(true);
    EXPECT_EQ(audio.backendName(), "silent");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("audio device unavailable"));

    // Timing is kept all the same.
    engine::AudioSource source = audio.createSource();
    // This clip has no backend data, only a length of 0.5 seconds, and the update by 0.5 is enough
    // to end it.
    source.playOneShot(audio_test::memoryClip("tone", 0.5));
    audio.update(0.5);
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
