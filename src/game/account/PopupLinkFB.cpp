// The link conflict popup and its template.
#include "game/account/PopupLinkFB.h"

#include <fmt/format.h>

#include <utility>

#include "engine/resources/Resources.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/ui/Button.h"
#include "game/ui/PopupBuilder.h"

namespace {

// Builds the conflict popup in code, fills it with the summary of the server's save and reports
// the player's choice. getInstance registers BuildTemplate under the popup's path, and addChoice
// wires each button to one of the Click methods. These all lead to Choose, which removes the popup
// and then calls the handler given to Show. ShowAsync wraps that handler in a completion source so
// that a caller can simply await the choice.
void addChoice(engine::GameObject* body, const char* name, const char* caption, engine::Vec2 position,
               engine::Vec2 size, engine::Color color, engine::Handle<PopupLinkFB> popup,
               void (PopupLinkFB::*choice)()) {
    engine::ui::Button* button = PopupBuilder::CaptionButton(name, body, position, size, color);
    if (auto* label = button->gameObject().getComponentInChildren<engine::ui::Text>(true))
        label->setText(caption);
    // The listener keeps a handle and resolves it at the moment of the press, so a press that
    // comes after the popup has gone does nothing instead of using a dead pointer.
    button->onClick().addListener([popup, choice] {
        if (PopupLinkFB* live = popup.get()) (live->*choice)();
    });
}

}  // namespace

PopupLinkFB* PopupLinkFB::getInstance() {
    if (engine::Resources* resources = engine::Resources::current()) {
        // A template already registered under this path is kept, and the one built in code only
        // fills the gap.
        if (!resources->hasTemplate(kTemplatePath))
            resources->registerTemplate(kTemplatePath, &BuildTemplate);
    }
    return SingletonPopup::getInstance(kTemplatePath, "PopupLinkFB");
}

engine::GameObject* PopupLinkFB::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupLinkFB", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupLinkFB>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 520.0f})->gameObject();
    auto label = [body](const char* name, float y, float fontSize) {
        engine::ui::Text* text = PopupBuilder::Label(name, body, {0.0f, y}, {520.0f, 50.0f}, fontSize);
        text->setColor(engine::Color::fromRgba8(255, 255, 255));
        return text;
    };
    label("Title", 210.0f, 32.0f)->setText("SAVE CONFLICT");
    popup->s_Chapter = label("s_Chapter", 120.0f, 26.0f);
    popup->s_Power = label("s_Power", 70.0f, 26.0f);
    popup->s_LastSavedTime = label("s_LastSavedTime", 20.0f, 26.0f);
    engine::Handle<PopupLinkFB> self(popup);
    addChoice(body, "BtnClose", "X", {260.0f, 220.0f}, {56.0f, 56.0f}, engine::Color::fromRgba8(190, 60, 60),
              self, &PopupLinkFB::ClickClose);
    addChoice(body, "BtnSyncServer", "SERVER SAVE", {-130.0f, -170.0f}, {220.0f, 80.0f},
              engine::Color::fromRgba8(70, 120, 190), self, &PopupLinkFB::ClickSyncServer);
    addChoice(body, "BtnOverrideServer", "THIS DEVICE", {130.0f, -170.0f}, {220.0f, 80.0f},
              engine::Color::fromRgba8(70, 160, 90), self, &PopupLinkFB::ClickOverrideServer);
    // The template is handed back inactive, so that it is not itself on screen.
    root->setActive(false);
    return root;
}

void PopupLinkFB::Show(const LinkFBInfo& info, std::function<void(LinkFBResult)> handler) {
    SingletonPopup::Show();
    // A second Show before any choice replaces the first handler, which is then not called. If
    // that one came from ShowAsync, its source goes with it and the earlier wait ends with None.
    ClickAction = std::move(handler);
    // Each text is reached through its handle and skipped when it no longer exists. World 2, level
    // 3 and chapter 4 read "Chapter 2-3-4".
    if (engine::ui::Text* text = s_Chapter.get())
        text->setText(fmt::format("Chapter {}-{}-{}", info.world, info.level, info.chapter));
    // The cast cuts the fraction off rather than rounding: 1234.9 shows as "Power 1234".
    if (engine::ui::Text* text = s_Power.get())
        text->setText(fmt::format("Power {}", static_cast<int64_t>(info.power)));
    if (engine::ui::Text* text = s_LastSavedTime.get()) text->setText(info.lastSavedTime.value_or(""));
}

engine::Task<LinkFBResult> PopupLinkFB::ShowAsync(LinkFBInfo info) {
    PopupLinkFB* popup = getInstance();
    if (popup == nullptr) co_return LinkFBResult::None;
    engine::CompletionSource<LinkFBResult> choice;
    // The task has to be taken before the source is moved into the handler below.
    engine::Task<LinkFBResult> wait = choice.task();
    // The handler holds the only source, so a popup gone without a choice abandons the wait.
    popup->Show(info,
                [choice = std::move(choice)](LinkFBResult result) mutable { choice.setResult(result); });
    try {
        co_return co_await std::move(wait);
    } catch (const engine::AbandonedError&) {
        co_return LinkFBResult::None;  // the popup went without a choice (a scene load, a reset)
    }
}

void PopupLinkFB::Choose(LinkFBResult result) {
    // The handler is moved out and the member cleared first, so a second press finds nothing to
    // call. It also survives in this local when RemovePopup takes the popup away. It runs last,
    // and no member is touched after the removal, so it is free to open another popup.
    std::function<void(LinkFBResult)> handler = std::move(ClickAction);
    ClickAction = nullptr;
    RemovePopup();
    if (handler) handler(result);
}
