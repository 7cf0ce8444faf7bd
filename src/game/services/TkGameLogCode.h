// Names of the analytics events the game logs.
#pragma once

struct TkGameLogCode {
    static constexpr const char* show_ask_internet = "aski";  // the connection message was shown
};
