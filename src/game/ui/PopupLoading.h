// The busy overlay shown while the game waits (a scene load, a server call): one object kept across scene
// loads. A show blocks input at once and reveals the spinner and message 0.5 s later; a hide lets input
// through 0.2 s later, so back-to-back waits do not flicker. Timers count real time.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Text.h"
#include "game/core/SingletonObject.h"

class PopupLoading : public SingletonObject<PopupLoading> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupLoading";

    // The live overlay, else a new one from its template (registered on first use when missing).
    static PopupLoading* getInstance();
    // The template's factory: a transparent full-screen layer "bgTransparent" over everything, holding
    // the visible part "m_Root" (spinner and message).
    static engine::GameObject* BuildTemplate();

    static void Show(const std::string& msg);
    // Shows, then hides after `hideDelay` seconds of real time.
    static void ShowWithDelay(const std::string& msg, float hideDelay);
    static void Hide();

    // Stops a pending hide, sets the message, blocks input and hides the visible part, which a new timer
    // reveals 0.5 s later. Earlier reveal timers are left running: the first of two shows 0.3 s apart
    // reveals the spinner 0.5 s after itself.
    void ShowWithMsg(const std::string& msg);
    // Replaces a pending hide with one that lets input through after 0.2 s; the object stays active.
    void HidePopup();

    engine::Handle<engine::ui::Text> m_LbMsg;
    engine::Handle<engine::GameObject> m_Root;
    engine::Handle<engine::GameObject> bgTransparent;

    // Input is blocked (the layer is up).
    bool IsShowing() const;
    // The spinner and message can be seen.
    bool IsVisible() const;
    std::string Message() const;

protected:
    void awake() override;

private:
    engine::DelayedCallId showLoadingFXTask;
    engine::DelayedCallId hideTask;
};
