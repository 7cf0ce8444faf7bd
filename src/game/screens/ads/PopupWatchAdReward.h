// The watch-ad reward's question: the offer as reward icons, a watch button, and a close button that
// appears only after "ad_close_wait" seconds of real time (default 1.5), before which neither it nor a tap
// outside closes the popup.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "game/ui/SingletonPopup.h"

class OfferData;

class PopupWatchAdReward : public SingletonPopup<PopupWatchAdReward> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/WatchAdReward/PopupWatchAdReward";

    static PopupWatchAdReward* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupWatchAdReward", &BuildTemplate);
    }
    // The template: a dimmer that takes taps outside, a panel with the title, the message, the reward
    // icons "listRewardHolder", the watch button and the close button "buttonX" (also the back key).
    static engine::GameObject* BuildTemplate();

    using SingletonPopup::Show;
    // Shows the offer of `location`; `nextAction` gets whether the ad was watched (false on close).
    void Show(const std::string& location, const std::shared_ptr<OfferData>& offer,
              std::function<void(bool)> nextAction);
    // A rewarded ad "watch_ad_reward"; its answer goes to the next action, then the popup goes.
    void ClickAd();
    // The next action gets false, then the popup goes.
    void ClickHide();
    // Once closing is allowed: the popup goes, the next action is not called.
    void ClickOutside();

    engine::Handle<engine::GameObject> listRewardHolder;
    engine::Handle<engine::ui::Button> buttonX;
    std::function<void(bool)> WatchRewardNextAction;
    std::string location;
    bool enableClose = false;

private:
    static engine::Task<void> AllowCloseLater(engine::Handle<PopupWatchAdReward> self, int32_t showing);
    // Which showing the close delay and the ad's answer belong to.
    int32_t showing_ = 0;
    bool adPending_ = false;
};
