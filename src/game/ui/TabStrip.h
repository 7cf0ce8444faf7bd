// Builds a tab strip at run time: a sliced background carrying the TabController, the row holders for the
// tabs and their names, and the highlight tile between them.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/resources/Template.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/TabController.h"

struct TabStripLook {
    engine::ui::ElementOptions place;  // the strip's background under its parent
    float tabWidth = 0.0f;             // the highlight tile's width
    float stripHeight = 0.0f;          // the tile is 8 units lower
    engine::Color background;
    engine::Color highlight;
    engine::Template tabItem;      // a root with a TabItem
    engine::Template tabNameItem;  // a root with a TabNameItem

    // The dark strip of `tabCount` tabs across the top of a screen, 6 units below its edge.
    static TabStripLook screenTop(float tabWidth, float stripHeight, float tabCount, engine::Template tabItem,
                                  engine::Template tabNameItem);
};

TabController* buildTabStrip(engine::GameObject* parent, const TabStripLook& look,
                             std::vector<std::string> titles);
