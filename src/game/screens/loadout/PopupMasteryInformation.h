// The mastery guide: how points are earned and spent, how nodes unlock and what a reset returns. Its hide
// completes 0.1 s of real time after it is asked for, while the hide animation plays.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/DelayedHide.h"
#include "game/ui/SingletonPopup.h"

class PopupMasteryInformation : public SingletonPopup<PopupMasteryInformation> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupInformation/PopupMasteryInformation";
    static constexpr double kHideDelaySeconds = 0.1;

    // The live popup, else a new one from its template (registered on first use when missing).
    static PopupMasteryInformation* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<AnimShowUI> animShowUI;

    // A show keeps the popup up even when a hide was asked for just before.
    void Show() override;
    void Hide() override;
    // The base removal at once; a pending hide never runs.
    void RemovePopup() override;

private:
    DelayedHide pendingHide_;
};
