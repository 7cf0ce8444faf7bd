// The feedback popup and its template.
#include "game/home/PopupFeedback.h"

#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/FightCalls.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsDevice.h"
#include "game/database/GameDataStore.h"
#include "game/server/APIHelper.h"
#include "game/server/BaseResponse.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"
#include "platform/device/DeviceInfo.h"

using engine::ui::ElementOptions;

namespace {

// A multi-line field for the message, with its label and placeholder.
engine::ui::InputField* makeContentField(engine::GameObject* parent) {
    engine::GameObject* object = engine::ui::createElement(
        "TxtContent", parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, 20.0f}, {460.0f, 300.0f}));
    // The image shares the object with the input field and gives it a light face, against which
    // the dark text is read.
    object->addComponent<engine::ui::Image>()->setColor(engine::Color::fromRgba8(235, 235, 240));
    auto* field = object->addComponent<engine::ui::InputField>();
    engine::ui::Text* label = engine::ui::createText("Text", object, "", ElementOptions::stretch());
    label->setColor(engine::Color::fromRgba8(30, 30, 40));
    label->setFontSize(24.0f);
    engine::ui::Text* placeholder = engine::ui::createText(
        "Placeholder", object, "Write your feedback here...", ElementOptions::stretch());
    placeholder->setColor(engine::Color::fromRgba8(120, 120, 130));
    placeholder->setFontSize(24.0f);
    // The field has to be told which text is which: both children cover the same area, one for the
    // typed message and one for the hint shown while it is empty.
    field->setTextComponent(label);
    field->setPlaceholder(placeholder);
    return field;
}

}  // namespace

// Builds the whole popup in code, wires its two buttons and returns it inactive, so building it
// does not yet display it.
engine::GameObject* PopupFeedback::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupFeedback", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupFeedback>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {540.0f, 560.0f})->gameObject();
    PopupBuilder::Title("Title", body, {0.0f, 230.0f}, {460.0f, 50.0f}, 32.0f)->setText("FEEDBACK");
    popup->txtContent = makeContentField(body);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {225.0f, 232.0f}, {56.0f, 56.0f});
    engine::ui::Button* send = PopupBuilder::CaptionButton("BtnSend", body, {0.0f, -210.0f}, {220.0f, 80.0f},
                                                           engine::Color::fromRgba8(70, 160, 90));
    if (auto* caption = send->gameObject().getComponentInChildren<engine::ui::Text>(true))
        caption->setText("SEND");
    // The listeners hold a handle, not a bare pointer, so a click that arrives after the popup is
    // gone does nothing.
    engine::Handle<PopupFeedback> self(popup);
    close->onClick().addListener([self] {
        if (PopupFeedback* live = self.get()) live->ClickHide();
    });
    send->onClick().addListener([self] {
        if (PopupFeedback* live = self.get()) live->OnClickSend();
    });
    root->setActive(false);
    return root;
}

// The action replaces any earlier one and waits in _onSubmit until close runs it.
void PopupFeedback::Show(std::function<void()> OnCloseAction) {
    SingletonPopup::Show();
    _onSubmit = std::move(OnCloseAction);
}

// Closing without sending also runs the stored action, because both ways out go through close.
void PopupFeedback::ClickHide() {
    close();
}

void PopupFeedback::OnClickSend() {
    engine::ui::InputField* field = txtContent.get();
    // Sent as typed: blanks count as text.
    const std::string content = field ? field->text() : std::string();
    // A missing field and an empty message both end here, with the popup still open and nothing
    // sent.
    if (content.empty()) return;
    // Shown before the request, so the reply has something to hide. The reply hides it before
    // checking whether this popup still exists; otherwise the loading popup would stay up when
    // this one had gone first.
    PopupLoading::Show("Saving...");
    engine::Handle<PopupFeedback> self(this);
    // The reply's arguments are unused: whatever the result, the popup closes.
    APIHelper::SendFeedback(content, BuildFeedbackData(),
                            [self](bool, int32_t, const std::shared_ptr<APIHelper::BaseResponse>&) {
                                PopupLoading::Hide();
                                if (PopupFeedback* live = self.get()) live->close();
                            });
}

// Game data is optional. Without it, level and segment keep their defaults while the platform and
// version fields are still filled.
std::shared_ptr<DataServices::API::FeedbackData> PopupFeedback::BuildFeedbackData() {
    auto data = std::make_shared<DataServices::API::FeedbackData>();
    if (auto gameData = DBHelper::GetGameData()) {
        data->level = gameData->level;
        // Checked separately, so the level is sent even when the inner data is missing.
        if (gameData->data) data->segment = gameData->data->user_segment;
    }
    data->platform = MyUtils::GetCurrentRuntimePlatform();
    data->version_code = std::to_string(Constants::CONFIG_VERSION);
    data->app_version = platform::deviceInfo().appVersion;
    return data;
}

// The action is taken first: removing the popup ends this object.
void PopupFeedback::close() {
    std::function<void()> onSubmit = std::move(_onSubmit);
    // A moved-from function has no guaranteed state, so it is emptied explicitly; a second close
    // then has no action to run.
    _onSubmit = nullptr;
    // From here on only the local onSubmit may be used, not members. The action runs last, when
    // this popup has already been removed.
    RemovePopup();
    if (onSubmit) onSubmit();
}

namespace {

// Constructed during static initialisation, this object ties FeedbackOpens to the popup, so
// nothing else here has to name it. When there is no instance, the call does nothing.
const UpCallInstall feedbackOpens(FightCalls::FeedbackOpens, [] {
    if (PopupFeedback* feedback = PopupFeedback::getInstance()) feedback->Show();
});

}  // namespace
