// The error box and its template.
#include "game/ui/PopupError.h"

#include <utility>

#include "game/ui/PopupBuilder.h"

namespace UI::Common {

using PopupBuilder::SetShown;
using PopupBuilder::SetText;

// Builds and drives an error box with one or two buttons. The static Show and Show2Btns fetch the
// shared instance and pass their arguments to ShowWithMsg or ShowWith2Btns, which let fill set the
// common part, then set up the right button and activate the object. A click runs the stored
// action and then removes the box. The cross goes straight to ClosePopup, which obeys the flag
// that fill stored.
engine::GameObject* PopupError::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupError", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupError>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 380.0f})->gameObject();
    popup->m_LbTitle = PopupBuilder::Label("Title", body, {0.0f, 145.0f}, {480.0f, 50.0f}, 34.0f);
    popup->m_LbMsg = PopupBuilder::Label("Msg", body, {0.0f, 20.0f}, {500.0f, 180.0f}, 26.0f);
    engine::ui::Button* left = PopupBuilder::CaptionButton(
        "BtnLeft", body, {-130.0f, -130.0f}, {220.0f, 80.0f}, engine::Color::fromRgba8(74, 168, 84));
    engine::ui::Button* right = PopupBuilder::CaptionButton(
        "BtnRight", body, {130.0f, -130.0f}, {220.0f, 80.0f}, engine::Color::fromRgba8(214, 128, 48));
    engine::ui::Button* cross = PopupBuilder::CloseButton(body, {250.0f, 160.0f}, {56.0f, 56.0f}, "BtnX");
    popup->m_BtnLeft = left;
    popup->m_BtnRight = right;
    popup->m_LbLeft = PopupBuilder::CaptionOf(left);
    popup->m_LbRight = PopupBuilder::CaptionOf(right);
    popup->btnX = &cross->gameObject();
    PopupBuilder::OnClick(left, popup, &PopupError::ClickLeft);
    PopupBuilder::OnClick(right, popup, &PopupError::ClickRight);
    PopupBuilder::OnClick(cross, popup, &PopupError::ClosePopup);
    // The box starts inactive and stays unseen until a show method has set its texts and buttons.
    root->setActive(false);
    return root;
}

// Sets what both forms share: message, title, left button and cross flag. The right button and the
// activation are left to the caller, so fill alone opens nothing.
void PopupError::fill(const std::string& msg, const std::string& title, const std::string& lbLeft,
                      std::function<void()> onClickLeft, bool disableXClose) {
    disableCloseX = disableXClose;
    SetText(m_LbMsg, msg);
    SetText(m_LbTitle, title);
    SetShown(m_BtnLeft, true);
    SetText(m_LbLeft, lbLeft);
    m_OnClickLeft = std::move(onClickLeft);
}

void PopupError::ShowWith2Btns(const std::string& msg, const std::string& title, const std::string& lbLeft,
                               std::function<void()> onClickLeft, const std::string& lbRight,
                               std::function<void()> onClickRight, bool disableXClose) {
    fill(msg, title, lbLeft, std::move(onClickLeft), disableXClose);
    SetShown(m_BtnRight, true);
    SetText(m_LbRight, lbRight);
    m_OnClickRight = std::move(onClickRight);
    gameObject().setActive(true);
    // Hiding the cross keeps it from being tapped; the flag stored by fill makes ClosePopup refuse
    // as well.
    if (engine::GameObject* x = btnX.get()) x->setActive(!disableXClose);
}

void PopupError::ShowWithMsg(const std::string& msg, const std::string& title, const std::string& lbLeft,
                             std::function<void()> onClickLeft, bool disableXClose) {
    fill(msg, title, lbLeft, std::move(onClickLeft), disableXClose);
    SetShown(m_BtnRight, false);
    // Drops the action of an earlier two-button show, together with whatever it captured.
    m_OnClickRight = nullptr;
    gameObject().setActive(true);
    if (engine::GameObject* x = btnX.get()) x->setActive(!disableXClose);
}

void PopupError::Show2Btns(const std::string& msg, const std::string& title, const std::string& lbLeft,
                           std::function<void()> onClickLeft, const std::string& lbRight,
                           std::function<void()> onClickRight, bool disableXClose) {
    // Without an instance nothing opens and neither action runs, so callers can't count on an
    // answer.
    if (PopupError* popup = getInstance())
        popup->ShowWith2Btns(msg, title, lbLeft, std::move(onClickLeft), lbRight, std::move(onClickRight),
                             disableXClose);
}

void PopupError::Show(const std::string& msg, const std::string& title, const std::string& lbMiddle,
                      std::function<void()> onClickMiddle, bool disableXClose) {
    if (PopupError* popup = getInstance())
        popup->ShowWithMsg(msg, title, lbMiddle, std::move(onClickMiddle), disableXClose);
}

void PopupError::ClickLeft() {
    // The action may destroy this popup, so the object is reached through a handle afterwards, not
    // through `this`.
    engine::Handle<PopupError> self(this);
    if (m_OnClickLeft) {
        // Runs a copy, because an action that shows the box again replaces m_OnClickLeft, and a
        // function must not be overwritten while it executes.
        std::function<void()> run = m_OnClickLeft;
        run();
    }
    if (PopupError* live = self.get()) live->RemovePopup();
}

void PopupError::ClickRight() {
    // Same order as ClickLeft: take a handle, run a copy of the action, then remove the popup if
    // it still exists.
    engine::Handle<PopupError> self(this);
    if (m_OnClickRight) {
        std::function<void()> run = m_OnClickRight;
        run();
    }
    if (PopupError* live = self.get()) live->RemovePopup();
}

void PopupError::ClosePopup() {
    if (!disableCloseX) RemovePopup();
}

}  // namespace UI::Common
