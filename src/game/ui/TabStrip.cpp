/*
 * Assembles a tab strip from interface elements and hands back its controller, which so far only
 * holds the titles and the two item templates. screenTop derives a look from the tab size and
 * count, and buildTabStrip turns a look into a background with two stretched rows and a highlight
 * tile as its children. The rows and the tile are created in drawing order, tabs first, then tile,
 * then names, so reordering those calls would change what covers what.
 */
#include "game/ui/TabStrip.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/ui/PopupBuilder.h"

using engine::ui::ElementOptions;

TabStripLook TabStripLook::screenTop(float tabWidth, float stripHeight, float tabCount,
                                     engine::Template tabItem, engine::Template tabNameItem) {
    // With tabWidth 200, tabCount 3 and stripHeight 80 the strip is 600 by 80 and its centre lies
    // 46 below the top edge, so it spans 6 to 86. This holds only with the centred pivot set
    // below.
    TabStripLook look{
        .place = ElementOptions::at({0.5f, 1.0f}, {0.0f, -6.0f - stripHeight / 2},
                                    {tabWidth * tabCount, stripHeight}),
        .tabWidth = tabWidth,
        .stripHeight = stripHeight,
        .background = engine::Color::fromRgba8(24, 28, 46),
        .highlight = engine::Color::fromRgba8(74, 120, 200),
        .tabItem = std::move(tabItem),
        .tabNameItem = std::move(tabNameItem),
    };
    // Pivot in the middle, where the stretched holders have theirs: the highlight moves in their space.
    look.place.pivot = {0.5f, 0.5f};
    return look;
}

TabController* buildTabStrip(engine::GameObject* parent, const TabStripLook& look,
                             std::vector<std::string> titles) {
    engine::ui::Image* bg =
        engine::ui::createImage("TabController", parent, look.place, PopupBuilder::kBoxSprite);
    bg->setType(engine::ui::Image::Type::Sliced);
    bg->setColor(look.background);
    engine::GameObject* root = &bg->gameObject();
    auto* tabs = root->addComponent<TabController>();
    tabs->m_Bg = root;
    const auto holder = [root](const char* name) {
        engine::GameObject* row = engine::ui::createElement(name, root, ElementOptions::stretch());
        row->addComponent<engine::ui::HorizontalLayoutGroup>()->setChildAlignment(
            engine::ui::Alignment::MiddleLeft);
        return row;
    };
    tabs->m_TabItemHolder = holder("TabItemHolder");
    // The 8 units taken off the height leave a margin of 4 above and below the centred tile: a
    // strip of 80 gets a tile of 72.
    engine::ui::Image* tile = engine::ui::createImage(
        "SelectedTile", root, ElementOptions::at({0.5f, 0.5f}, {}, {look.tabWidth, look.stripHeight - 8}),
        PopupBuilder::kBoxSprite);
    tile->setType(engine::ui::Image::Type::Sliced);
    tile->setColor(look.highlight);
    // The tile lies over the tab row, so it must not catch pointer hits itself.
    tile->setRaycastTarget(false);
    tabs->m_SelectedTile = &tile->gameObject();
    tabs->m_TabNameItemHolder = holder("TabNameItemHolder");
    tabs->m_ListTitle = std::move(titles);
    tabs->m_TabItem_Pref = look.tabItem;
    tabs->m_TabNameItem_Pref = look.tabNameItem;
    return tabs;
}
