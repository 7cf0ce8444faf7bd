// The fuse panel of per-item gear: every owned item as a cell, three fuse slots and a preview of the result
// (the chosen item one rarity higher). The first chosen item decides what may follow: items of the same
// name code and rarity, up to three. Fuse sends the three, fuse-all everything, behind the busy popup.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/gear/EquipmentModel.h"
#include "game/screens/gear/BasicSlotItem.h"
#include "game/ui/SingletonPopup.h"

enum class ItemFuseStatus : int32_t { Default = 0, OnCheck = 1, OnLock = 2 };

// The three chosen items; an empty slot holds none. Every change runs OnListUpdate.
class ListFuseSlotEquipment {
public:
    static constexpr size_t kSlots = 3;
    using Slots = std::array<std::shared_ptr<EquipmentModel>, kSlots>;

    std::function<void()> OnListUpdate;

    const Slots& ListSelectedEquipments() const { return listSelectedEquipments; }
    const std::shared_ptr<EquipmentModel>& operator[](size_t index) const {
        return listSelectedEquipments[index];
    }
    void Set(size_t index, std::shared_ptr<EquipmentModel> item);
    // The first slot holding an item with the same uid, else -1.
    int32_t isSelected(const EquipmentModel& item) const;
    bool isListFull() const;
    bool isListAny() const;
    void Clear();
    // A chosen item goes out of its slot; another goes into the lowest empty slot; with three, nothing.
    void UpdateSelectEquipment(const std::shared_ptr<EquipmentModel>& item);
    // Chosen: OnCheck; three chosen: OnLock; none chosen: Default; else Default only for the name code and
    // rarity of a chosen item.
    ItemFuseStatus GetItemStatus(const EquipmentModel& item) const;
    void Save();

private:
    void changed();

    Slots listSelectedEquipments;
};

// One item cell of the fuse panel: the item's slot with a check mark, a lock and a dimming overlay.
class ItemFuseWrapper : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Equipment/ItemFuseWrapper";
    static engine::GameObject* BuildTemplate();

    engine::Handle<BasicSlotItem> slotItem;
    engine::Handle<engine::GameObject> img_check, img_lock, statusFilter;
    std::function<void(std::shared_ptr<EquipmentModel>)> ActionClick;
    std::shared_ptr<EquipmentModel> _equipment;
    ItemFuseStatus status = ItemFuseStatus::Default;

    const std::shared_ptr<EquipmentModel>& Equipment() const { return _equipment; }
    void SetItem(std::shared_ptr<EquipmentModel> item);
    void SetStatus(ItemFuseStatus value);
    // A locked cell ignores the tap.
    void OnClick();
};

class PanelFuse : public SingletonPopup<PanelFuse> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Equipment/PanelFuse";
    static PanelFuse* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupFuse", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> itemList;
    engine::Handle<BasicSlotItem> result_equipment;
    std::array<engine::Handle<BasicSlotItem>, ListFuseSlotEquipment::kSlots> listFuseSlot;
    engine::Handle<engine::GameObject> btnFuse;
    std::optional<engine::Template> prefab_ItemFuseWrapper;
    engine::Handle<engine::ui::Button> btnMergeAll;
    engine::Handle<engine::ui::Text> txtGuide;
    std::vector<engine::Handle<ItemFuseWrapper>> listItemFuseWrapper;
    ListFuseSlotEquipment _listFuseSlotEquipment;

    // Shows the panel with an empty selection.
    void Show() override;
    // Shows the panel keeping the selection.
    void Open();
    void Reset();
    void ShowListItem();
    void UpdateButtonStatus();
    void OnListChange();
    void UpdateListFuseSlot();
    void OnSelectItem(const std::shared_ptr<EquipmentModel>& item);
    // Fuses the three chosen items; without a reply from the server facade nothing changes.
    void ClickFuse();
    // Starts the fuse-all and does not wait for it.
    void ClickFuseAll();
    engine::Task<void> DoClickFuseAll();
    void ClickClose() { Hide(); }

private:
    // The refresh after a fuse: header, empty selection, the item list again and "OnReloadEquipment".
    void afterFuse();
};
