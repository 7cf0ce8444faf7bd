// The pointing hand over a control.
#include "game/tutorial/PopupHandTutorial.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/FightCalls.h"
#include "game/home/SceneHome.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"

namespace {

// What the fight asks of the hand: point at a button below, or hide.
const UpCallInstall pointsAt(FightCalls::HandPointsAt, [](engine::GameObject* target) {
    if (!PopupHandTutorial::CanShow()) return false;
    if (PopupHandTutorial* hand = PopupHandTutorial::getInstance()) hand->Show(target, "bottom");
    return true;
});
const UpCallInstall hides(FightCalls::HandHides, [] {
    if (PopupHandTutorial* hand = PopupHandTutorial::Instance()) hand->Hide();
});

// Another popup showing hides the hand.
const UpCallInstall hideHand(ScreenCalls::HideHandTutorial, [](const void* showing) {
    PopupHandTutorial* tutorial = PopupHandTutorial::Instance();
    if (tutorial == nullptr ||
        static_cast<const void*>(static_cast<SingletonPopup<PopupHandTutorial>*>(tutorial)) == showing)
        return;
    if (tutorial->gameObject().activeInHierarchy()) tutorial->Hide();
});

}  // namespace

// No back-key binding: the pointing hand has no close; the tutorial step or another popup hides it.
engine::GameObject* PopupHandTutorial::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupHandTutorial", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupHandTutorial>();
    engine::ui::Image* hand = engine::ui::createImage(
        "HandTutorial", root, engine::ui::ElementOptions::at({0.5f, 0.5f}, {}, {100.0f, 100.0f}));
    hand->setColor({1.0f, 0.9f, 0.3f, 0.35f});
    hand->setRaycastTarget(false);
    popup->handTutorial = &hand->gameObject();
    root->setActive(false);
    return root;
}

void PopupHandTutorial::RegisterTemplate(engine::Resources& resources) {
    if (!resources.hasTemplate(kTemplatePath)) resources.registerTemplate(kTemplatePath, &BuildTemplate);
}

bool PopupHandTutorial::CanShow() {
    const SceneHome* home = SceneHome::Instance();
    if (home == nullptr) return true;
    return !PopupTutorialMask::m_IsShowing && home->GetPopupCount() <= 0 &&
           home->m_CurHomeSubScreen == HomeSubScreen::None;
}

void PopupHandTutorial::Show(engine::GameObject* target, const std::string& pos) {
    if (!CanShow()) {
        Hide();
        return;
    }
    Show();
    if (target == nullptr) return;
    m_Target = target;
    m_HintPosition = pos;
    engine::GameObject* hand = handTutorial.get();
    const auto* from = target->getComponent<engine::ui::RectTransform>();
    if (hand == nullptr || from == nullptr) return;
    hand->setActive(true);
    hand->transform().setPosition(target->transform().position());
    if (auto* rect = hand->getComponent<engine::ui::RectTransform>()) rect->setSizeDelta(from->size());
}
