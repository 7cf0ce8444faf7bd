// The hero's six equipped gear slots.
#include "game/screens/gear/PlayerEquipmentUI.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/records/PlayerTables.h"
#include "game/gear/EquipmentLookups.h"
#include "game/hero/HeroModel.h"
#include "game/screens/gear/ItemSlotTemplate.h"
#include "game/server/tasks/PlayerGearLookups.h"

namespace {

using engine::ui::ElementOptions;

// Distance of each column from the centre. The root is 2 * 240 + 110 = 590 wide, so a slot's outer
// edge at 240 + 55 = 295 meets the edge of the root.
constexpr float kColumnX = 240.0f;
constexpr float kRowStep = 130.0f;

}  // namespace

// Pairs each slot member with its gear type, and every loop over the slots runs on this table. The
// order also sets the place on screen: entries 0 to 2 form the left column, 3 to 5 the right one.
const std::array<PlayerEquipmentUI::Column, 6> PlayerEquipmentUI::kColumns{{
    {&PlayerEquipmentUI::slotWeapon, EquipmentType::weapon},
    {&PlayerEquipmentUI::slotHelmet, EquipmentType::helmet},
    {&PlayerEquipmentUI::slotGloves, EquipmentType::gloves},
    {&PlayerEquipmentUI::slotArmor, EquipmentType::armor},
    {&PlayerEquipmentUI::slotBelt, EquipmentType::belt},
    {&PlayerEquipmentUI::slotBoots, EquipmentType::boots},
}};

PlayerEquipmentUI* PlayerEquipmentUI::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement(
        "PlayerEquipmentUI", parent,
        ElementOptions::at({0.5f, 0.5f}, {}, {2.0f * kColumnX + kSlotSize, 400.0f}));
    auto* widget = root->addComponent<PlayerEquipmentUI>();
    widget->equipmentHelper = root->addComponent<UI::Equipment::EquipmentHelper>();
    // Runs parallel to kColumns, so a change of order in one needs the same change in the other.
    static constexpr const char* kNames[] = {"slotWeapon", "slotHelmet", "slotGloves",
                                             "slotArmor",  "slotBelt",   "slotBoots"};
    for (size_t i = 0; i < kColumns.size(); ++i) {
        BasicSlotItem* slot = ItemSlotTemplate::Build(kNames[i], root, kSlotSize);
        const float x = i < 3 ? -kColumnX : kColumnX;
        // The rows lie at 130, 0 and -130. The belt, entry 4, has 4 % 3 = 1 and so lands in the
        // middle of the right column.
        const float y = kRowStep * (1.0f - static_cast<float>(i % 3));
        engine::ui::ensureRect(slot->gameObject()).setAnchoredPosition({x, y});
        widget->*(kColumns[i].widget) = slot;
    }
    return widget;
}

// Switches every live slot without looking at its contents, so true also shows slots that
// LoadEquipment had hidden; another LoadData hides the empty ones again.
void PlayerEquipmentUI::ShowSlots(bool isShow) {
    for (const Column& column : kColumns)
        if (BasicSlotItem* slot = (this->*column.widget).get()) slot->gameObject().setActive(isShow);
}

void PlayerEquipmentUI::LoadData(const HeroModel* heroModel) {
    if (heroModel != nullptr && heroModel->m_IsUnlock) {
        // When an unlocked hero has no stored row, the slots stay as they are.
        if (std::shared_ptr<DBPlayerEquipment> row = DBHelper::GetPlayerEquipment()) SetData(*row);
        return;
    }
    for (const Column& column : kColumns)
        LoadEquipment(std::string(), (this->*column.widget).get(), column.type);
}

void PlayerEquipmentUI::SetData(const DBPlayerEquipment& row) {
    for (const Column& column : kColumns)
        LoadEquipment(columnOf(row, column.type).value_or(std::string()), (this->*column.widget).get(),
                      column.type);
}

void PlayerEquipmentUI::UpdateEquipmentItem(const std::string& uid) {
    const std::shared_ptr<DBPlayerEquipment> row = DBHelper::GetPlayerEquipment();
    if (!row) return;
    // An unset column never equals a string, not even an empty one, so only slots that really name
    // this uid reload.
    for (const Column& column : kColumns)
        if (columnOf(*row, column.type) == uid) LoadEquipment(uid, (this->*column.widget).get(), column.type);
}

// The reference points into `row` and is valid only as long as that row. Types without a case of
// their own fall to the weapon column.
const std::optional<std::string>& PlayerEquipmentUI::columnOf(const DBPlayerEquipment& row,
                                                              EquipmentType type) {
    switch (type) {
        case EquipmentType::helmet:
            return row.helmet;
        case EquipmentType::gloves:
            return row.gloves;
        case EquipmentType::armor:
            return row.armor;
        case EquipmentType::belt:
            return row.belt;
        case EquipmentType::boots:
            return row.boots;
        default:
            return row.weapon;
    }
}

// A slot is shown only when its uid leads to a stored item. The click callback is set again on
// each successful load and reaches the helper through a handle, so it does nothing once the helper
// is gone.
void PlayerEquipmentUI::LoadEquipment(const std::string& uid, BasicSlotItem* widget,
                                      EquipmentType defaultType) {
    if (widget == nullptr) return;
    const std::shared_ptr<EquipmentModel> item =
        uid.empty() ? nullptr : DBHelper::GetPlayerEquipmentItemByUid(uid);
    if (!item) {
        widget->gameObject().setActive(false);
        return;
    }
    widget->gameObject().setActive(true);
    widget->SetEquipmentModel(item.get(), defaultType);
    const engine::Handle<UI::Equipment::EquipmentHelper> helper = equipmentHelper;
    widget->ActionClickEquipment = [helper](std::shared_ptr<EquipmentModel> model) {
        if (!model) return;
        if (UI::Equipment::EquipmentHelper* live = helper.get()) live->ClickEquipment(model, true);
    };
}
