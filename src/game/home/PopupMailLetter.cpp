// The older shell's letter and its template.
#include "game/home/PopupMailLetter.h"

#include "engine/render/Color.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

// Builds the letter popup in code: a panel whose title, expiry line and body are looked up once,
// with English fallbacks, while the template is made. The three labels are also kept in handles on
// the component. The close button calls ClickClose, which goes straight to the inherited Hide,
// with no delayed request in between.
PopupMailLetter* PopupMailLetter::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupMailLetter", &BuildTemplate);
}

engine::GameObject* PopupMailLetter::BuildTemplate() {
    // The mailbox stays up when the letter opens, so the letter has its own order value instead of
    // the mailbox's Transparent.
    engine::GameObject* root = PopupBuilder::Root("PopupMailLetter", PopupOrder::TransparentInfo);
    auto* popup = root->addComponent<PopupMailLetter>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 620.0f})->gameObject();
    const engine::Color white = engine::Color::fromRgba8(236, 238, 246);
    engine::ui::Text* title =
        PopupBuilder::Label("m_LetterTitile", body, {0.0f, 260.0f}, {400.0f, 50.0f}, 28.0f);
    title->setColor(white);
    title->setBold(true);
    title->setText(
        LanguageUtils::GetLocalizeString("mail_letter_title", "A letter", LanguageCategory::Default));
    popup->m_LetterTitile = title;
    engine::ui::Text* expire =
        PopupBuilder::Label("m_ExpireDate", body, {0.0f, 200.0f}, {440.0f, 32.0f}, 20.0f);
    expire->setColor(engine::Color::fromRgba8(255, 170, 80));
    expire->setText(
        LanguageUtils::GetLocalizeString("mail_letter_expire", "Never expires", LanguageCategory::Default));
    popup->m_ExpireDate = expire;
    engine::ui::Text* content =
        PopupBuilder::Label("m_LetterContent", body, {0.0f, -20.0f}, {440.0f, 360.0f}, 22.0f);
    content->setColor(white);
    // Wrapping keeps a long localized text within the 440-unit width of the label.
    content->setWrap(true);
    content->setText(LanguageUtils::GetLocalizeString(
        "mail_letter_content", "Welcome to the siege! Letters from the keep arrive here.",
        LanguageCategory::Default));
    popup->m_LetterContent = content;
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {225.0f, 275.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupMailLetter::ClickClose);
    // The template itself is left inactive; showing is up to the popup made from it.
    root->setActive(false);
    return root;
}
