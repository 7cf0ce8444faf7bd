// The one-button message box as the game asks for it. The popup itself is not drawn yet: each request
// waits in a queue, oldest first, for the popup that shows it; the message is also logged, so nothing the
// player must read is lost.
#pragma once

#include <deque>
#include <functional>
#include <string>

class PopupMessage {
public:
    struct Request {
        std::string msg;
        std::string title;  // upper-cased; empty hides the title line
        std::string lbMiddle;
        std::function<void()> onClickMiddle;
        bool disableHide = false;
    };

    static void Show(const std::string& msg, const std::string& title, const std::string& lbMiddle,
                     std::function<void()> onClickMiddle, bool disableHide);

    // The requests not yet answered, oldest first.
    static const std::deque<Request>& Pending();
    // The player presses the middle button of the oldest request: its action runs (when set), then it
    // closes. False when nothing is shown.
    static bool ClickMiddle();
    // Drops every request without running its action (a scene change, tests).
    static void ClearPending();
};
