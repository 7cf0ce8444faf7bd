// The desktop's test-ad mode: every load fills at once, and a shown ad is put on screen by a presenter the
// program installs (a labelled test ad with a countdown and a close button). The events then follow the
// player's close as the mediation SDK sends them: displayed when the ad appears; on the close, a rewarded
// ad whose countdown ran out sends its reward, then every ad is hidden. No revenue is paid: a test ad earns
// nothing. Main thread only: the presenter answers from the interface's own frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdMediation.h"

namespace platform {

// What the presenter puts on screen.
struct TestAd {
    AdFormat format = AdFormat::Rewarded;
    std::string placement;
    double countdownSeconds = 0.0;  // of real time; a rewarded ad pays only once it has run out
};

// Shows `ad` and calls `closed` once when the player closes it, with whether the countdown had run out.
// Calls after the first do nothing.
using TestAdPresenter = std::function<void(const TestAd& ad, std::function<void(bool watched)> closed)>;

class SandboxAdMediation final : public AdMediation {
public:
    static constexpr double kDefaultCountdownSeconds = 5.0;

    // Without a presenter every show fails to display.
    explicit SandboxAdMediation(TestAdPresenter presenter,
                                double countdownSeconds = kDefaultCountdownSeconds);

    void initialize() override;
    bool initialized() const override;
    void setInitializedHandler(std::function<void()> handler) override;
    void setUserId(const std::string& userId) override;
    std::string userId() const override;
    void setListener(AdFormat format, AdListener listener) override;
    // Fills at once: the loaded event follows before this returns.
    void load(AdFormat format, const std::string& adUnitId) override;
    bool isReady(AdFormat format, const std::string& adUnitId) const override;
    // Consumes the loaded ad and hands it to the presenter; with none loaded, or one of the format already on
    // screen, the display fails.
    void show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    // There is no network to debug; the request is logged.
    void showMediationDebugger() override;

    // An ad of the format is on screen, waiting for its close.
    bool onScreen(AdFormat format) const;

private:
    struct FormatState {
        bool loaded = false;
        bool onScreen = false;
        AdListener listener;
    };
    // Kept apart so that a close reported after this service is gone does nothing.
    struct State {
        bool initialized = false;
        std::string userId;
        std::function<void()> initializedHandler;
        FormatState formats[2];

        FormatState& of(AdFormat format) { return formats[format == AdFormat::Rewarded ? 1 : 0]; }
    };

    static void closedAd(const std::weak_ptr<State>& weak, AdFormat format, const std::string& adUnitId,
                         const AdInfo& info, bool watched);

    TestAdPresenter presenter_;
    double countdownSeconds_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
