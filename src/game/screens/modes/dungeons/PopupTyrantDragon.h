// The Tyrant Dragon's entry popup: the highest damage record, the best number of levels beaten, the keys
// left today, and either the enter button or, without a key, the watch-ad button that earns a key and starts
// the run at once. Runs always start at level 1.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/GameMode.h"
#include "game/screens/modes/dungeons/DungeonEntry.h"
#include "game/screens/modes/dungeons/DungeonPopups.h"

class PopupTyrantDragon : public DelayedHidePopup<PopupTyrantDragon>, public DungeonEntryFields {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupDungeon/PopupTyrantDragon";
    static PopupTyrantDragon* getInstance();
    static void RegisterTemplates(engine::Resources& resources);

    GameMode gameMode = GameMode::TyrantDragon;
    std::shared_ptr<DBDungeon> dbDungeon;
    engine::Handle<engine::ui::Text> txtHighestScore;
    engine::Handle<engine::ui::Text> txtBestChest;
    // Kept for the layout; this popup leaves it as built.
    engine::Handle<engine::ui::Text> txtReward;

    // "Highest record: " and the score abbreviated.
    static std::string HighestRecordText(double score);

    void Show() override;
    void UpdateUI();
    void UpdateButton();
    void OnClickEnter();
    void OnClickAds();
    void OnClickShowGuide();
    // The close button.
    void OnClickClose() { Hide(); }

private:
    void startRun();
};
