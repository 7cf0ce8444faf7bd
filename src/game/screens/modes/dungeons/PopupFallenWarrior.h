// The Fallen Warrior's entry popup: a frame around the generic dungeon entry, whose enter starts the run at
// the chosen level.
#pragma once

#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "game/screens/modes/dungeons/DungeonEntry.h"
#include "game/screens/modes/dungeons/DungeonPopups.h"

class PopupFallenWarrior : public DelayedHidePopup<PopupFallenWarrior> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupDungeon/PopupFallenWarrior";
    static PopupFallenWarrior* getInstance();
    static void RegisterTemplates(engine::Resources& resources);

    engine::Handle<PopupDungeonEntry> popupEntry;

    // Opens at the player's best level.
    void Show() override;
    // The close button.
    void OnClickClose() { Hide(); }
};
