// The quest-line widget of the home screen's story fight: the current quest's index, description and first
// reward, its notice and glow once complete, and one button that claims a complete quest or goes to the
// feature that serves an incomplete one. Pointing hands lead a new player to the gold upgrades.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/QuestQueueType.h"
#include "game/database/records/QuestTables.h"
#include "game/ui/ItemReward.h"

class UIQuestQueue : public engine::Component {
public:
    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 90.0f;
    // The pointing hands' delay after a refresh, in game time.
    static constexpr float kHandDelay = 0.1f;
    // The user property's period while enabled, in real time.
    static constexpr float kPropertyPeriod = 1.0f;

    // The row shown; null when the line is finished or nothing was read yet.
    std::shared_ptr<DBQuestQueue> m_DBQuestQueue;
    // The progress last read from the player's quest-line state.
    int32_t current_progress = 0;
    // The highest quest index for which pointing hands are shown.
    int32_t ACTIVE_TUT_LEVEL = 36;
    // The completion of the row shown has been logged.
    bool quest_complete = false;
    // The row's first reward, normalised, as the reward view shows it.
    std::optional<ItemRewardDataConfig> reward;

    // Everything the widget draws; hidden while it holds no row (the home screen shows and hides the
    // widget's own object with the fight's interface).
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::ui::Text> txtName;
    engine::Handle<engine::ui::Text> txtDesc;
    engine::Handle<engine::GameObject> objNoti;
    engine::Handle<engine::GameObject> objComplete;
    engine::Handle<ItemReward> itemReward;
    engine::Handle<engine::ui::Button> btnClaim;

    // The button's handler: claims a complete quest, else goes to the quest's feature.
    void OnClickClaim();
    // Refreshes the description, the notice and glow, and schedules the pointing hands.
    void UpdateUI();
    // Shows the row: its index, first reward and progress, with the completion not yet logged.
    void SetQuest(std::shared_ptr<DBQuestQueue> dbQuest);
    // The index of the row shown; 0 when none is shown.
    int32_t CurrentQuestIndex() const { return m_DBQuestQueue ? m_DBQuestQueue->index : 0; }
    // Whether the widget shows a row.
    bool IsShown() const { return content.get() != nullptr && content->activeSelf(); }
    // Whether the progress shown has reached the row's goal (false without a row).
    bool IsGoalReached() const { return m_DBQuestQueue && current_progress >= m_DBQuestQueue->goal; }
    // The upgrade button of the enhance kind's row in the home gold-upgrade list; null for other kinds.
    engine::GameObject* GetBtnUpgrade(QuestQueueType type) const;

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // Builds the texts, marks, reward view and button under the widget's object, once.
    void build();
    void checkHands();
    void refreshUserProperty() const;
    void armUserProperty();
    void logQuest(const char* eventName) const;

    IngameNotificationCenter::Observer updateObserver;
    bool observing = false;
    // Bumped on each disable so a pending once-a-second refresh of an earlier enable stops.
    uint32_t enableCount = 0;
};
