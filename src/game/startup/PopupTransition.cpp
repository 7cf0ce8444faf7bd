// The transition cover's template and its fades around a scene load.
#include "game/startup/PopupTransition.h"

#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/AdMediationMgr.h"
#include "game/core/MyUtilsDevice.h"
#include "game/scene/SceneConfig.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/PopupBuilder.h"

namespace {

// Does nothing when the object is gone, so the fades can run on a cover that has lost its black
// panel.
void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.get()) live->setActive(active);
}

}  // namespace

PopupTransition* PopupTransition::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupTransition", &BuildTemplate);
}

// No back-key binding: the transition closes itself when the scene change ends.
engine::GameObject* PopupTransition::BuildTemplate() {
    using engine::ui::ElementOptions;
    engine::GameObject* canvas = PopupBuilder::Root("PopupTransition", PopupOrder::Loading);
    auto* popup = canvas->addComponent<PopupTransition>();
    popup->isPopupCount = false;
    engine::GameObject* root = engine::ui::createElement("m_Root", canvas, ElementOptions::stretch());
    popup->m_Root = root;
    engine::ui::Image* black = engine::ui::createImage("m_BlackPanel", root, ElementOptions::stretch());
    black->setColor(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    // The opaque panel starts off and is used only between the fades: FadeIn turns it on once "in"
    // has ended, and FadeOut turns it off before "out" begins.
    black->gameObject().setActive(false);
    popup->m_BlackPanel = &black->gameObject();
    engine::GameObject* figure = engine::ui::createElement("animTransition", root, ElementOptions::stretch());
    auto* skeleton = figure->addComponent<engine::SkeletonGraphic>(kSkeleton);
    // With scaled time, a paused game would freeze "in", and StartLoad, which waits for its
    // completion, would never run.
    skeleton->setUseUnscaledTime(true);
    popup->animTransition = skeleton;
    canvas->setActive(false);
    return canvas;
}

void PopupTransition::awake() {
    // Static, so the reset is registered once, at the first awake, however many covers are made.
    // IS_FADING outlives any one popup and needs a reset of its own.
    static const engine::ResetEntry reset("transition fading flag", engine::ResetStage::Settings,
                                          [] { IS_FADING = false; });
    SingletonPopup::awake();
}

void PopupTransition::playOnce(const char* animation, std::function<void()> done) {
    engine::SkeletonGraphic* figure = animTransition.get();
    if (figure == nullptr) {
        // Without the figure nothing would ever complete: the step ends at once.
        if (done) done();
        return;
    }
    figure->state().clearTracks();
    // Puts the bones back to their starting pose, so nothing of the previous animation shows in
    // this one.
    figure->skeleton().setToSetupPose();
    engine::TrackEntry entry = figure->state().setAnimation(0, animation, false);
    if (!entry) {
        // An animation that could not be set would never complete, and the scene change waiting on
        // it would hang.
        if (done) done();
        return;
    }
    // Bound to this one entry, so a later animation does not run done again; ShowP instead listens
    // on the whole animation state.
    entry.onComplete([done = std::move(done)](engine::TrackEntry) {
        if (done) done();
    });
}

// Works apart from FadeIn and FadeOut: it neither activates the popup nor touches the black panel
// or IS_FADING.
void PopupTransition::ShowP(bool is_in, std::function<void()> callback) {
    engine::SkeletonGraphic* figure = animTransition.get();
    if (figure == nullptr) return;
    figure->state().clearTracks();
    figure->state().setAnimation(0, is_in ? "in" : "out", false);
    const engine::Handle<PopupTransition> self(this);
    figure->state().onComplete([self, is_in, callback = std::move(callback)](engine::TrackEntry) {
        PopupTransition* popup = self.get();
        if (popup == nullptr) return;
        if (!is_in) popup->Hide();
        if (callback) callback();
    });
}

void PopupTransition::LoadScene(const std::string& sceneName, bool autoFadeOutWhenDone,
                                std::function<void()> fadeOutCallback, bool /*disableAds*/) {
    // Kept in members because the load starts later, from StartLoad. They must be set before
    // FadeIn: without a figure playOnce ends at once, and StartLoad then runs inside that call.
    m_SceneName = sceneName;
    m_AutoFadeOutWhenDone = autoFadeOutWhenDone;
    m_FadeOutCallback = std::move(fadeOutCallback);
    const engine::Handle<PopupTransition> self(this);
    FadeIn([self] {
        if (PopupTransition* popup = self.get()) popup->StartLoad();
    });
    // Not tied to the fade: the ad checks run as soon as "in" has been started, and only with a
    // connection.
    if (MyUtils::CheckInternet()) {
        AdMediationMgr::CheckReloadInterstitial();
        AdMediationMgr::CheckReloadRewardVideo();
    }
}

void PopupTransition::FadeIn(std::function<void()> callback) {
    // A panel left on by an earlier load would hide the "in" animation.
    setActive(m_BlackPanel, false);
    Show();
    const engine::Handle<PopupTransition> self(this);
    playOnce("in", [self, callback = std::move(callback)] {
        // True only once the screen is covered, not while "in" is still playing. The flag is set
        // and the callback run even if the popup has been destroyed meanwhile.
        IS_FADING = true;
        if (PopupTransition* popup = self.get()) setActive(popup->m_BlackPanel, true);
        if (callback) callback();
    });
}

void PopupTransition::StartLoad() {
    const engine::Handle<PopupTransition> self(this);
    SceneConfig::getInstance()->LoadSceneAsync(m_SceneName, nullptr, [self] {
        PopupTransition* popup = self.get();
        // Without the automatic fade the cover and IS_FADING stay on until someone calls FadeOut.
        if (popup != nullptr && popup->m_AutoFadeOutWhenDone) popup->FadeOut(popup->m_FadeOutCallback);
        // Runs even when the popup is gone, and does not wait for the fade-out to end.
        TutorialMgr::UpdateScene();
    });
}

void PopupTransition::FadeOut(std::function<void()> callback) {
    // The load is over, so the panel goes first and "out" plays over the new scene.
    setActive(m_BlackPanel, false);
    const engine::Handle<PopupTransition> self(this);
    playOnce("out", [self, callback = std::move(callback)] {
        // Cleared before the callback, so code run from there already sees the transition as
        // finished.
        IS_FADING = false;
        if (PopupTransition* popup = self.get()) popup->Hide();
        if (callback) callback();
    });
}
