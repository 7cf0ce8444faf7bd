// The battle pass popup: the running season's name, banner and remaining time, the level with its progress
// bar, the premium button, and the reward and task tabs with their notice dots. It hides at once when shown
// without a running season, and turns the home fight's camera off while shown.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/LiveEventTables.h"
#include "game/images/RemoteImage.h"
#include "game/screens/liveops/BattlePassQuestPanel.h"
#include "game/screens/liveops/BattlePassRewardPanel.h"
#include "game/server/InternetHelper.h"
#include "game/ui/SingletonPopup.h"

enum class BattlePassTabType : int32_t {
    RewardPanel = 0,
    QuestPanel = 1,
};

class PopupBattlePass : public SingletonPopup<PopupBattlePass> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/BattlePass/PopupBattlePass";
    static constexpr const char* kObjectName = "PopupBattlePass";
    // Height of a level row of the reward tab.
    static constexpr float kRowHeight = 175.0f;
    static constexpr int32_t kMinImageSize = 6;
    static PopupBattlePass* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> txtName, txtSeasonTime, txt_PremiumPrice, txtBpLevel, txtBpProgress;
    engine::Handle<engine::GameObject> groupName;
    engine::Handle<RemoteImage> imgTopBg;
    engine::Handle<engine::ui::Button> btnPass;
    engine::Handle<engine::GameObject> tabRewardChooseMask, tabRewardNotChooseMask, tabQuestChooseMask,
        tabQuestNotChooseMask;
    engine::Handle<engine::ui::Image> bpProgressBar, bpProgressVerticalBar;
    engine::Handle<BattlePassRewardPanel> panelBattlePassReward;
    engine::Handle<BattlePassQuestPanel> panelBattlePassQuest;
    // The tester buttons; shown only to testers.
    engine::Handle<engine::GameObject> testerTools;
    engine::Handle<InternetHelper> internetHelper;

    int32_t listRewardPaddingRight = 0;
    std::shared_ptr<DBBattlePassSeason> dbBattlePassSeason;
    int32_t currentSeason = 0;
    BattlePassTabType currentTab = BattlePassTabType::RewardPanel;

    void Show() override;
    void Hide() override;
    void ShowTab(BattlePassTabType tab);
    void UpdateBPStatus();
    // The level, the tokens inside the level against its span, the bar and the list's vertical bar; at the
    // last level (an empty span) a full bar and "MAX".
    void UpdateProgressBar();
    void UpdateButton();
    void CheckNoti();
    void UpdateSeasonInfo();
    void UpdateTime();
    void UpdateCountFx();
    // Nothing once the pass is bought; otherwise the pass purchase popup.
    void ClickPurchase();

    // Tester actions (only while the player is a tester): 10 tokens, the tokens to the next level, ten
    // times that; each saves and refreshes the bar and the list.
    void Add10BattlePassPoint();
    void Add1LevelBattlePassPoint();
    void Add10LevelBattlePassPoint();

    void ClickRewardTab() { ShowTab(BattlePassTabType::RewardPanel); }
    void ClickQuestTab() { ShowTab(BattlePassTabType::QuestPanel); }

protected:
    // The home fight's camera, turned off by Show, comes back on when the popup goes.
    void onDisable() override;

private:
    bool cameraTurnedOff_ = false;
    engine::GameObject* panelOf(BattlePassTabType tab) const;
    void addTesterTokens(int32_t amount);
};
