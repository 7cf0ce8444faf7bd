// The rename popup and its template.
#include "game/screens/account/PopupChangeName.h"

#include <memory>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/screens/account/PopupTextField.h"
#include "game/server/APIHelper.h"
#include "game/server/AccountResponses.h"
#include "game/server/ErrorMgr.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/ScreenCalls.h"

using engine::ui::ElementOptions;

// Lets the player rename for a displayed ruby cost and sends the new name to the game server. Show
// fills the field and the cost before the popup becomes visible; OnClickUpdate sends the request
// behind the loading overlay, and OnReply takes the overlay down, refreshes the header, runs the
// caller's action and closes. The popup may vanish while the request runs, so the reply reaches it
// through a handle.
PopupChangeName* PopupChangeName::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupChangeName", &BuildTemplate);
}

engine::GameObject* PopupChangeName::BuildTemplate() {
    using engine::Color;
    engine::GameObject* root = PopupBuilder::Root("PopupChangeName", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupChangeName>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {500.0f, 400.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 150.0f}, {420.0f, 50.0f}, 32.0f);
    title->setBold(true);
    title->setText("CHANGE NAME");
    title->setColor(Color::fromRgba8(255, 214, 90));
    popup->txtName = PopupTextField::Create(body, 420.0f, "Enter your name");
    engine::ui::Text* ruby = PopupBuilder::Label("txtRuby", body, {40.0f, -145.0f}, {100.0f, 40.0f}, 26.0f);
    ruby->setColor(Color::fromRgba8(255, 255, 255));
    popup->txtRuby = ruby;
    engine::ui::Image* rubyIcon = engine::ui::createImage(
        "RubyIcon", body, ElementOptions::at({0.5f, 0.5f}, {-30.0f, -145.0f}, {34, 34}));
    rubyIcon->setColor(Color::fromRgba8(220, 40, 90));
    rubyIcon->setRaycastTarget(false);
    engine::ui::Button* update = PopupBuilder::CaptionButton("BtnUpdate", body, {0.0f, -70.0f},
                                                             {240.0f, 80.0f}, Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(update)->setText("UPDATE");
    PopupBuilder::OnClick(update, popup, &PopupChangeName::OnClickUpdate);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {210.0f, 160.0f}, {56.0f, 56.0f});
    // Hide is inherited, so its member pointer has the base class's type; naming PopupChangeName
    // explicitly lets it convert.
    PopupBuilder::OnClick<PopupChangeName>(close, popup, &PopupChangeName::Hide);
    // The template stays inactive; Show activates the popup once its texts are set.
    root->setActive(false);
    return root;
}

// Missing game data also gives "0". With a configured price of 50, a change count of 0 gives "0"
// and a count of 1 gives "50"; a negative price is shown as "0".
std::string PopupChangeName::CostText() {
    std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || gameData->name_change_count < 1) return "0";
    const int32_t price = DBHelper::GetConfigInt("name_change_ruby", 0);
    return std::to_string(price > 0 ? price : 0);
}

void PopupChangeName::Show(std::function<void()> onNameChange) {
    std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    // Without a player or a username the field is emptied, so text typed during an earlier showing
    // doesn't remain.
    if (engine::ui::InputField* field = txtName.get())
        field->setText(player ? player->username.value_or("") : std::string());
    PopupBuilder::SetText(txtRuby, CostText());
    // Replaces the action of the previous showing, even with an empty one.
    _onNameChange = std::move(onNameChange);
    gameObject().setActive(true);
}

void PopupChangeName::OnClickUpdate() {
    engine::ui::InputField* field = txtName.get();
    const std::string name = field ? field->text() : std::string();
    SimpleLog::Log("Update player data " + name);
    // Only a completely empty text stops here; a name made of spaces is sent on.
    if (name.empty()) return;
    // The overlay must go up before the request: an answer that comes at once would otherwise hide
    // it first and leave it standing.
    PopupLoading::Show("Saving...");
    const engine::Handle<PopupChangeName> self(this);
    // Without a server token the answer (false, -1) comes at once, so the overlay never stays up.
    APIHelper::ChangeName(
        name,
        [self](bool ok, int32_t, std::shared_ptr<DataServices::API::Response::ChangeNameResponse> reply) {
            if (PopupChangeName* live = self.get()) {
                live->OnReply(ok, reply);
            } else {
                // The overlay isn't part of the popup, so it has to come down even when the popup
                // is gone.
                PopupLoading::Hide();
            }
        });
}

// Success and refusal take the same steps; `ok` only decides whether the error is shown, so the
// caller's action can't take its own call as proof of a rename.
void PopupChangeName::OnReply(bool ok,
                              const std::shared_ptr<DataServices::API::Response::BaseResponse>& reply) {
    PopupLoading::Hide();
    ScreenCalls::HeaderUpdates.callIfAny();
    if (_onNameChange) {
        std::function<void()> onNameChange = _onNameChange;  // the action may reopen this popup
        onNameChange();
    }
    Hide();
    // The error comes after Hide, once the rename popup has been told to close.
    if (!ok) ErrorMgr::ShowError(reply);
}
