// The test ad of the ads sandbox, drawn over everything: a "Test ad" label with the ad's kind and placement,
// a countdown of real time and a close button that the back key also presses. Closing reports to the
// sandbox whether the countdown had run out (a rewarded ad pays only then); an overlay destroyed any other
// way reports an early close. One overlay per shown ad, kept across scene loads.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ads/SandboxAdMediation.h"

class TestAdOverlay : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Ads/TestAdOverlay";

    // Makes the desktop's ad mediation the sandbox, with this overlay as its screen.
    static void InstallSandbox();
    // The sandbox's presenter: a new overlay for `ad`; without an engine world, an early close at once.
    static void Present(const platform::TestAd& ad, std::function<void(bool watched)> closed);
    // The newest overlay still on screen, or null.
    static TestAdOverlay* Showing();
    static engine::GameObject* BuildTemplate();

    // The close button (and the back key): reports and removes the overlay.
    void OnClickClose();
    // Seconds of the countdown left; 0 once it ran out.
    double SecondsLeft() const { return secondsLeft_; }
    const platform::TestAd& Ad() const { return ad_; }

    engine::Handle<engine::ui::Text> m_LbTitle, m_LbKind, m_LbPlacement, m_LbCountdown, m_LbHint;
    engine::Handle<engine::ui::Button> m_BtnClose;

protected:
    void update() override;
    void onDestroy() override;

private:
    void begin(const platform::TestAd& ad, std::function<void(bool)> closed);
    void showCountdown();
    void report(bool watched);

    platform::TestAd ad_;
    std::function<void(bool)> closed_;
    double secondsLeft_ = 0.0;
    int32_t shownSeconds_ = -1;
};
