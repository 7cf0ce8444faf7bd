// The update and maintenance notice: a message with one middle button, or a left and a right button.
// A button runs its action and nothing else, so the notice stays until an action hides it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/SingletonPopup.h"

class PopupUpdate : public SingletonPopup<PopupUpdate> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupUpdate";

    static PopupUpdate* getInstance() { return SingletonPopup::getInstance(kTemplatePath, "PopupUpdate"); }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> m_LbMsg;
    engine::Handle<engine::ui::Text> m_LbTitle;
    engine::Handle<engine::ui::Text> m_LbLeft;
    engine::Handle<engine::ui::Text> m_LbRight;
    engine::Handle<engine::ui::Text> m_LbMiddle;
    engine::Handle<engine::ui::Button> m_BtnLeft;
    engine::Handle<engine::ui::Button> m_BtnRight;
    engine::Handle<engine::ui::Button> m_BtnMiddle;
    std::function<void()> m_OnClickLeft;
    std::function<void()> m_OnClickRight;
    std::function<void()> m_OnClickMiddle;

    using SingletonPopup::Show;
    // On the single instance; nothing (logged) when the template cannot be built.
    static void Show(const std::string& msg, const std::string& title, const std::string& lbMiddle,
                     std::function<void()> onClickMiddle);
    static void Show2Btns(const std::string& msg, const std::string& lbLeft,
                          std::function<void()> onClickLeft, const std::string& lbRight,
                          std::function<void()> onClickRight);
    // Hides the single instance when there is one.
    static void HidePopup();

    // The title line shows, upper-cased, only when `title` is not empty.
    void ShowWithMsg(const std::string& msg, const std::string& title, const std::string& lbMiddle,
                     std::function<void()> onClickMiddle);
    // Keeps the title line as it is; the middle button is hidden and its action cleared.
    void ShowWith2Btns(const std::string& msg, const std::string& lbLeft, std::function<void()> onClickLeft,
                       const std::string& lbRight, std::function<void()> onClickRight);

    void OnClickLeft();
    void OnClickRight();
    void OnClickMiddle();
};
