// The clear-data confirmation and its template.
#include "game/screens/account/PopupClearData.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/SingletonPopup.h"

// Asks the player to confirm deleting the game data and runs the caller's action for the chosen
// button. ShowClearPopup obtains the single dialog through getInstance and hands it the two
// actions and the close flag; both buttons then go through click. The static handle is the shared
// state: awake or the scene search fills it, and it reads as null once the dialog is destroyed.
engine::Handle<PopupClearData>& PopupClearData::instance() {
    static engine::Handle<PopupClearData> live;
    return live;
}

// The first dialog to wake wins and a later one destroys its own object. A dialog that getInstance
// already stored passes the check, since the handle points to itself.
void PopupClearData::awake() {
    if (instance() && instance().get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance() = this;
    // Keeps the dialog across scene loads, so the shared handle stays valid when the scene
    // changes.
    engine::dontDestroyOnLoad(&gameObject());
    gameObject().setName("PopupClearData");
}

PopupClearData* PopupClearData::Instance() {
    return instance().get();
}

PopupClearData* PopupClearData::getInstance() {
    if (PopupClearData* live = instance().get()) return live;
    engine::World* world = engine::World::current();
    if (world == nullptr) return nullptr;
    PopupClearData* found = nullptr;
    world->forEachObject([&](const engine::GameObject& object) {
        if (object.activeInHierarchy()) found = object.getComponent<PopupClearData>();
        // Returning false ends the walk, so the first active dialog found is taken.
        return found == nullptr;
    });
    if (found != nullptr) {
        // Stored here because the dialog found in the scene may not have registered itself yet.
        instance() = found;
        return found;
    }
    engine::GameObject* object = popup_detail::InstantiatePopup(kTemplatePath, "PopupClearData");
    if (object == nullptr) return nullptr;
    return object->getComponent<PopupClearData>();
}

engine::GameObject* PopupClearData::BuildTemplate() {
    using engine::Color;
    engine::GameObject* root = PopupBuilder::Root("PopupClearData", PopupOrder::Noti);
    auto* dialog = root->addComponent<PopupClearData>();
    dialog->popupBG = PopupBuilder::Dimmer(root);
    engine::ui::Image* panel = PopupBuilder::Panel("Popup", root, {560.0f, 380.0f});
    dialog->popup = panel;
    engine::GameObject* body = &panel->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 145.0f}, {520.0f, 50.0f}, 34.0f);
    title->setBold(true);
    title->setColor(Color::fromRgba8(255, 214, 90));
    title->setText("DELETE DATA");
    dialog->m_LbTitle = title;
    engine::ui::Text* text = PopupBuilder::Label("Msg", body, {0.0f, 20.0f}, {500.0f, 180.0f}, 26.0f);
    text->setColor(Color::fromRgba8(236, 236, 242));
    text->setText("All your game data will be deleted. Are you sure?");
    dialog->m_LbMsg = text;
    engine::ui::Button* cancel = PopupBuilder::CaptionButton("BtnCancel", body, {-130.0f, -130.0f},
                                                             {220.0f, 80.0f}, Color::fromRgba8(74, 168, 84));
    cancel->gameObject().addComponent<Utils::BackButton>();
    engine::ui::Button* del = PopupBuilder::CaptionButton("BtnDelete", body, {130.0f, -130.0f},
                                                          {220.0f, 80.0f}, Color::fromRgba8(196, 64, 56));
    if (auto* caption = cancel->gameObject().getComponentInChildren<engine::ui::Text>(true))
        caption->setText("Cancel");
    if (auto* caption = del->gameObject().getComponentInChildren<engine::ui::Text>(true))
        caption->setText("Delete");
    dialog->m_BtnCancel = cancel;
    dialog->m_BtnDelete = del;
    // The listeners hold a handle, so a press that arrives after the dialog is destroyed does
    // nothing.
    engine::Handle<PopupClearData> self(dialog);
    cancel->onClick().addListener([self] {
        if (PopupClearData* live = self.get()) live->OnClickCancel();
    });
    del->onClick().addListener([self] {
        if (PopupClearData* live = self.get()) live->OnClickDelete();
    });
    return root;
}

void PopupClearData::ShowClearPopup(std::function<void()> onClickDelete, std::function<void()> onClickClose,
                                    bool disableHide) {
    PopupClearData* dialog = getInstance();
    if (dialog == nullptr) {
        engine::log::error("No clear-data popup to show");
        return;
    }
    dialog->ShowPopup(std::move(onClickDelete), std::move(onClickClose), disableHide);
}

// Reads the handle directly instead of calling getInstance, which could build a dialog just to
// close it.
void PopupClearData::HidePopup() {
    if (PopupClearData* dialog = instance().get()) dialog->Popup::Hide();
}

// With a single dialog, a second call while it is open replaces both actions and the flag; the
// first caller's actions are dropped without running.
void PopupClearData::ShowPopup(std::function<void()> onClickDelete, std::function<void()> onClickClose,
                               bool disableHideValue) {
    Popup::Show();
    if (engine::ui::Button* button = m_BtnDelete.get()) button->gameObject().setActive(true);
    if (engine::ui::Button* button = m_BtnCancel.get()) button->gameObject().setActive(true);
    m_OnClickDelete = std::move(onClickDelete);
    m_OnClickClose = std::move(onClickClose);
    disableHide = disableHideValue;
}

void PopupClearData::click(const std::function<void()>& action) {
    // The action may destroy this dialog, so after it runs the members are reached only through
    // the handle.
    engine::Handle<PopupClearData> self(this);
    if (action) {
        std::function<void()> run = action;  // the action may show the dialog again and replace it
        run();
    }
    PopupClearData* dialog = self.get();
    // The flag is read after the action: if the action shows this dialog again with `disableHide`
    // true, it stays open even though the flag was false at the press.
    if (dialog == nullptr || dialog->disableHide) return;
    HidePopup();
}

// Deletes nothing itself; the deletion is up to the action given to ShowPopup.
void PopupClearData::OnClickDelete() {
    click(m_OnClickDelete);
}

// Without a close action, Cancel simply closes the dialog, unless `disableHide` is set.
void PopupClearData::OnClickCancel() {
    click(m_OnClickClose);
}
