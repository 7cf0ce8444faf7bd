// The graveyard popup: the floor number, the souls and hero material held, the three tool buttons, the
// shovel refill timer, the tool-use event bar and the board. A press on a cell or a tool button and its
// release on a cell use the selected tool; a tool that ran out is offered; souls and hero material nudge the
// player into the research and hero level-up tutorials. Quick mining digs floor after floor with the shovels
// after one rewarded ad.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameFeature.h"
#include "game/core/UpCall.h"
#include "game/database/models/CastleRecords.h"
#include "game/rules/GraveyardBoard.h"
#include "game/screens/castle/graveyard/GraveyardActiveItem.h"
#include "game/screens/castle/graveyard/GraveyardBoardUI.h"
#include "game/screens/castle/graveyard/GraveyardProgressBar.h"
#include "game/ui/SingletonPopup.h"

struct DBGameData;
class HeroMainStatModel;

class PopupCastleGraveyard : public SingletonPopup<PopupCastleGraveyard>, public GraveyardBoardView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Castle/Graveyard/PopupCastleGraveyard";
    static constexpr const char* kObjectName = "PopupCastleGraveyard";
    static constexpr int64_t kResearchNudgeSouls = 200;
    static constexpr double kTutCheckSeconds = 0.5;  // game time
    static constexpr double kLayoutRebuildSeconds = 0.01;
    static constexpr const char* kNotEnoughRewardKey = "not_enough_{0}_reward_count";
    static constexpr const char* kAdPlacement = "graveyard_ads_{0}";
    static constexpr const char* kQuickMiningPlacement = "graveyard_quick_mining";
    static constexpr double kMiningHitSeconds = 0.1;  // real time after each shovel hit
    static constexpr double kNextFloorSeconds = 2.0;  // real time from a mined floor to its gate
    static constexpr float kMiningToastSeconds = 2.0f;

    static PopupCastleGraveyard* getInstance();
    static engine::GameObject* BuildTemplate();
    // Whether the graveyard guide shows; the guide installs the answer (none: it never shows).
    static inline constinit UpCall<bool()> GuideShowing;

    std::shared_ptr<CastleGraveyardData> data;
    engine::Handle<GraveyardActiveItem> itemSword, itemShovel, itemTNT, currentActiveItem;
    CastleGraveyardItemType current_type = CastleGraveyardItemType::None;
    engine::Handle<GraveyardBoardUI> graveyardBoard;
    engine::Handle<GraveyardProgressBar> eventProgressBar;
    engine::ui::EventSystem* eventSystem = nullptr;
    bool first_load = true;
    int32_t time_get_shovel = 0;
    int32_t reward_ads_shovel = 10;
    int32_t reward_ads_sword = 1;
    int32_t reward_ads_tnt = 1;
    engine::Handle<engine::ui::Text> txtLevel, txtShovelTime, txtSoulCount, txtheroMaterialCount;
    engine::Handle<engine::ui::RectTransform> iconSoul;
    engine::DateTime last_shovel_time;
    const HeroMainStatModel* m_HeroMainStat = nullptr;
    bool IS_ACTIVE_HOVER = false;
    engine::Handle<engine::ui::Image> imageBtnMining;
    bool IS_AUTO_MINING = false;
    engine::Handle<engine::GameObject> txtQuickMiningGroup, txtAutoMiningGroup;
    engine::RoutineId quickMiningRoutine = 0;  // the running quick mining, 0 when none

    // Turns the home battle's camera off while shown.
    void Show() override;
    // Refused while quick mining runs; otherwise refreshes the castle hub and forgets the flying-count
    // targets.
    void Hide() override;

    void UpdateUI() override;
    // The stored floor (generated when missing or empty) on the board.
    void UpdateBoard() override;
    // One step of the refill timer.
    void UpdateShovelTime();
    void UpdateButton();
    void UpdateCountFx();
    void SetActiveItem(CastleGraveyardItemType type);
    void OpenPopupNotEnoughResource(CastleGraveyardItemType type) override;
    // Shows the tool's rewarded ad and grants the tool for it, once per watched ad; a second call while
    // an ad of the tool is pending is ignored. Nothing calls it yet.
    void WatchAdsItem(CastleGraveyardItemType type);
    void OnClickOpenGraveyardInformation();
    // Locked: the Mastery requirement. With a shovel: stops quick mining when it runs, otherwise its ad.
    // Without: the shovel offer.
    void OnClickQuickMining();
    // Shows the quick-mining ad and starts quick mining once it was watched; a call while the ad is pending
    // is ignored.
    void WatchAdQuickMining();
    // Quick mining, a routine of the popup (it stops with the button, a hide or the popup's end): passes
    // over the floor row by row, digging every covered cell with the shovel, passes the gate of a floor
    // left all uncovered, and ends with a toast when the shovels run out or a pass finds nothing to dig.
    // Every hit saves through the board's rules, so a stop at any point leaves a consistent record.
    engine::Task<void> DoQuickMining();
    void CheckTutHeroLevelup(const DBGameData& gameData);
    void CheckTutResearch(const DBGameData& gameData);

    // The board's questions and its effects.
    CastleGraveyardItemType CurrentTool() const override { return current_type; }
    bool IsAutoMining() const override { return IS_AUTO_MINING; }
    void UpdateEventBar() override;
    void FlashCell(int32_t index, bool accepted) override;
    void PlayToolEffect(CastleGraveyardItemType tool, int32_t index) override;
    void RedrawCell(int32_t index) override;
    void PlayUncoverEffect(int32_t index) override;
    void PlayFlyingCount(int32_t index) override;
    uint64_t FloorGeneration() const override;

    GraveyardActiveItem* ButtonOf(CastleGraveyardItemType type) const;
    GraveyardBoard* Rules() const;

protected:
    // The base's creation step, the hero stat model, the board's rules and the event bar.
    void awake() override;
    // The primary pointer's press and release.
    void update() override;
    void onDisable() override;

private:
    void IECheckTut(GameFeature feature);
    engine::Task<void> watchAd(CastleGraveyardItemType type);
    engine::Task<void> watchQuickMiningAd();
    void endQuickMining();
    bool timerRunning_ = false;
    std::array<bool, 3> adPending_{};  // per tool: sword, shovel, TNT
    bool quickMiningAdPending_ = false;
};
