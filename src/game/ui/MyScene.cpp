// Scene controller base.
#include "game/ui/MyScene.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/server/APIHelper.h"
#include "game/ui/TweenButton.h"
#include "game/ui/UiSound.h"

namespace {

// Walks the current world for active buttons and hands each to a visitor, which is how the two
// static helpers add click sounds and press effects. The start step applies the sounds only; the
// press effect needs its own call, and buttons that are inactive during a walk are passed over.
template <class F>
void forEachActiveButton(F&& visit) {
    engine::World* world = engine::World::current();
    if (world == nullptr) return;
    // The buttons are gathered first and visited afterwards, because a visitor may add components
    // and must not change objects during the world's walk.
    std::vector<engine::ui::Button*> buttons;
    world->forEachObject([&](const engine::GameObject& object) {
        if (object.activeInHierarchy())
            if (auto* button = object.getComponent<engine::ui::Button>()) buttons.push_back(button);
        return true;
    });
    for (engine::ui::Button* button : buttons)
        visit(*button);
}

}  // namespace

void MyScene::start() {
    (void)APIHelper::GetPlayerToken();
    AddSoundClickForButtons();
}

void MyScene::AddSoundClickForButtons() {
    forEachActiveButton([](engine::ui::Button& button) { UiSound::AddClickSound(button); });
}

void MyScene::AddTweenClickForButtons() {
    forEachActiveButton([](engine::ui::Button& button) {
        // The check makes repeated calls harmless: a button keeps a single TweenButton.
        if (button.gameObject().getComponent<Utils::TweenButton>() == nullptr)
            button.gameObject().addComponent<Utils::TweenButton>();
    });
}
