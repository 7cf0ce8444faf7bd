// The tutorial mask: the overlay through which the runner shows each step. It darkens the screen, cuts a
// hole over the step's target, points an arrow at it and shows the step's text; it reports the step done
// when the highlighted control is pressed (the press goes on to the control's button), when the player
// taps during a "speak" step, or when a "show" or "wait" step's time runs out. Its static showing flag is
// the sign, system-wide, that a tutorial is on screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Unmask.h"
#include "game/database/records/TutorialTables.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/SingletonPopup.h"

class PopupTutorialMask : public SingletonPopup<PopupTutorialMask> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Tutorial/PopupTutorialMask";
    // Real seconds from a step handed over to its showing, and from a highlight to the mask's showing.
    static constexpr float kShowDelay = 0.1f;

    // A tutorial step is on screen: from the first step shown until the runner closes the tutorial. The
    // home screen, the hand and other overlays hold back meanwhile.
    static inline bool m_IsShowing = false;
    // The button of the current "click" target; reads absent once that button is destroyed.
    static inline engine::Handle<engine::ui::Button> button_reference;

    static PopupTutorialMask* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupTutorialMask");
    }
    static engine::GameObject* BuildTemplate();
    // The hidden "Skip" button at the top right of a tutorial overlay, answering the back key; the caller
    // binds its click.
    static engine::ui::Button* BuildSkipButton(engine::GameObject* root);
    static void RegisterTemplate(engine::Resources& resources);

    void Show() override;
    void Hide() override;
    // Highlights a rectangle: the hole and the mask button follow it every frame; the popup and the mask
    // show 0.1 s of real time later.
    void Show(engine::ui::RectTransform& rect);
    void Show(engine::GameObject& object);
    // The runner's entry: shows the popup when needed, hides the text box, and shows the step 0.1 s of real
    // time later, as long as the step is still the runner's current one.
    void ShowDelay(const std::shared_ptr<DBTutorialAction>& step, bool canSkip);
    // Shows the step by its kind ("click", "speak", "show", "wait").
    void DoShow(const std::shared_ptr<DBTutorialAction>& step, bool canSkip);
    // Only the arrow named "anim_" + position shows.
    void ShowArrowPosition(const std::string& position);
    void HideArrowPosition();
    // The text box with the step's text when show_text is 1 or more; the Continue button when btn_con > 0.
    void ShowText(const std::shared_ptr<DBTutorialAction>& step);

    void Next();
    void Skip();
    // The press on the hole: passes it on to the target's button (a hold upgrade button gets its single
    // click) and advances; nothing when the button is gone.
    void ClickButtonAction();
    void ClickContinue();
    // Advances when the step on screen is a "speak" step.
    void ClickNextSpeak();

    // The step on screen.
    const std::shared_ptr<DBTutorialAction>& Action() const { return _action; }

    engine::Handle<engine::ui::Unmask> unmask;
    engine::Handle<engine::GameObject> btnSkip;
    engine::Handle<engine::GameObject> mask;
    engine::Handle<engine::GameObject> background;
    engine::Handle<engine::GameObject> dialogHandAnim;
    engine::Handle<engine::ui::Button> btnMask;
    std::vector<engine::Handle<engine::GameObject>> arrowList;
    engine::Handle<engine::GameObject> textHolder;
    engine::Handle<engine::ui::Text> txtTutorialText;
    engine::Handle<engine::ui::Button> btnContinue;

protected:
    // A tap anywhere during a "speak" step goes on.
    void update() override;
    // The mask button stays over the hole, following a moving target.
    void lateUpdate() override;

private:
    std::shared_ptr<DBTutorialAction> _action;
    // The run and step of the step on screen; a tap, a press or a timer acts only while it is current.
    TutorialMgr::Ticket shown_;
    engine::Handle<engine::ui::RectTransform> highlighted_;
};
