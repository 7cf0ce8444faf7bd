// The base of the gear, pet, skill and gloves slot widgets: an item picture in a rarity box with a level,
// markers (selected, locked, equipped, power-up), equip buttons and a shard progress bar. Every part is set
// by the screen's template.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/ItemRewardData.h"
#include "game/resources/GameUtilsLoaders.h"

class BaseSlotItem : public engine::Component {
public:
    bool showBtnEquip = true;
    bool showLbSelected = false;
    engine::Handle<engine::ui::Text> txtLevel;
    engine::Handle<engine::ui::Image> imgRarity;
    engine::Handle<engine::ui::Image> imgItem;
    engine::Handle<engine::GameObject> lbSelected;
    engine::Handle<engine::GameObject> lbLock;
    engine::Handle<engine::GameObject> power_up;
    engine::Handle<engine::GameObject> btnEquip;
    engine::Handle<engine::GameObject> btnUnequip;
    engine::Handle<engine::GameObject> lbProgress;
    engine::Handle<engine::GameObject> lbEquiped;
    engine::Handle<engine::ui::Image> fillBar;
    engine::Handle<engine::GameObject> fillMax;
    engine::Handle<engine::ui::Text> txtItemShard;
    engine::Handle<engine::ui::Image> iconPowerUp;
    // Kept by the template; the rarity box comes from the item-box pictures instead.
    std::string _CommonBG;
    std::string _UnCommonBG;
    std::string _RareBG;
    std::string _EpicBG;
    std::string _LegendaryBG;
    std::string _MythicalBG;
    std::string _ExaltedGB;

    void HideInfo();
    void ShowItemOnly(const SpritePath& sprite, ItemRarity rarity);
    void SetItem(const SpritePath& sprite, int32_t level, ItemRarity rarity);
    // "Lv " and the level.
    void ShowLevel(int32_t level);
    // "MAX" when nothing more is required; otherwise "current/required", a bar filled by their fraction and
    // the power-up icon once enough is held.
    void ShowItemShard(int32_t require_shard, int32_t current_shard);
    void ShowEquiped(bool is_equiped, bool show_icon_equip);
    void ShowBtnEquip(bool is_equiped);
    void ShowLock(bool is_lock);
    void SetUpgradeNoti(bool is_show);
    void SetColorRarity(ItemRarity rarity);
};
