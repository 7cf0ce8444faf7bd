// The gift-code popup: the player types a code the game server knows and receives its reward. The build's
// tester access code, typed exactly, turns on tester mode instead and sends nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/InputField.h"
#include "game/server/RewardResponses.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/SingletonPopup.h"

class PopupGiftCode : public SingletonPopup<PopupGiftCode> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupGiftCode";
    static constexpr const char* kTesterMessage =
        "You have became a tester! Click version label to enable test mode.";
    static constexpr const char* kEnterTestUi = "Enter Test UI";

    // The live popup, else a new one from its template (registered on first use when missing).
    static PopupGiftCode* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::InputField> txtName;

    // Activates the popup, nothing more.
    void Show() override;
    // The text as typed: the tester access code (exactly) turns on tester mode; anything else is redeemed
    // behind "Redeem...".
    void ClickRedeem();
    // Opens the remote "facebook_url" when it is set.
    void ClickText();
    void OnReward(OpenNextAction next);

    // The build's tester access code; empty when the build has none.
    static std::string TesterAccessCode();

private:
    void BecomeTester();
    static engine::Task<void> OnRedeemReply(
        engine::Handle<PopupGiftCode> self, bool ok,
        std::shared_ptr<DataServices::API::Response::RedeemGiftCodeResponse> reply);
};
