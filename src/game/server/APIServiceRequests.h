// The request and reply templates of APIService. Only the .cpp files that send a family's operations
// include this, with that family's reply records, so a caller of APIService parses no reply it never reads.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/server/APIService.h"
#include "game/server/ReplyReader.h"

// Sends a request and turns its result into a typed reply record. Both senders wrap the typed
// callback with replyHandler and hand it to send. Given a path and a result, the handler runs
// ProcessResponse, which continues in NotModified or ProcessData. Parsing happens inside the
// handler, but the callback runs only when the function the handler returns is called. T needs a
// default constructor and the members success and error_code.
template <class T>
void APIService::SendBaseRequest(const std::string& url, APIResponseCallback<T> callback, int32_t timeout,
                                 APIHeaders headers) {
    // Zero or a negative timeout selects REQUEST_TIME_OUT; 1 is the smallest value passed on as
    // given.
    if (timeout < 1) {
        timeout = REQUEST_TIME_OUT;
    }
    send(platform::http::Method::Get, url, {}, timeout, std::move(headers),
         replyHandler<T>(std::move(callback)));
}

template <class T>
void APIService::SendBasePost(const std::string& url, std::string body, APIResponseCallback<T> callback,
                              APIHeaders headers) {
    send(platform::http::Method::Post, url, std::move(body), REQUEST_TIME_OUT, std::move(headers),
         replyHandler<T>(std::move(callback)));
}

template <class T>
APIReply<T> APIService::ProcessResponse(std::string_view path, const platform::http::Result& result) {
    std::optional<std::string_view> body = acceptedBody(path, result);
    if (!body) return {};
    // A 304 has no body to parse, so it must branch off before ProcessData. An empty body with
    // another status still goes to the parser.
    if (body->empty() && result.response && result.response->status == 304) return NotModified<T>(path);
    return ProcessData<T>(path, *body);
}

template <class T>
APIReply<T> APIService::NotModified(std::string_view path) {
    logProcessData(path);
    auto record = std::make_shared<T>();
    // Nothing was parsed, so success is set by hand and the other members keep their defaults; the
    // callback must not expect data here.
    record->success = 1;
    return {true, 0, std::move(record)};
}

template <class T>
APIReply<T> APIService::ProcessData(std::string_view path, std::string_view body) {
    logProcessData(path);
    std::shared_ptr<T> record = ReadReply<T>(body);
    if (!record) return {};
    if (record->success == 1) return {true, 0, std::move(record)};
    const int32_t code = record->error_code;
    // A refused reply keeps its record, so the callback can read more than the code.
    return {false, code, std::move(record)};
}

template <class T>
APIService::ReplyHandler APIService::replyHandler(APIResponseCallback<T> callback) {
    return [callback = std::move(callback)](std::string_view path,
                                            const platform::http::Result& result) -> std::function<void()> {
        APIReply<T> outcome = ProcessResponse<T>(path, result);
        // Without a callback the reply is still parsed and logged, and the returned function is
        // empty, so it must be tested before it is called.
        if (!callback) return {};
        return [callback, outcome = std::move(outcome)] {
            callback(outcome.ok, outcome.errorCode, outcome.reply);
        };
    };
}
