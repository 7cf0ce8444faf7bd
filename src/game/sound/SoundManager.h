// The game's single sound player: clips on sources taken from the sound-object pool, one-shots handed back
// after their clip's length in real time, looping sources kept in start order so music can be muted,
// resumed and switched, the sound and music settings, and a playlist on a source of its own.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "game/core/SingletonObject.h"
#include "game/sound/SoundSource.h"

class SoundManager : public SingletonObject<SoundManager> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Manager/SoundManager";

    static inline bool isSoundOn = true;
    static inline bool isMusicOn = true;

    std::map<std::string, engine::AudioClipRef, std::less<>> listSounds;
    std::vector<engine::AudioClipRef> clips;
    engine::Handle<SoundSource> audiosource;
    int32_t currentClipIndex = 0;
    bool isSoundXmas = false;
    std::vector<engine::Handle<SoundSource>> loopAudioSources;
    std::string objectName = "SoundObject";

    static SoundManager* getInstance();

    static bool GetSoundOn();
    static bool GetMusicOn();
    // Store the setting; nothing is muted or resumed until UpdateSoundMusicSetup.
    static void SetSoundOn(bool on);
    static void SetMusicOn(bool on);
    static void UpdateSoundMusicSetup();

    // The source playing the clip, or null (sound off for a one-shot, no clip, the loop already held, no
    // source from the pool).
    SoundSource* PlaySound(const engine::AudioClipRef& clip, bool loop = false, float volume = 1.0f);
    // A clip of the named-clip table, loaded on demand from the resource path `name`.
    SoundSource* PlaySound(const std::string& name, bool loop = false, float volume = 1.0f);
    SoundSource* PlaySoundWithIntro(const engine::AudioClipRef& clip, const engine::AudioClipRef& intro,
                                    bool loop, float volume);
    // Plays the clip one frame later.
    void PlaySoundCoroutine(const engine::AudioClipRef& clip, bool loop, float volume);

    void MuteLoopSound();
    void UnMuteLoopSound();
    // Releases the first looping source, in start order, holding the clip.
    void StopSoundLoop(const engine::AudioClipRef& clip);
    void PlayBGmusicXmas(const std::vector<engine::AudioClipRef>& list, float volume);
    void PlayMusicList();

    // Refills the named-clip table from every clip of the resource folder "Sound".
    void LoadSounds();

protected:
    void awake() override;

private:
    // Checks shared by the clip plays; null when the clip may not play.
    SoundSource* takeSource(const engine::AudioClipRef& clip, bool loop);
    void keepLooping(SoundSource& source);
    void releaseAfter(SoundSource& source, double seconds);
};

// Gives an interface button its click sound by kind.
enum class ButtonSoundType : int32_t { Click = 0, Tab = 1, TabIngame = 2, HomeTab = 3, Buy = 4 };

class SoundButton : public engine::Component {
public:
    ButtonSoundType m_ButtonSoundType = ButtonSoundType::Click;

    void OnClick() const;

protected:
    void start() override;
};
