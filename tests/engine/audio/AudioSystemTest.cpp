// The audio system: clips by package path (found, cached, missing, unusable, rejected), folders of clips,
// the generated placeholder sounds, and the current system with its scoped override.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AudioTestFiles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/storage/Folders.h"

namespace {

using namespace audio_test;
using engine::AudioClipRef;
using engine::AudioSystem;

// Clips are generated as WAV and Ogg bytes, written into a temporary package and loaded back
// through AudioSystem by relative path. Building the package makes it the current package folder,
// so the path given to write is the one loadClip resolves. Lengths follow from the frames and rate
// written, which lets a test tell two files with the same name apart. Failures are checked as null
// clips together with counted log lines, so stderr stays off while fixture tests run. The test
// outside the fixture loads from the default package folder and puts the previous folders back at
// its end.
class AudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override { engine::log::setStderrEnabled(false); }
    void TearDown() override { engine::log::setStderrEnabled(true); }

    size_t linesContaining(const engine::log::Capture& capture, const std::string& text) {
        return capture.count(text);
    }

    // Declared before the system, so the folder is current before audio is built, and audio is
    // gone before the folder is deleted and the previous folders return.
    TempPackage package;
    AudioSystem audio;
};

TEST_F(AudioSystemTest, FindsAClipByPathWithOrWithoutItsExtension) {
    package.write("Sound/tone.wav", wavBytes({.rate = 8000, .frames = 2000}));
    const AudioClipRef clip = audio.loadClip("Sound/tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "tone");
    EXPECT_EQ(clip->path, "Sound/tone");
    // 2000 frames at 8000 per second make 0.25 seconds. The length is known although the clip
    // carries no backend data in this system.
    EXPECT_DOUBLE_EQ(clip->length, 0.25);
    EXPECT_EQ(clip->data, nullptr);
    // One file, one clip object, however it is asked for.
    EXPECT_EQ(audio.loadClip("Sound/tone"), clip);
    // Pointer equality is the point here: the path with its extension must lead to the cached
    // object, not to a second clip with equal fields.
    EXPECT_EQ(audio.loadClip("Sound/tone.wav"), clip);
}

TEST_F(AudioSystemTest, FallsBackToOggWhenNoWavExists) {
    package.write("Audio/music/home.ogg", oggBytes(2, 44100, 88200));
    package.write("Sound/both.wav", wavBytes());
    package.write("Sound/both.ogg", oggBytes(1, 8000, 8000));
    // Only the Ogg file exists for this path; its last page stands at frame 88200, which at 44100
    // per second gives 2.0 seconds.
    const AudioClipRef home = audio.loadClip("Audio/music/home");
    ASSERT_NE(home, nullptr);
    EXPECT_DOUBLE_EQ(home->length, 2.0);
    // The two files differ in length so the result shows which was read: the WAV has 800 frames at
    // 8000 (0.1 s), the Ogg 8000 at 8000 (1.0 s). Without an extension the WAV wins; naming .ogg
    // selects the other.
    EXPECT_DOUBLE_EQ(audio.loadClip("Sound/both")->length, 0.1);
    EXPECT_DOUBLE_EQ(audio.loadClip("Sound/both.ogg")->length, 1.0);
}

TEST_F(AudioSystemTest, AMissingOrUnusableClipIsAbsentWithOneLogLine) {
    package.write("Sound/broken.wav", wavBytes({.rate = 0}));
    engine::log::Capture capture;
    // Three rounds show that a failure is remembered: both paths stay null each time, yet each
    // logs one line in total.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio.loadClip("Sound/nothing_here"), nullptr);
        EXPECT_EQ(audio.loadClip("Sound/broken"), nullptr);
    }
    EXPECT_EQ(linesContaining(capture, "audio clip not found: Sound/nothing_here"), 1u);
    EXPECT_EQ(linesContaining(capture, "audio clip Sound/broken unusable: WAV sample rate 0"), 1u);
    EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(AudioSystemTest, RejectsPathsThatLeaveThePackage) {
    package.write("Sound/tone.wav", wavBytes());
    // An absolute path to the file just written, without its extension, so a null result cannot be
    // put down to the file being absent.
    const std::string outside = (package.dir() / "Sound" / "tone").string();
    // The last case passes its length, 12, because a plain C string would end at the NUL and
    // become the valid path Sound/tone. The ./ case also names the written file but is refused for
    // its form.
    const std::string cases[] = {"",
                                 "../tone",
                                 "Sound/../../etc/passwd",
                                 "/etc/passwd",
                                 outside,
                                 "./Sound/tone",
                                 "Sound\\tone",
                                 std::string("Sound/tone\0x", 12)};
    for (const std::string& path : cases) {
        // A new capture for each path makes the count of one apply to that path alone.
        engine::log::Capture capture;
        EXPECT_EQ(audio.loadClip(path), nullptr) << path;
        EXPECT_EQ(linesContaining(capture, "audio clip path rejected"), 1u) << path;
    }
    EXPECT_TRUE(audio.loadClipsIn("../Sound").empty());
}

TEST_F(AudioSystemTest, LoadsEveryClipOfAFolderInPathOrder) {
    package.write("Sound/b.wav", wavBytes());
    package.write("Sound/a.ogg", oggBytes(1, 8000, 4000));
    package.write("Sound/sub/c.WAV", wavBytes({.frames = 1600}));
    package.write("Sound/notes.txt", "not a sound");
    package.write("Sound/zz_broken.wav", "RIFF");
    package.write("Other/d.wav", wavBytes());
    engine::log::Capture capture;
    // The folder is searched with its subfolders, and .WAV counts as a sound file. The text file
    // is passed over, the four-byte WAV is dropped with a log line, and Other/d lies outside the
    // folder.
    const std::vector<AudioClipRef> clips = audio.loadClipsIn("Sound");
    std::vector<std::string> paths;
    for (const AudioClipRef& clip : clips)
        paths.push_back(clip->path + "=" + clip->name);
    EXPECT_EQ(paths, (std::vector<std::string>{"Sound/a=a", "Sound/b=b", "Sound/sub/c=c"}));
    // Folder loading and single loading share one cache, so both give the same object.
    EXPECT_EQ(clips[0], audio.loadClip("Sound/a"));
    EXPECT_EQ(linesContaining(capture, "zz_broken"), 1u);
    EXPECT_TRUE(audio.loadClipsIn("NoSuchFolder").empty());
}

TEST_F(AudioSystemTest, AnotherPackageFolderStartsAFreshClipCache) {
    package.write("Sound/tone.wav", wavBytes());
    const AudioClipRef first = audio.loadClip("Sound/tone");
    ASSERT_NE(first, nullptr);
    // Constructing this switches the current package folder under the same audio system. As a
    // local it is destroyed before the fixture's package, so the folders are restored in reverse
    // order.
    TempPackage other;
    other.write("Sound/tone.wav", wavBytes({.frames = 4000}));
    const AudioClipRef second = audio.loadClip("Sound/tone");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // 4000 frames at 8000 give 0.5 seconds, against 0.1 for the first file, so the clip was read
    // from the new folder.
    EXPECT_DOUBLE_EQ(second->length, 0.5);
}

TEST_F(AudioSystemTest, CurrentIsTheInnermostScopedSystem) {
    AudioSystem& process = AudioSystem::current();
    EXPECT_EQ(process.backendName(), "silent");
    {
        AudioSystem::Scope outer(audio);
        EXPECT_EQ(&AudioSystem::current(), &audio);
        AudioSystem inner;
        {
            AudioSystem::Scope nested(inner);
            EXPECT_EQ(&AudioSystem::current(), &inner);
        }
        // Leaving the inner block ends the nested scope, which brings back the outer system and
        // not the process-wide one.
        EXPECT_EQ(&AudioSystem::current(), &audio);
    }
    EXPECT_EQ(&AudioSystem::current(), &process);
}

TEST(AudioSystemPackageTest, TheBuildGeneratesAPlaceholderForEveryNamedClip) {
    const engine::Folders previous = engine::folders();
    engine::Folders folders = previous;
    folders.packageDir = engine::Folders::defaults().packageDir;
    engine::setFolders(folders);
    AudioSystem audio;
    const std::vector<AudioClipRef> clips = audio.loadClipsIn("Sound");
    EXPECT_GE(clips.size(), 57u);
    for (const AudioClipRef& clip : clips) {
        EXPECT_GT(clip->length, 0.1) << clip->path;
        // This holds only for clips lying directly in Sound; one in a subfolder would have more in
        // its path than its name.
        EXPECT_EQ(clip->path, "Sound/" + clip->name);
    }
    for (const char* path :
         {"Sound/sfx_click", "Sound/sfx_popup", "Sound/sfx_winters_verflow", "Sound/sfx_boss_die"})
        EXPECT_NE(audio.loadClip(path), nullptr) << path;
    for (const char* path : {"Sound/sfx_bgm_home", "Audio/music/home", "Audio/music/boss"}) {
        const AudioClipRef track = audio.loadClip(path);
        ASSERT_NE(track, nullptr) << path;
        EXPECT_DOUBLE_EQ(track->length, 2.0) << path;
    }
    engine::setFolders(previous);
}

}  // namespace
