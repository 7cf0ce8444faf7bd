// One relic slot: the relic's icon on its background, its level, and the lock, equipped and selected
// markers. The relic tab's table slots (ON_TABLE) show a locked slot for a class without a relic; the
// slots of the detail popup and the catalogue keep their content shown and only add the lock.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/loadout/RelicUtils.h"

class RelicItem : public engine::Component {
public:
    static constexpr float kSize = 120.0f;
    // A slot named `name` under `parent`, centred at `position` from the parent's centre.
    static RelicItem* Create(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                             bool onTable);

    RelicModel model;
    bool ON_TABLE = false;
    bool IS_ACTIVE = false;
    engine::Handle<engine::ui::Image> imgBg, imgIcon, imgLock;
    std::string sprBgActive = "Images/UI/btn_orange";
    std::string sprBgInactive = "Images/UI/btn_gray";
    engine::Handle<engine::ui::Text> txtLevel;
    engine::Handle<engine::GameObject> lockPanel, activePanel, panelEquipped, selectedHighlight;
    std::function<void(RelicItem*)> onClickItem;

    void SetRelic(const RelicModel& _model);
    void SetUnlock(bool is_unlock);
    void SetEquipped(bool is_equipped);
    void SetSelected(bool is_selected);
    void SetBgActive(bool is_active);
    void UpdateUI();
    // A level below 1 stands for the stored level; nothing while the slot shows no owned relic.
    void UpdateRelic(int32_t level);
    void OnClickItem();
};
