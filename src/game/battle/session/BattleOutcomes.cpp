// How a fight ends: the story chapter moves on after a win, back after a normal-wave loss, and replays
// with its normal waves looping after a boss-wave loss; a test map replays its room.
#include <string>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/StoryChapters.h"

namespace {

bool onTestMap(const BattleController& controller) {
    const InGameBase* root = controller.inGameBase.get();
    return root != nullptr && root->IS_TEST_MAP;
}

}  // namespace

void BattleController::OnWinBattle() {
    if (END_GAME) return;
    BOSS_TIMER = false;
    END_GAME = true;
    if (roomModel->m_GameMode == GameMode::StoryMode) {
        if (onTestMap(*this)) {
            ResetBattle(3);
            return;
        }
        m_LoopNormalWave = false;
        LoadNextBgMap();
        DoPlayNextGame();
        DBHelper::SetTryNormal(m_WorldID, m_Level, m_Chapter);
        DBHelper::ResetNerfBossStoryMode();
    }
    if (UIBattleStatus* status = m_UIBattleStatus.get()) status->PlayVictoryAnimation();
    if (GameCameraController* camera = m_CameraController.get()) camera->StopFollow();
    time_mission = static_cast<float>(engine::Time::time()) - time_chapter_start;
    engine::log::info("BattleController: {} won after {} s", RunInfoEnd(), time_mission);
}

void BattleController::DoBattleFail(const std::string& reason) {
    if (END_GAME) return;
    BOSS_TIMER = false;
    END_GAME = true;
    if (roomModel->m_GameMode == GameMode::StoryMode) {
        if (current_wave_index == lastWaveIndex()) {
            m_LoopNormalWave = true;
            ResetBattle(2);
        } else if (onTestMap(*this)) {
            ResetBattle(3);
            return;
        } else {
            startRoutine(IEPlayPrevChapter(3));
        }
        DBHelper::SetTryNormal(m_WorldID, m_Level, m_Chapter);
        DBHelper::NerfBossStoryMode();
    } else {
        startRoutine(IESetupBattle(2));
    }
    if (GameCameraController* camera = m_CameraController.get()) camera->StopFollow();
    time_mission = static_cast<float>(engine::Time::time()) - time_chapter_start;
    engine::log::info("BattleController: {} lost ({}) after {} s", RunInfoEnd(), reason, time_mission);
}

void BattleController::DoPlayNextGame() {
    startRoutine(IEPlayNextChapter());
}

engine::Task<void> BattleController::IEPlayNextChapter() {
    co_await engine::delay(2.0, engine::TimeKind::Game);
    co_await engine::delay(2.0, engine::TimeKind::Game);
    if (InGameBase* root = inGameBase.get())
        root->PlayNextChapter();
    else
        engine::log::warn("BattleController: no scene root; the next chapter is not started");
}

engine::Task<void> BattleController::IEPlayPrevChapter(float delay) {
    co_await engine::delay(delay, engine::TimeKind::Game);
    if (InGameBase* root = inGameBase.get())
        root->PlayPrevChapter();
    else
        engine::log::warn("BattleController: no scene root; the previous chapter is not started");
}

engine::Task<void> BattleController::IESetupBattle(float delay) {
    co_await engine::delay(delay, engine::TimeKind::Game);
    if (InGameBase* root = inGameBase.get())
        root->SetupBattle();
    else
        engine::log::warn("BattleController: no scene root; the story fight is not set up again");
}
