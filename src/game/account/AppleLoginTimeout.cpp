// The bounded Apple sign-in.
#include "game/account/AppleLoginTimeout.h"

#include <memory>
#include <utility>

#include "engine/tasks/Scheduler.h"
#include "game/account/LoginManager.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/SimpleLog.h"

namespace ExternalModules::LoginManager {
namespace {

// The first of the answer and the time-out wins.
struct AppleLoginEnd {
    explicit AppleLoginEnd(std::function<void(std::optional<LoginData>)> end) : onEnd(std::move(end)) {}
    void finish(std::optional<LoginData> data) {
        if (auto end = take()) end(std::move(data));
    }
    // Built in place: GCC 12 takes a moved empty optional for an uninitialised one.
    void timeOut() {
        if (auto end = take()) end(std::nullopt);
    }
    std::function<void(std::optional<LoginData>)> take() {
        if (done) return nullptr;
        done = true;
        std::function<void(std::optional<LoginData>)> end = std::move(onEnd);
        onEnd = nullptr;
        return end;
    }
    bool done = false;
    std::function<void(std::optional<LoginData>)> onEnd;
};

engine::Task<void> runAppleLogin(std::shared_ptr<AppleLoginEnd> end) {
    LoginManager::Completion completion = [end](std::optional<LoginData> data) {
        end->finish(std::move(data));
    };
    engine::Task<std::optional<LoginData>> login = LoginManager::DoLoginIOS(std::move(completion));
    // The outcome reaches `end` through the completion; the task's own answer adds nothing.
    const std::optional<LoginData> answered = co_await std::move(login);
    (void)answered;
}

}  // namespace

void StartAppleLoginWithTimeout(std::function<void(std::optional<LoginData>)> onEnd, double timeoutSeconds) {
    auto end = std::make_shared<AppleLoginEnd>(std::move(onEnd));
    CallFuncDelay::CallFunc(static_cast<float>(timeoutSeconds), true, [end] {
        if (end->done) return;
        SimpleLog::Log("IOS Login Time Out: ");
        end->timeOut();
    });
    engine::spawn(runAppleLogin(end));
}

}  // namespace ExternalModules::LoginManager
