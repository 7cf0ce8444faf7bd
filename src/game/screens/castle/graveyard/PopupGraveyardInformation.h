// The graveyard guide: two pages on the tools and on floors, souls and research, turned by one button
// ("Next", then "OK"). Once it has closed, a player with enough souls and Research still locked is led into
// the research tutorial.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/DelayedHide.h"
#include "game/ui/SingletonPopup.h"

class PopupGraveyardInformation : public SingletonPopup<PopupGraveyardInformation> {
public:
    static constexpr const char* kTemplatePath =
        "Prefabs/UI/Popup/PopupInformation/PopupGraveyardInformation";
    static constexpr const char* kObjectName = "PopupGraveyardInformation";
    static constexpr double kHideDelaySeconds = 0.1;      // real time, while the hide animation plays
    static constexpr double kLayoutDelaySeconds = 0.02;   // real time
    static constexpr double kResearchNudgeSeconds = 0.5;  // real time after the hide
    static constexpr int64_t kResearchNudgeSouls = 200;

    static PopupGraveyardInformation* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<AnimShowUI> animShowUI;  // may be absent
    engine::Handle<engine::ui::Text> txtButtonOk;
    engine::Handle<engine::ui::RectTransform> rootLayout, mainHolder;
    engine::Handle<engine::GameObject> graveyardGuide1, graveyardGuide2;
    int32_t currentGuide = 1;

    // Always opens on the first page; a hide asked for just before is dropped.
    void Show() override;
    // 1 shows the first page, any other number the second.
    void ShowGuide(int32_t guideNumber);
    // The first page turns to the second; the second closes the guide.
    void OnClickOk();
    // Completes kHideDelaySeconds later; asked again meanwhile, nothing more happens.
    void Hide() override;
    // The base's hide, then the research nudge.
    void OnHideFinish();
    // At once, without the nudge.
    void RemovePopup() override;

    // The guide is on screen.
    static bool IsShowing();

private:
    DelayedHide pendingHide_;
};
