// The feedback popup: the player writes a message to the game's makers, sent with a few facts about the
// player's game. Any answer closes it; the player is not told whether the sending worked.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/InputField.h"
#include "game/server/RequestRecords.h"
#include "game/ui/SingletonPopup.h"

class PopupFeedback : public SingletonPopup<PopupFeedback> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupFeedback";

    static PopupFeedback* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupFeedback");
    }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::InputField> txtContent;
    // Runs once the popup has been removed, by closing or by sending.
    std::function<void()> _onSubmit;

    using SingletonPopup::Show;
    void Show(std::function<void()> OnCloseAction);
    // The close button: removes the popup without sending.
    void ClickHide();
    // The send button: an empty text is ignored; otherwise sends it behind the loading overlay.
    void OnClickSend();

    // What goes with the message: level and segment of the cached game data, the platform and versions.
    static std::shared_ptr<DataServices::API::FeedbackData> BuildFeedbackData();

private:
    void close();
};
