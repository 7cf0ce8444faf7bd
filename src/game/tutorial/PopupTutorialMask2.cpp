// The second tutorial mask.
#include "game/tutorial/PopupTutorialMask2.h"

#include "engine/core/World.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/LanguageCategory.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/SimpleLog.h"
#include "game/resources/LanguageUtils.h"
#include "game/services/MyFirebase.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/Toast.h"

namespace {

using engine::ui::ElementOptions;

}  // namespace

// Builds the popup from three pieces: a full-screen dark button for presses outside the target, a
// clear button that is later fitted over the target, and the skip button. Their handles are stored
// on the popup because its methods reach the pieces only through them. The root is left inactive,
// so nothing shows until the popup itself is shown.
engine::GameObject* PopupTutorialMask2::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupTutorialMask2", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupTutorialMask2>();

    engine::ui::Button* outside = engine::ui::createButton("Background", root, ElementOptions::stretch());
    auto* dark = outside->gameObject().getComponent<engine::ui::Image>();
    dark->setColor(popup->background_normal_color);
    popup->backGroundImage = dark;
    PopupBuilder::OnClick(outside, popup, &PopupTutorialMask2::OnClickOutSide);

    // It starts without a size of its own; MyUtils::FitTo gives it the target's rectangle. Alpha 0
    // hides its face while it still takes presses.
    engine::ui::Button* press =
        engine::ui::createButton("BtnMask", root, ElementOptions::at({0.5f, 0.5f}, {}, {}));
    if (auto* face = press->gameObject().getComponent<engine::ui::Image>()) face->setColor({1, 1, 1, 0});
    popup->btnMask = press;
    popup->btnMaskTransform = &engine::ui::ensureRect(press->gameObject());
    PopupBuilder::OnClick(press, popup, &PopupTutorialMask2::OnButtonMaskClick);
    // The frame is a stretched child of the press button, so fitting the button places the frame
    // too. Its raycast is off so that it cannot take the press from the button beneath.
    engine::ui::Image* frame = engine::ui::createImage("AnimHighlight", &press->gameObject(),
                                                       ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    frame->setType(engine::ui::Image::Type::Sliced);
    frame->setColor({1.0f, 0.85f, 0.2f, 0.45f});
    frame->setRaycastTarget(false);
    popup->m_AnimHighlight = &frame->gameObject();
    press->gameObject().setActive(false);

    engine::ui::Button* skip = PopupTutorialMask::BuildSkipButton(root);
    PopupBuilder::OnClick(skip, popup, &PopupTutorialMask2::Skip);
    popup->btnSkip = &skip->gameObject();

    root->setActive(false);
    return root;
}

void PopupTutorialMask2::RegisterTemplate(engine::Resources& resources) {
    resources.registerTemplateOnce(kTemplatePath, &BuildTemplate);
}

// The popup and its dark background show at once; only the highlight waits. With two calls inside
// 0.2 s, the first timer carries run 1, finds showRun_ at 2 and does nothing, so only the newer
// target is highlighted.
void PopupTutorialMask2::ShowDelay(const std::string& targetname, bool canSkip, const std::string& msg) {
    SingletonPopup::Show();
    PopupBuilder::SetShown(btnMask, false);
    const uint64_t run = ++showRun_;
    const engine::Handle<PopupTutorialMask2> self(this);
    CallFuncDelay::CallFunc(
        kShowDelay, false,
        [self, run, targetname, canSkip, msg] {
            // The popup may have been destroyed or hidden during the delay, so it is reached
            // through the handle and must still be active.
            PopupTutorialMask2* live = self.get();
            if (live != nullptr && live->showRun_ == run && live->gameObject().activeSelf())
                live->Show(targetname, canSkip, msg);
        },
        aliveCheck());
}

void PopupTutorialMask2::Show(const std::string& targetname, bool canSkip, const std::string& msg) {
    SimpleLog::Log("Tutorial show mask ", targetname);
    engine::GameObject* target = targetname.empty() ? nullptr : engine::findObject(targetname);
    if (engine::GameObject* skip = btnSkip.get()) skip->setActive(canSkip);
    PopupBuilder::SetShown(btnMask, true);
    // button_reference has to be the target's own button, since lateUpdate follows it and
    // OnButtonMaskClick fires it. A target without a Button component leaves it empty.
    if (target != nullptr) {
        button_reference = target->getComponent<engine::ui::Button>();
        Show(*target, msg);
    } else {
        SimpleLog::Log("Null tutorial target", targetname);
        TutorialMgr::TargetNull();
    }
    // Taking a new number makes a reveal still pending from an earlier step harmless. With the
    // default of 5 the skip button appears after five seconds; a configured 0, or canSkip, reveals
    // it at once.
    const uint64_t run = ++skipRun_;
    const int32_t delay = MyFirebase::GetRemoteConfigInt(MyFirebase::TIME_TUTORIAL_SKIP, 5);
    if (delay < 1 || canSkip) {
        ShowSkipButton();
        return;
    }
    const engine::Handle<PopupTutorialMask2> self(this);
    CallFuncDelay::CallFunc(
        static_cast<float>(delay), false,
        [self, run] {
            if (PopupTutorialMask2* live = self.get(); live != nullptr && live->skipRun_ == run)
                live->ShowSkipButton();
        },
        aliveCheck());
}

// Puts the normal dimming back, undoing the lighter colour ShowSkipButton left on an earlier step.
// It must run before ShowSkipButton within the same show, or the lighter colour would be
// overwritten.
void PopupTutorialMask2::Show(engine::GameObject& object, const std::string& outSideMsg) {
    m_ClickOutSideMsg = !outSideMsg.empty()
                            ? outSideMsg
                            : LanguageUtils::GetLocalizeString("follow_tut", "Please follow the tutorial.",
                                                               LanguageCategory::Default);
    if (engine::ui::Image* image = backGroundImage.get()) image->setColor(background_normal_color);
    if (engine::ui::RectTransform* rect = engine::ui::rectOf(object)) Show(*rect);
}

void PopupTutorialMask2::Show(engine::ui::RectTransform& rect) {
    if (engine::ui::RectTransform* press = btnMaskTransform.get()) MyUtils::FitTo(*press, rect);
    if (engine::GameObject* frame = m_AnimHighlight.get()) {
        // Switching off first gives the frame a fresh activation for each highlight, even when it
        // was already showing.
        frame->setActive(false);
        frame->setActive(true);
    }
}

// Follows button_reference, not the rectangle given to Show, so a target without a button keeps
// the place it had when highlighted. Once the button is destroyed, the last fitted rectangle
// stays.
void PopupTutorialMask2::lateUpdate() {
    engine::ui::Button* button = button_reference.get();
    engine::ui::RectTransform* press = btnMaskTransform.get();
    if (button == nullptr || press == nullptr) return;
    if (const engine::ui::RectTransform* rect = engine::ui::rectOf(button->gameObject()))
        MyUtils::FitTo(*press, *rect);
}

void PopupTutorialMask2::OnClickOutSide() {
    if (Toast* toast = Toast::newInstance()) toast->showToast(m_ClickOutSideMsg, 1.0f, ToastType::Info);
}

// The target's handler runs before the runner advances, so whatever the press opens or changes is
// in effect when the next step starts.
void PopupTutorialMask2::OnButtonMaskClick() {
    SimpleLog::Log("Button Tutorial Click");
    clickButton();
    TutorialMgr::NextAction();
}

void PopupTutorialMask2::clickButton() {
    if (engine::ui::Button* button = button_reference.get()) button->onClick().invoke();
}

void PopupTutorialMask2::NextAction() {
    TutorialMgr::NextAction();
}

// The lighter background goes with the button: alpha drops from 0.72 to 0.55.
void PopupTutorialMask2::ShowSkipButton() {
    if (engine::ui::Image* image = backGroundImage.get()) image->setColor(background_skip_color);
    if (engine::GameObject* skip = btnSkip.get()) skip->setActive(true);
}

// Skipping closes the whole tutorial, not just this step, and the runner then records it as seen.
void PopupTutorialMask2::Skip() {
    TutorialMgr::Skip();
}
