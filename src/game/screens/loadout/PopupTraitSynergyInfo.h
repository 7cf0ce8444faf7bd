// The trait synergy information: fixed rows that explain how equipped SSS traits unlock the synergy bonuses.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/SingletonPopup.h"

// Declares a popup and the component placed on each of its rows. The static builder creates the
// whole object tree and fills the handles and the row list, while getInstance passes that builder,
// with the template path and name, to the singleton base.
class TraitSnergyInfoItem : public engine::Component {
public:
    engine::Handle<engine::ui::Image> imgBg;
    int32_t count = 0;
    engine::Handle<engine::ui::Text> txtCount, txtDesc;
};

class PopupTraitSynergyInfo : public SingletonPopup<PopupTraitSynergyInfo> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Trait/PopupTraitSynergyInfo";
    static PopupTraitSynergyInfo* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupTraitSynergyInfo", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    // Filled by BuildTemplate in display order, so entry 0 is the row that shows "1".
    std::vector<engine::Handle<TraitSnergyInfoItem>> listSynergyItem;
};
