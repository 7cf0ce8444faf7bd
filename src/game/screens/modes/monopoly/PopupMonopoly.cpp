// The dice board's popup.
#include "game/screens/modes/monopoly/PopupMonopoly.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/InGameBase.h"
#include "game/modes/minievents/DBHelperMiniEvent.h"
#include "game/modes/minievents/MiniEventManager.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/modes/monopoly/MonopolySpinPanel.h"
#include "game/screens/modes/monopoly/MonopolyTexts.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"

namespace {

// Runs the dice board's popup around its MonopolySpinPanel: BuildTemplate creates the panel inside
// the popup, Show refreshes it, and Hide asks it whether a roll is playing. The home battle's
// camera is switched off on Show and on again on Hide, so the two must stay paired. The camera is
// looked up anew each time and may be null when there is no home battle, in which case the switch
// is skipped.
GameCameraController* homeBattleCamera() {
    InGameBase* root = ScreenOpens::HomeFight.callOr(nullptr);
    return root != nullptr ? root->m_CameraController.get() : nullptr;
}

}  // namespace

PopupMonopoly* PopupMonopoly::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

PopupMonopoly* PopupMonopoly::ShowPopup() {
    PopupMonopoly* popup = getInstance();
    if (popup != nullptr) popup->Show();
    return popup;
}

engine::GameObject* PopupMonopoly::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Noti);
    auto* popup = root->addComponent<PopupMonopoly>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {640.0f, 1120.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("txtTitle", body, {0.0f, 516.0f}, {420.0f, 56.0f}, 38.0f);
    title->setColor(engine::Color::white());
    title->setText(MonopolyTexts::Title());
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {280.0f, 516.0f}, {56, 56});
    PopupBuilder::OnClick(close, popup, &PopupMonopoly::Hide);
    MonopolySpinPanel* board = MonopolySpinPanel::Build(body);
    if (auto* rect = board->gameObject().getComponent<engine::ui::RectTransform>())
        rect->setAnchoredPosition({0.0f, -40.0f});
    // Show and Hide reach the board through this handle and check it for null, so both still work
    // once the board is gone.
    popup->monopolySpinPanel = board;
    root->setActive(false);
    return root;
}

void PopupMonopoly::Show() {
    // The base call comes first, because the check below refreshes the board only if it is active
    // in the hierarchy.
    SingletonPopup::Show();
    if (GameCameraController* camera = homeBattleCamera()) camera->TurnOffCamera();
    // The new-day check runs before UpdateUI, so the board is drawn after any change that check
    // makes.
    DBHelper::CheckNewDayMiniEvent(MiniEventType::Monopoly);
    if (MonopolySpinPanel* board = monopolySpinPanel.get();
        board != nullptr && board->gameObject().activeInHierarchy())
        board->UpdateUI();
}

void PopupMonopoly::Hide() {
    // Refusing has to come before everything else: a close during a roll must neither start the
    // token refill nor turn the camera back on while the popup stays up.
    if (const MonopolySpinPanel* board = monopolySpinPanel.get();
        board != nullptr && board->isPlayingAnimation)
        return;
    if (MiniEventManager* manager = MiniEventManager::getInstance())
        manager->StartRefillMiniEventTokenIfPossible(MiniEventType::Monopoly);
    SingletonPopup::Hide();
    if (GameCameraController* camera = homeBattleCamera()) camera->TurnOnCamera();
}
