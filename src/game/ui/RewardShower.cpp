// The reward sequence, one at a time.
#include "game/ui/RewardShower.h"

#include <utility>

#include "engine/tasks/CompletionSource.h"
#include "game/ui/PopupCalls.h"
#include "game/ui/ScreenCalls.h"

namespace {

// Runs reward sequences strictly one after another. ShowReward copies the shower's fields into
// this struct, and runSequence takes it by value, so the coroutine owns all it needs across its
// waits. The order is kept by a chain of completion sources: each sequence waits for the one asked
// for just before it and completes its own when its Turn is destroyed.
struct Settings {
    std::shared_ptr<const BaseRewardData> data;
    bool disableGoToChest = true;
    bool disableChest = false;
    std::string animChest;
    bool showAllItem = true;
    std::function<void()> onClose;
};

// The end of the last sequence asked for; the next one starts after it.
engine::CompletionSource<void>& lastSequence() {
    // Starts out completed, so the first sequence finds nothing to wait for.
    static engine::CompletionSource<void> last = [] {
        engine::CompletionSource<void> none;
        none.setResult();
        return none;
    }();
    return last;
}

// Ends this sequence's turn however it stops: done, faulted, or dropped with its owner.
struct Turn {
    engine::CompletionSource<void> done;
    ~Turn() { done.setResult(); }
};

engine::Task<OpenNextAction> answerNone() {
    co_return OpenNextAction::None;
}

engine::Task<bool> answerFalse() {
    co_return false;
}

engine::Task<OpenNextAction> runSequence(Settings settings) {
    Turn turn;
    // Reads the previous end and leaves this one's in its place before the first wait, so calls
    // queue in the order made: with A running, B waits for A and C for B, not both for A.
    engine::CompletionSource<void> previous = std::exchange(lastSequence(), turn.done);
    if (!previous.completed()) {
        engine::Task<void> wait = previous.task();
        co_await wait;
    }
    std::shared_ptr<ChestResultData> record = RewardShower::GetChestResultData(*settings.data);
    record->disableGoToChest = settings.disableGoToChest;
    OpenNextAction answer = OpenNextAction::None;
    // onClose is handed over only with the reveal, so when the chest is skipped it is not passed
    // on.
    if (!settings.disableChest) {
        engine::Task<OpenNextAction> reveal = PopupCalls::ChestReveal.callOr(
            answerNone(), RewardShower::kRevealTitle, record, settings.showAllItem,
            RewardShower::kRevealOrder, settings.animChest, std::move(settings.onClose));
        answer = co_await reveal;
    }
    const auto& heroes = settings.data->unlock_heros;
    if (heroes && !heroes->empty()) {
        engine::Task<bool> celebration = PopupCalls::HeroesUnlocked.callOr(answerFalse(), *heroes);
        co_await celebration;
    }
    ScreenCalls::HomeChecksNotices.callIfAny();
    co_return answer;
}

}  // namespace

RewardShower::RewardShower(std::shared_ptr<const BaseRewardData> rewards, bool disableGoToChestValue)
    : data(std::move(rewards)), disableGoToChest(disableGoToChestValue) {}

engine::Task<OpenNextAction> RewardShower::ShowReward(bool showAllItem, std::function<void()> onClose) const {
    // Returns before joining the queue, so a shower without data neither waits nor holds up
    // others.
    if (!data) return answerNone();
    return runSequence(
        Settings{data, disableGoToChest, disableChest, animChest, showAllItem, std::move(onClose)});
}

std::shared_ptr<ChestResultData> RewardShower::GetChestResultData(const BaseRewardData& data) {
    auto record = std::make_shared<ChestResultData>();
    record->ImportFrom(data);
    return record;
}
