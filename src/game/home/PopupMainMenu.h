// The main menu the header's settings button opens: Settings, Mailbox and Sleep mode. Each entry hides the
// menu, which completes 0.1 s of real time later while its hide animation plays.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/DelayedHide.h"
#include "game/ui/SingletonPopup.h"

class PopupMainMenu : public SingletonPopup<PopupMainMenu> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupMenu/PopupMainMenu/PopupMainMenu";
    static constexpr double kHideDelaySeconds = 0.1;

    // The live menu, else a new one from its template (registered on first use when missing).
    static PopupMainMenu* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<AnimShowUI> animShowUI;
    engine::Handle<engine::ui::Text> txtSetting;
    engine::Handle<engine::ui::Text> txtMailbox;
    engine::Handle<engine::ui::Text> txtSleepMode;

    // The settings popup on its info tab, then the menu hides.
    void OnClickSettings();
    // The mailbox, then the menu hides.
    void OnClickMailbox();
    // Only hides the menu.
    void OnClickSleepMode();

    // A show keeps the menu up even when a hide was asked for just before.
    void Show() override;
    // The hide animation now, the base hide 0.1 s of real time later.
    void Hide() override;
    // The base removal at once; a pending hide never runs.
    void RemovePopup() override;

private:
    DelayedHide pendingHide_;
};
