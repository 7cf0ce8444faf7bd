// The mailbox shell and its template.
#include "game/home/PopupMailBox.h"

#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/home/PopupMailLetter.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/PopupBuilder.h"

// Builds the mailbox popup in code and runs its show and hide. getInstance hands BuildTemplate to
// the singleton base; the template wires the close button to Hide and the letter row to
// MailboxItem, which opens the separate letter popup. Hide only requests the real hide through
// pendingHide_ and plays the animation meanwhile, so Show and RemovePopup cancel that request
// before doing their own work.
PopupMailBox* PopupMailBox::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupMailBox", &BuildTemplate);
}

engine::GameObject* PopupMailBox::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupMailBox", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupMailBox>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 760.0f})->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 330.0f}, {440.0f, 50.0f}, 32.0f);
    title->setColor(engine::Color::fromRgba8(255, 255, 255));
    title->setText("MAILBOX");
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {245.0f, 345.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupMailBox::Hide);
    engine::ui::Button* row = engine::ui::createButton(
        "MailboxItem", body, engine::ui::ElementOptions::at({0.5f, 0.5f}, {0.0f, 200.0f}, {480.0f, 100.0f}));
    if (auto* face = row->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite(PopupBuilder::kBoxSprite);
        face->setType(engine::ui::Image::Type::Sliced);
        face->setColor(engine::Color::fromRgba8(46, 54, 86));
    }
    engine::ui::Text* caption = PopupBuilder::Label("Text", &row->gameObject(), {}, {440.0f, 60.0f}, 24.0f);
    caption->setColor(engine::Color::fromRgba8(236, 238, 246));
    // The caption lies on top of the row button; with its raycast off, a tap on the words still
    // reaches the row.
    caption->setRaycastTarget(false);
    caption->setText(
        LanguageUtils::GetLocalizeString("mail_letter_title", "A letter", LanguageCategory::Default));
    PopupBuilder::OnClick(row, row->gameObject().addComponent<MailboxItem>(),
                          &MailboxItem::OnClickOpenMailLetter);
    root->setActive(false);
    return root;
}

void PopupMailBox::Show() {
    // Without this, a hide requested less than 0.1 s earlier would still fire and take down the
    // popup just shown.
    pendingHide_.Cancel();
    SingletonPopup::Show();
}

void PopupMailBox::Hide() {
    const engine::Handle<PopupMailBox> self(this);
    pendingHide_.Request(*this, kHideDelaySeconds, [self] {
        // The qualified call reaches the base hide; a plain Hide() would only request another
        // delay.
        if (PopupMailBox* live = self.get()) live->SingletonPopup::Hide();
    });
    if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
}

void PopupMailBox::RemovePopup() {
    pendingHide_.Cancel();
    // After a completed hide the object is inactive, so the base hide is not run twice.
    if (gameObject().activeInHierarchy()) SingletonPopup::Hide();
    SingletonPopup::RemovePopup();
}

void MailboxItem::OnClickOpenMailLetter() {
    if (PopupMailLetter* letter = PopupMailLetter::getInstance()) letter->Show();
}
