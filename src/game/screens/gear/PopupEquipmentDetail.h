// The detail popup of one per-item gear (an item with its own uid): name, rarity, level against its cap,
// description and the gold and material of the next level, with upgrade by one level or by as many as can
// be paid at once. Equip, unequip and scrap are handed back to the opener, which carries them out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gear/EquipmentModel.h"
#include "game/gear/EquipmentUtils.h"
#include "game/resources/ResourceStore.h"
#include "game/screens/gear/BasicSlotItem.h"
#include "game/server/BaseResponse.h"
#include "game/ui/SingletonPopup.h"

// What the player chose in the detail popup.
enum class PopupEquipmentAction : int32_t { None = 0, Equip = 1, UnEquip = 2, Scrap = 3 };

class PopupEquipmentDetail : public SingletonPopup<PopupEquipmentDetail> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Equipment/PopupEquipmentDetail";
    static constexpr float kStatLayoutDelay = 0.05f;  // real seconds before the stat rows are laid out
    static PopupEquipmentDetail* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupEquipmentDetail", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    // Shows the item and completes with the player's choice: None when the popup closes without one,
    // when a later open takes the popup over, or when it cannot be made.
    static engine::Task<PopupEquipmentAction> OpenAsync(std::shared_ptr<EquipmentModel> model,
                                                        bool isEquipped);

    // The "item_upgrade" event of an item after an upgrade of that kind ("level_up", "fuse").
    static void LogItemUpgrade(const std::string& upgradeType, const EquipmentModel& item);
    // The title background of a rarity; any value past Mythic gets the Common one.
    static std::string GetTitleBgPath(int32_t rarity);
    static std::optional<std::string> GetTitleBgByRarity(int32_t rarity);
    static SpriteRequest GetTitleBgByRarityRequest(int32_t rarity);

    engine::Handle<BasicSlotItem> slotItem;
    engine::Handle<engine::GameObject> btnEquip, btnUnEquip, btnUpgrade, btnMaxlevel;
    engine::Handle<engine::ui::Text> txtName, txtRarity, txtLevel, txtMainStat, txtDesc;
    engine::Handle<engine::ui::Text> txtUpgradeRequire, txtMaterial;
    engine::Handle<engine::GameObject> statHolder;
    engine::Handle<engine::ui::Image> iconStat, TitleBg;
    std::function<void(PopupEquipmentAction)> ActionCallback;
    bool _isEquipped = false;
    std::shared_ptr<EquipmentModel> _equipmentModel;
    std::optional<UpgradeEquipmentRequire> upgradeCheck;

    using SingletonPopup::Show;
    // A callback already waiting (an earlier opener's) is answered None first.
    void Show(const EquipmentModel& model, bool isEquipped,
              std::function<void(PopupEquipmentAction)> callback, bool reloadEquipSkill);
    // The requirement of the next level and the gold and material lines, red where short.
    void SetUpgradeValue();
    // Clears the stat rows.
    void ShowStat();
    // Reads the item again and shows it, then posts "OnReloadEquipmentId" {"uid"} and "OnReloadMaterial".
    void ReloadEquipment(const std::string& uid);

    void ClickEquip();
    void ClickUnEquip();
    void ClickScrap();
    void ClickClose();
    void ClickUpgrade();
    void ClickUpgradeMax();
    void ClickDowngrade() {}
    void OnShopClose();
    void OnBuyMoreGold();

protected:
    void onEnable() override;
    void onDisable() override;
    // Shows the title background once its load is done.
    void update() override;
    // A popup destroyed while an opener waits answers it None.
    void onDestroy() override;

private:
    // Answers the waiting callback (once) and removes the popup.
    void report(PopupEquipmentAction action);
    // The refusals of both upgrade buttons; false when the check lets the upgrade go ahead.
    bool refuse(const UpgradeEquipmentRequire& check);
    void afterUpgrade(const std::shared_ptr<DataServices::API::Response::BaseResponse>& reply);

    engine::Subscription shopClose_, buyMoreGold_;
    SpriteRequest titleRequest_;
};
