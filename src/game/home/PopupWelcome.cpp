// The welcome popup and its template.
#include "game/home/PopupWelcome.h"

#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

// Runs the welcome popup on two named timers. Show fills in the texts and sets the "Hide" timer;
// Hide starts the closing animation and sets the "OnHideFinish" timer, whose call does the real
// hide.
PopupWelcome* PopupWelcome::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupWelcome", &BuildTemplate);
}

engine::GameObject* PopupWelcome::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupWelcome", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupWelcome>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 360.0f})->gameObject();
    popup->m_AnimShowUI = body->addComponent<AnimShowUI>();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 110.0f}, {500.0f, 60.0f}, 34.0f);
    title->setColor(engine::Color::fromRgba8(255, 222, 120));
    popup->txtTitle = title;
    engine::ui::Text* desc = PopupBuilder::Label("TxtDesc", body, {0.0f, -20.0f}, {500.0f, 160.0f}, 26.0f);
    desc->setColor(engine::Color::fromRgba8(255, 255, 255));
    popup->txtDesc = desc;
    root->setActive(false);
    return root;
}

void PopupWelcome::Show() {
    SingletonPopup::Show();
    PopupBuilder::SetText(txtTitle, LanguageUtils::GetLocalizeString("txt_welcome_title", "Vexbolt Siege",
                                                                     LanguageCategory::Default));
    PopupBuilder::SetText(txtDesc, LanguageUtils::GetLocalizeString(
                                       "txt_welcome_desc", "Thank you for downloading Vexbolt Siege! Enjoy!",
                                       LanguageCategory::Default));
    // Both timers of an earlier showing must go. If Hide ran at 5.0 s and Show at 5.2 s, the old
    // finish at 5.5 s would close the popup after 0.3 s.
    cancelDelayed("Hide");
    cancelDelayed("OnHideFinish");
    callDelayed(
        kShowSeconds, engine::TimeKind::Game, [this] { Hide(); }, "Hide");
}

void PopupWelcome::Hide() {
    // When something else hides the popup early, the automatic hide must not follow and start the
    // closing a second time.
    cancelDelayed("Hide");
    callDelayed(
        kHideSeconds, engine::TimeKind::Game, [this] { OnHideFinish(); }, "OnHideFinish");
    // The timer above does not depend on the animation, so the popup closes even when this handle
    // is empty.
    if (AnimShowUI* anim = m_AnimShowUI.get()) anim->AnimHide();
}

void PopupWelcome::OnHideFinish() {
    // The base version is named because a plain Hide() would start the animation and the timer
    // again, without end.
    SingletonPopup::Hide();
}
