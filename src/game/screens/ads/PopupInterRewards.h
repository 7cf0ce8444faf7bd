// The ruby gift after an interstitial: a few rubies ("ruby_inter_reward") offered for free. Receiving
// grants them, closing does not; either way the interstitial's completion then gets true, once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "game/database/records/OfferData.h"
#include "game/ui/SingletonPopup.h"

class PopupInterRewards : public SingletonPopup<PopupInterRewards> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupInterRewards";

    static PopupInterRewards* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupInterRewards");
    }
    // The template: a panel with the title, the reward icons "rewardHolder", the receive button and the
    // close button (also the back key).
    static engine::GameObject* BuildTemplate();

    // Remote "ruby_inter_reward" (default 5) is above 0.
    static bool CanShow();
    // Shows the popup for `location` with the rubies laid out; `next` gets true once the popup closes.
    void ShowReward(const std::string& location, std::function<void(bool)> next);
    // The offer of "ruby_inter_reward" rubies, kept and laid out as reward icons.
    void LoadReward();
    // Grants the offer through the rules engine; on success removes the popup, shows the reward display and
    // then answers true. A refused grant leaves the popup open. Without an offer: Close.
    void ClickReceive();
    // Removes the popup and answers true.
    void Close();

    engine::Handle<engine::GameObject> rewardHolder;
    std::function<void(bool)> actionNext;
    std::shared_ptr<OfferData> _offerData;
    std::string _location;

private:
    static engine::Task<void> Receive(engine::Handle<PopupInterRewards> self);
    // Runs the next action once: a second tap or a late reply answers nothing more.
    void answerNext();

    bool receiving_ = false;
};
