// The fight banner's show and finish.
#include "game/battle/skills/UIFight.h"

#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/StringUtils.h"
#include "game/ui/PopupBuilder.h"

// Builds and drives a banner that plays one short animation and then hands control back to the
// caller. Show stores the action and starts the animation; the listener added in start hears it
// complete and starts IFinish, which waits, runs the action and hides the object. OnFinish reaches
// the same ending without the animation. The static handle, written by both getInstance and awake,
// keeps one live copy.
engine::Handle<UIFight> UIFight::instance;

namespace {

const engine::ResetEntry kUIFightReset("UIFight instance", engine::ResetStage::Instances,
                                       [] { UIFight::instance.reset(); });

}  // namespace

// No back-key binding: the fight banner has no close and hides itself.
engine::GameObject* UIFight::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("UIFight", PopupOrder::FullScreen);
    auto* banner = root->addComponent<UIFight>();
    engine::GameObject* anim = engine::ui::createElement(
        "Anim", root, engine::ui::ElementOptions::at({0.5f, 0.5f}, {0.0f, 80.0f}, {420.0f, 160.0f}));
    auto* figure = anim->addComponent<engine::SkeletonGraphic>("UIFight");
    figure->setFigureSize({420.0f, 160.0f});
    banner->m_Anim = figure;
    engine::ui::Text* caption =
        engine::ui::createText("TxtFight", anim, "FIGHT!", engine::ui::ElementOptions::stretch());
    caption->setFontSize(72.0f);
    caption->setAlignment(engine::ui::Alignment::MiddleCenter);
    caption->setColor({1.0f, 0.8f, 0.2f, 1.0f});
    caption->setOutline(engine::Color::black(), 3.0f);
    caption->setRaycastTarget(false);
    // Left inactive so that building the template does not wake the component; a copy wakes when
    // Show first activates it.
    root->setActive(false);
    return root;
}

void UIFight::RegisterTemplate(engine::Resources& resources) {
    resources.registerTemplateOnce(kTemplatePath, &BuildTemplate);
}

UIFight* UIFight::getInstance() {
    if (UIFight* live = instance.get()) return live;
    engine::Engine* running = engine::Engine::current();
    engine::GameObject* made = running != nullptr ? running->resources().instantiate(kTemplatePath) : nullptr;
    if (made == nullptr) return nullptr;
    made->setName("UIFight");
    auto* banner = made->getComponent<UIFight>();
    // An inactive copy has not woken yet: it is the instance from now on.
    if (banner != nullptr && !instance) instance = banner;
    return banner;
}

void UIFight::awake() {
    // A second copy removes itself. The test against this matters because getInstance may have
    // stored this very copy before it woke.
    if (UIFight* live = instance.get(); live != nullptr && live != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance = this;
    engine::dontDestroyOnLoad(&gameObject());
}

void UIFight::start() {
    engine::SkeletonGraphic* anim = m_Anim.get();
    if (anim == nullptr) return;
    const engine::Handle<UIFight> self(this);
    // The listener sits on the animation state, not on one track entry, so this single
    // registration also serves later calls of Show. Completions of other animations are ignored.
    anim->state().onComplete([self](engine::TrackEntry entry) {
        UIFight* live = self.get();
        if (live == nullptr || !StringUtils::CompareStringAlphabet(entry.animationName(), "fight", false))
            return;
        live->startRoutine(live->IFinish());
    });
}

void UIFight::Show(std::function<void()> onFinish) {
    gameObject().setActive(true);
    m_OnFinish = std::move(onFinish);
    if (engine::SkeletonGraphic* anim = m_Anim.get()) {
        // Clearing the tracks and allowing no mix time makes a repeated Show start from the
        // beginning instead of blending out of the earlier run.
        anim->state().clearTracks();
        anim->state().setAnimation(0, "fight", false).setMixDuration(0.0f);
    }
}

void UIFight::OnFinish() {
    startRoutine(IFinish());
}

engine::Task<void> UIFight::IFinish() {
    co_await engine::delay(0.25, engine::TimeKind::Real);
    // Show may be given no action; calling an empty std::function would throw.
    if (m_OnFinish) m_OnFinish();
    gameObject().setActive(false);
}
