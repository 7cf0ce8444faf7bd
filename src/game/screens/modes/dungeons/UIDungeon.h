// The dungeon hub of the home screen: one row per dungeon mode with the mode's keys, the time to the next
// daily refill, and the entry popup of a mode opened from its row. Each showing refills the keys on a new
// local date.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/records/GameMode.h"
#include "game/screens/modes/dungeons/DungeonItem.h"

class UIDungeon : public engine::Component {
public:
    // The rows' modes and looks, read by Create.
    static constexpr const char* kTemplateData = "templates/ui/UIDungeon.json";
    static constexpr float kScrollToEndDelay = 0.25f;
    static constexpr float kScrollToStartDelay = 0.1f;

    // Builds the hub (inactive) on a canvas at `sortingOrder`, between the bottom bar and the header.
    static UIDungeon* Create(int32_t sortingOrder, float bottomInset, float topInset);
    // The home screen's hub, or null.
    static UIDungeon* Live();

    engine::Handle<engine::ui::Text> txtTimeRemain;
    std::vector<engine::Handle<DungeonItem>> m_ListDungeonItem;
    engine::Handle<engine::ui::ScrollRect> scrollRect;

    // Refreshes every row.
    void UpdateUI();
    // Open the mode's entry popup (the same for both).
    void OnClickEnter(GameMode mode);
    void OnClickAd(GameMode mode);
    void ScrollToEnd();
    void ScrollToStart();
    // "Time remain: " and the time to the next local midnight.
    void UpdateTimeRemain();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    IngameNotificationCenter::Observer observer_;
};
