// Links and image addresses taken from configuration rows: only web addresses are ever opened or loaded.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// True for a text starting "http://" or "https://" (scheme letters in any case) with something after it.
inline bool IsWebAddress(std::string_view text) {
    auto startsWithFolded = [&](std::string_view prefix) {
        if (text.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    return startsWithFolded("http://") || startsWithFolded("https://");
}

// The address when it is a web address; none otherwise (an empty text, a file path, another scheme).
inline std::optional<std::string> WebAddressOrNone(const std::optional<std::string>& text) {
    if (text && IsWebAddress(*text)) return text;
    return std::nullopt;
}
