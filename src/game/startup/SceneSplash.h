// The controller of the first scene, "SplashScreen": every start and every restart after an account change
// runs through it. It opens the saved state, starts the services, signs the device in with the stored token
// or plays on as the local guest, loads the hero data and opens the story intro (first run) or the home
// scene, filling a four-phase bar meanwhile. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/startup/GameBoot.h"
#include "game/ui/MyScene.h"

namespace engine {
class SceneManager;
}

class SceneSplash : public MyScene {
public:
    static constexpr std::array<float, 4> LOADING_PHARASE_PERCENT{20.0f, 50.0f, 20.0f, 10.0f};
    static constexpr float PHRASE_TIME = 5.0f;

    // Registers the scene's factory under SceneConfig::SCENE_SPLASH.
    static void Register(engine::SceneManager& scenes);
    // Builds the scene's objects in the current world: background, bar, tip line, version label, controller.
    static SceneSplash* Build();

    // Why the last start step stopped the start-up (a save that cannot be read or needs attention, a
    // database that cannot be opened); none while the start-up goes on. The app ends with status 1 on it.
    static const std::optional<GameBootResult>& StopReason();

    engine::Handle<engine::ui::Text> txtTip;
    // Seconds of real time between the end of the start step and InitApp.
    float firebase_time_out = 1.0f;
    int32_t loading_phrase = 0;
    float loading_time_start = 0.0f;
    // The bar: a filled image, 0..1.
    engine::Handle<engine::ui::Image> m_PrgBar;
    float loadingProgress = 0.0f;
    // Handed to the home scene.
    bool show_ads_open = false;

    // ---- the road, in its order ----
    void InitApp();
    void CheckLogin();
    void Login(bool nextPhrase);
    // The guest road. A refused token reaches it with `shoulClearData` true: the local player, progress and
    // token are kept all the same (wiping would lose every unsent change); only a missing player or
    // progress row makes a new guest.
    void RunOfflineMission(bool shoulClearData);
    void CheckInternetBeforePlay();
    void AskActiveInternet(int32_t requireType);
    void PlayAnyway() { DoOpenNextScene(); }
    void RetryInternet();
    void AskRetryLogin(int32_t error_code);
    void ContinueLogin() { DoOpenNextScene(); }
    void DoRetryLogin() { Login(false); }
    void LoadGears();
    void AskRetryLoadGears(int32_t error_code);
    void DoOpenNextScene();
    void OpenNextScene() { DoOpenNextScene(); }
    // With a stored run: remote "saved_game_start_15" below 1 asks whether to resume (Cancel clears the run,
    // Confirm keeps it), otherwise the scene loader is asked to continue; home opens in every case.
    void GoToHomeScene();
    void DoGoToHome();

    // ---- steps ----
    void NextPhrase();
    void SetSegment();
    void CheckFirstOpen();
    static void CheckLanguage();
    // 1 for "open0" in the remote "require_online", else 2 for "open1", else 0.
    static int32_t CheckRequireOnlineFirstOpen();
    // 1 for "config0", else 2 for "config1", else 0.
    static int32_t CheckRequireOnlineLogin();
    // The localised "loading_tip_<n>" for n drawn from 1 to `count`, when it is not empty.
    void ShowRandomTip(int32_t count);
    void ChangeTip() {}
    void CheckHomeAds() {}

    // The bar's value as drawn.
    float BarValue() const;
    // Whether the start step ran and found the saved state usable.
    bool Started() const { return started_; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void stopStartUp(const GameBootResult& result);
    // A guest-road guest when there is none; false (start-up stopped) when the save refuses one.
    bool ensureLocalPlayer();
    void setBar(float value);
    float now() const;
    // Runs `action` on this scene after `seconds` of real time, unless the scene is gone by then.
    void after(float seconds, std::function<void()> action);

    bool started_ = false;
    bool keptOpenDialog_ = false;
    // A device login waits for its reply; a retry pressed meanwhile starts no second one.
    bool loginInFlight_ = false;
    // The next scene was asked for: a start loads it once.
    bool nextSceneOpened_ = false;
    float phaseZeroStart_ = 0.0f;
};
