// The slot widget base.
#include "game/ui/BaseSlotItem.h"

#include <string>

#include "game/player/GameUtils.h"
#include "game/ui/WidgetVisibility.h"

// Fills a slot in two steps: SetItem or ShowItemOnly first hides the markers through HideInfo and
// sets the picture and rarity box, then the other methods switch single parts back on. Calls such
// as ShowLock, ShowEquiped and ShowItemShard must therefore come after them, or their result is
// hidden again. Missing pictures and texts are skipped.
void BaseSlotItem::HideInfo() {
    ShowPart(txtLevel, false);
    ShowPart(lbSelected, false);
    ShowPart(lbLock, false);
    ShowPart(power_up, false);
    ShowPart(btnEquip, false);
    ShowPart(btnUnequip, false);
    ShowPart(lbProgress, false);
    ShowPart(iconPowerUp, false);
    ShowPart(lbEquiped, false);
}

void BaseSlotItem::ShowItemOnly(const SpritePath& sprite, ItemRarity rarity) {
    HideInfo();
    if (engine::ui::Image* item = imgItem.get()) item->setSprite(sprite.value_or(""));
    SetColorRarity(rarity);
}

void BaseSlotItem::SetItem(const SpritePath& sprite, int32_t level, ItemRarity rarity) {
    HideInfo();
    if (engine::ui::Image* item = imgItem.get()) item->setSprite(sprite.value_or(""));
    ShowLevel(level);
    SetColorRarity(rarity);
}

void BaseSlotItem::ShowLevel(int32_t level) {
    if (engine::ui::Text* text = txtLevel.get()) {
        text->setText("Lv " + std::to_string(level));
        // HideInfo switched this object off, so setting the text alone would not bring the level
        // back.
        text->gameObject().setActive(true);
    }
}

// With 10 required and 4 held the text is "4/10", the bar 0.4 and the icon stays hidden; with 12
// held they are "12/10", a fraction of 1.2 passed on unclamped, and the icon shows.
void BaseSlotItem::ShowItemShard(int32_t require_shard, int32_t current_shard) {
    ShowPart(iconPowerUp, false);
    ShowPart(lbProgress, true);
    // A requirement of 0 or less means the item is at its maximum; returning here also keeps the
    // division below from a zero divisor.
    if (require_shard < 1) {
        ShowPart(fillMax, true);
        if (engine::ui::Text* text = txtItemShard.get()) text->setText("MAX");
        return;
    }
    if (engine::ui::Image* fill = fillBar.get())
        fill->setFillAmount(static_cast<float>(current_shard) / static_cast<float>(require_shard));
    if (engine::ui::Text* text = txtItemShard.get())
        text->setText(std::to_string(current_shard) + "/" + std::to_string(require_shard));
    if (current_shard >= require_shard) ShowPart(iconPowerUp, true);
}

void BaseSlotItem::ShowEquiped(bool is_equiped, bool show_icon_equip) {
    // Both buttons go off first, so neither is left from an earlier call when showBtnEquip or
    // show_icon_equip is false.
    ShowPart(btnEquip, false);
    ShowPart(btnUnequip, false);
    ShowPart(lbEquiped, is_equiped);
    if (showBtnEquip && show_icon_equip) ShowBtnEquip(is_equiped);
}

void BaseSlotItem::ShowBtnEquip(bool is_equiped) {
    ShowPart(btnEquip, !is_equiped);
    ShowPart(btnUnequip, is_equiped);
}

void BaseSlotItem::ShowLock(bool is_lock) {
    ShowPart(lbLock, is_lock);
}

// Shares its icon with ShowItemShard, so whichever of the two is called last decides.
void BaseSlotItem::SetUpgradeNoti(bool is_show) {
    ShowPart(iconPowerUp, is_show);
}

void BaseSlotItem::SetColorRarity(ItemRarity rarity) {
    if (engine::ui::Image* box = imgRarity.get())
        box->setSprite(GameUtils::GetSlotItemBgRarity(rarity).value_or(""));
}
