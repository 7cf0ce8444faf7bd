// The rename popup: the new name, the ruby cost of this rename, and the update button that asks the game
// server behind the busy overlay. Any answer closes the popup; a refusal shows its error.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/server/BaseResponse.h"
#include "game/ui/SingletonPopup.h"

class PopupChangeName : public SingletonPopup<PopupChangeName> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupChangeName";

    // The live popup, else a new one from its template (registered on first use when missing).
    static PopupChangeName* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::InputField> txtName;
    engine::Handle<engine::ui::Text> txtRuby;
    std::function<void()> _onNameChange;

    // Puts the current name in the field and the cost in txtRuby, keeps the action and activates the popup.
    using SingletonPopup::Show;
    void Show(std::function<void()> onNameChange);
    // An empty name does nothing; otherwise the rename is asked for behind "Saving...".
    void OnClickUpdate();

    // What the next rename costs: "0" for the first one and when no price is configured.
    static std::string CostText();

private:
    void OnReply(bool ok, const std::shared_ptr<DataServices::API::Response::BaseResponse>& reply);
};
