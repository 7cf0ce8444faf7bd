// The in-battle lessons: a level's start trigger begins the movement lesson after its delay in game time
// (every hero control hidden but the move joystick, and the movement guide text), its end trigger ends it
// with the run-on text. Also the hold-the-device panel and the hint texts of the level's tip triggers,
// read as the first step text of a tutorial named by a code. A single-instance popup kept across scene
// loads; it takes no part in the home screen's popup count, since a lesson leaves it shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Text.h"
#include "game/battle/session/TutTrigger.h"
#include "game/ui/SingletonPopup.h"

class HeroController;

class InGameTutorialController : public SingletonPopup<InGameTutorialController> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Tutorial/InGameTutorialController";
    // The figure's skeleton data and its leaving animation.
    static constexpr const char* kSkeleton = "InGameTutorial";
    static constexpr const char* kAnimGoOut = "go_out";
    // The tutorials holding the lesson's texts, and what shows without them.
    static constexpr const char* kMoveTut = "tut_move";
    static constexpr const char* kRunNextRoomTut = "tut_run_next_room";
    static constexpr const char* kMoveText = "Move with the joystick";
    static constexpr const char* kRunNextRoomText = "Run to the next room";
    // Real-time seconds: the figure's leaving, and the wait before the panel's tap-to-continue label.
    static constexpr double kGoOutSeconds = 0.5;
    static constexpr double kTapLabelDelay = 1.5;

    static InGameTutorialController* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "InGameTutorialController");
    }
    static engine::GameObject* BuildTemplate();
    static void RegisterTemplate(engine::Resources& resources);

    // The text of the first step (lowest id) of the tutorial of that name code; empty without one.
    static std::string GetTutString(const std::string& name_code);

    engine::Handle<HeroController> m_Hero;
    TutCode m_CurTut = TutCode::None;
    std::vector<engine::Handle<TutTrigger>> m_ListTutTriggers;
    engine::Handle<engine::GameObject> m_Tut_HoldDevice;
    engine::Handle<engine::ui::Text> m_LbTapToContinue;
    engine::Handle<engine::SkeletonGraphic> m_AnimTut;
    bool FINISH_TUT = false;
    // Local time at which the movement lesson began.
    engine::DateTime m_MoveTutTime;
    std::function<void()> OnCloseTut;

    // A level trigger's entry: an end trigger ends the lesson; a start trigger (locking the controls when
    // asked) starts it after `delayTime` seconds of game time.
    bool OnTriggerTut(HeroController* hero, TutCode tutCode, TriggerPhase phase, float delayTime,
                      bool lockControl);
    // Takes the hero when none is set, pauses the game, shows the controller; `onClose` runs at its Hide.
    bool OnTriggerTut(HeroController* hero, TutCode tutCode, std::function<void()> onClose);
    bool OnStartTut(HeroController* hero, TutCode tutCode, float delayTime);
    // Ends the lesson and stops every routine, a pending start included.
    void OnEndTut(TutCode tutCode);
    void StartTut(HeroController* hero, TutCode tutCode);
    void DoTut_Move();
    // Takes the hero, re-arms the level's lesson triggers and hides the hero's control buttons.
    void SetHero(HeroController* hero);
    void ShowTut_HoldDevice();
    void HideTut_HoldDevice();

    // The base show; the battle's hero is taken when none is set.
    void Show() override;
    // Hides the guide text and calls OnCloseTut first.
    void Hide() override;

protected:
    void awake() override;

private:
    engine::Task<void> delayedStart(engine::Handle<HeroController> hero, TutCode tutCode, float delayTime);
    engine::Task<void> figureShow();
    engine::Task<void> figureHide();
    engine::Task<void> tapLabelLater();
    void stopRecorded(engine::RoutineId& id);
    void activate();

    engine::RoutineId showRoutine_{};
    engine::RoutineId hideRoutine_{};
};
