// The talent screen: every talent with its level, the price of the next draw (gold, and a rune on every
// fifth draw from the tenth), the draw button and the count of draws made. A draw pays at once, lights ten
// talents one after the other (each once when there are fewer), then marks, opens or levels up the drawn
// talent and shows it in the result popup.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/RuleRecords.h"
#include "game/screens/hero/ItemUpgrade.h"
#include "game/ui/MyScene.h"

namespace engine {
class SceneManager;
}

class SceneUpgrade : public MyScene {
public:
    // Registers the scene SceneConfig::SCENE_UPGRADE, whose controller this is.
    static void Register(engine::SceneManager& scenes);
    // Builds the screen in the current world.
    static SceneUpgrade* Build();

    engine::Handle<engine::GameObject> listUpgradeHolder;
    std::optional<engine::Template> itemUpgrade_Pref;  // ItemUpgrade's when not set
    std::vector<engine::Handle<ItemUpgrade>> listItemUpgrade;

    engine::Handle<engine::ui::Text> txtGoldRequire, txtRuneRequire, txtNotEnoughLevel, txtCount;
    engine::Handle<engine::GameObject> m_ItemRunePrice;
    engine::Handle<engine::ui::Image> btnUpgrade;

    UpgradeStatus _upgradeStatus;
    bool canClick = true;

    void ClickUpgrade();
    void ClickUpgradeItem(const std::shared_ptr<DBPlayerUpgrade>& playerUpgrade);
    void LoadUpgrades();
    void UpdateStatus();
    engine::Task<void> DoAnimateUpgrade();
    void DoConfirmUpgrade(const std::shared_ptr<DBPlayerUpgrade>& row);
    void DoOpenUpgrade(const std::shared_ptr<DBPlayerUpgrade>& row);
    void OnShopClose();
    void OnBuyMoreGold();
    void Open() {}
    void OnClickBack() {}

    // The talents lit by the last draw animation, in order.
    const std::vector<engine::Handle<ItemUpgrade>>& LastLitRows() const { return lit_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Task<void> DoUpgradeDraw();
    ItemUpgrade* rowOf(const std::shared_ptr<DBPlayerUpgrade>& row) const;

    engine::Subscription shopClose_, buyMoreGold_;
    std::vector<engine::Handle<ItemUpgrade>> lit_;
};
