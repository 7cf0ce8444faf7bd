// A typed GET of a plain address, without the game's headers or the player token: the reply body read as
// JSON into a record. Main thread only; both answers come on the main thread.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game/core/SimpleLog.h"
#include "game/database/JsonForm.h"
#include "game/server/APIService.h"

class HttpUtils {
public:
    // Status 200 with a body that reads as a T: `action(T)`, once. Any other status, no response, or a body
    // that does not read as a T (strictly: a member of the wrong type fails it): `onFailed` when given, and
    // never `action`. The request carries the client's request time-out, so a silent peer still ends in
    // `onFailed`.
    template <class T>
    static void Get(const std::string& url, std::function<void(T)> action, std::function<void()> onFailed) {
        APIService::getInstance()->SendPlainGet(
            url, [action = std::move(action),
                  onFailed = std::move(onFailed)](const std::optional<platform::http::Response>& response) {
                std::optional<T> value = Read<T>(response);
                if (!value) {
                    if (onFailed) onFailed();
                    return;
                }
                if (action) action(std::move(*value));
            });
    }

private:
    template <class T>
    static std::optional<T> Read(const std::optional<platform::http::Response>& response) {
        if (!response || response->status != 200) return std::nullopt;
        try {
            return JsonForm::FromText<T>(response->body);
        } catch (const std::exception&) {
            // The reason quotes the body, which stays out of the log.
            SimpleLog::LogWarning("HttpUtils: the reply body does not read as its record");
            return std::nullopt;
        }
    }
};
