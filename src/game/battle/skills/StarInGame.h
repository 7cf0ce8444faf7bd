// A star quest row of the battle screen: the quest's text and its star, open, won or failed.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/skills/ItemRewardModel.h"

class StarInGame : public engine::Component {
public:
    enum class QuestState : int32_t { Able = 0, Finish = 1, Fail = 2 };

    // A row under `parent` with its toggle, label and both marks.
    static StarInGame* Create(engine::GameObject* parent);

    std::shared_ptr<ItemRewardModel> m_QuestData;
    engine::Handle<engine::ui::Toggle> m_ToggleStar;
    engine::Handle<engine::ui::Text> m_LbQuest;
    engine::Handle<engine::GameObject> m_StarCheck, m_StarUnCheck;
    QuestState m_State = QuestState::Able;

    // Finish shows the check and Fail the cross, each leaving the other mark as it was; Able hides both.
    void SetQuestState(QuestState state);
    // Keeps its own copy of the quest.
    void SetQuestData(const ItemRewardModel& questData);
    void UpdateUI();

protected:
    void awake() override;
};
