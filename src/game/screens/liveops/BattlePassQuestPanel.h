// The task tab of the battle pass popup: the player's daily and weekly tasks, claimable ones first and
// claimed ones last, each with its kind, description, progress, token reward and time left; a complete task
// is claimed here and a task counted in a game mode offers a jump to it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/ui/ItemReward.h"

class PopupBattlePass;

class BPTaskItem : public engine::Component {
public:
    static constexpr float kWidth = 560.0f;
    static constexpr float kHeight = 150.0f;
    static constexpr const char* kTemplatePath = "Prefabs/UI/BattlePass/BPTaskItem";
    static constexpr double kTickSeconds = 1.0;

    engine::Handle<engine::ui::Text> txtQuestType, txtTimeRemain, txtQuestDesc, txtProgress, txtTokenCount;
    engine::Handle<engine::ui::Image> imgProgressFill, imgQuestBg;
    engine::Color sprDailyQuestBg = engine::Color::fromRgba8(52, 70, 110);
    engine::Color sprWeeklyQuestBg = engine::Color::fromRgba8(96, 62, 120);
    engine::Handle<engine::GameObject> maskQuestComplete, maskClaimed, maskLockPremiumPass, fillMax;
    engine::Handle<engine::ui::Button> btnClaim, btnGoto;
    engine::Handle<ItemReward> itemReward;
    int32_t itemIndex = 0;
    BattlePassTaskModel battlePassTask;
    std::function<void(BattlePassQuestVariable)> ClickGotoAction;
    std::function<void(const BattlePassTaskModel&, int32_t index)> ClickClaimAction;

    static engine::GameObject* BuildTemplate();

    void SetTask(const BattlePassTaskModel& task);
    void UpdateUI();
    // Forwards the claim only while the task can be claimed: the rule itself refuses only claimed tasks.
    void ClickClaim();
    void ClickGoto();
    void UpdateTime();

protected:
    void onDisable() override;

private:
    void tick();
};

class BattlePassQuestPanel : public engine::Component {
public:
    // The popup's object; popup() gives the popup.
    engine::Handle<engine::GameObject> popupBattlePass;
    engine::Handle<engine::GameObject> listQuests;
    engine::Template itemTemplate{BPTaskItem::kTemplatePath, &BPTaskItem::BuildTemplate};
    std::vector<engine::Handle<BPTaskItem>> listBpQuestItems;
    int32_t currentSeason = 0;
    bool initialize = false;

    void Init();
    void LoadMissions();
    void SortListQuest();
    void ClickClaim(const BattlePassTaskModel& task, int32_t index);
    void ClickGoto(BattlePassQuestVariable quest_type);
    void UpdateBPStatus();
    void OnUpdateBattlePassQuest();
    PopupBattlePass* popup() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Task<void> claim(BattlePassTaskModel task, int32_t index);
    IngameNotificationCenter::Observer observer_;
};
