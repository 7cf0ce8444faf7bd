// The daily-event popup: the Gold Mine panel (free plays only) and the Boss Raid panel (the day's first play
// free, later ones for rubies). A play is counted, and its rubies taken, only once the home screen has
// prepared the run; the run then starts in the home fight at the player's best level of the mode.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/SingletonPopup.h"

// The time-left line shared by both panels: refreshed on showing and once per second of real time.
class DailyEventModePanel : public engine::Component {
public:
    engine::Handle<engine::ui::Text> txtName;
    engine::Handle<engine::ui::Text> txtTimeLeft;
    engine::Handle<engine::ui::Text> txtDesc;
    engine::Handle<engine::ui::Text> txtPlayTimes;
    engine::Handle<engine::ui::Image> imgPlay;
    engine::Handle<engine::ui::Button> btnPlay;
    bool first_load = true;

    // "Time remain: " and the whole seconds to the next local midnight (not below 0).
    void UpdateTimeLeft();

protected:
    void onEnable() override;
    void onDisable() override;
    // The name and description, on the first refresh only; then the plays-left line.
    void showTexts(const char* name, const char* defaultName, const char* desc, const char* defaultDesc,
                   int32_t playsLeft);
    void showPlayButton(bool canPlay, bool dot);
};

class GoldMineMode : public DailyEventModePanel {
public:
    void UpdateUI();
    void OnClickPlay();
};

class BossRaidMode : public DailyEventModePanel {
public:
    engine::Handle<engine::ui::Text> txtRubyPrice;
    engine::Handle<engine::ui::Text> txtStart;
    engine::Handle<engine::GameObject> btnPlayAds;

    void UpdateUI();
    // The free-start label when every play of the day is left; otherwise the ruby price, white when
    // affordable and red when not.
    void UpdateButton(int32_t play_count_left);
    void OnClickPlay();
};

class PopupDailyEvent : public SingletonPopup<PopupDailyEvent> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupDailyEvent";

    static PopupDailyEvent* getInstance();
    static engine::GameObject* BuildTemplate();
    // Hides the live popup when it is shown.
    static void HideIfShown();

    engine::Handle<GoldMineMode> goldMineMode;
    engine::Handle<BossRaidMode> bossRaidMode;

    // Refills both modes on a new local day, then shows the Gold Mine panel, and the Boss Raid panel while
    // the Boss Raid's unlock rule holds.
    void Show() override;
    void OnClickClose() { Hide(); }
};
