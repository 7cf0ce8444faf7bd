// The level-up tab of the hero upgrade panel: the hero's promotion rows (each locked until the hero passes
// its level) and, by the hero's status, the level-up button with the progress bar or, for a hero not
// owned, the unlock button with the shards held against the requirement.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroModel.h"
#include "game/screens/widgets/HeroShard.h"
#include "game/server/NoticeCalls.h"
#include "game/ui/FillBar.h"

namespace UI::Equipment {

class HeroUpgradeInfo : public engine::Component {
public:
    static constexpr const char* kPromoRowPath = "Prefabs/UI/Equipment/ItemPromoInfo";
    static engine::GameObject* BuildPromoRow();

    engine::Handle<engine::GameObject> listUpgradeStatHolder;
    engine::Handle<FillBar> fillBar;
    engine::Handle<engine::ui::Image> imgElement;
    engine::Handle<engine::ui::Button> btnUpgrade, btnUnlock;
    std::string prefabItemPromoInfo = kPromoRowPath;
    engine::Handle<engine::ui::Text> txtGoldRequire;
    engine::Handle<IconShard> iconShard;
    engine::Handle<engine::ui::Text> shardCount;
    engine::Handle<engine::ui::Text> txtRainbowElement;
    std::shared_ptr<HeroModel> _heroModel;
    std::shared_ptr<HeroLevelUpStatus> _heroLevelUpStatus;
    std::function<void()> m_OnHeroUpgrade;
    int32_t gold_need = 0;
    bool canClickLevelUp = true;

    void LoadData(const std::shared_ptr<HeroModel>& heroModel);
    // One row per promotion of the hero, locked while the hero's level is below the row's level + 1.
    void LoadStatHero(const HeroModel& heroModel);
    // Takes and holds the hero's status and shows the unlock or the level-up controls for it.
    void UpdateHeroStatus();
    // One hero material for 30 EXP per tap, as the other hero screens; a refused tap shows its error text.
    void ClickLevelUp();
    void ClickUnlock();
    // Runs the unlock on the held status, shows the reveal and selects the hero again in the scene.
    engine::Task<void> Unlock();
    void BuyGoldResultCallback(BuyGoldResult result);
    void ResumClickLevelIp() { canClickLevelUp = true; }
};

}  // namespace UI::Equipment
