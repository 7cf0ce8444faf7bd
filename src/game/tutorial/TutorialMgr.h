// The tutorial runner: plays one configured tutorial at a time, step by step, through the tutorial mask.
// A tutorial is a DBTutorial row and its DBTutorialAction steps in rising id order; each step is handed to
// the mask, which reports it done (a press, a tap or a timer) through NextAction. A closed tutorial
// (finished, skipped or aborted) is stored as seen under "tut_" + its name code. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/database/RecordList.h"
#include "game/database/records/TutorialTables.h"

class TutorialMgr {
public:
    using Callback = std::function<void()>;

    // Which run and step a delayed advance was scheduled for; it acts only while both are still current.
    struct Ticket {
        uint64_t run = 0;
        int32_t step = -1;
    };

    // Starts the tutorial of that name code at its first step. False while another tutorial runs (the
    // running one keeps its callbacks), for an unknown name (callbacks stored by SetupCallback stay for the
    // next start) and for a tutorial without steps (the stored callbacks are dropped).
    static bool ShowTutorial(const std::string& name_code);
    // The same with its own callbacks; a start that fails drops them, so no later tutorial runs them.
    static bool ShowTutorial(const std::string& name_code, Callback onStart, Callback onFinish);
    // Both callbacks for the next start.
    static void SetupCallback(Callback onStart, Callback onFinish);
    // Forgets the finish callback only.
    static void ClearCallback();

    // Advances to the next step, or finishes the tutorial after its last one.
    static void NextAction();
    // Closes the running tutorial early (marked seen, no completion event); nothing when idle.
    static void Skip();
    // Ends the running tutorial: the game resumes, it is marked seen, the finish callback runs once, the
    // mask hides and the home notices refresh.
    static void CloseTutorial();
    // The mask found no target for the current step: closes the tutorial when the step plays in the same
    // scene as the step before; otherwise the step waits for its scene to load.
    static void TargetNull();
    // After each scene load: closes a tutorial whose steps ran out, shows a step that waited for this scene.
    static void UpdateScene();

    static bool IsTutorialOpened(const std::string& name_code);
    static void SetTutorialOpened(const std::string& name_code);
    // The step's localised text ("tut_" + tutorialId + "_" + show_text); empty for no step.
    static std::string GetMessage(const std::shared_ptr<DBTutorialAction>& step);

    // Applies the step's fixes to the screens, then hands it to the mask.
    static void ShowAction(const std::shared_ptr<DBTutorialAction>& step);
    static void ShowMask(const std::shared_ptr<DBTutorialAction>& step);
    // Waits the step's time_wait seconds of real time, then advances when `shouldNext` and the step is
    // still the current one.
    static void DoWait(const std::shared_ptr<DBTutorialAction>& step, bool shouldNext);

    // ---- state, for the mask and for tests ----
    static bool IsRunning() { return static_cast<bool>(current_); }
    static const std::shared_ptr<DBTutorial>& CurrentTutorial() { return current_; }
    static const RecordList<DBTutorialAction>& Actions() { return listAction_; }
    static int32_t ActionIndex() { return actionIndex_; }
    static std::shared_ptr<DBTutorialAction> CurrentAction();
    // The running step's ticket (step -1 when idle).
    static Ticket CurrentTicket();
    static bool IsCurrent(const Ticket& ticket);
    static const std::string& PrevScene() { return prevScene_; }
    static const std::string& CurrentScene() { return currentScene_; }
    // The scene a step whose target was missing waits for; empty when none waits.
    static const std::string& PendingScene() { return pendingScene_; }

    static constexpr const char* kSeenPrefix = "tut_";
    // The player's data names a started tutorial until it closes: one the game ended during stays named.
    static constexpr const char* kInterruptedKey = "tutorial_interrupted";
    // The tutorial the game ended during; empty for none.
    static std::string InterruptedTutorial();
    // Starts the interrupted tutorial again from its first step, when it is still unseen and its first
    // step plays in the active scene; one seen or unknown is forgotten. True when it started.
    static bool ResumeInterrupted();
    // Forgets the runner's state without closing anything (a fresh engine).
    static void Reset();

private:
    static void clearCallbacks();
    static void applyFixes(DBTutorialAction& step, bool& skip);

    static inline std::shared_ptr<DBTutorial> current_;
    static inline RecordList<DBTutorialAction> listAction_;
    static inline int32_t actionIndex_ = 0;
    static inline Callback onTutorialStart_;
    static inline Callback onTutorialFinish_;
    static inline std::string prevScene_;
    static inline std::string currentScene_;
    static inline std::string pendingScene_;
    static inline uint64_t run_ = 0;
};
