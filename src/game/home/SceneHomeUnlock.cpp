// The home screen's feature-unlock flow and the popups that open by themselves.
#include <string>
#include <vector>

#include "game/core/CallFuncDelay.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelperLookups.h"
#include "game/home/PopupWelcome.h"
#include "game/home/SceneHome.h"
#include "game/liveops/DBHelperCalendar.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/liveops/LiveOpsPopups.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialTrigger.h"
#include "game/ui/Toast.h"

namespace {

// Works through the features that have become due for unlocking and opens the popups that come up
// unasked. A feature without a tutorial is unlocked on the spot; one with a tutorial waits for a
// short delay and a second check before StartUnlockFeature records it and fires its trigger. When
// a pass schedules no such feature, a tutorial that was cut off gets its turn. The seven-day login
// popup leads on to the welcome popup when it is hidden. Delayed steps reach the home screen
// through a handle, since it may be gone by then.
constexpr float kStartTutorialDelay = 0.5f;
constexpr float kTriggerDelay = 0.05f;
constexpr float kSlotToastSeconds = 3.0f;

std::string unlockTrigger(GameFeature feature) {
    return "unlock_feature_" + EnumToString(feature);
}

// A tutorial the game ended during starts again from its first step once the home screen is idle, as a
// feature's tutorial does: its feature was recorded as unlocked when it began, so no unlock starts it.
void resumeInterruptedTutorial(SceneHome& home) {
    if (TutorialMgr::InterruptedTutorial().empty() || !home.CanShowTut()) return;
    const engine::Handle<SceneHome> self(&home);
    CallFuncDelay::CallFunc(kStartTutorialDelay, true, [self] {
        SceneHome* live = self.get();
        // Asked again because the screen may have closed or become busy during the half second.
        if (live != nullptr && live->CanShowTut()) TutorialMgr::ResumeInterrupted();
    });
}

}  // namespace

void SceneHome::CheckNewFeaturesUnlock() {
    checksRun_.push_back(HomeCheck::NewFeatures);
    const std::vector<GameFeature> features = GameFeaturesUtils::GetListNewFeatureUnlock();
    if (features.empty()) {
        resumeInterruptedTutorial(*this);
        return;
    }
    const bool canShowTut = CanShowTut();
    bool scheduled = false;
    const engine::Handle<SceneHome> self(this);
    for (const GameFeature feature : features) {
        // With no tutorial to wait for, both steps run at once, whatever canShowTut says. Given A
        // without a tutorial and B and C with one, A is unlocked now, B is scheduled and C stays
        // locked for a later pass.
        if (DBHelper::GetTutorialByTrigger(unlockTrigger(feature)) == nullptr) {
            GameFeaturesUtils::SetUnlockFeature(feature);
            GameFeaturesUtils::OnFinishUnlockFeature(feature);
        } else if (canShowTut && !scheduled) {
            scheduled = true;
            CallFuncDelay::CallFunc(
                kStartTutorialDelay, true,
                [self, feature] {
                    SceneHome* home = self.get();
                    // A later pass may have started it meanwhile: its effects run once.
                    if (home == nullptr || !home->CanShowTut() ||
                        GameFeaturesUtils::IsUnlockedFeature(feature))
                        return;
                    home->StartUnlockFeature(feature);
                },
                aliveCheck());
        }
    }
    if (!scheduled) resumeInterruptedTutorial(*this);
}

void SceneHome::StartUnlockFeature(GameFeature gameFeature) {
    // Recorded before the trigger fires, so a second delayed call for the same feature finds it
    // unlocked and stops.
    GameFeaturesUtils::SetUnlockFeature(gameFeature);
    GameFeaturesUtils::OnFinishUnlockFeature(gameFeature);
    if (gameFeature == GameFeature::Login7Day) return;
    const engine::Handle<SceneHome> self(this);
    const std::string trigger = unlockTrigger(gameFeature);
    CallFuncDelay::CallFunc(
        kTriggerDelay, true,
        [self, trigger] {
            TutorialTrigger::Trigger(trigger);
            if (SceneHome* home = self.get()) home->CheckGameFeaturesStatus();
        },
        aliveCheck());
}

void SceneHome::CheckForceShowPopup() {
    checksRun_.push_back(HomeCheck::ForcePopups);
    if (m_PopupShowCount <= 0 && !PopupTutorialMask::m_IsShowing) CheckAndForceShowPopupLogin7Day();
}

bool SceneHome::CheckAndForceShowPopupLogin7Day() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Login7Day)) return false;
    DBHelper::IsNewLogin7DaysDay();
    const int32_t day = DBHelper::GetCurrentLogin7DaysRewardDay();
    // Day 0 or day 8 ends here before the claim lookup, as does a day from 1 to 7 whose reward was
    // taken.
    if (day < 1 || day > 7 || DBHelper::IsLogin7DaysRewardClaimed(day)) return false;
    PopupLogin7Days* popup = PopupLogin7Days::getInstance();
    if (popup == nullptr) return false;
    const engine::Handle<SceneHome> self(this);
    popup->SetOnHidden([self] {
        if (SceneHome* home = self.get()) home->ShowWelcome();
    });
    popup->Show();
    return true;
}

void SceneHome::CheckNotiUnlockNotiMessenge(GameFeature gameFeature) {
    const int32_t value = static_cast<int32_t>(gameFeature);
    const char* text = nullptr;
    // Compares enum values, so this relies on the slots from Skill3 to Skill6 lying together; an
    // enumerator put between them would get this toast too.
    if (value >= static_cast<int32_t>(GameFeature::Skill3) &&
        value <= static_cast<int32_t>(GameFeature::Skill6))
        text = "A skill slot has been unlocked!";
    else if (value >= static_cast<int32_t>(GameFeature::Pet3) &&
             value <= static_cast<int32_t>(GameFeature::Pet5))
        text = "A pet slot has been unlocked!";
    if (text == nullptr) return;
    if (Toast* toast = Toast::getInstance()) toast->showToast(text, kSlotToastSeconds, ToastType::Info);
}

void SceneHome::ShowWelcome() {
    // The stored 1 written below makes later calls stop here, across restarts as well.
    if (GamePlayerPrefs::GetInt("pref_show_welcome", 0) >= 1) return;
    if (PopupWelcome* popup = PopupWelcome::getInstance()) popup->Show();
    GamePlayerPrefs::SetInt("pref_show_welcome", 1);
}
