// The per-item gear fuse panel, its selection and its item cells.
#include "game/screens/gear/PanelFuse.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/gear/EquipmentLookups.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/gear/ItemSlotTemplate.h"
#include "game/screens/gear/PopupEquipmentDetail.h"
#include "game/screens/gear/PopupFusionAll.h"
#include "game/screens/gear/PopupFusionResult.h"
#include "game/server/APIHelper.h"
#include "game/server/RewardResponses.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

bool sameItem(const std::shared_ptr<EquipmentModel>& slot, const EquipmentModel& item) {
    // The uid must be present: two empty optionals compare equal, so without that test two items
    // lacking a uid would count as the same one.
    return slot && slot->m_Uid && slot->m_Uid == item.m_Uid;
}

using engine::ui::setShown;

// Makes a centred, tinted image that starts hidden. It ignores raycasts, so the slot button below
// still gets the tap while the overlay is shown.
engine::GameObject* overlay(const std::string& name, engine::GameObject* parent, float size, Color color,
                            const std::string& sprite) {
    engine::ui::Image* image =
        engine::ui::createImage(name, parent, ElementOptions::at({0.5f, 0.5f}, {}, {size, size}), sprite);
    image->setColor(color);
    image->setRaycastTarget(false);
    image->setPreserveAspect(true);
    image->gameObject().setActive(false);
    return &image->gameObject();
}

}  // namespace

// ---- the selection ----

void ListFuseSlotEquipment::Set(size_t index, std::shared_ptr<EquipmentModel> item) {
    // An index outside the three slots is dropped without a notification.
    if (index >= kSlots) return;
    listSelectedEquipments[index] = std::move(item);
    changed();
}

int32_t ListFuseSlotEquipment::isSelected(const EquipmentModel& item) const {
    for (size_t i = 0; i < kSlots; ++i)
        if (sameItem(listSelectedEquipments[i], item)) return static_cast<int32_t>(i);
    return -1;
}

bool ListFuseSlotEquipment::isListFull() const {
    for (const auto& slot : listSelectedEquipments)
        if (!slot) return false;
    return true;
}

bool ListFuseSlotEquipment::isListAny() const {
    for (const auto& slot : listSelectedEquipments)
        if (slot) return true;
    return false;
}

// Empties the slots directly instead of through Set, so listeners get one notification for the
// whole clear and never see a half-emptied selection. It notifies even when the selection was
// already empty.
void ListFuseSlotEquipment::Clear() {
    for (auto& slot : listSelectedEquipments)
        slot.reset();
    changed();
}

// Toggles an item by uid. With A and B in slots 0 and 1, tapping A empties slot 0 and leaves B in
// slot 1; tapping C next fills slot 0 again. Whether C matches B is not tested here: GetItemStatus
// marks cells that don't match as OnLock, and ItemFuseWrapper::OnClick drops their taps.
void ListFuseSlotEquipment::UpdateSelectEquipment(const std::shared_ptr<EquipmentModel>& item) {
    if (!item) return;
    if (const int32_t chosen = isSelected(*item); chosen >= 0) {
        Set(static_cast<size_t>(chosen), nullptr);
        return;
    }
    for (size_t i = 0; i < kSlots; ++i)
        if (!listSelectedEquipments[i]) {
            Set(i, item);
            return;
        }
}

ItemFuseStatus ListFuseSlotEquipment::GetItemStatus(const EquipmentModel& item) const {
    // This test must come before the full test. With three items chosen, their own cells would
    // otherwise be locked and could not be tapped to take an item out.
    if (isSelected(item) >= 0) return ItemFuseStatus::OnCheck;
    if (isListFull()) return ItemFuseStatus::OnLock;
    if (!isListAny()) return ItemFuseStatus::Default;
    // Matching any one filled slot is enough, and slot 0 may be empty after a removal, so the loop
    // looks at each slot rather than just the first.
    for (const auto& slot : listSelectedEquipments)
        if (slot && slot->m_NameCode == item.m_NameCode && slot->m_Rarity == item.m_Rarity)
            return ItemFuseStatus::Default;
    return ItemFuseStatus::OnLock;
}

// Stores nothing; it just runs the listener again for the current selection.
void ListFuseSlotEquipment::Save() {
    changed();
}

void ListFuseSlotEquipment::changed() {
    if (OnListUpdate) OnListUpdate();
}

// ---- an item cell ----

engine::GameObject* ItemFuseWrapper::BuildTemplate() {
    BasicSlotItem* slot = ItemSlotTemplate::Build("ItemFuseWrapper", nullptr, ItemSlotTemplate::kSize);
    engine::GameObject* root = &slot->gameObject();
    // The cell component sits on the same object as the BasicSlotItem, so destroying the root
    // removes both together.
    auto* cell = root->addComponent<ItemFuseWrapper>();
    cell->slotItem = slot;
    const float size = ItemSlotTemplate::kSize;
    cell->statusFilter =
        overlay("statusFilter", root, size, Color::black().withAlpha(0.55f), PopupBuilder::kBoxSprite);
    cell->img_check = overlay("img_check", root, size * 0.5f, Color::white(), "Images/UI/Icon/check");
    cell->img_lock = overlay("img_lock", root, size * 0.45f, Color::white(), "Images/UI/Icon/lock");
    const engine::Handle<ItemFuseWrapper> self(cell);
    // Replaces the slot's click action with the cell's own. The item handed over is ignored,
    // because the cell passes on its _equipment, the shared pointer the panel needs for the
    // selection.
    slot->ActionClickEquipment = [self](const std::shared_ptr<EquipmentModel>&) {
        if (ItemFuseWrapper* live = self.get()) live->OnClick();
    };
    return root;
}

void ItemFuseWrapper::SetItem(std::shared_ptr<EquipmentModel> item) {
    _equipment = std::move(item);
    if (BasicSlotItem* slot = slotItem.get()) {
        // The slot receives a raw pointer, while _equipment keeps the item alive for the cell. A
        // null item is passed on as null.
        slot->SetEquipmentModel(_equipment.get(), EquipmentType::weapon);
        slot->ShowPowerUp(false, true, false);
    }
}

void ItemFuseWrapper::SetStatus(ItemFuseStatus value) {
    // Stored for OnClick, so the status governs whether a tap counts as well as how the cell
    // looks.
    status = value;
    switch (value) {
        case ItemFuseStatus::Default:
            setShown(statusFilter, false);
            break;
        case ItemFuseStatus::OnCheck:
            setShown(statusFilter, true);
            setShown(img_check, true);
            setShown(img_lock, false);
            break;
        case ItemFuseStatus::OnLock:
            setShown(statusFilter, true);
            setShown(img_check, false);
            setShown(img_lock, false);
            break;
    }
}

// A chosen cell still reports its tap, which is how an item is taken out of the selection from the
// list.
void ItemFuseWrapper::OnClick() {
    if (status == ItemFuseStatus::OnLock || !ActionClick) return;
    ActionClick(_equipment);
}

// ---- the panel ----

engine::GameObject* PanelFuse::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupFuse", PopupOrder::Noti);
    auto* panel = root->addComponent<PanelFuse>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 1120.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("txtTitle", body, {0.0f, 515.0f}, {440.0f, 56.0f}, 36.0f);
    title->setColor(Color::white());
    title->setText(LanguageUtils::GetLocalizeString("fuse", "Fuse", LanguageCategory::Default));
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {272.0f, 517.0f}, {54, 54});
    PopupBuilder::OnClick(close, panel, &PanelFuse::ClickClose);

    panel->result_equipment = ItemSlotTemplate::Build("result_equipment", body, 140.0f);
    engine::ui::ensureRect(panel->result_equipment->gameObject()).setAnchoredPosition({0.0f, 380.0f});
    // The offsets are (k - 1) * 170, so the three slots sit at x = -170, 0 and 170, centred in the
    // panel. The subtraction is done in float because k is unsigned and 0 - 1 would wrap around.
    for (size_t k = 0; k < ListFuseSlotEquipment::kSlots; ++k) {
        BasicSlotItem* slot = ItemSlotTemplate::Build("FuseSlot" + std::to_string(k), body, 120.0f);
        engine::ui::ensureRect(slot->gameObject())
            .setAnchoredPosition({(static_cast<float>(k) - 1.0f) * 170.0f, 210.0f});
        panel->listFuseSlot[k] = slot;
    }
    engine::ui::Text* guide = PopupBuilder::Label("txtGuide", body, {0.0f, 110.0f}, {540.0f, 40.0f}, 28.0f);
    guide->setColor(Color::white());
    panel->txtGuide = guide;

    engine::GameObject* list = engine::ui::createElement(
        "itemList", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -190.0f}, {580.0f, 520.0f}));
    auto* grid = list->addComponent<engine::ui::GridLayoutGroup>();
    // Five cells fit across the list's width of 580: 5 * 110 + 4 * 6 = 574. Changing the cell size
    // or the spacing changes that count.
    grid->setCellSize({ItemSlotTemplate::kSize, ItemSlotTemplate::kSize});
    grid->setSpacing({6.0f, 6.0f});
    grid->setChildAlignment(engine::ui::Alignment::UpperCenter);
    panel->itemList = list;
    panel->prefab_ItemFuseWrapper =
        engine::Template(ItemFuseWrapper::kTemplatePath, &ItemFuseWrapper::BuildTemplate);

    engine::ui::Button* fuse = PopupBuilder::CaptionButton("btnFuse", body, {140.0f, -500.0f}, {220, 80},
                                                           Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(fuse)->setText(
        LanguageUtils::GetLocalizeString("fuse", "Fuse", LanguageCategory::Default));
    PopupBuilder::OnClick(fuse, panel, &PanelFuse::ClickFuse);
    panel->btnFuse = &fuse->gameObject();
    engine::ui::Button* all = PopupBuilder::CaptionButton("btnMergeAll", body, {-140.0f, -500.0f}, {220, 80},
                                                          Color::fromRgba8(214, 128, 48));
    PopupBuilder::CaptionOf(all)->setText(
        LanguageUtils::GetLocalizeString("fuse_all", "Fuse All", LanguageCategory::Default));
    PopupBuilder::OnClick(all, panel, &PanelFuse::ClickFuseAll);
    panel->btnMergeAll = all;
    // The template starts inactive; Show or Open brings the panel up.
    root->setActive(false);
    return root;
}

// Starts from an empty selection, then builds the cells and brings buttons and marks in line with
// it. OnListChange has to follow ShowListItem, because new cells begin as Default whatever is
// selected.
void PanelFuse::Show() {
    SingletonPopup::Show();
    Reset();
    ShowListItem();
    UpdateButtonStatus();
    OnListChange();
    // Capturing `this` works because the selection is a member of the panel: the callback is
    // destroyed along with it. A copy of the selection that outlived the panel would break this.
    _listFuseSlotEquipment.OnListUpdate = [this] { OnListChange(); };
}

// Activates the object directly and skips Reset. The cells are rebuilt as Default, and
// OnListChange then puts the check marks back on the items still chosen.
void PanelFuse::Open() {
    gameObject().setActive(true);
    ShowListItem();
    UpdateButtonStatus();
    OnListChange();
    _listFuseSlotEquipment.OnListUpdate = [this] { OnListChange(); };
}

void PanelFuse::Reset() {
    _listFuseSlotEquipment.Clear();
    // Called explicitly because on the first Show no listener is installed yet, so Clear alone
    // would refresh nothing.
    OnListChange();
}

// Rebuilds the cells from the player's current items. The old objects go first and their handles
// are dropped with them; if the list or the cell template is missing, the panel is left with no
// cells. Statuses are not computed here, so a caller with a non-empty selection must run
// OnListChange afterwards.
void PanelFuse::ShowListItem() {
    if (engine::GameObject* list = itemList.get()) MyUtils::RemoveAllChildrenObject(list);
    listItemFuseWrapper.clear();
    engine::GameObject* list = itemList.get();
    if (list == nullptr || !prefab_ItemFuseWrapper) return;
    const engine::Handle<PanelFuse> self(this);
    for (const std::shared_ptr<EquipmentModel>& item : DBHelper::GetListPlayerEquipmentItems()) {
        engine::GameObject* made = prefab_ItemFuseWrapper->instantiate(&list->transform());
        ItemFuseWrapper* cell = made != nullptr ? made->getComponent<ItemFuseWrapper>() : nullptr;
        if (cell == nullptr) continue;
        made->setName("ItemFuse_" + item->m_Uid.value_or(""));
        cell->SetItem(item);
        cell->SetStatus(ItemFuseStatus::Default);
        // The cell's callback goes through a handle, so a tap after the panel is gone is ignored.
        cell->ActionClick = [self](std::shared_ptr<EquipmentModel> tapped) {
            if (PanelFuse* live = self.get()) live->OnSelectItem(tapped);
        };
        listItemFuseWrapper.emplace_back(cell);
    }
}

// Derives the guide text and both buttons from the selection and the owned items. No item chosen
// asks for one, one or two ask for an identical item, and three show the fuse button with its
// hint.
void PanelFuse::UpdateButtonStatus() {
    const bool full = _listFuseSlotEquipment.isListFull();
    const bool any = _listFuseSlotEquipment.isListAny();
    setShown(btnFuse, full);
    const char* key = full ? "fuse_start" : any ? "fuse_select_more" : "fuse_select";
    const char* english = full  ? "Tap fuse button"
                          : any ? "Select an identical item"
                                : "Select an item to fuse";
    PopupBuilder::SetText(txtGuide,
                          LanguageUtils::GetLocalizeString(key, english, LanguageCategory::Default));
    std::vector<std::shared_ptr<EquipmentModel>> belowEpic;
    // The comparison relies on ItemRarity being numbered in ascending order. Epic itself is left
    // out, so the fuse-all button depends on the rarities below it, whatever is selected.
    for (const auto& item : DBHelper::GetListPlayerEquipmentItems())
        if (static_cast<int32_t>(item->m_Rarity) < static_cast<int32_t>(ItemRarity::Epic))
            belowEpic.push_back(item);
    if (engine::ui::Button* all = btnMergeAll.get())
        all->gameObject().setActive(OfflineLogic::CanFuseListEquipment(belowEpic));
}

// The central refresh after a selection change: it re-marks the cells, rebinds the three slots,
// then updates buttons, guide and preview. Cells that are gone or have no item are passed over.
void PanelFuse::OnListChange() {
    for (const auto& cell : listItemFuseWrapper)
        if (ItemFuseWrapper* live = cell.get(); live != nullptr && live->Equipment())
            live->SetStatus(_listFuseSlotEquipment.GetItemStatus(*live->Equipment()));
    const engine::Handle<PanelFuse> self(this);
    for (size_t k = 0; k < ListFuseSlotEquipment::kSlots; ++k) {
        BasicSlotItem* slot = listFuseSlot[k].get();
        if (slot == nullptr) continue;
        // An empty slot passes null here, and UpdateListFuseSlot below then hides that slot.
        slot->SetEquipmentModel(_listFuseSlotEquipment[k].get(), EquipmentType::weapon);
        // Tapping a filled fuse slot takes the same path as tapping a list cell. Its item is
        // already chosen, so UpdateSelectEquipment removes it.
        slot->ActionClickEquipment = [self](const std::shared_ptr<EquipmentModel>& item) {
            if (PanelFuse* live = self.get()) live->OnSelectItem(item);
        };
        slot->ShowPowerUp(false, true, false);
    }
    UpdateButtonStatus();
    UpdateListFuseSlot();
}

// Shows the filled slots and hides the empty ones, then previews the result from the lowest filled
// slot. If slot 0 is empty and slot 1 holds an item, slot 1's item is used. With nothing chosen
// the result slot is hidden.
void PanelFuse::UpdateListFuseSlot() {
    std::shared_ptr<EquipmentModel> first;
    for (size_t k = 0; k < ListFuseSlotEquipment::kSlots; ++k) {
        const std::shared_ptr<EquipmentModel>& chosen = _listFuseSlotEquipment[k];
        if (BasicSlotItem* slot = listFuseSlot[k].get()) slot->gameObject().setActive(chosen != nullptr);
        if (chosen && !first) first = chosen;
    }
    BasicSlotItem* result = result_equipment.get();
    if (result == nullptr) return;
    result->gameObject().setActive(first != nullptr);
    if (!first) return;
    const int32_t raised = static_cast<int32_t>(first->m_Rarity) + 1;
    if (raised > static_cast<int32_t>(ItemRarity::Mythic)) return;
    // The rarity is raised on a clone because `first` is the player's own item, shared with the
    // cell and the selection; changing it directly would alter the owned item. The clone lives
    // until the end of this method.
    std::shared_ptr<EquipmentModel> preview = first->Clone();
    preview->m_Rarity = static_cast<ItemRarity>(raised);
    result->SetEquipmentModel(preview.get(), EquipmentType::weapon);
    result->ShowPowerUp(false, true, false);
}

// Shared target of the list cells and the fuse slots. The update notifies OnListChange when the
// selection changes, so marks and buttons follow from there. An exception is logged with the
// item's uid and does not leave the tap handler.
void PanelFuse::OnSelectItem(const std::shared_ptr<EquipmentModel>& item) {
    if (!item) return;
    try {
        _listFuseSlotEquipment.UpdateSelectEquipment(item);
        UpdateListFuseSlot();
    } catch (const std::exception& e) {
        engine::log::error("PanelFuse: the choice of \"{}\" failed: {}", item->m_Uid.value_or(""), e.what());
    }
}

// Requires three chosen items even though the button is hidden otherwise. Once a reply arrives,
// afterFuse runs whether or not the new item can be shown, since the owned items may have changed.
void PanelFuse::ClickFuse() {
    if (!_listFuseSlotEquipment.isListFull()) return;
    // A copy, not a reference: it keeps the three inputs alive and in order for the request and
    // for the result popup, independent of the selection.
    const ListFuseSlotEquipment::Slots chosen = _listFuseSlotEquipment.ListSelectedEquipments();
    const std::vector<std::shared_ptr<EquipmentModel>> inputs(chosen.begin(), chosen.end());
    const std::shared_ptr<DataServices::API::Response::FuseResponse> reply = APIHelper::DoFuse(inputs);
    // Without a reply nothing was fused: the panel stays as it is.
    if (!reply) return;
    const std::shared_ptr<DBPlayerEquipmentItem> created = reply->data ? reply->data->new_item : nullptr;
    // The reply's item is used for its uid; the model to show is looked up among the player's
    // items. A missing reply item, uid or model gives null, which skips the sound, the log entry
    // and the popup.
    const std::shared_ptr<EquipmentModel> item =
        created && created->uid ? DBHelper::GetPlayerEquipmentItemByUid(*created->uid) : nullptr;
    if (item) {
        if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlaySoundUpgradeEquipment();
        PopupEquipmentDetail::LogItemUpgrade("fuse", *item);
        if (PopupFusionResult* result = PopupFusionResult::getInstance())
            result->Show(item, chosen[0], chosen[1], chosen[2]);
    }
    afterFuse();
}

void PanelFuse::ClickFuseAll() {
    engine::spawn(DoClickFuseAll());
}

engine::Task<void> PanelFuse::DoClickFuseAll() {
    // The panel can be destroyed while the coroutine is suspended, so a handle is taken before the
    // wait and checked after it. Members must not be touched past the co_await except through
    // `live`.
    const engine::Handle<PanelFuse> self(this);
    PopupLoading::Show("Loading");
    std::shared_ptr<DataServices::API::Response::FuseAllResponse> reply;
    // A failed request is logged and leaves `reply` null. Catching it here lets control reach
    // PopupLoading::Hide below; otherwise the busy popup would stay up after an error.
    try {
        engine::Task<std::shared_ptr<DataServices::API::Response::FuseAllResponse>> request =
            APIHelper::DoFuseAllAsync();
        reply = co_await std::move(request);
    } catch (const std::exception& e) {
        engine::log::error("PanelFuse: the fuse-all failed: {}", e.what());
    }
    PopupLoading::Hide();
    PanelFuse* live = self.get();
    // A panel that is gone, a missing reply or an unsuccessful one ends here: no result popup, and
    // the selection and list stay unchanged.
    if (live == nullptr || !reply || reply->success == 0) co_return;
    if (PopupFusionAll* result = PopupFusionAll::getInstance()) result->Show(reply->data);
    live->afterFuse();
}

// Shared by the single fuse and the fuse-all. The notification goes out last, so its receivers run
// after this panel has settled on the new items.
void PanelFuse::afterFuse() {
    ScreenCalls::HeaderUpdates.callIfAny();
    // Cleared before the list is rebuilt: the selection may hold items that the fuse used up, and
    // new cells start as Default, which is the right status for an empty selection. Clearing also
    // runs OnListUpdate, which refreshes the buttons and hides the preview.
    _listFuseSlotEquipment.Clear();
    ShowListItem();
    engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT, this);
}
