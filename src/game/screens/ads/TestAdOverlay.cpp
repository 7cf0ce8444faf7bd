// The sandbox's test ad: its template, its countdown and its one report.
#include "game/screens/ads/TestAdOverlay.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Over the busy overlay that the ad service shows while it waits for the ad, and over toasts.
constexpr auto kOverlayOrder = static_cast<PopupOrder>(static_cast<int32_t>(PopupOrder::Loading) + 50);

const Color kAccent = Color::fromRgba8(255, 214, 90);
const Color kDone = Color::fromRgba8(120, 220, 130);

// The handle and its reset entry are function-local statics, so both come into being on the first
// call. The reset clears the handle at the Instances stage, and later calls reach the same handle
// through the returned reference.
engine::Handle<TestAdOverlay>& newest() {
    static engine::Handle<TestAdOverlay> overlay;
    static const engine::ResetEntry reset("newest test ad", engine::ResetStage::Instances,
                                          [] { overlay.reset(); });
    return overlay;
}

std::string text(const char* code, const char* fallback) {
    return LanguageUtils::GetLocalizeString(code, fallback, LanguageCategory::AdRewards);
}

// The text of `code` with its "{0}" replaced by `value`.
std::string textWith(const char* code, const char* fallback, const std::string& value) {
    std::string pattern = text(code, fallback);
    // Only the first "{0}" is replaced, and the 3 below is its length: "Reward in {0} s" with "5"
    // becomes "Reward in 5 s". A translation without the placeholder is shown unchanged.
    const size_t at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

// Text and colour are set together, because the countdown label changes both when it runs out. A
// label that no longer exists is skipped.
void setText(const engine::Handle<engine::ui::Text>& label, const std::string& value, Color color) {
    if (engine::ui::Text* live = label.get()) {
        live->setText(value);
        live->setColor(color);
    }
}

bool rewarded(const platform::TestAd& ad) {
    return ad.format == platform::AdFormat::Rewarded;
}

}  // namespace

void TestAdOverlay::InstallSandbox() {
    platform::installAdMediation(std::make_shared<platform::SandboxAdMediation>(&TestAdOverlay::Present));
}

// Either an overlay takes over `closed` or `closed` gets false before this returns, so the caller
// gets an answer even when nothing can be shown.
void TestAdOverlay::Present(const platform::TestAd& ad, std::function<void(bool watched)> closed) {
    engine::Resources* resources = engine::Resources::current();
    engine::GameObject* object = nullptr;
    if (resources != nullptr) {
        // The template has to be known under its path before the next line instantiates it, so it
        // is registered here on demand and callers need no setup step.
        resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
        object = resources->instantiate(kTemplatePath);
    }
    TestAdOverlay* overlay = object != nullptr ? object->getComponent<TestAdOverlay>() : nullptr;
    if (overlay == nullptr) {
        engine::log::error("The test ad for \"{}\" has no screen to show on", ad.placement);
        // An instance without the component could neither count down nor be closed, so it is
        // removed before the early close is reported.
        if (object != nullptr) engine::destroy(object);
        if (closed) closed(false);
        return;
    }
    engine::dontDestroyOnLoad(object);
    overlay->begin(ad, std::move(closed));
    // Set after begin, so Showing() hands out an overlay that already has its ad and countdown. A
    // second ad only replaces this handle; the earlier overlay keeps its own callback and still
    // reports for itself.
    newest() = overlay;
}

TestAdOverlay* TestAdOverlay::Showing() {
    return newest().get();
}

engine::GameObject* TestAdOverlay::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("TestAdOverlay", kOverlayOrder);
    auto* overlay = root->addComponent<TestAdOverlay>();

    // Opaque enough to hide the game, and it takes every tap meant for what lies under it.
    engine::ui::Image* backdrop = engine::ui::createImage("Backdrop", root, ElementOptions::stretch());
    backdrop->setColor(Color::fromRgba8(16, 18, 30, 245));

    engine::ui::Image* frame =
        PopupBuilder::Box("AdFrame", root, {580.0f, 620.0f}, Color::fromRgba8(44, 52, 84));
    // The frame and, further down, the labels let taps through, which leaves the backdrop to catch
    // them and the close button as the one control in the panel.
    frame->setRaycastTarget(false);
    engine::GameObject* body = &frame->gameObject();

    engine::ui::Text* title = PopupBuilder::Label("LbTitle", body, {0.0f, 200.0f}, {480.0f, 90.0f}, 64.0f);
    title->setBold(true);
    overlay->m_LbTitle = title;
    overlay->m_LbKind = PopupBuilder::Label("LbKind", body, {0.0f, 110.0f}, {520.0f, 50.0f}, 34.0f);
    overlay->m_LbPlacement = PopupBuilder::Label("LbPlacement", body, {0.0f, 50.0f}, {540.0f, 50.0f}, 26.0f);
    engine::ui::Text* countdown =
        PopupBuilder::Label("LbCountdown", body, {0.0f, -60.0f}, {540.0f, 70.0f}, 40.0f);
    countdown->setBold(true);
    countdown->setWrap(false);
    countdown->setBestFit(24.0f);
    overlay->m_LbCountdown = countdown;
    overlay->m_LbHint = PopupBuilder::Label("LbHint", body, {0.0f, -180.0f}, {520.0f, 110.0f}, 24.0f);
    for (engine::ui::Text* label :
         {title, overlay->m_LbKind.get(), overlay->m_LbPlacement.get(), countdown, overlay->m_LbHint.get()})
        label->setRaycastTarget(false);

    engine::ui::Button* close =
        PopupBuilder::CloseButton(body, {250.0f, 270.0f}, {76.0f, 76.0f}, "BtnCloseAd");
    if (auto* back = close->gameObject().getComponent<Utils::BackButton>()) back->setExclusive(true);
    PopupBuilder::OnClick(close, overlay, &TestAdOverlay::OnClickClose);
    overlay->m_BtnClose = close;
    return root;
}

void TestAdOverlay::begin(const platform::TestAd& ad, std::function<void(bool)> closed) {
    ad_ = ad;
    closed_ = std::move(closed);
    // A zero or negative countdown counts as already over: the end text shows at once, update()
    // has nothing to do, and closing reports a watched ad.
    secondsLeft_ = ad.countdownSeconds > 0.0 ? ad.countdownSeconds : 0.0;
    // The shown number is never below 0, so -1 differs from whatever comes first and makes the
    // showCountdown() call below write the label, even for a countdown of 0.
    shownSeconds_ = -1;
    setText(m_LbTitle, text("test_ad_title", "TEST AD"), kAccent);
    setText(m_LbKind,
            rewarded(ad) ? text("test_ad_rewarded", "Rewarded video")
                         : text("test_ad_interstitial", "Interstitial"),
            Color::white());
    setText(m_LbPlacement, textWith("test_ad_placement", "Placement: {0}", ad.placement), Color::white());
    setText(m_LbHint,
            rewarded(ad)
                ? text("test_ad_hint_rewarded", "Close it before the countdown ends and no reward is paid.")
                : text("test_ad_hint_interstitial", "A stand-in of the ads sandbox: no real ad is shown."),
            Color::fromRgba8(200, 206, 226));
    showCountdown();
}

void TestAdOverlay::update() {
    if (secondsLeft_ <= 0.0) return;
    // Real time: a paused game (time scale 0) does not hold the ad up.
    secondsLeft_ -= engine::Time::unscaledDeltaTime();
    // The last frame usually overshoots: 0.010 s left minus a frame of 0.016 s gives -0.006, which
    // becomes 0. SecondsLeft() therefore never turns negative, and the check at the top stops
    // further updates.
    if (secondsLeft_ < 0.0) secondsLeft_ = 0.0;
    showCountdown();
}

void TestAdOverlay::showCountdown() {
    // Rounds up, so 4.2 s reads as 5 and 0.3 s still reads as 1; the end text waits for the
    // countdown to run out. The tiny subtraction absorbs floating-point residue, so that
    // 3.0000000001 reads as 3 and not as 4.
    const auto whole = static_cast<int32_t>(std::ceil(secondsLeft_ - 1e-9));
    // update() calls this each frame, but the texts are looked up and set only when the whole
    // second changes.
    if (whole == shownSeconds_) return;
    shownSeconds_ = whole;
    if (whole > 0) {
        setText(m_LbCountdown,
                rewarded(ad_) ? textWith("test_ad_reward_in", "Reward in {0} s", std::to_string(whole))
                              : textWith("test_ad_ends_in", "Ad ends in {0} s", std::to_string(whole)),
                Color::white());
    } else {
        setText(m_LbCountdown,
                rewarded(ad_) ? text("test_ad_reward_earned", "Reward earned: close the ad")
                              : text("test_ad_ended", "Ad over: close it"),
                kDone);
    }
}

void TestAdOverlay::OnClickClose() {
    // The report must come before the destroy. onDestroy() reports false, and it stays silent
    // after a normal close only because this call has already used up the callback.
    report(secondsLeft_ <= 0.0);
    engine::destroy(&gameObject());
}

void TestAdOverlay::onDestroy() {
    report(false);
}

void TestAdOverlay::report(bool watched) {
    // The callback is moved to a local and the field emptied before the call. If the callback
    // destroys this overlay or leads back here, the field is already empty, so one begin() yields
    // at most one report. The explicit nullptr is needed because a moved-from std::function has no
    // guaranteed state.
    std::function<void(bool)> closed = std::move(closed_);
    closed_ = nullptr;
    if (closed) closed(watched);
}
