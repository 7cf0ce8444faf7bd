// The layout the relic and trait catalogues share: the popup with its title, close button and scrolled
// column of rows, and the collapsible row: a tinted header button with a title and the open/closed arrow,
// over the list it shows or hides.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"

namespace CatalogueLayout {

// How a column lays out its rows across: stretched to its width, or at their own width in its centre.
enum class RowWidth { Stretch, Centre };

// A column of rows `spacing` apart, as tall as each row prefers.
engine::ui::VerticalLayoutGroup* Column(engine::GameObject* object, float spacing, RowWidth width);
// The height a column gives the object.
void PreferredHeight(engine::GameObject* object, float height);

// The scrolled column the popup's rows go in, under its title and close button; returns the column.
engine::GameObject* BuildBodyParts(engine::GameObject* root, const std::string& title,
                                   const std::string& scrollName, RowWidth width, engine::ui::Button*& close);

// The popup's root `name` carrying a new P, its dimmer, panel, title, close button (to the popup's Hide) and
// scrolled column, kept as the popup's itemHolder and returned.
template <class P>
engine::GameObject* BuildPopup(const std::string& name, P*& popup, const std::string& title,
                               const std::string& scrollName, RowWidth width) {
    engine::GameObject* root = PopupBuilder::Root(name, PopupOrder::Noti);
    popup = root->addComponent<P>();
    engine::ui::Button* close = nullptr;
    engine::GameObject* content = BuildBodyParts(root, title, scrollName, width, close);
    const engine::Handle<P> self(popup);
    close->onClick().addListener([self] {
        if (P* live = self.get()) live->Hide();
    });
    popup->itemHolder = content;
    return content;
}

// Lays the popup's rows out again after one opened or closed.
void Relayout(const engine::Handle<engine::GameObject>& itemHolder);

// A collapsible row's header button "BtnTab" of this size in `tint`, first in `row`.
engine::ui::Button* HeaderButton(engine::GameObject* row, engine::Vec2 size, engine::Color tint);
// The header's white, left-aligned title, placed from its left edge.
engine::ui::Text* HeaderTitle(const std::string& name, engine::ui::Button* header, engine::Vec2 position,
                              engine::Vec2 size, float fontSize);
// The arrow at the header's right end, turned to read closed.
engine::ui::Image* HeaderArrow(engine::ui::Button* header);
// The hidden list "panelDetail" under the header, `width` wide.
engine::GameObject* DetailPanel(engine::GameObject* row, float width, RowWidth rowWidth);

// Shows or hides the list and turns the arrow; false when the row already was in that state.
bool ShowRow(bool is_show, bool& is_show_detail, const engine::Handle<engine::GameObject>& panelDetail,
             const engine::Handle<engine::ui::Image>& imgArrow);

}  // namespace CatalogueLayout
