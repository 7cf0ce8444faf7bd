// The game-over panel and its actions.
#include "game/battle/skills/UIGameOver.h"

#include <functional>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/FightCalls.h"
#include "game/core/SceneNames.h"
#include "game/services/TkGameLog.h"
#include "game/ui/PopupBuilder.h"

// Builds a panel that first shows a caption and then swaps it for a row of buttons. Show starts
// the swap and ShowGameOverDialog completes it after a delay. Each button goes through a guarded
// member call; the handlers here ask for a scene through the FightCalls hooks and hide the panel.
// getInstance finds or makes the panel, while awake is what records it in the static handle and
// keeps it across scene loads.
engine::Handle<UIGameOver> UIGameOver::instance;

namespace {

const engine::ResetEntry kUIGameOverReset("UIGameOver instance", engine::ResetStage::Instances,
                                          [] { UIGameOver::instance.reset(); });

// Makes one button of the row, with x as its offset from the middle. Buttons are 110 wide and 120
// apart, so the outermost, at 240, ends at 240 + 55 = 295, just inside the 300 that is half the
// row's width. A sixth button needs a wider row or closer spacing.
engine::ui::Button* action(const char* name, const char* caption, engine::GameObject* row, float x,
                           const engine::Handle<UIGameOver>& self, void (UIGameOver::*handler)()) {
    engine::ui::Button* button = PopupBuilder::CaptionButton(name, row, {x, 0.0f}, {110.0f, 70.0f},
                                                             engine::Color::fromRgba8(70, 120, 180));
    if (auto* text = button->gameObject().getComponentInChildren<engine::ui::Text>(true)) {
        text->setText(caption);
        text->setFontSize(16.0f);
    }
    // The handle is looked up at click time, so a click after the panel is destroyed does nothing.
    button->onClick().addListener([self, handler] {
        if (UIGameOver* live = self.get()) (live->*handler)();
    });
    return button;
}

}  // namespace

// No back-key binding: the panel has no close; its buttons are the choices after a lost run.
engine::GameObject* UIGameOver::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("UIGameOver", PopupOrder::FullScreen);
    auto* panel = root->addComponent<UIGameOver>();
    PopupBuilder::Dimmer(root);
    engine::ui::Text* caption =
        PopupBuilder::Title("TxtGameOver", root, {0.0f, 80.0f}, {560.0f, 90.0f}, 64.0f);
    caption->setText("GAME OVER");
    panel->txtGameOver = &caption->gameObject();
    engine::GameObject* row = engine::ui::createElement(
        "LayoutAction", root, engine::ui::ElementOptions::at({0.5f, 0.5f}, {0.0f, -80.0f}, {600.0f, 80.0f}));
    panel->layoutAction = row;
    const engine::Handle<UIGameOver> self(panel);
    panel->m_BtnHome = action("BtnHome", "Home", row, -240.0f, self, &UIGameOver::OnClickHome);
    panel->m_BtnReplay = action("BtnReplay", "Replay", row, -120.0f, self, &UIGameOver::OnClickReplay);
    action("BtnBetterGear", "Gear", row, 0.0f, self, &UIGameOver::GetBetterGear);
    action("BtnLevelUp", "Level up", row, 120.0f, self, &UIGameOver::LevelUpHero);
    panel->btnCraft = &action("BtnCraft", "Craft", row, 240.0f, self, &UIGameOver::Crafting)->gameObject();
    root->setActive(false);
    return root;
}

void UIGameOver::RegisterTemplate(engine::Resources& resources) {
    resources.registerTemplateOnce(kTemplatePath, &BuildTemplate);
}

UIGameOver* UIGameOver::getInstance() {
    if (UIGameOver* live = instance.get()) return live;
    if (UIGameOver* found = engine::findFirst<UIGameOver>()) return found;
    engine::Engine* running = engine::Engine::current();
    // Without a running engine there are no resources to copy from, and the caller gets null. The
    // static handle is not written here; awake does that.
    engine::GameObject* made = running != nullptr ? running->resources().instantiate(kTemplatePath) : nullptr;
    if (made == nullptr) return nullptr;
    made->setName("UIGameOver");
    return made->getComponent<UIGameOver>();
}

void UIGameOver::awake() {
    // A later copy destroys itself and leaves the handle on the first one.
    if (UIGameOver* live = instance.get(); live != nullptr && live != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance = this;
    engine::dontDestroyOnLoad(&gameObject());
    gameObject().setName("UIGameOver");
}

void UIGameOver::Show() {
    gameObject().setActive(true);
    // The row is hidden again because an earlier showing leaves it visible and the caption hidden.
    if (engine::GameObject* row = layoutAction.get()) row->setActive(false);
    if (engine::GameObject* caption = txtGameOver.get()) caption->setActive(true);
    // The delay counts game time, so the buttons do not arrive while the time scale is zero.
    callDelayed(0.5, engine::TimeKind::Game, [this] { ShowGameOverDialog(); });
}

void UIGameOver::ShowGameOverDialog() {
    if (engine::GameObject* row = layoutAction.get()) {
        row->setActive(true);
        // The row starts at three times its size and shrinks to 1 in 0.1 s. Setting the scale here
        // lets the effect repeat, as the tween leaves it at 1.
        row->transform().setLocalScale({3.0f, 3.0f, 1.0f});
        engine::DOScale(*row, 1.0f, 0.1f);
    }
    if (engine::GameObject* caption = txtGameOver.get()) caption->setActive(false);
}

void UIGameOver::Hide() {
    gameObject().setActive(false);
}

void UIGameOver::OnClickHome() {
    TkGameLog::LogScreen("StoryMode", "SceneHome");
    FightCalls::LoadsScene.callIfAny(SceneNames::SCENE_HOME, true);
    Hide();
}

void UIGameOver::LevelUpHero() {
    Hide();
    TkGameLog::LogScreen("StoryMode", "SceneEquipment");
    FightCalls::LoadsScene.callIfAny(SceneNames::SCENE_EQUIPMENT, true);
}
