// The 7-day login calendar of new players: seven rows, one reward a day by the server-corrected clock.
// Showing it claims today's row by itself two seconds later; closing it plays its hide animation, then
// brings the welcome popup and, once, the calendar's feature tutorial.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/ItemRewardData.h"
#include "game/images/RemoteImage.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/ItemReward.h"
#include "game/ui/SingletonPopup.h"

struct Login7DayRewardModel {
    int32_t day = 0;
    ItemRewardDataConfig reward;  // the first reward of the day's row
};

// One day of the calendar: the first reward's icon, its name and count, and the received stamp.
class LoginRewardItem : public engine::Component {
public:
    static constexpr float kWidth = 560.0f;
    static constexpr float kHeight = 96.0f;
    // Seconds of the stamp's landing, real time.
    static constexpr float kStampTime = 0.5f;
    static LoginRewardItem* Create(engine::GameObject* parent);

    // The row of the day; hidden when the day has no row or the row no reward.
    void Set(int32_t day);
    // Reached days show the received mark once claimed, else the light and the notice dot.
    void Refresh();
    // Reached, unclaimed and not already stamping: the stamp lands, then claimReward with the day.
    void Click();
    bool IsStamping() const { return stamping_; }

    engine::Handle<ItemReward> icon;
    engine::Handle<engine::GameObject> highlight;
    engine::Handle<engine::ui::Text> txtDay;
    engine::Handle<engine::ui::Text> txtName;
    engine::Handle<engine::ui::Text> txtCount;
    engine::Handle<engine::GameObject> receive;
    engine::Handle<engine::ui::Image> stamp;
    std::optional<Login7DayRewardModel> data;
    std::function<void(int32_t)> claimReward;

private:
    bool stamping_ = false;
};

class PopupLogin7Days : public SingletonPopup<PopupLogin7Days> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupLogin7Days/PopupLogin7Days";
    static constexpr const char* kObjectName = "PopupLogin7Days";
    static constexpr int32_t kDays = 7;
    // Real seconds after showing before today's row is claimed.
    static constexpr float kAutoClaimDelay = 2.0f;
    static constexpr const char* kTutorialPref = "login7days_equip_tut";

    static PopupLogin7Days* getInstance();
    static engine::GameObject* BuildTemplate();

    // With the calendar unlocked and on day 1 to 7: the rows set up on the first show, today's row
    // clicked two seconds later, then a refresh. Otherwise hidden at once.
    void Show() override;
    // The hide animation, then the hide itself with the welcome popup and the tutorial check.
    void Hide() override;
    void ClickClose() { Hide(); }
    // Removed (a scene change, a reset): it was not closed, so nothing follows.
    void RemovePopup() override;
    // The title, the day-7 banner, every row, and the OK button once today is claimed.
    void Refresh();
    // Claims the day unless it is claimed or a claim is pending.
    void Claim(int32_t day);
    bool IsClaiming() const { return claiming_; }
    // Runs once after the next finished hide.
    void SetOnHidden(std::function<void()> action) { onHidden_ = std::move(action); }

    bool firstTime = true;
    engine::Handle<engine::ui::Text> txtTitle;
    engine::Handle<RemoteImage> banner;
    engine::Handle<engine::ui::Button> btnOk;
    engine::Handle<AnimShowUI> animShow;
    std::vector<engine::Handle<LoginRewardItem>> listItems;

private:
    static engine::Task<void> ClaimTask(engine::Handle<PopupLogin7Days> self, int32_t day);
    void finishHide();

    bool claiming_ = false;
    bool hiding_ = false;
    uint32_t showing_ = 0;
    std::function<void()> onHidden_;
};
