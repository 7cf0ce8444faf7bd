// The gift-code popup and its template.
#include "game/screens/account/PopupGiftCode.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/BuildConfigs.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/account/PopupTextField.h"
#include "game/server/APIHelper.h"
#include "game/services/MyFirebase.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"
#include "platform/url/UrlOpener.h"

using DataServices::API::Response::RedeemGiftCodeResponse;

namespace {

// Constructing this object at start-up puts the lambda into the GiftCodeOpens slot, so callers can
// open the popup through ScreenCalls without including its header. When no popup can be had, the
// call does nothing.
const UpCallInstall giftCodeOpens(ScreenCalls::GiftCodeOpens, [] {
    if (PopupGiftCode* popup = PopupGiftCode::getInstance()) popup->Show();
});

}  // namespace

PopupGiftCode* PopupGiftCode::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupGiftCode", &BuildTemplate);
}

// Builds the popup in code, from the root down. The component is added before the body so that the
// input field and the button handlers have an object to attach to.
engine::GameObject* PopupGiftCode::BuildTemplate() {
    using engine::Color;
    engine::GameObject* root = PopupBuilder::Root("PopupGiftCode", PopupOrder::TransparentInfo);
    auto* popup = root->addComponent<PopupGiftCode>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 420.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 160.0f}, {440.0f, 50.0f}, 32.0f);
    title->setBold(true);
    title->setText("GIFT CODE");
    title->setColor(Color::fromRgba8(255, 214, 90));
    popup->txtName = PopupTextField::Create(body, 440.0f, "Enter gift code");
    engine::ui::Button* redeem = PopupBuilder::CaptionButton("BtnRedeem", body, {0.0f, -70.0f},
                                                             {240.0f, 80.0f}, Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(redeem)->setText("REDEEM");
    PopupBuilder::OnClick(redeem, popup, &PopupGiftCode::ClickRedeem);
    engine::ui::Button* link = PopupBuilder::CaptionButton("BtnText", body, {0.0f, -160.0f}, {420.0f, 44.0f},
                                                           Color::fromRgba8(58, 64, 92));
    engine::ui::Text* linkText = PopupBuilder::CaptionOf(link);
    linkText->setText("Get gift codes on our fan page");
    linkText->setFontSize(20.0f);
    linkText->setColor(Color::fromRgba8(140, 190, 255));
    PopupBuilder::OnClick(link, popup, &PopupGiftCode::ClickText);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {220.0f, 170.0f}, {56.0f, 56.0f});
    // Hide is not declared in PopupGiftCode itself, so the member pointer has a base class type.
    // Naming the template argument settles the class, which could not be deduced from two
    // differing types.
    PopupBuilder::OnClick<PopupGiftCode>(close, popup, &PopupGiftCode::Hide);
    // Left inactive so that the popup stays unseen until Show activates it.
    root->setActive(false);
    return root;
}

// Returns an empty string both when no build configuration exists and when its code is empty.
// ClickRedeem reads either as "no tester code".
std::string PopupGiftCode::TesterAccessCode() {
    std::shared_ptr<const BuildConfigs> configs = BuildConfigs::NullableInstance();
    return configs ? configs->TesterAccessCode : std::string();
}

void PopupGiftCode::Show() {
    gameObject().setActive(true);
}

void PopupGiftCode::ClickRedeem() {
    engine::ui::InputField* field = txtName.get();
    // The text is copied once, so the comparison and the request see the same string. A lost field
    // handle counts as empty input.
    const std::string code = field ? field->text() : std::string();
    const std::string accessCode = TesterAccessCode();
    // The emptiness test comes first because an empty field would otherwise equal an empty access
    // code and turn on tester mode. The match is exact: if the code were "abc", then "ABC" or "abc
    // " would go to the server as gift codes.
    if (!accessCode.empty() && code == accessCode) {
        BecomeTester();
        return;
    }
    PopupLoading::Show("Redeem...");
    // The reply may come after the popup is gone, so the callback keeps a handle that can be
    // checked rather than a raw pointer.
    const engine::Handle<PopupGiftCode> self(this);
    APIHelper::RedeemGiftCode(code, [self](bool ok, int32_t, std::shared_ptr<RedeemGiftCodeResponse> reply) {
        // Not a routine of the popup: the handler outlives the popup's hiding and removal.
        engine::Task<void> handling = OnRedeemReply(self, ok, std::move(reply));
        engine::spawn(std::move(handling));
    });
}

// Marks the local progress record and saves it. Without a record there is nowhere to keep the
// flag, so it only logs, and the popup stays open with no message.
void PopupGiftCode::BecomeTester() {
    std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) {
        engine::log::error("No progress record to mark as a tester");
        return;
    }
    gameData->data->is_tester = 1;
    DBHelper::SaveGameData(gameData, false);
    const engine::Handle<PopupGiftCode> self(this);
    // The gift popup is hidden only when the player presses the message's button, after the test
    // screen's opener has run. It may be gone by then, hence the handle.
    PopupMessage::Show(
        kTesterMessage, "", kEnterTestUi,
        [self] {
            ScreenOpens::UITestGame.callIfAny();
            if (PopupGiftCode* live = self.get()) live->Hide();
        },
        false);
}

// A static coroutine with its arguments taken by value: the handle and the reply live in the
// coroutine's frame and stay valid across the wait for the reward display, whatever happens to the
// popup.
engine::Task<void> PopupGiftCode::OnRedeemReply(engine::Handle<PopupGiftCode> self, bool ok,
                                                std::shared_ptr<RedeemGiftCodeResponse> reply) {
    // Comes before either outcome, so the loading cover raised by ClickRedeem is lifted on failure
    // as well as on success.
    PopupLoading::Hide();
    if (!ok || !reply) {
        // Whatever the reason (unknown, already redeemed here, no connection), the player reads one message.
        PopupMessage::Show(LanguageUtils::GetLocalizeString("giftcode_not_exist", "Gift code does not exist!",
                                                            LanguageCategory::Default),
                           "", "OK", nullptr, false);
        co_return;
    }
    ScreenCalls::HeaderUpdates.callIfAny();
    // The shower is a local of the coroutine, so it stays alive while the task it started is being
    // awaited.
    const RewardShower shower(reply->data, true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    const OpenNextAction next = co_await std::move(shown);
    // The handle is resolved only after the wait, since the popup may disappear while rewards are
    // on screen. The rewards are shown either way.
    if (PopupGiftCode* live = self.get()) {
        live->RemovePopup();
        live->OnReward(next);
    }
}

void PopupGiftCode::OnReward(OpenNextAction /*next*/) {}

// With no address configured the default is empty and the press does nothing.
void PopupGiftCode::ClickText() {
    const std::string url = MyFirebase::GetRemoteConfigString("facebook_url", "");
    if (!url.empty()) platform::openUrl(url);
}
