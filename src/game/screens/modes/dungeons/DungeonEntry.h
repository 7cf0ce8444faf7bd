// What every dungeon entry shows and does: the level picker bounded by the best level and the mode's level
// cap, the level's reward, the keys left, and the enter or watch-ad button; the rewarded ad that adds a key
// and starts the run. Shared by the generic entry component embedded in mode popups and by the boss-raid
// and gold-rush popups.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/GameMode.h"
#include "game/ui/AnimShowUI.h"

class DungeonEntryFields {
public:
    engine::Handle<engine::ui::Text> txtLevel;
    engine::Handle<engine::ui::Text> txtReward;
    engine::Handle<engine::ui::Text> txtKeys;
    engine::Handle<engine::ui::Image> imgBtnPrevLevel;
    engine::Handle<engine::ui::Image> imgBtnNextLevel;
    engine::Handle<engine::ui::Image> imgBtnEnter;
    engine::Handle<engine::ui::Image> imgBtnAds;
    engine::Handle<engine::ui::Button> btnPrevLevel;
    engine::Handle<engine::ui::Button> btnNextLevel;
    engine::Handle<engine::ui::Button> btnEnter;
    engine::Handle<engine::ui::Button> btnAds;
    engine::Handle<engine::GameObject> adPlayGroup;
    engine::Handle<engine::GameObject> maskHighestLevel;
    engine::Handle<engine::ui::Text> txtAds;

    int32_t level = 1;
    int32_t max_level = 1;
    int32_t max_key = 2;
    int32_t current_key = 0;
    int32_t max_ads = 2;
    double reward = 0;

    // A rewarded ad of this entry is being shown; further ad taps wait for it.
    bool IsAdPending() const { return *adPending_; }

    // The placement of a mode's rewarded ad: "dungeon_ads_" and the mode's member name.
    static std::string AdPlacement(GameMode mode);
    // Rewarded ads the player may still watch today for the mode, out of `maxAds`.
    static int32_t AdsLeft(GameMode mode, int32_t maxAds);

protected:
    // The first time: the mode's row values (2 keys, 5 ads and level cap 1 without a row).
    void ReadRowOnce(GameMode mode);
    // Level, reward and key texts, the best-level marker and the buttons. `rewardText` is the text to show.
    void ShowEntry(GameMode mode, int32_t bestLevel, const std::string& rewardText, engine::Component& owner);
    void UpdateButton(GameMode mode, int32_t bestLevel, engine::Component& owner);
    // Moves the level by `step` when the bounds allow it; false when they do not.
    bool StepLevel(int32_t step, int32_t bestLevel);
    // The mode holds at least one key.
    static bool HasKey(GameMode mode);

    // The ad flow: nothing while one is pending or no ad is left today; otherwise the ad is shown and, when
    // it was watched, the mode gains a key and a watched ad (saved, tracked, the hub refreshed) and
    // `onWatched` runs. A failed or skipped ad, or one that throws, changes nothing.
    engine::Task<void> WatchAdThenStart(GameMode mode, engine::AliveCheck owner,
                                        std::function<void()> onWatched);

private:
    bool rowRead_ = false;
    std::shared_ptr<bool> adPending_ = std::make_shared<bool>(false);
};

// The generic entry embedded by a mode popup; `gameMode` is set where it is built.
class PopupDungeonEntry : public engine::Component, public DungeonEntryFields {
public:
    GameMode gameMode = GameMode::BossRaid;
    engine::Handle<AnimShowUI> animShowUI;
    engine::Handle<engine::ui::Image> imgBanner;
    // Runs with the chosen level when enter starts a run; `onHide` hides the embedding popup.
    std::function<void(int32_t level)> onClickEnter;
    std::function<void()> onHide;

    // Builds the entry's widgets under `parent` (the embedding popup's body) for `mode`.
    static PopupDungeonEntry* Build(engine::GameObject* parent, GameMode mode);

    void Show();
    void UpdateUI();
    virtual double GetRewardCount(GameMode mode);
    int32_t GetBestLevel() const;
    void OnClickNextLevel();
    void OnClickPrevLevel();
    void OnClickEnter();
    void OnClickAds();
    void StartBattle();
    void Hide();
    void OnClickShowGuide();
};
