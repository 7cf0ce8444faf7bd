// The second form of the tutorial mask: a highlight frame over the target with a button over it, a toast
// for presses outside it, and a skip button that shows after "time_tutorial_skip" seconds. Ready for a runner
// that shows steps through it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SingletonPopup.h"

class PopupTutorialMask2 : public SingletonPopup<PopupTutorialMask2> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Tutorial/PopupTutorialMask2";
    // Game seconds from ShowDelay to the highlight.
    static constexpr float kShowDelay = 0.2f;

    static PopupTutorialMask2* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupTutorialMask2");
    }
    static engine::GameObject* BuildTemplate();
    static void RegisterTemplate(engine::Resources& resources);

    using SingletonPopup::Show;
    // Shows the popup with its button off, then highlights the target 0.2 s of game time later.
    void ShowDelay(const std::string& targetname, bool canSkip, const std::string& msg);
    // Highlights the active object of that name (its own button is the one passed on); a missing target is
    // reported to the runner. The skip button shows now when canSkip or the delay is below 1 s.
    void Show(const std::string& targetname, bool canSkip, const std::string& msg);
    // The outside message is `outSideMsg`, or the localised "follow_tut" when empty.
    void Show(engine::GameObject& object, const std::string& outSideMsg);
    void Show(engine::ui::RectTransform& rect);
    void OnClickOutSide();
    // Fires the target's button when it still lives, then advances the runner either way.
    void OnButtonMaskClick();
    void clickButton();
    void NextAction();
    void ShowSkipButton();
    void Skip();

    engine::Handle<engine::GameObject> btnSkip;
    engine::Handle<engine::ui::Image> backGroundImage;
    engine::Handle<engine::ui::RectTransform> btnMaskTransform;
    engine::Handle<engine::ui::Button> btnMask;
    engine::Handle<engine::ui::Button> button_reference;
    // The frame drawn over the target.
    engine::Handle<engine::GameObject> m_AnimHighlight;
    std::string m_ClickOutSideMsg;
    engine::Color background_normal_color{0.0f, 0.0f, 0.0f, 0.72f};
    engine::Color background_skip_color{0.0f, 0.0f, 0.0f, 0.55f};

protected:
    // The button stays over a moving target.
    void lateUpdate() override;

private:
    uint64_t showRun_ = 0;  // a newer ShowDelay drops the older one's highlight
    uint64_t skipRun_ = 0;  // a newer show cancels the pending skip reveal
};
