// The per-item gear inventory: the owned items in no equipped slot, the owned materials and, on request,
// the hero shards. The gear and material lists fill across frames, one entry every 0.05 s with a pop-in,
// after the end of the frame; gear widgets are kept and reused by position. One loader of each list runs
// at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "game/gear/EquipmentSortType.h"
#include "game/screens/gear/BasicSlotItem.h"
#include "game/screens/gear/EquipmentHelper.h"
#include "game/screens/gear/EquipmentMaterial.h"

class PanelListEquipments : public engine::Component {
public:
    static constexpr float kEntryStep = 0.05f;  // seconds between two entries, and the pop-in's length
    static constexpr const char* kItemNameFormat = "EquipmentItem_{}";

    // A panel under `parent` with its gear and material containers, sort and merge buttons, and the
    // templates of its entries.
    static PanelListEquipments* Create(engine::GameObject* parent);

    engine::Handle<engine::GameObject> listEquipmentItemHolder, listMaterialHolder;
    // The owning screen's layout refresh; without one the refresh after a load is skipped.
    std::function<void()> uIEquipmentReloadLayout;
    std::optional<engine::Template> prefab_SlotItem, prefab_Material, prefab_IconShard;
    engine::Handle<engine::ui::Text> txtSort;
    engine::Handle<UI::Equipment::EquipmentHelper> equipmentHelper;
    std::vector<engine::Handle<BasicSlotItem>> listEquipmentItems;
    EquipmentSortType _sortType = EquipmentSortType::ERarity;
    engine::Handle<engine::GameObject> btnMerge;

    void Open();
    void Hide();
    // Destroys the gear widgets and forgets them.
    void ResetEquipmentList();
    // Stops both loaders and starts them again.
    void UpdateUI();
    // Stops the running gear loader and starts a new one.
    void LoadEquipmentList();
    // The label names the next sort; the sort moves on and the gear list reloads (still in table order).
    void ClickSort();
    void UpdateSortBtn();
    void ReloadLayout();
    // The merge button's dot: three not-equipped items of one name code and rarity.
    void UpdateFuseStatus();
    // The material cells at once.
    void LoadMaterialList();
    // Binds the first widget showing the item of `uid` to its stored row again (the empty look when gone).
    void UpdateEquipmentItem(const std::string& uid);
    // A shard icon per hero with at least one shard, under the material container; then the layout refresh.
    void LoadElementList();
    void AddMaterial(const std::string& nameCode, int32_t count);

    // How many gear and material loaders are running now.
    int32_t runningGearLoaders() const { return *gearLoaders_; }
    int32_t runningMaterialLoaders() const { return *materialLoaders_; }

private:
    engine::Task<void> LoadEquipmentRoutine();
    engine::Task<void> LoadMaterialRoutine();
    void clearMaterials();

    engine::RoutineId gearLoader_ = 0;
    engine::RoutineId materialLoader_ = 0;
    // Counted by the loaders themselves, so a stopped loader counts off when its frame goes.
    std::shared_ptr<int32_t> gearLoaders_ = std::make_shared<int32_t>(0);
    std::shared_ptr<int32_t> materialLoaders_ = std::make_shared<int32_t>(0);
};
