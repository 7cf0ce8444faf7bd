// The first-move overlay and its template.
#include "game/tutorial/PopupIngameTutorial.h"

#include <string>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/InGameManager.h"
#include "game/services/TkGameLog.h"
#include "game/ui/CooldownBar.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/SingletonPopup.h"

namespace {

// A null hero or one without a live bar is passed over, so Show and Hide can hand in whatever
// their hero handle yields.
void showCooldownBar(HeroController* hero, bool shown) {
    if (hero == nullptr) return;
    if (CooldownBar* bar = hero->m_CooldownBar.get()) bar->gameObject().setActive(shown);
}

}  // namespace

// Holds the one registered overlay, shared by getInstance and awake. The reset entry is set up on
// the first call and empties the handle at the Instances stage, so no handle from an earlier run
// is taken for a live overlay.
engine::Handle<PopupIngameTutorial>& PopupIngameTutorial::instance() {
    static engine::Handle<PopupIngameTutorial> live;
    static const engine::ResetEntry reset("first-move overlay", engine::ResetStage::Instances,
                                          [] { live.reset(); });
    return live;
}

PopupIngameTutorial* PopupIngameTutorial::getInstance() {
    if (PopupIngameTutorial* live = instance().get()) return live;
    engine::GameObject* object = popup_detail::InstantiatePopup(kTemplatePath, "PopupIngameTutorial");
    if (object == nullptr) return nullptr;
    auto* overlay = object->getComponent<PopupIngameTutorial>();
    if (overlay == nullptr) {
        engine::destroy(object);
        return nullptr;
    }
    // The root is built inactive, so awake may not have run yet; registering here makes the next
    // call find this overlay. When awake did run first, its registration stands.
    if (!instance()) instance() = overlay;
    return instance().get();
}

// No back-key binding: the overlay leaves on the hero's first move only.
engine::GameObject* PopupIngameTutorial::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupIngameTutorial", PopupOrder::Transparent);
    auto* overlay = root->addComponent<PopupIngameTutorial>();
    engine::ui::Text* skip = PopupBuilder::Label("SkipText", root, {0.0f, -300.0f}, {560.0f, 60.0f}, 30.0f);
    skip->setText("Move to continue");
    skip->setColor(engine::Color::white());  // over the fight, outlined so that it reads on any ground
    skip->setOutline(engine::Color::black(), 2.0f);
    skip->setBold(true);
    skip->setRaycastTarget(false);
    overlay->m_SkipText = &skip->gameObject();
    root->setActive(false);
    return root;
}

void PopupIngameTutorial::RegisterTemplate(engine::Resources& resources) {
    resources.registerTemplateOnce(kTemplatePath, &BuildTemplate);
}

// The first overlay to register stays. Another one destroys its own object and returns before it
// is marked to outlive scene loads.
void PopupIngameTutorial::awake() {
    engine::Handle<PopupIngameTutorial>& registered = instance();
    if (!registered) {
        registered = this;
    } else if (registered.get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    engine::dontDestroyOnLoad(&gameObject());
}

void PopupIngameTutorial::onDestroy() {
    unsubscribe();
}

void PopupIngameTutorial::ResetUI() {
    if (engine::GameObject* text = m_SkipText.get()) text->setActive(false);
}

// Can be called at any time and more than once: with no live hero there is no listener to remove,
// and the id goes back to 0.
void PopupIngameTutorial::unsubscribe() {
    if (HeroController* listened = listenedHero_.get()) listened->m_OnStartMove.removeListener(moveListener_);
    listenedHero_.reset();
    moveListener_ = 0;
}

void PopupIngameTutorial::Show(HeroController* target, std::function<void()> onHide) {
    ResetUI();
    gameObject().setActive(true);
    // Drops the listener of an earlier Show, so that a second call never leaves two of them to
    // hide the overlay.
    unsubscribe();
    if (target != nullptr) {
        // The listener holds a handle, not a bare pointer: a move that comes after the overlay is
        // gone does nothing.
        const engine::Handle<PopupIngameTutorial> self(this);
        moveListener_ = target->m_OnStartMove.addListener([self] {
            if (PopupIngameTutorial* live = self.get()) live->OnDrag();
        });
        listenedHero_ = target;
    }
    // Kept apart from listenedHero_, which unsubscribe clears: Hide still needs the hero after it
    // has unsubscribed.
    hero = target;
    if (target != nullptr) target->StartControl();
    showCooldownBar(target, false);
    m_OnHide = std::move(onHide);
    m_CanExit = false;
    if (engine::GameObject* text = m_SkipText.get()) text->setActive(true);
    TkGameLog::LogEvent("tut_move_show");
    // Runs on real time, so a paused or slowed fight does not stretch the two seconds.
    callDelayed(kCanExitDelay, engine::TimeKind::Real, [this] { m_CanExit = true; });
}

// Hide comes first because it still works on the live object; the later onDestroy then finds the
// listener already removed.
void PopupIngameTutorial::OnDrag() {
    Hide();
    engine::destroy(&gameObject());
}

void PopupIngameTutorial::Hide() {
    gameObject().setActive(false);
    unsubscribe();
    HeroController* target = hero.get();
    showCooldownBar(target, true);
    if (target != nullptr) target->ShowTextBubbleTutorial(TutorialItem::EXP, kExpBubbleSeconds);
    TkGameLog::LogEvent("tut_move_hide");
    // The callback runs last, with the overlay already hidden and the bar back, and only while a
    // fight is on. An empty one is not called, since calling an empty std::function throws.
    if (InGameManager::IS_ON_GAME && m_OnHide) m_OnHide();
}
