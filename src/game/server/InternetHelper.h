// The connection gate of screens whose features need the network: play goes on when connected (or when the
// player chooses to), otherwise the player is asked to go online and may retry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// The message that asks the player to go online, as the message box shows it.
struct AskInternetMessage {
    struct Button {
        std::string label;
        std::function<void()> action;
    };
    std::string title;
    std::string text;
    std::vector<Button> buttons;  // left to right
    bool disableHide = false;     // the box stays open after a button; the next check rewrites it
};

class InternetHelper : public engine::Component {
public:
    // 0: no connection needed; 1: ask, offering retry and play anyway; 2 or more: ask, offering retry only.
    int32_t require_type = 0;
    // What runs when play may go on; may be empty.
    std::function<void()> ByPassRequireAction;

    // A screen may show the ask message its own way through this; otherwise it goes to the message box.
    static inline std::function<void(const AskInternetMessage&)> ShowAskMessage;

    void Init(int32_t type, std::function<void()> byPassAction);
    // True when the remote integer `configKey` (default 1) is 0 or the device reports any connection.
    static bool CanPlayWithNoInternet(const std::string& configKey);
    // Hides the busy overlay; play goes on when nothing is needed or the device is online, else asks.
    void CheckInternet();
    void AskActiveInternet(int32_t requireType);
    void PlayAnyway();
    // Shows the busy overlay with "Loading..." and checks again after 1 second of real time.
    void RetryInternet();

    // The message AskActiveInternet shows for `requireType`.
    AskInternetMessage BuildAskMessage(int32_t requireType);
};
