// The after-frame call queue.
#include "engine/render/AfterFrame.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

using Call = std::pair<int32_t, std::function<void(Renderer&)>>;

// New calls gather in `waiting`; a run moves them to `running`, which stays reachable here so that
// cancelAfterFrame() can still drop calls due later in that run.
struct Queue {
    std::vector<Call> waiting;
    std::vector<Call> running;
    int32_t nextId = 1;
};

Queue& queue() {
    static Queue calls;
    return calls;
}

}  // namespace

int32_t runAfterNextFrame(std::function<void(Renderer&)> call) {
    Queue& calls = queue();
    const int32_t id = calls.nextId++;
    calls.waiting.emplace_back(id, std::move(call));
    return id;
}

void cancelAfterFrame(int32_t id) {
    Queue& calls = queue();
    std::erase_if(calls.waiting, [id](const Call& entry) { return entry.first == id; });
    // Emptied rather than erased: erasing would shift the entries under the index loop in
    // runAfterFrameCalls().
    for (Call& entry : calls.running)
        if (entry.first == id) entry.second = nullptr;
}

size_t pendingAfterFrame() {
    return queue().waiting.size();
}

void detail::runAfterFrameCalls(Renderer& renderer) {
    Queue& calls = queue();
    if (calls.waiting.empty()) return;
    calls.running.clear();
    // Calls added during the run land in the emptied `waiting`, so they neither run now nor
    // reallocate `running`.
    calls.running.swap(calls.waiting);
    // By index: a call may cancel a later one; each is moved out before it runs.
    for (size_t i = 0; i < calls.running.size(); ++i) {
        const std::function<void(Renderer&)> call = std::move(calls.running[i].second);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
        calls.running[i].second = nullptr;
        if (call) call(renderer);
    }
    calls.running.clear();
}

}  // namespace engine
