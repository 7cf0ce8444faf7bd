// The update notice and its template.
#include "game/startup/PopupUpdate.h"

#include <utility>

#include "engine/log/Log.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/UiText.h"

namespace {

using PopupBuilder::SetShown;
using PopupBuilder::SetText;

// Copied first: an action may show the notice again and replace the stored one.
void run(const std::function<void()>& action) {
    // An empty action makes the click do nothing; calling an empty std::function would throw
    // std::bad_function_call.
    if (!action) return;
    std::function<void()> copy = action;
    copy();
}

}  // namespace

// No back-key binding: the update notice has no close; its buttons are the update choices.
engine::GameObject* PopupUpdate::BuildTemplate() {
    using engine::Color;
    engine::GameObject* root = PopupBuilder::Root("PopupUpdate", PopupOrder::Noti);
    // The component sits on the root, and the handles filled in below are what the Show methods
    // write through, so a renamed or moved child object does not affect them.
    auto* popup = root->addComponent<PopupUpdate>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 400.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 150.0f}, {520.0f, 50.0f}, 34.0f);
    title->setBold(true);
    title->setColor(Color::fromRgba8(255, 214, 90));
    title->setText("UPDATE");
    popup->m_LbTitle = title;
    engine::ui::Text* message = PopupBuilder::Label("Msg", body, {0.0f, 20.0f}, {500.0f, 190.0f}, 26.0f);
    message->setColor(Color::fromRgba8(236, 236, 242));
    popup->m_LbMsg = message;
    PopupBuilder::MessageButtons(popup, body, -135.0f);
    // The finished template is left inactive; filling in the texts and actions comes before the
    // instance is shown.
    root->setActive(false);
    return root;
}

void PopupUpdate::Show(const std::string& msg, const std::string& title, const std::string& lbMiddle,
                       std::function<void()> onClickMiddle) {
    // A null instance means the message and title only reach the log and the action is dropped
    // without being run, so a caller waiting for the click gets none.
    PopupUpdate* popup = getInstance();
    if (popup == nullptr) {
        engine::log::error("No update notice to show [{}]: {}", title, msg);
        return;
    }
    popup->ShowWithMsg(msg, title, lbMiddle, std::move(onClickMiddle));
}

void PopupUpdate::Show2Btns(const std::string& msg, const std::string& lbLeft,
                            std::function<void()> onClickLeft, const std::string& lbRight,
                            std::function<void()> onClickRight) {
    PopupUpdate* popup = getInstance();
    if (popup == nullptr) {
        engine::log::error("No update notice to show: {}", msg);
        return;
    }
    popup->ShowWith2Btns(msg, lbLeft, std::move(onClickLeft), lbRight, std::move(onClickRight));
}

void PopupUpdate::HidePopup() {
    // Asks for the existing instance instead of going through the template path, so hiding does
    // not need a notice to be built first.
    if (PopupUpdate* popup = Instance()) popup->Hide();
}

void PopupUpdate::ShowWithMsg(const std::string& msg, const std::string& title, const std::string& lbMiddle,
                              std::function<void()> onClickMiddle) {
    SetText(m_LbMsg, msg);
    // The left and right actions are not touched here. They stay stored behind their hidden
    // buttons until the next two-button notice replaces them.
    SetShown(m_BtnLeft, false);
    SetShown(m_BtnRight, false);
    SetShown(m_BtnMiddle, true);
    SetText(m_LbMiddle, lbMiddle);
    m_OnClickMiddle = std::move(onClickMiddle);
    if (engine::ui::Text* label = m_LbTitle.get()) {
        // An empty title switches the whole line off and leaves its old text in place. A later
        // title such as "Notice" switches it on again as "NOTICE".
        label->gameObject().setActive(!title.empty());
        if (!title.empty()) label->setText(UiText::ToUpper(title));
    }
    Show();
}

void PopupUpdate::ShowWith2Btns(const std::string& msg, const std::string& lbLeft,
                                std::function<void()> onClickLeft, const std::string& lbRight,
                                std::function<void()> onClickRight) {
    SetText(m_LbMsg, msg);
    // Both side buttons are switched on explicitly because an earlier one-button notice may have
    // hidden them on this same instance.
    SetShown(m_BtnLeft, true);
    SetText(m_LbLeft, lbLeft);
    m_OnClickLeft = std::move(onClickLeft);
    SetShown(m_BtnRight, true);
    SetText(m_LbRight, lbRight);
    m_OnClickRight = std::move(onClickRight);
    SetShown(m_BtnMiddle, false);
    // Dropping the old middle action also releases whatever it captured.
    m_OnClickMiddle = nullptr;
    Show();
}

void PopupUpdate::OnClickLeft() {
    // The stored action is kept after the click, so a second click runs it again.
    run(m_OnClickLeft);
}

void PopupUpdate::OnClickRight() {
    run(m_OnClickRight);
}

void PopupUpdate::OnClickMiddle() {
    run(m_OnClickMiddle);
}
