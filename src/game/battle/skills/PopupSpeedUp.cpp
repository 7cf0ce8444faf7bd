// The double-speed offer popup and its template.
#include "game/battle/skills/PopupSpeedUp.h"

#include <utility>

#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "game/ads/AdMediationMgr.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/ui/PopupBuilder.h"

PopupSpeedUp::RewardedAd PopupSpeedUp::rewardedAd = [](const std::string& placement,
                                                       std::function<void(bool)> done) {
    engine::log::info("No rewarded ad is available on this platform (placement {})", placement);
    done(false);
};

engine::GameObject* PopupSpeedUp::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupSpeedUp", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupSpeedUp>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {480.0f, 320.0f})->gameObject();
    PopupBuilder::Label("TxtTitle", body, {0.0f, 90.0f}, {440.0f, 60.0f}, 30.0f)->setText("Speed x2");
    PopupBuilder::Label("TxtDesc", body, {0.0f, 20.0f}, {440.0f, 60.0f}, 22.0f)
        ->setText("Watch an ad to play at double speed for the rest of the run");
    engine::ui::Button* watch = PopupBuilder::CaptionButton(
        "BtnWatch", body, {90.0f, -100.0f}, {180.0f, 70.0f}, engine::Color::fromRgba8(70, 160, 90));
    engine::ui::Button* skip = PopupBuilder::CaptionButton(
        "BtnSkip", body, {-90.0f, -100.0f}, {180.0f, 70.0f}, engine::Color::fromRgba8(120, 120, 130));
    const auto caption = [](engine::ui::Button* button, const char* text) {
        if (engine::Transform* label = button->gameObject().transform().find("Text"))
            if (auto* shown = label->gameObject().getComponent<engine::ui::Text>()) shown->setText(text);
    };
    caption(watch, "Watch");
    caption(skip, "No thanks");
    engine::Handle<PopupSpeedUp> self(popup);
    watch->onClick().addListener([self] {
        if (PopupSpeedUp* live = self.get()) live->OnClickWatch();
    });
    skip->onClick().addListener([self] {
        if (PopupSpeedUp* live = self.get()) live->OnClickSkip();
    });
    root->setActive(false);
    return root;
}

void PopupSpeedUp::Show(std::function<void()> onSpeedUpSuccess, std::function<void()> onSpeedUpFail,
                        std::function<void()> onSpeedUpSkip) {
    onSuccess_ = std::move(onSpeedUpSuccess);
    onFail_ = std::move(onSpeedUpFail);
    onSkip_ = std::move(onSpeedUpSkip);
    ++showId_;
    answered_ = false;
    SingletonPopup::Show();
    TkGameLog::LogEvent(TkGameLogCode::speed_up_show);
    AdMediationMgr::CheckReloadRewardVideo();
}

void PopupSpeedUp::OnClickWatch() {
    if (answered_) return;
    engine::Handle<PopupSpeedUp> self(this);
    const int show = showId_;
    rewardedAd(kPlacement, [self, show](bool watched) {
        PopupSpeedUp* live = self.get();
        if (live == nullptr || live->answered_ || live->showId_ != show) return;
        if (watched) {
            live->finish(live->onSuccess_);
        } else if (live->onFail_) {
            std::function<void()> failed = live->onFail_;
            failed();
        }
    });
}

void PopupSpeedUp::OnClickSkip() {
    if (answered_) return;
    finish(onSkip_);
}

void PopupSpeedUp::finish(const std::function<void()>& action) {
    answered_ = true;
    std::function<void()> run = action;  // the action may show the popup again
    Hide();
    if (run) run();
}
