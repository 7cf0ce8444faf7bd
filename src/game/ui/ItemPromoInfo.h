// One promotion step in the hero upgrade screen: its level, whether its bonus applies to all heroes, and a
// lock while it is not reached.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/ShopTables.h"

class ItemPromoInfo : public engine::Component {
public:
    engine::Handle<engine::ui::Text> txtName;
    engine::Handle<engine::ui::Text> txtLevel;
    engine::Handle<engine::ui::Image> imgLock;
    engine::Handle<engine::GameObject> allHero;

    // Steps count from 0 in the table and from 1 on screen.
    void SetPromo(const DBHeroPromo& promo, bool isLock);
};
