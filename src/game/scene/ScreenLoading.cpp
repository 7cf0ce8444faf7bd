// The loading screen's template and its sequence around a progress load.
#include "game/scene/ScreenLoading.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/AdMediationMgr.h"
#include "game/core/MyUtilsDevice.h"
#include "game/scene/SceneConfig.h"
#include "game/services/TrackingCalls.h"
#include "game/ui/PopupBuilder.h"

namespace {

constexpr double kLoadDelaySeconds = 1.75;
constexpr double kHoldSeconds = 0.5;
constexpr double kBannerHoldSeconds = 1.5;
// DoLoadSceneAsync reports 1.0 for anything from 0.9 up, so in practice the bar goes from a value
// below 0.9 straight to 1.0 and disappears at that moment. Exactly 0.95 would still show it.
constexpr float kBarHiddenAbove = 0.95f;

// Above every popup but the busy overlay.
constexpr auto kOrder = static_cast<PopupOrder>(static_cast<int32_t>(PopupOrder::Loading) - 50);

}  // namespace

ScreenLoading* ScreenLoading::getInstance() {
    if (ScreenLoading* live = instance().get()) return live;
    if (ScreenLoading* found = engine::findFirst<ScreenLoading>()) return found;
    if (engine::Resources* resources = engine::Resources::current()) {
        resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
        if (engine::GameObject* object = resources->instantiate(kTemplatePath)) {
            if (ScreenLoading* created = object->getComponent<ScreenLoading>()) {
                // The instance may already be set when instantiate returns. It is then left as it
                // is, and the object it holds is returned, not necessarily the one just created.
                if (!instance()) instance() = created;
                return instance().get();
            }
            // An object without the component is of no use as a screen, so it is removed before
            // falling through to the error and the bare fallback.
            engine::destroy(object);
        }
        engine::log::error("The loading screen template {} did not build; the screen has no widgets",
                           kTemplatePath);
    }
    // The fallback has none of the widget handles set. The methods below test each handle before
    // using it, so a load still runs, just with nothing to see.
    return SingletonObject::getInstance("ScreenLoading");
}

// No back-key binding: the loading screen closes when the load ends.
engine::GameObject* ScreenLoading::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    // The component sits on the canvas and the visible parts under m_Root. Hiding switches off
    // only m_Root, so the component's own object stays active between loads.
    engine::GameObject* canvas = PopupBuilder::Root("ScreenLoading", kOrder);
    auto* screen = canvas->addComponent<ScreenLoading>();

    engine::ui::Image* root = engine::ui::createImage("m_Root", canvas, ElementOptions::stretch());
    root->setColor(Color::fromRgba8(24, 28, 44));  // takes every tap while the screen is up
    screen->m_Root = &root->gameObject();
    engine::ui::Image* black =
        engine::ui::createImage("m_PanelBlack", &root->gameObject(), ElementOptions::stretch());
    black->setColor(Color{0.0f, 0.0f, 0.0f, 1.0f});
    black->setRaycastTarget(false);
    black->gameObject().setActive(false);
    screen->m_PanelBlack = &black->gameObject();
    engine::ui::Image* picture = engine::ui::createImage(
        "m_PanelLoadingImg", &root->gameObject(), ElementOptions::at({0.5f, 0.5f}, {0, 120}, {560, 560}));
    picture->setColor(Color::fromRgba8(58, 64, 92));
    picture->setRaycastTarget(false);
    screen->m_PanelLoadingImg = &picture->gameObject();
    engine::ui::Text* label =
        PopupBuilder::Label("m_LbMsg", &root->gameObject(), {0.0f, -300.0f}, {560.0f, 50.0f}, 30.0f);
    label->setText("Loading...");
    label->setColor(Color::fromRgba8(255, 255, 255));
    label->setRaycastTarget(false);
    screen->m_LbMsg = label;

    engine::ui::Image* bar = engine::ui::createImage("m_PrgBar", &root->gameObject(),
                                                     ElementOptions::at({0.5f, 0.0f}, {0, 160}, {520, 28}));
    bar->setColor(Color::fromRgba8(12, 14, 22));
    bar->setRaycastTarget(false);
    engine::ui::Image* fill = engine::ui::createImage("Fill", &bar->gameObject(), ElementOptions::stretch());
    fill->setColor(Color::fromRgba8(255, 214, 90));
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setFillAmount(0.0f);
    fill->setRaycastTarget(false);
    // The handle holds the inner fill, not the object named "m_PrgBar". barObject() reaches the
    // bar as the fill's direct parent, so putting another object between them would make it show
    // and hide the wrong one.
    screen->m_PrgBar = fill;

    root->gameObject().setActive(false);
    return canvas;
}

void ScreenLoading::awake() {
    SingletonObject::awake();
}

void ScreenLoading::LoadScene(const std::string& sceneName, bool /*disableAds*/) {
    // Kept in a member because StartLoad takes no argument and reads the name only when the timer
    // fires.
    m_SceneName = sceneName;
    AnimShow(true);
    // Real time is needed because this path does not reset the time scale: from a paused fight, a
    // scaled delay would never run out.
    callDelayed(kLoadDelaySeconds, engine::TimeKind::Real, [this] { StartLoad(); });
    if (MyUtils::CheckInternet()) {
        AdMediationMgr::CheckReloadInterstitial();
        AdMediationMgr::CheckReloadRewardVideo();
    }
}

void ScreenLoading::AnimShow(bool showLoadingImage) {
    m_ShowLoadingImg = showLoadingImage;
    // Besides emptying the fill, this switches the bar back on, which the 1.0 at the end of the
    // previous load had hidden.
    UpdateProgress(0.0f);
    gameObject().setActive(true);
    if (engine::GameObject* root = m_Root.get()) root->setActive(true);
    if (engine::GameObject* picture = m_PanelLoadingImg.get()) picture->setActive(showLoadingImage);
    if (AutoLoopAnim* anim = autoLoopAnim.get()) anim->PlayAnim();
}

void ScreenLoading::UpdateProgress(float prg) {
    if (engine::ui::Image* fill = m_PrgBar.get()) fill->setFillAmount(prg);
    if (engine::GameObject* bar = barObject()) bar->setActive(prg <= kBarHiddenAbove);
}

void ScreenLoading::StartLoad() {
    // The callbacks are stored in SceneConfig's routine and can outlast this screen, so they hold
    // a handle and look the screen up on each call instead of capturing this.
    const engine::Handle<ScreenLoading> self(this);
    SceneConfig::getInstance()->LoadSceneAsync(
        m_SceneName,
        [self](float progress) {
            if (ScreenLoading* screen = self.get()) screen->UpdateProgress(progress);
        },
        [self] {
            // Comes before the test for a live screen, so it is made even when the screen has gone
            // by the end of the load.
            TrackingCalls::TutorialSeesScene.callIfAny();
            ScreenLoading* screen = self.get();
            if (screen == nullptr) return;
            const double hold = screen->m_ShowBanner ? kBannerHoldSeconds : kHoldSeconds;
            screen->callDelayed(hold, engine::TimeKind::Real, [screen] { screen->AnimHide(); });
        });
}

// With the loading picture shown, which is how LoadScene calls AnimShow, the root goes off at
// once. After AnimShow(false) the same step goes through a tween sequence instead.
void ScreenLoading::AnimHide() {
    if (m_ShowLoadingImg) {
        if (engine::GameObject* root = m_Root.get()) root->setActive(false);
        return;
    }
    const engine::Handle<engine::GameObject> root = m_Root;
    // The sequence ignores the time scale, so a paused game does not hold the screen up, and the
    // callback looks the root up again through its handle in case it has been destroyed meanwhile.
    engine::TweenManager::current()
        .sequence()
        .appendCallback([root] {
            if (engine::GameObject* live = root.get()) live->setActive(false);
        })
        .setIgnoreTimeScale()
        .setTarget(this, aliveCheck());
}

// The object's own state is not enough, as AnimHide leaves it active and turns off only the root;
// both have to be active.
bool ScreenLoading::IsShowing() const {
    const engine::GameObject* root = m_Root.get();
    return gameObject().activeInHierarchy() && root != nullptr && root->activeInHierarchy();
}

// Returns 0 when there is no fill, which looks the same as a load that has not moved yet.
float ScreenLoading::BarProgress() const {
    const engine::ui::Image* fill = m_PrgBar.get();
    return fill != nullptr ? fill->fillAmount() : 0.0f;
}

// Tests the whole hierarchy, so it is false both when progress has passed the limit and when the
// root is hidden.
bool ScreenLoading::BarVisible() const {
    const engine::GameObject* bar = barObject();
    return bar != nullptr && bar->activeInHierarchy();
}

engine::GameObject* ScreenLoading::barObject() const {
    engine::ui::Image* fill = m_PrgBar.get();
    if (fill == nullptr) return nullptr;
    engine::Transform* parent = fill->gameObject().transform().parent();
    return parent != nullptr ? &parent->gameObject() : nullptr;
}
