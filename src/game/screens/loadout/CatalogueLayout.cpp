// The shared layout of the relic and trait catalogues.
#include "game/screens/loadout/CatalogueLayout.h"

#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsLayout.h"

namespace CatalogueLayout {

using engine::Color;
using engine::ui::ElementOptions;

// Assembles a popup of collapsible rows from nested vertical columns: the scroll content is one
// column and each row's detail panel another, so heights add up from the inside out.
// BuildBodyParts makes the frame, and a row then takes its header button first, with title and
// arrow on it, and the detail panel after it. ShowRow opens or closes a row and reports whether
// anything changed; Relayout then makes the new heights take hold at once. In a Column, Stretch
// forces rows to the full width, while Centre leaves their width alone and gathers them at the top
// centre.
engine::ui::VerticalLayoutGroup* Column(engine::GameObject* object, float spacing, RowWidth width) {
    const bool stretch = width == RowWidth::Stretch;
    auto* group = object->addComponent<engine::ui::VerticalLayoutGroup>();
    group->setSpacing(spacing);
    group->setChildControlWidth(stretch);
    group->setChildControlHeight(true);
    group->setChildForceExpandWidth(stretch);
    group->setChildForceExpandHeight(false);
    if (!stretch) group->setChildAlignment(engine::ui::Alignment::UpperCenter);
    return group;
}

void PreferredHeight(engine::GameObject* object, float height) {
    // A column sets its children's heights from their preferred size, so a height put only on the
    // rect would be overwritten. Each call adds another LayoutElement, so call it once per object.
    object->addComponent<engine::ui::LayoutElement>()->setPreferredHeight(height);
}

engine::GameObject* BuildBodyParts(engine::GameObject* root, const std::string& title,
                                   const std::string& scrollName, RowWidth width,
                                   engine::ui::Button*& close) {
    // The dimmer goes in before the panel so that it lies behind it.
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 1080.0f})->gameObject();
    engine::ui::Text* heading = PopupBuilder::Label("TxtTitle", body, {0.0f, 492.0f}, {440.0f, 56.0f}, 36.0f);
    heading->setColor(Color::white());
    heading->setText(title);
    // Handed out through the reference because the return value is the column; the caller connects
    // the click, as BuildPopup does.
    close = PopupBuilder::CloseButton(body, {272.0f, 494.0f}, {54, 54});

    // Centred at -30 and 960 high, the view runs from 450 down to -510 in a panel that spans 540
    // to -540, which keeps the top 90 free for the title and close button.
    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(
        scrollName, body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -30.0f}, {580.0f, 960.0f}));
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(24, 28, 46, 200));
    engine::GameObject* content = &scroll->content()->gameObject();
    Column(content, 10.0f, width)->setPadding({10, 10, 10, 10});
    // The content grows with its rows, which tells the scroll view how far it can move. Three rows
    // of 60 need 3 × 60, two gaps of 10 and 20 of padding: 220.
    content->addComponent<engine::ui::ContentSizeFitter>()->setVerticalFit(
        engine::ui::ContentSizeFitter::Fit::PreferredSize);
    return content;
}

void Relayout(const engine::Handle<engine::GameObject>& itemHolder) {
    // A popup destroyed in the meantime leaves the handle empty, and then nothing is laid out.
    if (engine::GameObject* holder = itemHolder.get())
        MyUtils::ForceRebuildLayoutImmediate(engine::ui::ensureRect(*holder));
}

engine::ui::Button* HeaderButton(engine::GameObject* row, engine::Vec2 size, Color tint) {
    engine::ui::Button* header =
        engine::ui::createButton("BtnTab", row, ElementOptions::at({0.5f, 1.0f}, {}, size));
    // The height is given twice: in the rect and, for the column that controls it, as the
    // preferred height.
    PreferredHeight(&header->gameObject(), size.y);
    if (auto* face = header->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite(PopupBuilder::kBoxSprite);
        face->setType(engine::ui::Image::Type::Sliced);
        face->setColor(tint);
    }
    return header;
}

engine::ui::Text* HeaderTitle(const std::string& name, engine::ui::Button* header, engine::Vec2 position,
                              engine::Vec2 size, float fontSize) {
    engine::ui::Text* title = engine::ui::createText(name, &header->gameObject(), "",
                                                     ElementOptions::at({0.0f, 0.5f}, position, size));
    title->setFontSize(fontSize);
    title->setColor(Color::white());
    title->setAlignment(engine::ui::Alignment::MiddleLeft);
    // The title lies on the button, so it lets taps through to the header.
    title->setRaycastTarget(false);
    return title;
}

engine::ui::Image* HeaderArrow(engine::ui::Button* header) {
    engine::ui::Image* arrow = engine::ui::createImage(
        "imgArrow", &header->gameObject(), ElementOptions::at({1.0f, 0.5f}, {-44.0f, 0.0f}, {36, 36}),
        "Images/UI/arrow");
    arrow->setPreserveAspect(true);
    arrow->setRaycastTarget(false);
    // 90 degrees means closed and has to match the angle ShowRow uses; otherwise a new row would
    // look open until its first toggle.
    arrow->gameObject().transform().setLocalRotationZ(90.0f);
    return arrow;
}

engine::GameObject* DetailPanel(engine::GameObject* row, float width, RowWidth rowWidth) {
    engine::GameObject* panel =
        engine::ui::createElement("panelDetail", row, ElementOptions::at({0.5f, 1.0f}, {}, {width, 10.0f}));
    Column(panel, 6.0f, rowWidth);
    // Starts hidden to agree with the closed arrow, so the caller's `is_show_detail` has to start
    // as false too.
    panel->setActive(false);
    return panel;
}

bool ShowRow(bool is_show, bool& is_show_detail, const engine::Handle<engine::GameObject>& panelDetail,
             const engine::Handle<engine::ui::Image>& imgArrow) {
    // The flag belongs to the caller and is the only record of the row's state. Returning false
    // early lets the caller skip a needless relayout.
    if (is_show == is_show_detail) return false;
    if (engine::GameObject* panel = panelDetail.get()) panel->setActive(is_show);
    if (engine::ui::Image* arrow = imgArrow.get())
        arrow->gameObject().transform().setLocalRotationZ(is_show ? -90.0f : 90.0f);
    // Updated even when the panel or arrow is gone, so the flag follows the last request.
    is_show_detail = is_show;
    return true;
}

}  // namespace CatalogueLayout
