// The completion rule shared by every runner, the token check and the send of the common run.
#include "game/server/tasks/BaseTaskRunner.h"

#include "game/server/APIHelper.h"
#include "game/server/BaseResponse.h"

// Has to come before Run: without it Data gives an empty text and Complete has no one to tell.
// Both flags are cleared, so an earlier run leaves no trace.
void BaseTaskRunner::Init(std::shared_ptr<DBUpdateTask> task, Callback callback) {
    _task = std::move(task);
    _callback = std::move(callback);
    completed_ = false;
    replyMissing_ = false;
}

void BaseTaskRunner::Complete(bool ok, int32_t error_code) {
    if (completed_) return;
    // Set before the callback, so a second Complete made from inside it is ignored.
    completed_ = true;
    // The callback may drop the last other reference to this runner.
    auto keepAlive = shared_from_this();
    if (_callback) _callback(ok, error_code, _task);
}

// A missing task and a row without data both give an empty text.
std::string BaseTaskRunner::Data() const {
    return _task ? _task->data.value_or("") : std::string();
}

std::optional<std::string> BaseTaskRunner::TokenOrFail() {
    std::string token = APIHelper::GetPlayerToken();
    if (token.empty()) {
        // The queue has been told by the time this returns, so callers just leave.
        Complete(false, -1);
        return std::nullopt;
    }
    return token;
}

void BaseTaskRunner::Send(Upload upload, const std::string& token, std::string body) {
    (APIService::getInstance()->*upload)(token, std::move(body), ReplyCallback<APIService::BaseResponse>());
}

void BaseTaskRunner::SendData(Upload upload) {
    const std::optional<std::string> token = TokenOrFail();
    if (!token) return;
    Send(upload, *token, Data());
}

void BaseTaskRunner::SendLookedUp(Upload upload, const std::function<std::optional<std::string>()>& body) {
    const std::optional<std::string> token = TokenOrFail();
    if (!token) return;
    // Read after the token check, so without a token no record is looked up.
    std::optional<std::string> text = body();
    if (!text) {
        Complete(true, 0);
        return;
    }
    Send(upload, *token, std::move(*text));
}

void SimpleTaskRunner::Run() {
    const std::optional<std::string> token = TokenOrFail();
    if (!token) return;
    // Calling an empty std::function would throw; the row fails with the same code as for a
    // missing token instead.
    if (!_action) {
        Complete(false, -1);
        return;
    }
    _action(*token, Data(), ReplyCallback<APIService::BaseResponse>());
}
