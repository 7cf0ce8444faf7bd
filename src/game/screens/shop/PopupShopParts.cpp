// The parts the two shop popups share.
#include "game/screens/shop/PopupShopParts.h"

#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SimpleLog.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

namespace UI::Shop::PopupShopParts {

using engine::Color;
using engine::ui::ElementOptions;

// Supplies the pieces that both shop popups place around their catalogue, and leaves it to each
// popup to store them and attach its own click handlers. BuildTemplate in either popup first
// creates the catalogue panel, then calls Backdrop, Header and NoAdsButton in that order, the last
// needing the header as its parent. TakeInputFocus belongs to their onEnable.
void Backdrop(engine::GameObject* root) {
    engine::ui::Image* bg =
        engine::ui::createImage("BG", root, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    bg->setType(engine::ui::Image::Type::Sliced);
    bg->setColor(Color::fromRgba8(30, 34, 56, 250));
    // The popups create the catalogue before the backdrop, so without this move the nearly opaque
    // box would cover it.
    bg->gameObject().transform().setAsFirstSibling();
}

// `title` is written without a check and must not be null.
engine::GameObject* Header(engine::GameObject* root, engine::GameObject** title) {
    engine::GameObject* header = engine::ui::createElement(
        "Header", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, -60.0f}, {640.0f, 100.0f}));
    engine::ui::Text* label = PopupBuilder::Label("TxtShop", header, {0.0f, 0.0f}, {300.0f, 60.0f}, 44.0f);
    label->setColor(Color::fromRgba8(250, 244, 226));
    label->setBold(true);
    label->setText(LanguageUtils::GetLocalizeShort("shop_title", LanguageCategory::Shop));
    *title = &label->gameObject();
    return header;
}

engine::ui::Button* NoAdsButton(engine::GameObject* header) {
    engine::ui::Button* noAds = PopupBuilder::CaptionButton("BtnNoAds", header, {-230.0f, 0.0f},
                                                            {140.0f, 64.0f}, Color::fromRgba8(214, 128, 48));
    PopupBuilder::CaptionOf(noAds)->setText(
        LanguageUtils::GetLocalizeShort("no_ads", LanguageCategory::Shop));
    return noAds;
}

void TakeInputFocus(engine::GameObject& popup) {
    // With no current event system nothing is selected, and only the log line remains.
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->setSelectedObject(&popup);
    SimpleLog::Log("eventsystem: enable");
}

}  // namespace UI::Shop::PopupShopParts
