// An error box with one or two buttons and an optional close cross; it shows by activating its object
// (no open-popup count, no popup sound) and is removed by every close.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/SingletonPopup.h"

namespace UI::Common {

class PopupError : public SingletonPopup<PopupError> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupError";

    static PopupError* getInstance() { return SingletonPopup::getInstance(kTemplatePath, "PopupError"); }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> m_LbMsg;
    engine::Handle<engine::ui::Text> m_LbTitle;
    engine::Handle<engine::ui::Button> m_BtnRight;
    engine::Handle<engine::ui::Button> m_BtnLeft;
    std::function<void()> m_OnClickRight;
    std::function<void()> m_OnClickLeft;
    engine::Handle<engine::ui::Text> m_LbLeft;
    engine::Handle<engine::ui::Text> m_LbRight;
    engine::Handle<engine::GameObject> btnX;
    bool disableCloseX = false;

    void ShowWith2Btns(const std::string& msg, const std::string& title, const std::string& lbLeft,
                       std::function<void()> onClickLeft, const std::string& lbRight,
                       std::function<void()> onClickRight, bool disableXClose);
    // The single button is the left one.
    void ShowWithMsg(const std::string& msg, const std::string& title, const std::string& lbLeft,
                     std::function<void()> onClickLeft, bool disableXClose);

    using SingletonPopup::Show;
    static void Show2Btns(const std::string& msg, const std::string& title, const std::string& lbLeft,
                          std::function<void()> onClickLeft, const std::string& lbRight,
                          std::function<void()> onClickRight, bool disableXClose);
    static void Show(const std::string& msg, const std::string& title, const std::string& lbMiddle,
                     std::function<void()> onClickMiddle, bool disableXClose);

    // Run the action (when set), then remove the popup.
    void ClickLeft();
    void ClickRight();
    // The cross: removes the popup unless `disableCloseX`.
    void ClosePopup();

private:
    void fill(const std::string& msg, const std::string& title, const std::string& lbLeft,
              std::function<void()> onClickLeft, bool disableXClose);
};

}  // namespace UI::Common
