// The whack-a-mole play panel: tokens, the score total, the reward track, the field and the play button.
// A play spends a token, or once the tokens are gone one of the day's ad plays.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/database/RecordList.h"
#include "game/database/records/MiniEventTables.h"
#include "game/screens/modes/minievents/MiniEventRewardProgressBar.h"
#include "game/screens/modes/whackamole/MoleHolePlayField.h"

class WhackAMolePlayPanel : public engine::Component {
public:
    static constexpr const char* kEventName = "mini_event_whackamole";
    static constexpr const char* kAdPlacement = "whack_a_mole_play_ad";
    static constexpr const char* kPlayEvent = "mini_event_whack_a_mole_play";
    static constexpr float kToastSeconds = 2.0f;

    engine::Handle<engine::ui::Text> txtTokenCount;
    engine::Handle<engine::ui::Text> txtTotalPoint;
    engine::Handle<MoleHolePlayField> moleHolePlayField;
    engine::Handle<MiniEventRewardProgressBar> miniEventRewardProgressBar;
    engine::Handle<engine::GameObject> iconWatchAd;
    engine::Handle<engine::GameObject> iconToken;
    engine::Handle<engine::ui::RectTransform> playPriceHolder;
    engine::Handle<engine::ui::Button> btnPlay;
    engine::Handle<engine::ui::Button> btnClose;
    engine::Handle<engine::ui::Image> imgBtnRoll;
    std::string sprBtnGreen = "Images/UI/btn_green";
    std::string sprBtnEmerald = "Images/UI/btn_emerald";
    std::string _eventName;
    RecordList<DBMiniEventReward> _dbMiniEventRewards;
    bool _firstLoad = true;

    bool IsPlaying() const;
    void UpdateUI();
    void OnClickPlayButton();

    // No tokens and ad plays left for today.
    static bool IsAdPlay(int32_t tokens, int32_t adPlays, int32_t adLimit) {
        return tokens < 1 && adPlays < adLimit;
    }

protected:
    void start() override;
    void onEnable() override;

private:
    void UpdateButton();
    void PlayWithToken();
    engine::Task<void> PlayByAd();
    void LogPlay(int32_t before, int32_t after) const;
    bool adPending_ = false;
};
