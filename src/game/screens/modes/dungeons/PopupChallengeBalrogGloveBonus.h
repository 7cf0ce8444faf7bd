// The glove bonuses a challenge run has won so far, with the wave bar and the prize glove's rarity; opened
// from the cover panel's glove badge.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/battle/modes/ChallengeBalrogWidgets.h"
#include "game/database/records/SideModeTables.h"
#include "game/ui/SingletonPopup.h"

class PopupChallengeBalrogGloveBonus : public SingletonPopup<PopupChallengeBalrogGloveBonus> {
public:
    static constexpr const char* kTemplatePath =
        "Prefabs/UI/Popup/ChallengeBalrog/PopupChallengeBalrogGloveBonus";
    static PopupChallengeBalrogGloveBonus* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<ChallengeBalrogGloveStatus> gloveStatus;
    engine::Handle<ChallengeBalrogProgress> progress;
    engine::Handle<PanelDungeonGloveBonus> panelGloveBonus;

    using SingletonPopup::Show;
    void Show(int32_t level, const std::vector<GloveBonusModel>& list, int32_t rarity);
    // The close button.
    void OnClickClose() { Hide(); }
};
