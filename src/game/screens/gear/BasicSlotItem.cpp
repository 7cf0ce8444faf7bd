// The equipment slot.
#include "game/screens/gear/BasicSlotItem.h"

#include "engine/render/Color.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/gear/EquipmentUtils.h"
#include "game/player/GameUtils.h"
#include "game/server/ErrorCode.h"

// The slot keeps a clone, so later changes to the caller's model don't show until it is bound
// again. With no model, the type comes from `defaultType`, as there is nothing else to take it
// from.
void BasicSlotItem::SetEquipmentModel(const EquipmentModel* model, EquipmentType defaultType) {
    if (model != nullptr) {
        if (engine::ui::Button* button = itemButton.get())
            button->gameObject().setName("Item" + model->m_NameCode);
        equipmentModel = model->Clone();
        equipmentType = equipmentModel->m_Type;
        e_name_code = equipmentModel->m_NameCode;
    } else {
        equipmentModel.reset();
        equipmentType = defaultType;
        e_name_code.clear();
    }
    UpdateUI();
}

// The order matters: SetConfigEquipment blanks the level and hides the power-up icon, so the real
// level and the upgrade check must come after it.
void BasicSlotItem::UpdateUI() {
    if (!equipmentModel) {
        ResetEmptyItem(equipmentType);
        return;
    }
    stopAllRoutines();
    SetConfigEquipment(equipmentModel->m_NameCode);
    ShowLevel(equipmentModel->m_Level);
    SetColorQuality();
    std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    // A level without an upgrade row is checked against the default for that level.
    std::shared_ptr<DBEquipmentUpgrade> upgrade = DBHelper::GetEquipmentUpgrade(equipmentModel->m_Level);
    const UpgradeEquipmentRequire check = EquipmentUtils::GetUpgradeValue(
        gameData.get(), *equipmentModel,
        upgrade ? *upgrade : DBEquipmentUpgrade::GetDefault(equipmentModel->m_Level));
    ShowPowerUp(false, true, false);
    // Material decides whether the icon shows, gold only its colour: enough material but too
    // little gold gives a red icon. At the level limit it stays hidden.
    if (showLevelUp && check.error_code != ErrorCode::EQUIPMENT_LEVEL_LIMIT)
        ShowPowerUp(check.enough_material, check.error_code != ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD, false);
}

void BasicSlotItem::ResetEmptyItem(EquipmentType type) {
    equipmentType = type;
    if (engine::ui::Image* gear = imgGear.get()) {
        gear->setSprite(GameUtils::LoadDefaultEquipmentImage(type).value_or(""));
        gear->gameObject().setActive(false);
        gear->gameObject().setActive(true);
    }
    ShowLevel(0);
    // The rarity box is made transparent, not deactivated; SetConfigEquipment brings it back by
    // setting the colour to white.
    if (engine::ui::Image* box = imgRarity.get()) box->setAlpha(0.0f);
    ShowPowerUp(false, true, false);
}

bool BasicSlotItem::SetConfigEquipment(const std::string& nameCode) {
    std::shared_ptr<DBEquipment> config = DBHelper::GetDBEquipment(nameCode);
    e_name_code = nameCode;
    if (engine::ui::Image* gear = imgGear.get()) {
        gear->gameObject().setActive(true);
        // Loads a picture only when none is set. The configured name code is preferred, and
        // `nameCode` itself serves when the table has no entry.
        if (!gear->hasSprite()) {
            const std::string code = config && config->name_code ? *config->name_code : nameCode;
            gear->setSprite(GameUtils::LoadWeaponSprite(code, true, false, false).value_or(""));
        }
    }
    SetColorQuality();
    ShowLevel(0);
    ShowPowerUp(false, true, false);
    if (engine::ui::Image* box = imgRarity.get()) box->setColor(engine::Color::white());
    return true;
}

void BasicSlotItem::ShowLevel(int32_t level) {
    if (engine::ui::Text* text = txtLevel.get())
        text->setText(level < 1 ? std::string() : "Lv " + std::to_string(level));
}

void BasicSlotItem::SetColorQuality() {
    // An empty slot has no rarity, so the box is left as it is.
    if (!equipmentModel) return;
    if (engine::ui::Image* box = imgRarity.get())
        box->setSprite(GameUtils::GetSlotItemBgRarity(equipmentModel->m_Rarity).value_or(""));
}

// The argument has no effect; the rarity is read from the bound equipment.
void BasicSlotItem::ShowRarity(ItemRarity /*ignored*/) {
    SetColorQuality();
}

void BasicSlotItem::ShowPowerUp(bool isShow, bool enough_gold, bool /*is_max_level*/) {
    engine::ui::Image* icon = iconPowerUp.get();
    if (icon == nullptr) return;
    icon->gameObject().setActive(isShow);
    icon->setColor(enough_gold ? engine::Color::green() : engine::Color::red());
}

void BasicSlotItem::ClickSlot() {
    // Without a handler a click does nothing. The handler receives the slot's own copy, shared
    // rather than cloned, so changes made to it reach the slot's model.
    if (ActionClickEquipment) ActionClickEquipment(equipmentModel);
}
