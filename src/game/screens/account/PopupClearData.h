// The confirmation in front of deleting the player's data: a Delete and a Cancel button, each running an
// action of the caller. One dialog at a time; every close destroys it, so the next show builds a new one.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

class PopupClearData : public Popup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupClearData";

    // The live dialog; otherwise the first active one in the loaded scenes; otherwise a new one from the
    // template. Null when there is no interface to build it in.
    static PopupClearData* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> m_LbMsg;
    engine::Handle<engine::ui::Text> m_LbTitle;
    engine::Handle<engine::ui::Button> m_BtnDelete;
    engine::Handle<engine::ui::Button> m_BtnCancel;
    std::function<void()> m_OnClickDelete;
    std::function<void()> m_OnClickClose;
    // A button press leaves the dialog open.
    bool disableHide = false;

    // On the single instance; nothing (logged) when it cannot be built.
    static void ShowClearPopup(std::function<void()> onClickDelete, std::function<void()> onClickClose,
                               bool disableHide);
    // Closes the live dialog (it scales out and is destroyed); nothing when there is none.
    static void HidePopup();
    // The live dialog or null; never builds one.
    static PopupClearData* Instance();

    using Popup::Show;
    void ShowPopup(std::function<void()> onClickDelete, std::function<void()> onClickClose, bool disableHide);

    // Run the stored action (when there is one), then close unless `disableHide`.
    void OnClickDelete();
    void OnClickCancel();

protected:
    void awake() override;

private:
    static engine::Handle<PopupClearData>& instance();
    void click(const std::function<void()>& action);
};
