// The modal message box: a message, a title, and one middle button or two side buttons. One box at a
// time; a new message rewrites the box on screen, and every close destroys it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

class PopupMessage : public Popup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupMessage";

    // The live box; otherwise the first active one in the loaded scenes; otherwise a new one from the
    // template. Null when there is no interface (no engine) to build it in.
    static PopupMessage* getInstance();
    // Builds the box's widget tree (the template's factory).
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> m_LbMsg;
    engine::Handle<engine::ui::Text> m_LbTitle;
    engine::Handle<engine::ui::Button> m_BtnRight;
    engine::Handle<engine::ui::Button> m_BtnLeft;
    engine::Handle<engine::ui::Button> m_BtnMiddle;
    engine::Handle<engine::ui::Text> m_LbMiddle;
    engine::Handle<engine::ui::Text> m_LbLeft;
    engine::Handle<engine::ui::Text> m_LbRight;
    std::function<void()> m_OnClickRight;
    std::function<void()> m_OnClickLeft;
    std::function<void()> m_OnClickMiddle;
    // A button click does not close the box.
    bool disableHide = false;

    // The middle-button form; the title line shows, upper-cased, only when `title` is not empty.
    // `disableHide` is not used: a one-button box always closes on its click.
    void ShowWithMsg(const std::string& msg, const std::string& title, const std::string& lbMiddle,
                     std::function<void()> onClickMiddle, bool disableHide);
    // The two-button form; keeps the title as it is and stores `disableHide`.
    void ShowWith2Btns(const std::string& msg, const std::string& lbLeft, std::function<void()> onClickLeft,
                       const std::string& lbRight, std::function<void()> onClickRight, bool disableHide);

    using Popup::Show;
    static void Show(const std::string& msg, const std::string& title, const std::string& lbMiddle,
                     std::function<void()> onClickMiddle, bool disableHide);
    // The two-button form with its title set as given (not upper-cased).
    static void Show2Btns(const std::string& msg, const std::string& title, const std::string& lbLeft,
                          std::function<void()> onClickLeft, const std::string& lbRight,
                          std::function<void()> onClickRight, bool disableHide);
    // The two-button form keeping whatever title the box shows.
    static void Show2Btns(const std::string& msg, const std::string& lbLeft,
                          std::function<void()> onClickLeft, const std::string& lbRight,
                          std::function<void()> onClickRight, bool disableHide);
    // Closes the live box (it scales out and is destroyed); nothing when there is none.
    static void HidePopup();
    static void ShowNoInternet();

    // The buttons: run the action (when set), then close unless `disableHide`. An action that shows a new
    // message keeps the box up with that message.
    void OnClickMiddle();
    void OnClickLeft();
    void OnClickRight();

    // What the open box shows (for the log and tests): none while closed or closing, else one entry.
    struct Request {
        std::string msg;
        std::string title;  // as shown; empty when the title line is hidden
        std::string lbMiddle;
        std::function<void()> onClickMiddle;
        bool disableHide = false;
    };
    static const std::deque<Request>& Pending();
    // Presses the middle button of the open box; false when none is open with a middle button.
    static bool ClickMiddle();
    // Destroys the box now without running any action (a scene change, tests).
    static void ClearPending();

protected:
    void awake() override;

private:
    static engine::Handle<PopupMessage>& instance();
    void click(const std::function<void()>& action);
    uint64_t shows_ = 0;  // counts shows, so a click can tell whether its action showed a new message
};
