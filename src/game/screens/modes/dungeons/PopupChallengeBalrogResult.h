// The end of a challenge run: the waves reached, the bonuses collected and the prize glove, granted once
// when the popup opens. Its confirmation reopens the challenge entry and brings the story fight back.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/battle/modes/ChallengeBalrogWidgets.h"
#include "game/database/records/SideModeTables.h"
#include "game/screens/widgets/GlovesSlotItem.h"
#include "game/ui/SingletonPopup.h"

struct BaseRewardData;

class PopupChallengeBalrogResult : public SingletonPopup<PopupChallengeBalrogResult> {
public:
    static constexpr const char* kTemplatePath =
        "Prefabs/UI/Popup/ChallengeBalrog/PopupChallengeBalrogResult";
    static constexpr const char* kRewardSource = "challenge_balrog_reward_gloves";
    static PopupChallengeBalrogResult* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> animVictory;
    engine::Handle<ChallengeBalrogProgress> progress;
    engine::Handle<PanelDungeonGloveBonus> panelGloveBonus;
    engine::Handle<GlovesSlotItem> glovesSlotItem;
    engine::Handle<engine::ui::Text> txtGlovesName;

    // What the last showing was given and granted (null when nothing was granted).
    int32_t m_CurrentWave = 0;
    int32_t m_Level = 0;
    int32_t m_Rarity = 0;
    std::shared_ptr<BaseRewardData> m_Reward;

    using SingletonPopup::Show;
    void Show(int32_t current_wave, int32_t level, int32_t rarity,
              const std::vector<GloveBonusModel>& bonuses);
    // Grants the glove: the rarity lowered to the highest one that has a glove kind; saved with its upload.
    void LoadReward(int32_t level, int32_t rarity, const std::vector<GloveBonusModel>& bonuses);
    void OnClickOK();
};
