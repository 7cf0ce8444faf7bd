// The alchemy's information popups.
#include "game/screens/castle/PopupAlchemyInfo.h"

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/LanguageCategory.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Looks up only in the alchemy category, so the keys passed by the builders below must exist
// there.
std::string alchemyInfoText(const char* key) {
    return LanguageUtils::GetLocalizeShort(key, LanguageCategory::Alchemy);
}

// A page: its text over the panel's body.
engine::GameObject* infoPage(const char* name, engine::GameObject* body, const char* key) {
    // Stretched over the body, so several pages can share the same place; whoever builds more than
    // one must see that just one is active.
    engine::GameObject* page = engine::ui::createElement(name, body, ElementOptions::stretch());
    engine::ui::Text* text = PopupBuilder::Label("txtInfo", page, {0.0f, 20.0f}, {520.0f, 420.0f}, 28.0f);
    text->setColor(Color::white());
    text->setText(alchemyInfoText(key));
    return page;
}

// The panel with its title and close button; the popup's pages go on the returned body.
template <class P>
engine::GameObject* infoBody(engine::GameObject* root, P* popup, const char* titleKey) {
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 640.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("txtTitle", body, {0.0f, 286.0f}, {440.0f, 52.0f}, 36.0f);
    title->setColor(Color::white());
    title->setText(alchemyInfoText(titleKey));
    // Hide is inherited, so its address belongs to the base class; the cast gives the popup that
    // same type, and the object and the method agree for any P.
    PopupBuilder::OnClick(PopupBuilder::CloseButton(body, {262.0f, 286.0f}, {52, 52}),
                          static_cast<SingletonPopup<P>*>(popup), &SingletonPopup<P>::Hide);
    return body;
}

}  // namespace

engine::GameObject* PopupAlchemyItemInfo::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupAlchemyItemInfo", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupAlchemyItemInfo>();
    engine::GameObject* body = infoBody(root, popup, "info_title");
    engine::GameObject* first = infoPage("m_Panel1", body, "info_page_1");
    // Child of the first page, not of the body, so it vanishes with that page when OnClickNext
    // turns to the second.
    engine::ui::Button* next = PopupBuilder::CaptionButton("btnNext", first, {0.0f, -250.0f}, {200.0f, 70.0f},
                                                           Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(next)->setText(alchemyInfoText("info_next"));
    PopupBuilder::OnClick(next, popup, &PopupAlchemyItemInfo::OnClickNext);
    popup->m_Panel1 = first;
    // Both pages are still active at this point and would overlap; Show puts that right each time
    // the popup opens.
    popup->m_Panel2 = infoPage("m_Panel2", body, "info_page_2");
    root->setActive(false);
    return root;
}

// Every opening starts again at page 1, even if the popup was closed on page 2.
void PopupAlchemyItemInfo::Show() {
    SingletonPopup::Show();
    if (engine::GameObject* page = m_Panel1.get()) page->setActive(true);
    if (engine::GameObject* page = m_Panel2.get()) page->setActive(false);
}

// One way only: the second page has no button back, and the first returns at the next Show.
void PopupAlchemyItemInfo::OnClickNext() {
    if (engine::GameObject* page = m_Panel1.get()) page->setActive(false);
    if (engine::GameObject* page = m_Panel2.get()) page->setActive(true);
}

engine::GameObject* PopupAlchemyFragmentInfo::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupAlchemyFragmentInfo", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupAlchemyFragmentInfo>();
    // The inner call runs first, so the panel, title and close button exist before the page is put
    // on the body. A single page needs no switching, hence the inherited Show is enough.
    infoPage("panelInfo", infoBody(root, popup, "info_fragment_title"), "info_fragment");
    root->setActive(false);
    return root;
}
