// The pointing hand over a control.
#include "game/tutorial/PopupHandTutorial.h"

#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "game/battle/session/FightCalls.h"
#include "game/scene/ScreenOpens.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"

namespace {

// What the fight asks of the hand: point at a button below, or hide.
const UpCallInstall pointsAt(FightCalls::HandPointsAt, [](engine::GameObject* target) {
    // False tells the fight that the hand was refused by CanShow, in which case nothing is
    // touched: a hand already shown is left as it is.
    if (!PopupHandTutorial::CanShow()) return false;
    if (PopupHandTutorial* hand = PopupHandTutorial::getInstance()) hand->Show(target, "bottom");
    return true;
});
const UpCallInstall hides(FightCalls::HandHides, [] {
    if (PopupHandTutorial* hand = PopupHandTutorial::Instance()) hand->Hide();
});

// Another popup showing hides the hand.
const UpCallInstall hideHand(ScreenCalls::HideHandTutorial, [](const void* showing) {
    // The caller passes an untyped address, so the hand is cast to its SingletonPopup base before
    // the comparison; addresses of different base parts of one object can differ. Without this
    // check the hand's own showing would hide it.
    PopupHandTutorial* tutorial = PopupHandTutorial::Instance();
    if (tutorial == nullptr ||
        static_cast<const void*>(static_cast<SingletonPopup<PopupHandTutorial>*>(tutorial)) == showing)
        return;
    if (tutorial->gameObject().activeInHierarchy()) tutorial->Hide();
});

// The flag is static and outlives any instance, so it needs its own reset.
const engine::ResetEntry showingReset("hand popup", engine::ResetStage::Instances,
                                      [] { PopupHandTutorial::m_IsShowing = false; });

// A finger still held down counts, not just a new touch, while the mouse and the input system's
// pointers count only in the frame of the press.
bool touchedThisFrame() {
    if (engine::Input::touchCount() > 0 || engine::Input::getMouseButtonDown(0)) return true;
    if (const engine::InputSystem* input = engine::InputSystem::current())
        for (const engine::PointerState& pointer : input->pointers())
            if (pointer.pressedThisFrame) return true;
    return false;
}

}  // namespace

// No back-key binding: the hand has no close; any touch hides it.
engine::GameObject* PopupHandTutorial::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupHandTutorial", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupHandTutorial>();
    popup->handTutorial = HandTutorial::Create("HandTutorial", root, kHandPadding, kHandSize);
    root->setActive(false);
    return root;
}

void PopupHandTutorial::RegisterTemplate(engine::Resources& resources) {
    resources.registerTemplateOnce(kTemplatePath, &BuildTemplate);
}

// HandTutorial has already clicked the target and hidden itself when this callback runs; the
// callback then hides the popup around it.
void PopupHandTutorial::start() {
    const engine::Handle<PopupHandTutorial> self(this);
    if (HandTutorial* hand = handTutorial.get())
        hand->onClickAction = [self] {
            if (PopupHandTutorial* live = self.get()) live->Hide();
        };
}

bool PopupHandTutorial::CanShow() {
    if (PopupTutorialMask::m_IsShowing) return false;
    if (engine::World::current() != nullptr && engine::findFirstActive<Popup>() != nullptr) return false;
    const std::optional<int32_t> homePopups = ScreenOpens::HomeOpenPopupCount.callOr(std::nullopt);
    // No count means no home screen answered, so there is nothing further to check.
    if (!homePopups) return true;
    // The hand's own count does not hold it back: shown again, it stays.
    const PopupHandTutorial* hand = Instance();
    const int32_t own = hand != nullptr && hand->IsCounted() ? 1 : 0;
    // With only the counted hand open, 1 - 1 = 0 allows it; with one more popup, 2 - 1 = 1
    // refuses.
    return *homePopups - own <= 0 && !ScreenOpens::HomeShowsSubScreen.callOr(false);
}

void PopupHandTutorial::Show() {
    SingletonPopup::Show();
    m_IsShowing = true;
}

// A refusal also takes down a hand already pointing elsewhere. With a null target the popup shows,
// but the earlier target and side stay as they were.
void PopupHandTutorial::Show(engine::GameObject* target, const std::string& pos) {
    if (!CanShow()) {
        Hide();
        return;
    }
    Show();
    if (target == nullptr) return;
    m_Target = target;
    m_HintPosition = pos;
    if (HandTutorial* hand = handTutorial.get()) hand->ShowHand(target, pos);
}

// The flag drops before the base hide, so code run from there already sees the hand as not
// showing.
void PopupHandTutorial::Hide() {
    m_IsShowing = false;
    SingletonPopup::Hide();
}

void PopupHandTutorial::update() {
    if (touchedThisFrame()) Hide();
}
