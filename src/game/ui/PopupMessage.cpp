// The queue of message-box requests.
#include "game/ui/PopupMessage.h"

#include <utility>

#include "engine/log/Log.h"

namespace {

// Main thread only, like all interface code.
std::deque<PopupMessage::Request>& pending() {
    static std::deque<PopupMessage::Request> queue;
    return queue;
}

std::string upperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

void PopupMessage::Show(const std::string& msg, const std::string& title, const std::string& lbMiddle,
                        std::function<void()> onClickMiddle, bool disableHide) {
    Request request{msg, upperAscii(title), lbMiddle, std::move(onClickMiddle), disableHide};
    engine::log::info("Message [{}]: {}", request.title, request.msg);
    pending().push_back(std::move(request));
}

const std::deque<PopupMessage::Request>& PopupMessage::Pending() {
    return pending();
}

bool PopupMessage::ClickMiddle() {
    if (pending().empty()) return false;
    Request request = std::move(pending().front());
    pending().pop_front();
    if (request.onClickMiddle) request.onClickMiddle();
    return true;
}

void PopupMessage::ClearPending() {
    pending().clear();
}
