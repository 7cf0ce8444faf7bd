// The tester panel and its template.
#include "game/debug/UITestGame.h"

#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/player/GameUtils.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"

// Keeps the single handle that awake() and getInstance() share, so both agree on which panel is
// the live one. The reset entry is static too, so it is registered once, on the first call, and
// empties the handle in the Instances stage.
engine::Handle<UITestGame>& UITestGame::instance() {
    static engine::Handle<UITestGame> live;
    static const engine::ResetEntry reset("tester panel", engine::ResetStage::Instances,
                                          [] { live.reset(); });
    return live;
}

void UITestGame::awake() {
    // A second panel destroys its own object and leaves the registered one alone. The comparison
    // with this lets a panel pass that getInstance() has already stored.
    if (instance() && instance().get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance() = this;
    engine::dontDestroyOnLoad(&gameObject());
}

UITestGame* UITestGame::getInstance() {
    if (UITestGame* live = instance().get()) return live;
    if (UITestGame* found = engine::findFirst<UITestGame>()) {
        instance() = found;
        return found;
    }
    engine::Resources* resources = engine::Resources::current();
    // Without resources there is nothing to build from, so callers must be ready for null.
    if (resources == nullptr) return nullptr;
    resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
    engine::GameObject* made = resources->instantiate(kTemplatePath);
    if (made == nullptr) return nullptr;
    made->setName("UITestGame");
    UITestGame* panel = made->getComponent<UITestGame>();
    // Stores the new panel only if awake() has not already filled the handle.
    if (panel != nullptr && !instance()) instance() = panel;
    return panel;
}

engine::GameObject* UITestGame::BuildTemplate() {
    using engine::Color;
    engine::GameObject* root = PopupBuilder::Root("UITestGame", PopupOrder::Loading);
    auto* panel = root->addComponent<UITestGame>();
    engine::GameObject* body = &PopupBuilder::Panel("MainPage", root, {560.0f, 420.0f})->gameObject();
    panel->mainPage = body;
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 160.0f}, {480.0f, 50.0f}, 32.0f);
    title->setBold(true);
    title->setText("TEST UI");
    title->setColor(Color::fromRgba8(255, 214, 90));
    engine::ui::Text* status = PopupBuilder::Label("txtStatus", body, {0.0f, 40.0f}, {480.0f, 80.0f}, 26.0f);
    status->setColor(Color::fromRgba8(236, 236, 242));
    panel->txtStatus = status;
    engine::ui::Button* close = PopupBuilder::CaptionButton("BtnCloseTest", body, {0.0f, -140.0f},
                                                            {220.0f, 76.0f}, Color::fromRgba8(190, 60, 60));
    close->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::CaptionOf(close)->setText("CLOSE");
    PopupBuilder::OnClick(close, panel, &UITestGame::Hide);
    // The page and the root both start inactive: Show() turns on the root, Expand() the page, so a
    // new panel needs both calls before its page can be seen.
    body->setActive(false);
    root->setActive(false);
    return root;
}

void UITestGame::Show() {
    gameObject().setActive(true);
}

void UITestGame::Expand() {
    if (engine::GameObject* page = mainPage.get()) page->setActive(true);
    Refresh();
}

// Switches off the root alone. The page keeps its own state, so after an earlier Expand() a later
// Show() brings it back with the old status text until Refresh() runs.
void UITestGame::Hide() {
    gameObject().setActive(false);
}

void UITestGame::Refresh() {
    PopupBuilder::SetText(txtStatus, GameUtils::IsTester() ? "Tester: on" : "Tester: off");
}
