// The equipment screen's root view: the current hero's six equipped slots and the gear list, the hero tab
// that opens the heroes popup, the merge button that opens the fuse panel, and the sort button. While
// enabled it follows the gear notifications.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "game/gear/screens/PanelListEquipments.h"
#include "game/gear/screens/PlayerEquipmentUI.h"
#include "game/hero/HeroModel.h"

class UIEquipment : public engine::Component {
public:
    enum class SortType : int32_t { Quality = 0, Slot = 1, Level = 2 };
    static constexpr double kLayoutDelay = 0.1;  // real seconds before a layout refresh

    engine::Handle<PanelListEquipments> panelListEquipments;
    engine::Handle<PlayerEquipmentUI> playerEquipmentUI;
    engine::Handle<engine::GameObject> merge_notice;
    engine::Handle<engine::GameObject> contentRect;
    std::shared_ptr<HeroModel> m_CurHeroSelect;
    SortType currentSortType = SortType::Quality;

    // Reloads the run state's current hero and selects it again in the equipment scene, then refreshes the
    // slots, the gear list, the merge notice and the home screen's loadout notices.
    void OnReloadEquipment();
    // Refreshes the item `uid` in the gear list and in every slot naming it, then the slots and the merge
    // notice.
    void OnReloadEquipmentId(const std::string& uid);
    void OnReloadMaterial();
    // Opens the heroes popup over this screen.
    void OnSelectTabHero();
    // Shows the merge notice when some gear can be fused; answers that.
    bool UpdateBtnMerge();
    // Quality, then Slot, then Level, then Quality again.
    void OnClickSort();
    // Records a sort of 0 to 2 and rebuilds the layout at once; other values are ignored.
    void SortInventory(int32_t type);
    void ClickMerge();
    // Rebuilds the content's layout, then the screen's, after kLayoutDelay real seconds.
    void ReloadLayout();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void rebuildLayout();

    engine::Subscription reloadEquipment_, reloadMaterial_, reloadEquipmentId_, reloadHero_, detailClose_,
        skinUpdate_;
    engine::RoutineId layoutRoutine_ = 0;
};
