// Covers the sound player with the catalogue's cues: one-shots on pooled sources handed back after their
// clip's length in real time, one looping source per clip, track switches, the settings and the playlist.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "game/player/GameSetting.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/sound/Pooling.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundTestSupport.h"

namespace {

// The cases drive the player through the catalogue's cues or by direct PlaySound calls, and read
// the outcome from loopAudioSources, the sources' playing state and the number of idle objects in
// the pool. A loop stays in loopAudioSources until it is stopped, while a one-shot is handed back
// by a delay equal to its clip's length. A changed setting reaches loops already held only with
// UpdateSoundMusicSetup. Clip lengths come from the files the fixture writes, such as 0.25 s for
// the click, and the waits are chosen around them.
constexpr double kSoundFrame = 1.0 / 60.0;

class SoundManagerTest : public soundtest::EngineTest {
protected:
    SoundManager& player() { return *SoundManager::getInstance(); }
    SoundConfig& sounds() { return *SoundConfig::getInstance(); }
    // Counts only the sources waiting in the pool, since a take moves a source out of the
    // container.
    int idleSources() { return Pooling::Instance()->Container("SoundObject").childCount(); }
    void runSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.2 s gives 12 frames even if the division comes
        // out just below 12, where a plain cast would give 11.
        engine.runFrames(static_cast<int64_t>(seconds / kSoundFrame + 0.5), kSoundFrame);
    }
};

TEST_F(SoundManagerTest, BossMusicTwiceHoldsOneLoopingSource) {
    sounds().PlayMusicBoss();
    sounds().PlayMusicBoss();
    ASSERT_EQ(player().loopAudioSources.size(), 1u);
    SoundSource* boss = player().loopAudioSources[0].get();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->clip(), sounds().sfx_bgm_boss);
    EXPECT_TRUE(boss->isPlaying());
    EXPECT_TRUE(boss->source().loop());
    EXPECT_FLOAT_EQ(boss->source().volume(), 0.7f);
    // A looping source hangs under the player's object while it is held, and moves back under the
    // container when it is released.
    EXPECT_EQ(&boss->transform().parent()->gameObject(), &player().gameObject());
}

TEST_F(SoundManagerTest, SwitchingToHomeMusicReturnsTheBossSourceToThePool) {
    sounds().PlayMusicBoss();
    // A raw pointer is kept because a hand-back ends outside handles, and the identity of the
    // source is compared after that.
    SoundSource* boss = player().loopAudioSources.at(0).get();
    const int sourcesBefore = objectsNamed("SoundObject");
    sounds().PlayMusicHome();
    // The released boss source went back to the pool and is the one the home track took from it.
    ASSERT_EQ(player().loopAudioSources.size(), 1u);
    EXPECT_EQ(player().loopAudioSources[0].get(), boss);
    EXPECT_EQ(boss->clip(), sounds().sfx_bgm_home);
    EXPECT_TRUE(boss->isPlaying());
    // An unchanged total shows that the old loop was released before the new one asked for a
    // source. In the opposite order the pool would have been empty and would have made a second
    // object.
    EXPECT_EQ(objectsNamed("SoundObject"), sourcesBefore);
    // Stopping all music hands it back for good.
    sounds().StopAllMusic();
    EXPECT_TRUE(player().loopAudioSources.empty());
    EXPECT_EQ(&boss->transform().parent()->gameObject(),
              &Pooling::Instance()->Container("SoundObject").gameObject());
    EXPECT_FALSE(boss->gameObject().activeSelf());
    EXPECT_EQ(sounds().currentMusic, nullptr);
}

TEST_F(SoundManagerTest, RepeatedCueOfTheSameTrackDoesNothing) {
    sounds().PlayMusicHome();
    SoundSource* home = player().loopAudioSources.at(0).get();
    sounds().PlayMusicStoryIntro();  // the same clip
    ASSERT_EQ(player().loopAudioSources.size(), 1u);
    EXPECT_EQ(player().loopAudioSources[0].get(), home);
}

TEST_F(SoundManagerTest, WithSoundOffAOneShotTakesNoSource) {
    // The result is dropped; what counts is that the player exists before the settings change and
    // the sources are counted.
    player();
    SoundManager::SetSoundOn(false);
    SoundManager::UpdateSoundMusicSetup();
    // Both counts are needed: the total would show a newly made source, the idle count one taken
    // out of the container.
    const int sources = objectsNamed("SoundObject");
    const int idle = idleSources();
    EXPECT_EQ(player().PlaySound(sounds().sfx_click), nullptr);
    sounds().PlaySoundClick();
    EXPECT_EQ(objectsNamed("SoundObject"), sources);
    EXPECT_EQ(idleSources(), idle);
    // Loops follow the music setting instead.
    sounds().PlaySoundWintersVerflow();
    EXPECT_EQ(player().loopAudioSources.size(), 1u);
    // The fallback is 1, so reading 0 proves that the setting was really written.
    EXPECT_EQ(GamePlayerPrefs::GetInt("setting_SOUND", 1), 0);
}

TEST_F(SoundManagerTest, OneShotReturnsToThePoolAfterItsClipLengthInRealTimeAtTimeScaleZero) {
    player();
    engine::Time::setTimeScale(0.0f);
    SoundSource* click = player().PlaySound(sounds().sfx_click);
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->gameObject().activeSelf());
    // Read after the take, so the clicking source is not included and its return shows as one
    // more.
    const int idle = idleSources();
    // The clip lasts 0.25 s, or 15 frames. This stops at frame 12, with the source still out, and
    // the next 0.1 s ends at frame 18, after its return.
    runSeconds(0.2);
    EXPECT_TRUE(click->gameObject().activeSelf());
    EXPECT_EQ(idleSources(), idle);
    runSeconds(0.1);
    EXPECT_FALSE(click->gameObject().activeSelf());
    EXPECT_EQ(idleSources(), idle + 1);
    // Game time has not moved at all, so the hand-back cannot have been timed by it.
    EXPECT_DOUBLE_EQ(engine.clock().gameTime, 0.0);
}

TEST_F(SoundManagerTest, OneShotsOverlapOnSourcesOfTheirOwn) {
    SoundSource* first = player().PlaySound(sounds().sfx_click);
    // No frame runs between the two calls, so the first click is still sounding and its source is
    // not free to be reused.
    SoundSource* second = player().PlaySound(sounds().sfx_click);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // A clip of length 0 goes back at once.
    SoundSource* empty = player().PlaySound(sounds().sfx_timeup);
    // The fixture writes this clip with no frames. The call still returns the source, although it
    // is already inactive and back in the pool, so a result that is not null does not mean that
    // something is playing.
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->gameObject().activeSelf());
}

TEST_F(SoundManagerTest, MusicOffStartsAndStopsALoopUntilMusicComesBack) {
    player();
    SoundManager::SetMusicOn(false);
    SoundManager::UpdateSoundMusicSetup();
    sounds().PlayMusicHome();
    // With music off the loop still takes a source and is listed, only without playing. That entry
    // is what the later update starts.
    ASSERT_EQ(player().loopAudioSources.size(), 1u);
    SoundSource* home = player().loopAudioSources[0].get();
    EXPECT_FALSE(home->isPlaying());
    // The same loop again stays one source, also while it is silent.
    EXPECT_EQ(player().PlaySound(sounds().sfx_bgm_home, true, 0.7f), nullptr);
    SoundManager::SetMusicOn(true);
    EXPECT_FALSE(home->isPlaying());  // setting alone changes nothing
    SoundManager::UpdateSoundMusicSetup();
    EXPECT_TRUE(home->isPlaying());
    // The loop begins at the start of its clip, not at the point it would have reached had it been
    // playing all along.
    EXPECT_DOUBLE_EQ(home->source().time(), 0.0);
}

TEST_F(SoundManagerTest, StopSoundLoopOfAnUnheldClipChangesNothing) {
    sounds().PlayMusicBoss();
    // The list holds only the boss clip, so a stop must match by clip and not simply release
    // whatever loop is there.
    player().StopSoundLoop(sounds().sfx_bgm_home);
    ASSERT_EQ(player().loopAudioSources.size(), 1u);
    EXPECT_TRUE(player().loopAudioSources[0]->isPlaying());
}

TEST_F(SoundManagerTest, AnEmptyPlaylistPlaysNothing) {
    player().PlayBGmusicXmas({}, 0.6f);
    // Resuming loops is what would start a playlist, so this is the step at which an empty one has
    // to stay silent.
    player().UnMuteLoopSound();
    SoundSource* playlist = player().audiosource.get();
    ASSERT_NE(playlist, nullptr);
    EXPECT_FALSE(playlist->isPlaying());
    // The catalogue's playlist cue with an empty list leaves the current track alone.
    sounds().PlayMusicBoss();
    // The boss track is started first so that there is a current track which this cue could
    // wrongly replace.
    sounds().PlayMusicHomeXmas();
    EXPECT_EQ(sounds().currentMusic, sounds().sfx_bgm_boss);
}

TEST_F(SoundManagerTest, PlaylistPlaysItsClipsInTurn) {
    player().PlayBGmusicXmas({sounds().sfx_bgm_home, sounds().sfx_bgm_boss}, 0.6f);
    SoundSource* playlist = player().audiosource.get();
    ASSERT_NE(playlist, nullptr);
    EXPECT_FALSE(playlist->isPlaying());  // starts at the next resume of loops
    // The starting index is read, not assumed, and the checks below hold for either clip. With 1,
    // the boss clip plays and the index wraps to (1 + 1) % 2 = 0.
    const int32_t first = player().currentClipIndex;
    player().PlayMusicList();
    EXPECT_TRUE(playlist->isPlaying());
    EXPECT_EQ(playlist->clip(), first == 0 ? sounds().sfx_bgm_home : sounds().sfx_bgm_boss);
    EXPECT_EQ(player().currentClipIndex, (first + 1) % 2);
    // Stopping all music leaves the playlist's own source alone.
    sounds().StopAllMusic();
    EXPECT_TRUE(playlist->isPlaying());
}

TEST_F(SoundManagerTest, PlayByNameLoadsTheClipOnceIntoTheTable) {
    EXPECT_TRUE(player().listSounds.contains("Sound/sfx_click"));  // filled at creation
    // Written after the player has filled its table, so the clip can only get there by being
    // loaded on request. The name used below is the path inside the package folder without its
    // extension.
    soundtest::writeWav(folder / "package/Extra/ping.wav", 0.1);
    ASSERT_NE(player().PlaySound(std::string("Extra/ping")), nullptr);
    EXPECT_TRUE(player().listSounds.contains("Extra/ping"));
    EXPECT_EQ(player().PlaySound(std::string("Extra/missing")), nullptr);
}

TEST_F(SoundManagerTest, SoundButtonOfKindTabPlaysThePopupSound) {
    struct Case {
        ButtonSoundType type;
        // A pointer to member names the field without needing the catalogue yet; it is read from
        // the live catalogue in the search below.
        engine::AudioClipRef SoundConfig::*clip;
    } cases[] = {
        {ButtonSoundType::Tab, &SoundConfig::sfx_popup},
        {ButtonSoundType::HomeTab, &SoundConfig::sfx_home_tab},
        {ButtonSoundType::Click, &SoundConfig::sfx_click},
    };
    for (const Case& c : cases) {
        engine::GameObject* object = engine::GameObject::create("Button");
        auto* button = object->addComponent<engine::ui::Button>();
        // The kind is set before the first step, because the component starts in that step.
        object->addComponent<SoundButton>()->m_ButtonSoundType = c.type;
        engine.step(kSoundFrame);  // starts the sound button
        player();
        const size_t before = engine.audio().playingSourceCount();
        button->onClick().invoke();
        EXPECT_EQ(engine.audio().playingSourceCount(), before + 1);
        bool found = false;
        // A click returns no source, so the whole world is searched for one. Requiring it to be
        // playing rules out idle sources that may still carry the clip from earlier.
        engine.world().forEachObject([&](const engine::GameObject& o) {
            if (auto* source = o.getComponent<SoundSource>())
                found = found || (source->isPlaying() && source->clip() == sounds().*c.clip);
            return true;
        });
        EXPECT_TRUE(found) << static_cast<int>(c.type);
        // Longer than the 0.25 s clips, so this round's source has stopped before the next round
        // takes its count.
        runSeconds(0.5);
    }
}

}  // namespace
