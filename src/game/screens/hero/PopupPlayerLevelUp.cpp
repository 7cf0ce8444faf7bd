// The player-level popup and its template.
#include "game/screens/hero/PopupPlayerLevelUp.h"

#include <string>
#include <utility>

#include "engine/tasks/CompletionSource.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/resources/LanguageUtils.h"
#include "game/shop/OfferMgr.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"

// Builds the level-up popup switched off, fills it when shown and passes on the confirming tap.
// OpenAsync turns this into a task: it hands Show an action that completes the task, Show keeps
// that action in actionNext, and ClickOk runs it before removing the popup. Callers that prefer a
// callback can use Show directly.
engine::GameObject* PopupPlayerLevelUp::BuildTemplate() {
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupPlayerLevelUp", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupPlayerLevelUp>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {540.0f, 560.0f})->gameObject();
    PopupBuilder::Title("TxtTitle", body, {0.0f, 220.0f}, {500.0f, 56.0f}, 36.0f)
        ->setText(LanguageUtils::GetLocalizeString("level_up", "Level Up", LanguageCategory::Default));
    popup->txtLevelUp = PopupBuilder::Label("TxtLevelUp", body, {0.0f, 130.0f}, {300.0f, 90.0f}, 72.0f);
    popup->txtUnlockRoom = PopupBuilder::Label("TxtUnlockRoom", body, {0.0f, 60.0f}, {500.0f, 40.0f}, 24.0f);
    // The label's default dark grey is lost on the panel.
    popup->txtLevelUp->setColor(engine::Color::white());
    popup->txtLevelUp->setOutline(engine::Color::black(), 2.0f);
    popup->txtUnlockRoom->setColor(engine::Color::fromRgba8(236, 236, 242));
    engine::GameObject* holder = engine::ui::createElement(
        "ListRewardHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -60.0f}, {500, 160}));
    // Three cells take 3 x 120 + 2 x 10 = 380 of the holder's 500 width; a fourth would need 510.
    // One row of 120 fits the height of 160, two rows would need 250.
    auto* grid = holder->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({120.0f, 120.0f});
    grid->setSpacing({10.0f, 10.0f});
    popup->listRewardHolder = holder;
    engine::ui::Button* ok = PopupBuilder::CaptionButton("BtnOk", body, {0.0f, -210.0f}, {220.0f, 76.0f},
                                                         engine::Color::fromRgba8(74, 168, 84));
    ok->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::CaptionOf(ok)->setText(LanguageUtils::GetLocalizeShort("OK", LanguageCategory::Default));
    PopupBuilder::OnClick(ok, popup, &PopupPlayerLevelUp::ClickOk);
    root->setActive(false);
    return root;
}

engine::Task<bool> PopupPlayerLevelUp::OpenAsync(int32_t level, std::shared_ptr<OfferData> rewards) {
    PopupPlayerLevelUp* popup = getInstance();
    if (popup == nullptr) co_return false;
    engine::CompletionSource<bool> done;
    // The action holds its own copy of done, tied to the same result as the task awaited below.
    // The popup pointer is not touched after the wait, because ClickOk removes the popup.
    popup->Show([done]() mutable { done.setResult(true); }, level, rewards);
    engine::Task<bool> wait = done.task();
    co_return co_await wait;
}

void PopupPlayerLevelUp::Show(std::function<void()> nextAction, int32_t level,
                              const std::shared_ptr<OfferData>& rewards) {
    actionNext = std::move(nextAction);
    gameObject().setActive(true);
    PopupBuilder::SetText(txtLevelUp, std::to_string(level));
    if (engine::ui::Text* unlock = txtUnlockRoom.get()) unlock->gameObject().setActive(false);
    OfferMgr::Show(rewards, listRewardHolder.get(), false, nullptr);
    ScreenCalls::HeaderUpdates.callIfAny();
}

void PopupPlayerLevelUp::ClickOk() {
    // The action is taken out and the member cleared before the call, so a second tap finds
    // nothing to run. The explicit null matters: a moved-from std::function has no guaranteed
    // state.
    std::function<void()> next = std::move(actionNext);
    actionNext = nullptr;
    if (next) next();
    RemovePopup();
}
