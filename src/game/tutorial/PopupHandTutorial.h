// The pointing-hand popup: one hand pointed at a single control while the home screen is idle (no tutorial
// mask, no popup, no sub-screen). It hides at the first touch or primary press anywhere, when another popup
// shows, and when a press on the hand has been passed on to its target.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "game/tutorial/HandTutorial.h"
#include "game/ui/SingletonPopup.h"

class PopupHandTutorial : public SingletonPopup<PopupHandTutorial> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Tutorial/PopupHandTutorial";
    // The room the template's hand leaves around its target on each side.
    static constexpr engine::Vec2 kHandPadding{12.0f, 12.0f};
    // Small enough that a hand under the quest box stays clear of the fight's title below it.
    static constexpr float kHandSize = 64.0f;

    // True between a Show that passed CanShow and the next Hide, a repeated Show included.
    static inline bool m_IsShowing = false;

    static PopupHandTutorial* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupHandTutorial");
    }
    static engine::GameObject* BuildTemplate();
    static void RegisterTemplate(engine::Resources& resources);

    // False while the tutorial mask shows or a message box is open; otherwise true only with no counted
    // home popup (the hand's own aside) and no home sub-screen open.
    static bool CanShow();

    void Show() override;
    // Points the hand at the target with the arrow "anim_" + pos; hides instead when CanShow fails.
    void Show(engine::GameObject* target, const std::string& pos);
    void Hide() override;

    engine::Handle<HandTutorial> handTutorial;
    // What the hand points at and its arrow's side.
    engine::Handle<engine::GameObject> m_Target;
    std::string m_HintPosition;

protected:
    void start() override;
    // Any touch or primary press hides the popup in the frame it is seen.
    void update() override;
};
