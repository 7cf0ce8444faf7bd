// The challenge dungeon's panel on the dungeon cover: the wave progress bar and the prize glove's badge,
// whose tap lists the glove bonuses won so far.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/battle/modes/ChallengeBalrogWidgets.h"
#include "game/core/UpCall.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/SideModeTables.h"

class PanelCoverChallengeBalrog : public engine::Component {
public:
    // The glove bonus popup opens with the wave in progress, the run's bonuses and the prize rarity.
    static inline constinit UpCall<void(int32_t wave, std::vector<GloveBonusModel> bonuses, int32_t rarity)>
        GloveBonusShows;

    // The panel of the live cover (set when the panel wakes); none without one.
    static engine::Handle<PanelCoverChallengeBalrog> instance;

    // The wave in progress, from 0.
    int32_t cur_wave = 0;
    std::vector<GloveBonusModel> listBonus;  // filled by AddGloveBonus only
    engine::Handle<ChallengeBalrogProgress> progress;
    engine::Handle<ChallengeBalrogGloveStatus> gloveStatus;

    // The panel's widgets on `row` (the cover's strip row).
    static PanelCoverChallengeBalrog* Build(engine::GameObject* row);

    // A challenge run starts: wave 0 and the run bonus's grade.
    virtual void OnStartBattle();
    void OnStartWave(int32_t wave);
    void SetGloveRarity(ItemRarity rarity);
    void AddGloveBonus(const GloveBonusModel& bonus);
    void ShowGloveStat();
    // `stat_desc` in the tooltip on the glove badge.
    void ShowTooltipReward(const std::string& stat_desc);

protected:
    void awake() override;
};

inline engine::Handle<PanelCoverChallengeBalrog> PanelCoverChallengeBalrog::instance;
