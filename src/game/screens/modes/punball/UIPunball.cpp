// The ball board's controls.
#include "game/screens/modes/punball/UIPunball.h"

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/LanguageCategory.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/SceneConfig.h"
#include "game/screens/modes/punball/PunballGameController.h"
#include "game/ui/BackButton.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::ui::ElementOptions;

// The label comes from the mini event texts under textCode, with fallback passed to the same
// lookup. The picture and the label are then looked up on the finished button and styled only when
// found, so a button that lacks one of them is still returned and usable.
engine::ui::Button* ControlButton(const char* name, engine::GameObject* parent, const ElementOptions& at,
                                  const char* textCode, const char* fallback, const char* sprite) {
    engine::ui::Button* button = engine::ui::createButton(
        name, parent, at, LanguageUtils::GetLocalizeString(textCode, fallback, LanguageCategory::MiniEvent));
    if (auto* image = button->gameObject().getComponent<engine::ui::Image>()) image->setSprite(sprite);
    if (auto* label = button->gameObject().getComponentInChildren<engine::ui::Text>()) {
        label->setColor(engine::Color::white());
        label->setOutline(engine::Color::fromRgba8(20, 22, 34), 2.0f);  // readable on the light green face
        label->setFontSize(34.0f);
        label->setAlignment(engine::ui::Alignment::MiddleCenter);
    }
    return button;
}

}  // namespace

UIPunball* UIPunball::Build() {
    engine::ui::Canvas* canvas = engine::ui::createCanvas("UIPunball", {.sortingOrder = 10});
    engine::GameObject* layer = &canvas->gameObject();
    // The component sits on the canvas object itself, which is also the parent of the three
    // buttons.
    auto* ui = layer->addComponent<UIPunball>();
    engine::ui::Button* start =
        ControlButton("BtnStart", layer, ElementOptions::at({0.5f, 0.5f}, {0.0f, -80.0f}, {300.0f, 110.0f}),
                      "punball_start", "Start", "Images/UI/btn_green");
    engine::ui::Button* spawn = ControlButton(
        "BtnSpawnEnemy", layer, ElementOptions::at({1.0f, 1.0f}, {-24.0f, -24.0f}, {220.0f, 80.0f}),
        "punball_spawn_enemy", "Spawn", "Images/UI/btn_blue");
    engine::ui::Button* home =
        ControlButton("BtnHome", layer, ElementOptions::at({0.0f, 1.0f}, {24.0f, -24.0f}, {220.0f, 80.0f}),
                      "punball_home", "Home", "Images/UI/btn_red");
    home->gameObject().addComponent<Utils::BackButton>();
    // Only the start button is remembered, because it is the one whose visibility update() and
    // OnClickStartGame() change later.
    ui->btnStart = &start->gameObject();
    // The listeners hold a handle rather than the raw pointer and look it up at the moment of the
    // click. A click that arrives after the component is gone finds null and does nothing.
    const engine::Handle<UIPunball> self(ui);
    start->onClick().addListener([self] {
        if (UIPunball* live = self.get()) live->OnClickStartGame();
    });
    spawn->onClick().addListener([self] {
        if (UIPunball* live = self.get()) live->OnClickSpawnEnemy();
    });
    home->onClick().addListener([self] {
        if (UIPunball* live = self.get()) live->OnClickHome();
    });
    return ui;
}

void UIPunball::start() {
    ScreenCalls::HeaderHides.callIfAny();
}

// The start control is there only while no game runs.
void UIPunball::update() {
    const PunballGameController* board = PunballGameController::getInstance();
    // The button needs a change exactly when its state equals IsPlaying: shown while a game runs,
    // or hidden while none does. Shown and playing is true == true, so it gets hidden; shown and
    // idle is true == false, so nothing is touched.
    if (engine::GameObject* button = btnStart.get();
        button != nullptr && button->activeSelf() == board->IsPlaying)
        button->setActive(!board->IsPlaying);
}

void UIPunball::OnClickStartGame() {
    // Hidden at once instead of in the next update(). Should IsPlaying still be false by then,
    // update() brings the button back.
    if (engine::GameObject* button = btnStart.get()) button->setActive(false);
    PunballGameController::getInstance()->StartGame();
}

void UIPunball::OnClickSpawnEnemy() {
    PunballGameController* board = PunballGameController::getInstance();
    // The routine is started on the board, so the controller runs it and not this component.
    // IsPlaying is not asked here.
    board->startRoutine(board->SpawnEnemyAsync());
}

void UIPunball::OnClickHome() {
    SceneConfig::LoadScene(SceneConfig::SCENE_HOME, true);
}
