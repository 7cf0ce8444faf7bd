// The answer of a rule that answers later (it asks the game server or the store first): a callback called
// at most once, and the awaitable form that completes with the first answer.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "game/rules/OfflineLogic.h"

template <class R>
struct RuleAnswer {
    bool ok = false;
    int32_t errorCode = 0;
    std::shared_ptr<R> reply;
};

namespace rulereplies {

// `callback` called at most once: a later answer is dropped and logged under `rule`. An empty callback
// stays empty.
template <class R>
OfflineLogic::Callback<R> once(OfflineLogic::Callback<R> callback, const char* rule) {
    if (!callback) return callback;
    auto answered = std::make_shared<bool>(false);
    return [callback = std::move(callback), answered, rule](bool ok, int32_t code, std::shared_ptr<R> reply) {
        if (*answered) {
            engine::log::error("{} answered a second time; the later answer was dropped", rule);
            return;
        }
        *answered = true;
        callback(ok, code, std::move(reply));
    };
}

// Starts a later-answering rule, `start(callback)`, and completes with its first answer on the main
// thread. A rule that drops its callback unanswered fails the task with engine::AbandonedError.
template <class R, class Start>
engine::Task<RuleAnswer<R>> awaitAnswer(Start&& start) {
    engine::CompletionSource<RuleAnswer<R>> source;
    engine::Task<RuleAnswer<R>> answer = source.task();
    OfflineLogic::Callback<R> callback = [source = std::move(source)](bool ok, int32_t code,
                                                                      std::shared_ptr<R> reply) mutable {
        RuleAnswer<R> result{ok, code, std::move(reply)};
        source.setResult(std::move(result));
    };
    std::forward<Start>(start)(std::move(callback));
    return answer;
}

}  // namespace rulereplies
