// One row of the dungeon hub: a mode's keys of the day, and a button to enter it or, without a key, to open
// it for a rewarded ad; a lock cover while the mode's feature is locked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameFeature.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/GameMode.h"

class DungeonItem : public engine::Component {
public:
    // The feature that gates a mode's row; BossRaid for a mode without one.
    static GameFeature GateOf(GameMode mode);

    GameMode m_GameMode = GameMode::BossRaid;
    GameFeature gameFeature = GameFeature::BossRaid;
    std::shared_ptr<DBDungeon> dbDungeon;
    engine::Handle<engine::ui::Image> btnEnter;
    engine::Handle<engine::ui::Image> btnAds;
    engine::Handle<engine::ui::Text> m_txtKey;
    engine::Handle<engine::ui::Text> m_txtAds;
    engine::Handle<engine::GameObject> lockPanel;
    engine::Handle<engine::GameObject> adPlayGroup;
    int32_t key_count = 0;
    int32_t daily_key = 2;
    int32_t ads_key = 2;
    int32_t current_ads_key = 0;
    std::function<void(GameMode)> onClickEnter;
    std::function<void(GameMode)> onClickAds;

    // Reads the mode's row while none is held (5 ads and 2 keys without one).
    void ReadRow();
    void UpdateUI();
    void OnClickEnter();
    void OnClickWatchAd();
    void OnClickLock();
    // The row's own ad: on a watched ad the mode gains a key and a watched ad (saved), the hub opens the
    // mode's popup and the row refreshes. No control of the row starts it.
    engine::Task<void> WatchAdsAsync();

protected:
    void awake() override;
    void start() override;
};
