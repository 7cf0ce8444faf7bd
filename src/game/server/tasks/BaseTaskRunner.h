// The upload of one queue row: a runner gathers what the row stands for, calls one upload operation of the
// game-server client and reports the outcome to the queue exactly once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/database/records/DBUpdateTask.h"
#include "game/server/APIService.h"

class BaseTaskRunner : public std::enable_shared_from_this<BaseTaskRunner> {
public:
    // (ok, error code, the row); on the main thread.
    using Callback = std::function<void(bool, int32_t, std::shared_ptr<DBUpdateTask>)>;
    // An upload operation of APIService taking (token, body, reply callback).
    using Upload = void (APIService::*)(const std::string&, std::string, APIService::UploadCallback);

    virtual ~BaseTaskRunner() = default;

    void Init(std::shared_ptr<DBUpdateTask> task, Callback callback);
    // Starts the upload and returns at once. The callback runs exactly once: at once when the upload cannot
    // start, otherwise from the client's reply. The runner keeps itself alive until then.
    virtual void Run() = 0;

    // True when a request went out and no usable reply came back (no connection, an HTTP status the client
    // does not take, a body that does not parse): the server may never have seen the row.
    bool ReplyMissing() const { return replyMissing_; }

protected:
    // Later calls do nothing.
    void Complete(bool ok, int32_t error_code);
    // The row's data text.
    std::string Data() const;
    // The player token; when there is none, completes with (false, -1) and answers none.
    std::optional<std::string> TokenOrFail();
    // A reply callback that completes this runner with the reply's ok flag and error code.
    template <class R>
    APIResponseCallback<R> ReplyCallback() {
        return [self = shared_from_this()](bool ok, int32_t code, std::shared_ptr<R> reply) {
            self->NoteReply(ok, reply != nullptr);
            self->Complete(ok, code);
        };
    }
    // The common run's upload: `upload` with the token and `body`.
    void Send(Upload upload, const std::string& token, std::string body);
    // The common run of the kinds that upload the row's data as it is.
    void SendData(Upload upload);
    // The common run of the kinds that store a key: after the token check, `body` reads the record and
    // gives its JSON, or none when the record is gone, which completes the row as done without a request.
    void SendLookedUp(Upload upload, const std::function<std::optional<std::string>()>& body);
    void NoteReply(bool ok, bool hasReply) { replyMissing_ = !ok && !hasReply; }

    std::shared_ptr<DBUpdateTask> _task;
    Callback _callback;

private:
    bool completed_ = false;
    bool replyMissing_ = false;
};

// A runner of the common run with no lookup, bound to its upload operation when made.
class SimpleTaskRunner : public BaseTaskRunner {
public:
    using Action =
        std::function<void(const std::string& token, std::string data, APIService::UploadCallback)>;

    explicit SimpleTaskRunner(Action action) : _action(std::move(action)) {}
    void Run() override;

private:
    Action _action;
};
