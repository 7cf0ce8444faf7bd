// One row of the home screen's gold stat upgrade panel: a stat with its level, value and the gold price of
// the next level. A tap buys one level; a hold buys the levels its button asks for, step by step.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/HeroMainStat.h"
#include "game/screens/hero/HoldUpgradeButton.h"

struct DBGameData;

class MainUpgradeItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/MainUpgradeItem";
    // One cell of the panel's grid of two columns, in canvas units.
    static constexpr float kCellWidth = 301.0f;
    static constexpr float kCellHeight = 66.0f;
    static engine::GameObject* BuildTemplate();

    HeroMainStat statUpgrade = HeroMainStat::ATK;
    engine::Handle<engine::Component> mainUpgradeController;  // the panel (a MainUpgradeController)

    int32_t level = 1;
    double value = 0;
    double price = 0;  // of level + 1
    int32_t max_level = 0;

    engine::Handle<engine::ui::Text> txtStatName, txtLevel, txtStatValue, txtPrice;
    engine::Handle<engine::ui::Image> imgStat, imgBtnUpgrade, bgLevelup;
    engine::Handle<engine::SkeletonGraphic> animLevelUp;  // may be absent
    engine::Handle<engine::GameObject> btnMax, statFX;
    engine::Handle<HoldUpgradeButton> btnUpgrade;

    // "flying_box_Gold_multiplier", read when the row is created.
    float flyingBoxGoldMultiplier = 1000.0f;

    void SetStatUpgrade(HeroMainStat stat);
    void LoadData();
    void UpdateUI();
    bool IsMaxShown() const;

    // Whether the next level can be bought now. When the price is above the gold held, arms the gold
    // flying box (its reward raised to price x multiplier, never lowered) and tries to show it while the
    // story's normal waves loop.
    bool CanUpgrade();
    bool CanUpgrade(DBGameData& gameData);

    void OnClickUpgrade();
    void OnHoldUpgrade(int32_t levels);
    void DoUpgrade(int32_t levels);
    void ShowAnimLevelUp();
    // The row's level, as a value, into the quest line and the beginner challenge.
    void CheckQuestQueue();
    void OnUIHeaderUpdate(DBGameData& gameData);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void applyAffordability(bool ok);
    void showValue();
    engine::Task<void> ScaleTextValue();
    engine::Task<void> AnimBgLevelup();

    // The value last written and the digits added to its form since a level read like the one before.
    std::optional<double> shownValue_;
    int valueDigits_ = 0;
    engine::RoutineId IEScaleTextValue = 0;
    engine::RoutineId IEAnimBgLevelup = 0;
    int clickListener_ = 0, holdListener_ = 0, releaseListener_ = 0;
};
